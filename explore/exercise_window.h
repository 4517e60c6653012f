#pragma once
/// The window of "Find the Prescription": the exercise's number, Check and Reveal, the tries,
/// and a new eye from a seed a teacher gives the class.
#include "explore/analysis_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ocul::explore {

class ExerciseWindow : public AnalysisWindow {
    Q_OBJECT
public:
    explicit ExerciseWindow(QWidget* owner = nullptr);
    /// Shows the exercise in progress (ocul::exercise).
    void refresh() override;
    /// A new scene (a new eye, a scene file) clears the last verdict, which was about
    /// another eye; the exercise's own progress shows in the window.
    void follow(SceneChange change) override;

protected:
    /// The exercise's number, its task, the last verdict, the tries and, once revealed, the answer.
    QString readout() const override;
    /// Closing the window ends the exercise: the Refraction window shows its figures again.
    void closeEvent(QCloseEvent* event) override;

private:
    void check();
    void reveal();
    /// Asks for a new eye from the number and the switch, after a confirmation when tries
    /// were made on this one.
    void makeEye();

    QLabel* title_ = nullptr;
    QLabel* task_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tries_ = nullptr;
    QLabel* answer_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QCheckBox* presbyopic_ = nullptr;
};

}  // namespace ocul::explore

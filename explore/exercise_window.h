#pragma once
/// The window of "Find the Prescription": the exercise's number, Check and Reveal, the tries,
/// and a new eye from a seed a teacher gives the class.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ocul::explore {

class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow();
    /// Shows the exercise in progress (ocul::exercise).
    void refresh();

protected:
    /// Closing the window ends the exercise: the Refraction window shows its figures again.
    void closeEvent(QCloseEvent* event) override;

private:
    void check();
    void reveal();

    QLabel* title_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tries_ = nullptr;
    QLabel* answer_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QCheckBox* presbyopic_ = nullptr;
};

}  // namespace ocul::explore

#pragma once
/// The Refraction window: far and near point, amplitude, refractive error, the lens's current
/// focus and the figure's place in the range of clear vision; the prescription and the best
/// menu glasses with a button that puts them on; the paraxial power and cardinal points.
#include <map>
#include <string>
#include <vector>

#include "explore/analysis_window.h"
#include "model/refraction.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ocul::explore {

class RefractionWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// owner: the main window, or none (a window of its own).
    explicit RefractionWindow(QWidget* owner = nullptr);

    /// Reads the program-wide scene and updates every text that changed (while an exercise
    /// runs and is not revealed, the figures are hidden).
    void refresh() override;
    /// An object move changes the figure's two lines alone; the exercise's progress hides or
    /// shows the figures.
    void follow(SceneChange change) override;

protected:
    /// Every figure shown, with its caption; or that the exercise hides them.
    QString readout() const override;
    /// Gives each figure its caption and text as its accessible name.
    void describeWidgets() override;

private:
    /// Only the figure's distance and its place in the range of clear vision, from the
    /// figures shown (an object move changes nothing else).
    void refreshFigureLines();
    QLabel* addRow(QWidget* box, int row, const char* name, const char* caption);
    void set(const std::string& name, const std::string& text);

    std::vector<QLabel*> inOrder_;  ///< the figures as the window lists them
    std::map<std::string, QLabel*> figures_;
    QGroupBox* rangeBox_ = nullptr;
    QGroupBox* paraxialBox_ = nullptr;
    QPushButton* putOn_ = nullptr;
    QLabel* withGlassesHeading_ = nullptr;
    double bestPower_ = 0;
    RefractionFigures shown_;
};

}  // namespace ocul::explore

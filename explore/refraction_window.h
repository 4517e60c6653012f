#pragma once
/// The Refraction window: far and near point, amplitude, refractive error, the lens's current
/// focus and the figure's place in the range of clear vision; the prescription and the best
/// menu glasses with a button that puts them on; the paraxial power and cardinal points.
#include <QWidget>

#include <map>
#include <string>

#include "explore/explore.h"
#include "model/refraction.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ocul::explore {

class RefractionWindow : public QWidget {
    Q_OBJECT
public:
    /// owner: the main window, or none (a window of its own).
    explicit RefractionWindow(QWidget* owner = nullptr);
    ~RefractionWindow() override;

    /// Reads the program-wide scene and updates every text that changed.
    void refresh();
    /// Gives each figure its caption and text as its accessible name (announced by Qt as
    /// the name changes).
    void describeFigures();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Only the figure's distance and its place in the range of clear vision, from the
    /// figures shown (an object move changes nothing else).
    void refreshFigureLines();
    QLabel* addRow(QWidget* box, int row, const char* name, const char* caption);
    void set(const std::string& name, const std::string& text);

    std::map<std::string, QLabel*> figures_;
    QGroupBox* rangeBox_ = nullptr;
    QGroupBox* paraxialBox_ = nullptr;
    QPushButton* putOn_ = nullptr;
    QLabel* withGlassesHeading_ = nullptr;
    double bestPower_ = 0;
    RefractionFigures shown_;
    int listener_ = 0;
};

void showRefractionWindow(ScreenRect mainFrame, ScreenRect screen);
bool refractionWindowOpen();
void closeRefractionWindow();
/// Shows the figures anew (or hides them while an exercise runs) if the window is open.
void refreshRefractionWindow();

}  // namespace ocul::explore

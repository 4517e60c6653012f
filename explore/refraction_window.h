#pragma once
/// The Refraction window: far and near point, amplitude, the eye's own refractive error and
/// what glasses leave of it, the lens's current focus and the figure's place in the range of
/// clear vision, the prescription and the best menu glasses with a button that puts them on,
/// each in two columns: from the five rays across ±3 mm as the eye picture draws them, and
/// from the sharpest image for the analyses' pupil (what the eye sees); the paraxial power
/// and cardinal points of the lens as it is.
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "explore/analysis_window.h"
#include "explore/figure_text.h"
#include "model/pupil_refraction.h"
#include "model/refraction.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ocul::explore {

class PupilControl;

class RefractionWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// owner: the main window, or none (a window of its own).
    explicit RefractionWindow(QWidget* owner = nullptr);

    /// Reads the program-wide scene and updates every text that changed (while an exercise
    /// runs and is not revealed, the figures are hidden).
    void refresh() override;
    /// An object move changes the figure's lines alone; the exercise's progress hides or
    /// shows the figures. The five rays' column follows every lens and eye-length step; the
    /// pupil column's searches would take that step past a frame with every window open, so
    /// it settles when the drag ends (SceneChange::DragEnd) and says meanwhile that it is
    /// updating.
    void follow(SceneChange change) override;
    /// Whether the pupil column waits for the end of a drag.
    bool pupilColumnPending() const { return pupilPending_; }

    /// Whether each caption stands above its two figures (a window narrower than the caption
    /// and the two columns side by side) rather than left of them.
    bool captionsAbove() const { return captionsAbove_; }

protected:
    /// Captions above their figures when the window is too narrow for them beside them, so
    /// that the window never scrolls sideways.
    void resizeEvent(QResizeEvent* event) override;
    /// The projector's larger text: both layouts measured again.
    void styleForProjector(bool on) override;
    /// Every figure shown, with its caption; or that the exercise hides them.
    QString readout() const override;
    /// Gives each figure its caption and text as its accessible name.
    void describeWidgets() override;

private:
    /// The two columns of figures; the pupil column's prefix of its labels' names.
    enum class Column { FiveRays, Pupil };
    /// Only the figure's distance and its place in the range of clear vision of each column,
    /// from the figures shown (an object move changes nothing else).
    void refreshFigureLines();
    void refreshFiveRays(const Spectacles& glasses);
    void refreshPupil(const Spectacles& glasses);
    /// The pupil column greyed with its heading saying it is updating, until the drag ends.
    void markPupilPending();
    void hideFigures();
    /// A caption in column 0 and a figure in each of the two columns (or the first alone).
    void addRow(QWidget* box, int row, const char* name, const char* caption, bool twoColumns = true);
    QLabel* addFigure(QWidget* box, int row, int column, const std::string& name, const char* caption);
    void set(const std::string& name, const std::string& text);
    /// The lines of one column's figures.
    void setColumn(Column column, const RefractionTexts& texts);
    void setPupilHeadings(const QString& text);
    static std::string named(Column column, const char* name);
    /// The captions of the two-column boxes left of their figures, or each above its two.
    void placeCaptions(bool above);
    /// The body's widths with the captions beside and above, in the window's present font.
    void measureCaptionLayouts();

    /// A widget of a two-column box where the wide layout puts it.
    struct Cell {
        QWidget* widget;
        int row, column, columnSpan;
    };
    struct TwoColumnBox {
        QGridLayout* grid;
        std::vector<Cell> cells;
    };
    std::vector<TwoColumnBox> twoColumnBoxes_;
    /// A note below the figures, its lines broken by hand for the wide layout and again to
    /// the body's width for the narrow one.
    struct Note {
        QLabel* label;
        QString text;  ///< as broken for the wide layout
        int inset;     ///< how much narrower than the body it stands
    };
    std::vector<Note> notes_;
    QString noteText(const Note& note) const;
    void breakNotes();
    int wideWidth_ = 0;    ///< the body's width with the captions beside their figures
    int narrowWidth_ = 0;  ///< with the captions above them
    bool captionsAbove_ = false;

    std::vector<QLabel*> inOrder_;  ///< the figures as the window lists them
    std::map<std::string, QLabel*> figures_;
    PupilControl* pupil_ = nullptr;
    QGroupBox* rangeBox_ = nullptr;
    QGroupBox* paraxialBox_ = nullptr;
    QLabel* pupilHeading_ = nullptr;
    QLabel* pupilGlassesHeading_ = nullptr;
    QLabel* errorLeftCaption_ = nullptr;
    QPushButton* putOn_ = nullptr;
    QPushButton* pupilPutOn_ = nullptr;
    QLabel* withGlassesHeading_ = nullptr;
    double bestPower_ = 0, pupilBestPower_ = 0;
    bool pupilPending_ = false;
    RefractionFigures shown_;
    PupilRefractionFigures pupilShown_;
};

}  // namespace ocul::explore

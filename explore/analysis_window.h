#pragma once
/// What every analysis window does alike: it follows the scene's change notice while it is
/// shown (and costs nothing while it is closed), it is a tool window of the main window that
/// owns it (a window manager keeps it above the picture being dragged), Escape closes it, and
/// its place and size are kept between runs in the program's settings. Its content is built
/// on body(), which scrolls when the workspace gives the window less room than it wants.
#include <QImage>
#include <QWidget>

#include <optional>

#include "explore/explore.h"
#include "model/change_notice.h"

class QLabel;

namespace ocul::explore {

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    /// owner: the main window's top-level widget, or none (a window of its own).
    AnalysisWindow(Window kind, QWidget* owner);
    ~AnalysisWindow() override;

    Window kind() const { return kind_; }
    /// What the window shows, in a scroll area that fills the window.
    QWidget* body() const { return body_; }
    /// The size the window wants (its own area): what it was given by its constructor, else
    /// what its content asks for.
    QSize naturalSize() const { return natural_; }
    void setNaturalSize(QSize size) { natural_ = size; }
    /// The least height of its own area that the workspace's column gives it while there is
    /// room: a few lines of its text, enough to see what it shows and to scroll the rest into
    /// view.
    int leastHeight() const;

    /// Whether the user moved the window from the place the workspace gave it (or chose its
    /// place in an earlier run).
    bool placedByUser() const;
    /// Gives the window's own area (inside the frame) a place in the workspace, remembered
    /// as such.
    void arrangeAt(QRect area);
    /// The place is the user's (kept from an earlier run where the user had moved it).
    void placeAsTheUserDid(QRect area);

    /// Reads the whole scene again and shows it.
    virtual void refresh() = 0;
    /// One change of the scene, heard while the window is shown. By default a change of the
    /// optics reads the scene again (changesOptics), any other changes nothing.
    virtual void follow(SceneChange change);
    /// Called once, after the window was first shown and placed (its size is final then).
    virtual void firstShown() {}
    /// The projector's style (explore::setProjectorMode) or the normal one: the window's
    /// text twice its size, black on white with dark disabled text; a window with a plot or
    /// a picture of its own adds its lines and labels (call the base).
    virtual void styleForProjector(bool on);

    /// The widget a screen reader reads the window's figures from (an accessible Text).
    QWidget* readoutWidget() const { return body_; }
    /// Sets the readout from readout() and the widgets' accessible names (describeWidgets);
    /// with `announce`, listening screen readers hear the readout when it changed. Every
    /// change the window hears but a drag's step tells it.
    void tellReadout(bool announce);

    /// What the window shows (its whole content, also the part scrolled out of view) drawn
    /// again with `dpr` image pixels to each of its pixels: text, lines and plots come out as
    /// on the screen, only finer. For a printout; the screen is not touched.
    QImage renderForPrint(qreal dpr);
    /// Lays the window out and shows its content without putting it on the screen, for a
    /// printout of a window that is closed: it keeps no place and tells no one it closes.
    void showOffscreen();

    /// Keeps the window's place and size for the next run (when it is hidden or closed).
    void keepPlace() const;
    /// The window's own area on the screen kept from an earlier run where the user had moved
    /// it; false when none is kept.
    bool keptPlace(QRect& place) const;

protected:
    /// Around renderForPrint: a window whose content keeps pictures of the screen's
    /// resolution (a plot's buffers) draws them again at `dpr`, and back at the end.
    virtual void beginPrint(qreal dpr) { (void)dpr; }
    virtual void endPrint() {}
    /// What a screen reader reads of the window: its figures in words, nothing the window
    /// does not show.
    virtual QString readout() const { return {}; }
    /// Gives the widgets whose accessible names carry figures their names again (when the
    /// figures settle, never at a drag's steps).
    virtual void describeWidgets() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window kind_;
    QWidget* body_ = nullptr;
    QSize natural_;
    std::optional<QPoint> arrangedAt_;  ///< where the workspace put it last
    bool userPlace_ = false;            ///< placed where the user had put it in an earlier run
    bool offscreen_ = false;            ///< shown for a printout only
    int listener_ = 0;

    void applyProjectorStyle(bool on);
};

/// Sets a label's text (an unchanged text costs no relayout) and hides the label while it is
/// empty, so that no empty label is read.
void showFigure(QLabel* label, const QString& text);

/// A new window of a kind as the Explore menu opens it: in the projector's style when that is on.
AnalysisWindow* makeWindow(Window window, QWidget* owner);

/// The window of a kind while it is shown, else nullptr (for tests and benchmarks).
AnalysisWindow* shownWindow(Window window);

}  // namespace ocul::explore

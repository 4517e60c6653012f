#pragma once
/// The "What the Eye Sees" window: a letter chart on the axis at the figure's distance, 6 m or 40 cm,
/// blurred by the point-spread function of the traced fan, beside the PSF itself, its 80 %
/// diameter, the smallest readable row and the pupil with its sharpest focus.
#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>

#include <map>
#include <vector>
#include <string>

#include "explore/convolution.h"
#include "explore/analysis_window.h"
#include "explore/letter_chart.h"
#include "explore/reduced_blur.h"
#include "model/change_notice.h"
#include "model/point_spread.h"

class QComboBox;
class QLabel;

namespace ocul::explore {

class PupilControl;

/// The chart as the eye sees it, of which the view shows the part scrolled to; the rows'
/// labels stay sharp at its left.
class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    ChartView();
    /// Blurs the visible part by a new point-spread function, whose core (80 % of its light)
    /// is corePixels across: a wide one at the reduced resolution it allows.
    void setSpread(const PointSpread& spread, double corePixels);
    /// The reduction of the last blur (1: the full resolution).
    int reduction() const { return reduction_; }
    void setFeetLabels(bool feet);
    /// The rows' labels at this pixel size (13 normally).
    void setLabelSize(int pixels);
    /// Scrolls so that a row stands in the middle of the view.
    void showRow(int row);
    /// The visible part as shown, blurred (without the labels), for tests.
    const QImage& seen() const { return seen_; }
    const LetterChart& chart() const { return chart_; }
    const Convolver& convolver() const { return convolver_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    void blur();

    LetterChart chart_;
    PointSpread spread_;
    Convolver convolver_;
    ReducedBlur reduced_;
    double corePixels_ = 0;
    int reduction_ = 1;
    Plane blurred_;
    QImage seen_;
    bool feet_ = false;
    int labelSize_ = 13;
};

class EyeSeesWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// owner: the main window, or none (a window of its own).
    explicit EyeSeesWindow(QWidget* owner = nullptr);

    /// Reads the program-wide scene and pupil, blurs the chart and updates every text.
    void refresh() override { refresh(FocusScope::Full); }
    /// The same; a drag step of the lens or the retina searches the sharpest focus near the
    /// last one only.
    void refresh(FocusScope focusScope);
    /// The 6/6 row in the middle of the chart's view.
    void firstShown() override;
    /// A lens or retina drag step searches the focus near the last one; a drag's end settles it.
    void follow(SceneChange change) override;
    QString figure(const std::string& name) const;
    ChartView* chartView() const { return view_; }
    const PointSpread& spread() const { return spread_; }
    int focusSearches() const { return focusCache_.searchesRun(); }  ///< over the whole range
    int narrowFocusSearches() const { return focusCache_.narrowSearchesRun(); }
    /// The chart's row labels twice as large, and the figures' labels wider to hold them.
    void styleForProjector(bool on) override;

protected:
    /// The chart's distance, the blur's figures and the pupil, in words.
    QString readout() const override;

private:
    /// A figure's label; `caption` is what a screen reader says before it (none: the text says it).
    QLabel* addFigure(const char* name, const char* caption = "");
    void set(const std::string& name, const std::string& text);
    void showFocus(const EyeModel& eye, const Spectacles& glasses, double pupil, FocusScope scope);
    void showSpreadPicture();

    ChartView* view_ = nullptr;
    QLabel* picture_ = nullptr;
    PupilControl* pupil_ = nullptr;
    QComboBox* labels_ = nullptr;
    QComboBox* chart_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    std::vector<QLabel*> spoken_;  ///< the figures in the order they are read
    PointSpread spread_;
    SpreadFocusCache focusCache_;
};

}  // namespace ocul::explore

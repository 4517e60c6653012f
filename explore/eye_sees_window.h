#pragma once
/// The "What the Eye Sees" window: a letter chart on the axis at the figure's distance, 6 m or
/// 40 cm, in colour (each of its red, green and blue channels blurred by its channel's point
/// spread) or as a duochrome (black letters on a red and a green half, each blurred by its
/// band), beside the point spread in white light, its 80 % diameter and Strehl ratio, the
/// smallest readable row by the MTF, the pupil with its sharpest focus and the spectacle
/// glass's Abbe number. The spreads are model/chart_spreads.h's, computed once for every
/// window that shows them. While a handle is dragged the chart is blurred by white light's
/// spread alone, one channel; its colours follow when the drag ends.
#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>

#include <array>
#include <map>
#include <vector>
#include <string>

#include "explore/convolution.h"
#include "explore/analysis_window.h"
#include "explore/letter_chart.h"
#include "explore/reduced_blur.h"
#include "model/change_notice.h"
#include "model/chart_spreads.h"
#include "model/point_spread.h"

class QBoxLayout;
class QComboBox;
class QLayout;
class QDoubleSpinBox;
class QLabel;

namespace ocul::explore {

class PupilControl;

/// The chart as the eye sees it, of which the view shows the part scrolled to; the rows'
/// labels stay sharp at its left.
class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    /// What the card shows: black letters on white in colour, or on a red (left) and a green
    /// (right) half.
    enum class Card { Colour, Duochrome };
    /// The point spreads of a card's parts: red, green, blue for the colour card; the red and
    /// the green half for the duochrome (the third unused).
    using Spreads = std::array<PointSpread, 3>;
    ChartView();
    /// Blurs the visible part by new point-spread functions, whose core (80 % of the white
    /// light) is corePixels across: a wide one at the reduced resolution it allows.
    void setSpreads(Card card, const Spreads& spreads, double corePixels);
    /// Blurs the visible part by one spread for every part of the card (white light's while a
    /// handle is dragged, the one spread of a monochromatic eye): one blur instead of three.
    /// A drag step's blur is reduced by the step's rule (stepReductionFor), within
    /// kStepBlurTolerance of the full one; the drag's end blurs by setSpreads' rule again.
    void setSpread(Card card, const PointSpread& spread, double corePixels, bool dragStep = false);
    Card card() const { return card_; }
    /// Whether the last blur gave each part of the card its own spread (setSpreads).
    bool inColour() const { return colour_; }
    /// The reduction of the last blur (1: the full resolution).
    int reduction() const { return reduction_; }
    /// The 80 % diameter of the last spreads' white light, in chart pixels.
    double corePixels() const { return corePixels_; }
    /// How many channel blurs the view has run (each one transform of the chart).
    int blursRun() const { return blurs_; }
    void setFeetLabels(bool feet);
    /// The rows' labels at this pixel size (13 normally).
    void setLabelSize(int pixels);
    /// Scrolls so that a row stands in the middle of the view.
    void showRow(int row);
    /// The chart's column shown at the view's left edge (0 when the view is as wide as the chart).
    int left() const { return left_; }
    /// The column where the duochrome's red half ends and its green half begins.
    static int duochromeSplit();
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
    Card card_ = Card::Colour;
    bool colour_ = false;
    Spreads spreads_;  ///< in colour; else spreads_[0] for every part
    Convolver convolver_;
    ReducedBlur reduced_;
    double corePixels_ = 0;
    int reduction_ = 1;
    bool dragStep_ = false;  // the last spreads are a drag step's
    int left_ = 0;
    int blurs_ = 0;
    Plane blurred_;  ///< one part's blur at a time, written into seen_ before the next
    QImage seen_;
    bool feet_ = false;
    int labelSize_ = 13;
};

class EyeSeesWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// owner: the main window, or none (a window of its own).
    explicit EyeSeesWindow(QWidget* owner = nullptr);

    /// Reads the program-wide scene and pupil, blurs the chart in colour and updates every text.
    void refresh() override;
    /// The 6/6 row in the middle of the chart's view.
    void firstShown() override;
    /// A drag step blurs the chart by white light alone and leaves the sharpest focus of a
    /// lens or retina step for the drag's end, which settles both.
    void follow(SceneChange change) override;
    QString figure(const std::string& name) const;
    ChartView* chartView() const { return view_; }
    /// The point spread in white light, as the picture shows it.
    const PointSpread& spread() const { return spread_; }
    /// The spreads the chart was last blurred by (model/chart_spreads.h's, for tests).
    const ChartSpreads& chartSpreads() const { return shownSpreads_; }
    int focusSearches() const { return focusCache_.searchesRun(); }  ///< over the whole range
    int narrowFocusSearches() const { return focusCache_.narrowSearchesRun(); }
    /// Whether the colours or the sharpest focus wait for the drag's end.
    bool updating() const { return colourPending_ || focusPending_; }
    /// The chart's row labels twice as large, and the figures' labels wider to hold them.
    void styleForProjector(bool on) override;

protected:
    /// The chart's distance, the blur's figures and the pupil, in words.
    QString readout() const override;
    /// The figures beside the chart, or below it in a window too narrow for both side by side.
    void resizeEvent(QResizeEvent* event) override;

private:
    /// A figure's label; `caption` is what a screen reader says before it (none: the text says it).
    QLabel* addFigure(const char* name, const char* caption = "");
    void set(const std::string& name, const std::string& text);
    /// The chart and every figure; during a drag step in white light alone.
    void update(bool dragStep);
    void showFocus(const EyeModel& eye, const Spectacles& glasses, double pupil);
    void markFocusPending();
    void showSpreadPicture();
    /// The classic eye's chart by its wave-optics spreads, in colour or (drag step) in white light.
    void blurChart(const ChartSpreads& spreads, bool whiteOnly);
    /// The realistic eye's chart by its traced rays' spread at 589.3 nm, grey (its wave optics
    /// and its media's dispersion are not traced).
    void blurChartGeometric(const PointSpread& spread, double corePixels);
    void showUpdating();
    void fixLineHeights();

    QBoxLayout* columns_ = nullptr;
    QLayout* side_ = nullptr;
    ChartView* view_ = nullptr;
    QLabel* picture_ = nullptr;
    PupilControl* pupil_ = nullptr;
    QComboBox* labels_ = nullptr;
    QComboBox* chart_ = nullptr;
    QComboBox* card_ = nullptr;
    QDoubleSpinBox* abbe_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    std::vector<QLabel*> spoken_;  ///< the figures in the order they are read
    PointSpread spread_;
    ChartSpreads shownSpreads_;
    /// The pictures the chart was last blurred by: the card's parts, or [0] alone in white light.
    ChartView::Spreads chartPictures_;
    bool chartInColour_ = false, chartGeometric_ = false;
    bool colourPending_ = false, focusPending_ = false;
    SpreadFocusCache focusCache_;
};

}  // namespace ocul::explore

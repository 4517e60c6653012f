#pragma once
/// The "What the Eye Sees" window: a letter chart on the axis at the figure's distance, in
/// colour (each of its red, green and blue channels blurred by its channel's point spread) or
/// as a duochrome (black letters on a red and a green half, each blurred by its band), beside
/// the point spread in white light, its 80 % diameter and Strehl ratio, the smallest readable
/// row by the MTF, the pupil with its sharpest focus and the spectacle glass's Abbe number.
/// The spreads are model/chart_spreads.h's.
#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>

#include <array>
#include <map>
#include <string>

#include "explore/convolution.h"
#include "explore/analysis_window.h"
#include "explore/letter_chart.h"
#include "explore/reduced_blur.h"
#include "model/change_notice.h"
#include "model/chart_spreads.h"
#include "model/point_spread.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace ocul::explore {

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
    Card card() const { return card_; }
    /// The reduction of the last blur (1: the full resolution).
    int reduction() const { return reduction_; }
    void setFeetLabels(bool feet);
    /// Scrolls so that a row stands in the middle of the view.
    void showRow(int row);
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
    Spreads spreads_;
    Convolver convolver_;
    ReducedBlur reduced_;
    double corePixels_ = 0;
    int reduction_ = 1;
    std::array<Plane, 3> blurred_;
    QImage seen_;
    bool feet_ = false;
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
    /// The point spread in white light, as the picture shows it.
    const PointSpread& spread() const { return spread_; }
    /// The spreads the chart was last blurred by (model/chart_spreads.h's, for tests).
    const ChartSpreads& chartSpreads() const { return shownSpreads_; }
    int focusSearches() const { return focusCache_.searchesRun(); }  ///< over the whole range
    int narrowFocusSearches() const { return focusCache_.narrowSearchesRun(); }

private:
    QLabel* addFigure(const char* name);
    void set(const std::string& name, const std::string& text);
    void showFocus(const Eye& eye, const Spectacles& glasses, double pupil, FocusScope scope);
    void showSpreadPicture();
    void blurChart(const ChartSpreads& spreads);

    ChartView* view_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* pupil_ = nullptr;
    QComboBox* labels_ = nullptr;
    QComboBox* card_ = nullptr;
    QDoubleSpinBox* abbe_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    PointSpread spread_;
    ChartSpreads shownSpreads_;
    ChartView::Spreads chartPictures_;
    SpreadFocusCache focusCache_;
};

}  // namespace ocul::explore

#pragma once
/// The "What the Eye Sees" window: a letter chart on the axis at the figure's distance,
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
#include "model/point_spread.h"

class QComboBox;
class QLabel;
class QSlider;

namespace ocul::explore {

/// The chart as the eye sees it, of which the view shows the part scrolled to; the rows'
/// labels stay sharp at its left.
class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    ChartView();
    /// Blurs the visible part by a new point-spread function.
    void setSpread(const PointSpread& spread);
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
    void refresh() override;
    /// The 6/6 row in the middle of the chart's view.
    void firstShown() override;
    QString figure(const std::string& name) const;
    ChartView* chartView() const { return view_; }
    const PointSpread& spread() const { return spread_; }
    int focusSearches() const { return focusCache_.searchesRun(); }
    /// The chart's row labels twice as large, and the figures' labels wider to hold them.
    void styleForProjector(bool on) override;

protected:
    /// The chart's distance, the blur's figures and the pupil, in words.
    QString readout() const override;

private:
    /// A figure's label; `caption` is what a screen reader says before it (none: the text says it).
    QLabel* addFigure(const char* name, const char* caption = "");
    void set(const std::string& name, const std::string& text);
    void showSpreadPicture();

    ChartView* view_ = nullptr;
    QLabel* picture_ = nullptr;
    QSlider* pupil_ = nullptr;
    QComboBox* labels_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    std::vector<QLabel*> spoken_;  ///< the figures in the order they are read
    PointSpread spread_;
    SpreadFocusCache focusCache_;
};

}  // namespace ocul::explore

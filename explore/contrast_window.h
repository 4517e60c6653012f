#pragma once
/// The Contrast and Acuity (MTF) window: the modulation transfer function of the eye for the
/// current pupil and the chart at its place (What the Eye Sees' chart), 0–60 c/deg, in white light and at 555 nm,
/// with the pupil's diffraction limit and the neural contrast threshold, and the acuity they
/// predict (model/mtf.h, from the spreads of model/chart_spreads.h). The plot is a
/// QCustomPlot, which nothing outside this window's source includes.
#include <QPointF>
#include <QString>
#include <QVector>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "explore/analysis_window.h"

class QCustomPlot;
class QCPGraph;
class QCPLayer;
class QLabel;

namespace ocul::explore {

class ContrastWindow : public AnalysisWindow {
    Q_OBJECT
public:
    /// The curves, in the order of the legend.
    enum class Curve { White, At555, DiffractionLimit, Threshold, Count };

    /// owner: the main window, or none (a window of its own).
    explicit ContrastWindow(QWidget* owner = nullptr);

    /// Reads the scene and the pupil again and draws the curves.
    void refresh() override;
    /// The optics and the chart's place (What the Eye Sees moves it) draw the curves again; a
    /// drag step draws them quicker, the drag's end as every other change does.
    void follow(SceneChange change) override;
    QString figure(const std::string& name) const;
    /// A curve's points as plotted: (c/deg, modulation).
    QVector<QPointF> plottedPoints(Curve curve) const;
    QWidget* plotWidget() const;
    void styleForProjector(bool on) override;

protected:
    /// The chart's distance and pupil and the acuities, in words.
    QString readout() const override;
    /// A resize of the plot lays its legend out again for the new width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addFigure(const char* name);
    /// The legend below the curves in two columns where the plot is wide enough, else in one.
    void fitLegend(int plotWidth);
    /// The plot no narrower than its legend in one column.
    void keepLegendWhole();
    /// The state line as tall as its longest text needs at its width.
    void fitStateHeight(QLabel* state);
    void set(const std::string& name, const std::string& text);

    QCustomPlot* plot_ = nullptr;
    QString contrastLabel_;  ///< the contrast axis's label on one line
    QCPGraph* graphs_[int(Curve::Count)] = {};
    QCPLayer* eyeLayer_ = nullptr;  ///< the eye's curves, drawn again alone when the pupil stays
    double drawnPupil_ = -1;        ///< the pupil of the limit and threshold drawn
    bool segmentCurves_ = false;    ///< the eye's curves drawn segment by segment (a drag step)
    std::map<std::string, QLabel*> figures_;
    std::vector<std::pair<QString, QLabel*>> spoken_;  ///< caption and figure, in reading order
};

}  // namespace ocul::explore

#pragma once
/// The Contrast (MTF) window: the modulation transfer function of the eye for the current
/// pupil and the chart at the figure's distance, 0–60 c/deg, in white light and at 555 nm,
/// with the pupil's diffraction limit and the neural contrast threshold, and the acuity they
/// predict (model/mtf.h, from the spreads of model/chart_spreads.h). The plot is a
/// QCustomPlot, which nothing outside this window's source includes.
#include <QPointF>
#include <QString>
#include <QVector>

#include <map>
#include <string>

#include "explore/analysis_window.h"

class QCustomPlot;
class QCPGraph;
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
    QString figure(const std::string& name) const;
    /// A curve's points as plotted: (c/deg, modulation).
    QVector<QPointF> plottedPoints(Curve curve) const;
    QWidget* plotWidget() const;

private:
    QLabel* addFigure(const char* name);
    void set(const std::string& name, const std::string& text);

    QCustomPlot* plot_ = nullptr;
    QCPGraph* graphs_[int(Curve::Count)] = {};
    std::map<std::string, QLabel*> figures_;
};

}  // namespace ocul::explore

// The Contrast (MTF) window: model/mtf.h's curves of the chart's spreads in a QCustomPlot.
#include "explore/contrast_window.h"

#include <qcustomplot.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

#include "explore/figure_text.h"
#include "explore/window_kinds.h"
#include "model/chart_spreads.h"
#include "model/mtf.h"
#include "model/state.h"
#include "model/text.h"

namespace ocul::explore {

namespace {

/// The frequency step of the plotted curves, c/deg.
constexpr double kPlotStep = 0.5;
const QSize kPlotSize(520, 330);

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string fixed(double value, int decimals) {
    char buf[32];
    return formatFixed(buf, sizeof buf, value, 0, decimals) ? std::string(buf) : std::string("\u2013");
}

/// "1.05 (logMAR −0.02, 6/5.7), 31.6 c/deg".
std::string acuityText(const RadialSpread& spread, const Acuity& a) {
    if (spread.empty()) return "no light passes";
    if (!(a.frequency > 0)) return "not even 0.25 c/deg";
    std::string logMAR = fixed(std::fabs(a.logMAR), 2);
    if (a.logMAR < -0.005) logMAR = "\u2212" + logMAR;
    return fixed(a.decimal, 2) + " (logMAR " + logMAR + ", 6/" + fixed(a.snellen6, 1) + "), " +
           fixed(a.frequency, 1) + " c/deg";
}

}  // namespace

AnalysisWindow* makeContrastWindow(QWidget* owner) { return new ContrastWindow(owner); }

ContrastWindow::ContrastWindow(QWidget* owner) : AnalysisWindow(Window::Contrast, owner) {
    setWindowTitle(QStringLiteral("Contrast (MTF)"));
    setObjectName(QStringLiteral("ContrastWindow"));
    auto* layout = new QVBoxLayout(body());
    QLabel* state = addFigure("state");
    state->setWordWrap(true);
    layout->addWidget(state);

    plot_ = new QCustomPlot;
    plot_->setObjectName(QStringLiteral("plot"));
    plot_->setMinimumSize(kPlotSize / 2);
    plot_->setLocale(QLocale::c());
    plot_->setFocusPolicy(Qt::NoFocus);
    plot_->xAxis->setLabel(QStringLiteral("Spatial frequency (cycles per degree)"));
    plot_->xAxis->setRange(0, kMtfLargestFrequency);
    plot_->yAxis->setLabel(QStringLiteral("Contrast on the retina (modulation)"));
    plot_->yAxis->setRange(0, 1.02);
    const struct {
        const char* name;
        QPen pen;
    } curves[] = {
        {"White light", QPen(QColor(30, 30, 30), 2.5)},
        {"555 nm", QPen(QColor(40, 150, 40), 2)},
        {"Diffraction limit of the pupil (555 nm)", QPen(QColor(40, 80, 200), 1.5, Qt::DashLine)},
        {"Neural threshold (Mannos & Sakrison)", QPen(QColor(200, 60, 30), 1.5, Qt::DotLine)},
    };
    for (int c = 0; c < int(Curve::Count); ++c) {
        graphs_[c] = plot_->addGraph();
        graphs_[c]->setName(QString::fromUtf8(curves[c].name));
        graphs_[c]->setPen(curves[c].pen);
    }
    plot_->legend->setVisible(true);
    plot_->legend->setBrush(QColor(255, 255, 255, 220));
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    layout->addWidget(plot_, 1);

    auto* box = new QGroupBox(QStringLiteral("Predicted acuity (where the contrast falls below the threshold)"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(QStringLiteral("White light:")), 0, 0);
    grid->addWidget(addFigure("acuityWhite"), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("555 nm:")), 1, 0);
    grid->addWidget(addFigure("acuity555"), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cut-off of the pupil:")), 2, 0);
    grid->addWidget(addFigure("cutoff"), 2, 1);
    layout->addWidget(box);
    auto* note = new QLabel(QStringLiteral(
        "A grating finer than the acuity keeps too little contrast on the retina for the retina\n"
        "and brain to see it; decimal acuity 1.0 (6/6) resolves 30 c/deg, 1\u2032 strokes."));
    note->setEnabled(false);
    layout->addWidget(note);

    refresh();
    resize(body()->sizeHint() + kPlotSize - plot_->minimumSize());
}

QLabel* ContrastWindow::addFigure(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_[name] = label;
    return label;
}

void ContrastWindow::set(const std::string& name, const std::string& text) {
    QLabel* label = figures_.at(name);
    const QString now = qt(text);
    if (label->text() != now) label->setText(now);
}

QString ContrastWindow::figure(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? QString() : found->second->text();
}

QWidget* ContrastWindow::plotWidget() const { return plot_; }

QVector<QPointF> ContrastWindow::plottedPoints(Curve curve) const {
    QVector<QPointF> points;
    for (const QCPGraphData& d : *graphs_[int(curve)]->data()) points.push_back(QPointF(d.key, d.value));
    return points;
}

void ContrastWindow::refresh() {
    const ChartSpreads& spreads = currentChartSpreads();
    const double pupil = currentWavePupil();
    const double objectVergence = 1000.0 / a0;
    set("state", "For the chart at " + distanceText(objectVergence) + " and a pupil of " + fixed(pupil, 1) +
                     " mm" + (spreads.diffraction ? "" : " (the blur is many waves wide: geometric spread)") + ".");
    const double cutoff = pupilCutoff(pupil, 555.0);
    const int count = int(std::lround(kMtfLargestFrequency / kPlotStep)) + 1;
    QVector<double> frequency(count), limit(count), threshold(count);
    for (int i = 0; i < count; ++i) {
        frequency[i] = i * kPlotStep;
        limit[i] = diffractionLimitedMtf(frequency[i], cutoff);
        threshold[i] = contrastThreshold(frequency[i]);
    }
    const auto curve = [&](Curve c, const RadialSpread& spread) {
        const Mtf mtf = modulationTransfer(spread, kPlotStep, kMtfLargestFrequency);
        QVector<double> value(count, 0.0);
        for (int i = 0; i < count && std::size_t(i) < mtf.value.size(); ++i) value[i] = mtf.value[std::size_t(i)];
        graphs_[int(c)]->setData(frequency, value, true);
    };
    curve(Curve::White, spreads[ChartLight::White]);
    curve(Curve::At555, spreads[ChartLight::At555]);
    graphs_[int(Curve::DiffractionLimit)]->setData(frequency, limit, true);
    graphs_[int(Curve::Threshold)]->setData(frequency, threshold, true);
    set("acuityWhite", acuityText(spreads[ChartLight::White], spreads.whiteAcuity));
    set("acuity555", acuityText(spreads[ChartLight::At555], spreads.acuity555));
    set("cutoff", fixed(cutoff, 0) + " c/deg (" + fixed(pupil, 1) + " mm at 555 nm)");
    plot_->replot();
}

}  // namespace ocul::explore

// The Contrast (MTF) window: model/mtf.h's curves of the chart's spreads in a QCustomPlot.
#include "explore/contrast_window.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "explore/figure_text.h"
#include "explore/text_lines.h"
#include "explore/window_kinds.h"
#include "explore/wrapped_label.h"
#include "model/chart_place.h"
#include "model/chart_spreads.h"
#include "model/mtf.h"
#include "model/state.h"
#include "model/text.h"
#include "platform/translate.h"

namespace ocul::explore {

namespace {

/// The frequency step of the plotted curves, c/deg.
constexpr double kPlotStep = 0.5;
const QSize kPlotSize(520, 330);

QString qt(const std::string& text) { return QString::fromStdString(text); }

/// A text of this window in the language in use.
std::string translated(const char* text) { return CP::translate("ContrastWindow", text); }
QString translatedQ(const char* text) { return QString::fromStdString(translated(text)); }

std::string fixed(double value, int decimals) {
    char buf[32];
    return formatFixed(buf, sizeof buf, value, 0, decimals) ? std::string(buf) : std::string("\u2013");
}

/// "1.05 (logMAR −0.02, 6/5.7), 31.6 c/deg".
std::string acuityText(const RadialSpread& spread, const Acuity& a) {
    if (spread.empty()) return CP::translate("ContrastWindow", "no light passes");
    if (!(a.frequency > 0)) return CP::translate("ContrastWindow", "not even 0.25 c/deg");
    std::string logMAR = fixed(std::fabs(a.logMAR), 2);
    if (a.logMAR < -0.005) logMAR = "\u2212" + logMAR;
    return fixed(a.decimal, 2) + " (logMAR " + logMAR + ", 6/" + fixed(a.snellen6, 1) + "), " +
           fixed(a.frequency, 1) + " c/deg";
}

}  // namespace

AnalysisWindow* makeContrastWindow(QWidget* owner) { return new ContrastWindow(owner); }

ContrastWindow::ContrastWindow(QWidget* owner) : AnalysisWindow(Window::Contrast, owner) {
    setWindowTitle(QCoreApplication::translate("ContrastWindow", "Contrast and Acuity (MTF)"));
    setObjectName(QStringLiteral("ContrastWindow"));
    auto* layout = new QVBoxLayout(body());
    QLabel* state = addFigure("state");
    state->setWordWrap(true);
    fitStateHeight(state);
    state->installEventFilter(this);
    layout->addWidget(state);

    plot_ = new QCustomPlot;
    plot_->setObjectName(QStringLiteral("plot"));
    plot_->setMinimumSize(kPlotSize / 2);
    plot_->setLocale(QLocale::c());
    plot_->setFocusPolicy(Qt::NoFocus);
    plot_->setAccessibleName(QCoreApplication::translate("ContrastWindow", "Contrast curves"));
    plot_->setAccessibleDescription(QCoreApplication::translate(
        "ContrastWindow", "The contrast a grating keeps on the retina against its spatial frequency, in white light and "
                          "at 555 nm, with the pupil's diffraction limit and the neural threshold; the acuities are "
                          "read below the plot."));
    plot_->xAxis->setLabel(QCoreApplication::translate("ContrastWindow", "Spatial frequency (cycles per degree)"));
    plot_->xAxis->setRange(0, kMtfLargestFrequency);
    contrastLabel_ = QCoreApplication::translate("ContrastWindow", "Contrast on the retina (modulation)");
    plot_->yAxis->setLabel(contrastLabel_);
    // The contrast axis's label broken to the axes' height, which is known once the plot is
    // laid out: drawn again at once when that changed its lines.
    connect(plot_, &QCustomPlot::afterLayout, this, [this] {
        const QString label = brokenToWidth(contrastLabel_, QFontMetrics(plot_->yAxis->labelFont()), plot_->axisRect()->height());
        if (label == plot_->yAxis->label()) return;
        plot_->yAxis->setLabel(label);
        plot_->replot(QCustomPlot::rpQueuedReplot);
    });
    plot_->yAxis->setRange(0, 1.02);
    const struct {
        const char* name;
        QPen pen;
    } curves[] = {
        {QT_TRANSLATE_NOOP("ContrastWindow", "White light"), QPen(QColor(30, 30, 30), 2.5)},
        {QT_TRANSLATE_NOOP("ContrastWindow", "555 nm"), QPen(QColor(40, 150, 40), 2)},
        {QT_TRANSLATE_NOOP("ContrastWindow", "Diffraction limit of the pupil (555 nm)"), QPen(QColor(40, 80, 200), 1.5, Qt::DashLine)},
        {QT_TRANSLATE_NOOP("ContrastWindow", "Neural threshold (Mannos & Sakrison)"), QPen(QColor(200, 60, 30), 1.5, Qt::DotLine)},
    };
    for (int c = 0; c < int(Curve::Count); ++c) {
        graphs_[c] = plot_->addGraph();
        graphs_[c]->setName(translatedQ(curves[c].name));
        graphs_[c]->setPen(curves[c].pen);
    }
    // The eye's curves on a layer of their own: a drag step that moves them alone redraws
    // that layer, not the axes, the legend, the limit and the threshold.
    plot_->addLayer(QStringLiteral("eyeCurves"), plot_->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    eyeLayer_ = plot_->layer(QStringLiteral("eyeCurves"));
    eyeLayer_->setMode(QCPLayer::lmBuffered);
    for (Curve c : {Curve::White, Curve::At555}) graphs_[int(c)]->setLayer(eyeLayer_);
    // The legend below the axes, not over the curves: the diffraction limit starts at the
    // top left and the threshold rises at the right, so no corner of the axes stays free.
    plot_->legend->setVisible(true);
    plot_->axisRect()->insetLayout()->take(plot_->legend);
    plot_->plotLayout()->addElement(1, 0, plot_->legend);
    plot_->plotLayout()->setRowStretchFactor(1, 0.001);
    plot_->legend->setBorderPen(Qt::NoPen);
    plot_->legend->setColumnSpacing(16);
    plot_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot_->installEventFilter(this);
    keepLegendWhole();
    layout->addWidget(plot_, 1);

    auto* box = new QGroupBox(QCoreApplication::translate("ContrastWindow", "Predicted acuity"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    const struct {
        const char* name;
        const char* caption;
    } rows[] = {{"acuityWhite", QT_TRANSLATE_NOOP("ContrastWindow", "White light")},
                {"acuity555", QT_TRANSLATE_NOOP("ContrastWindow", "555 nm")},
                {"cutoff", QT_TRANSLATE_NOOP("ContrastWindow", "Cut-off of the pupil")}};
    for (int r = 0; r < 3; ++r) {
        const QString caption = translatedQ(rows[r].caption);
        grid->addWidget(new QLabel(caption + QStringLiteral(":")), r, 0);
        QLabel* value = addFigure(rows[r].name);
        value->setProperty("caption", caption);
        // Broken between its words where a narrow column of the workspace leaves no room for
        // the figure on one line beside its caption.
        value->setWordWrap(true);
        grid->addWidget(value, r, 1);
    }
    layout->addWidget(box);
    auto* note = new WrappedLabel(QCoreApplication::translate("ContrastWindow",
        "A grating is seen while its contrast on the retina stays above the threshold. A letter "
        "is read from its band of 1 to 2.5 cycles per letter: the predicted acuity is the "
        "smallest letter whose band keeps enough contrast, weighted by the eye's sensitivity, "
        "and decimal acuity 1.0 (6/6) reads letters of 1\u2032 strokes."));
    note->setWordWrap(true);
    note->setEnabled(false);
    layout->addWidget(note);

    refresh();
    resize(body()->sizeHint() + kPlotSize - plot_->minimumSize());
}

void ContrastWindow::fitStateHeight(QLabel* state) {
    // As tall as its longest text at the label's width (at least two lines): a drag step's
    // new distance relays nothing out, and a narrow column (or German) cuts off no line.
    const QString longest = QString::fromStdString(CP::fillIn(
        CP::translate("ContrastWindow", "For the chart at %1 and a pupil of %2 mm (the blur is many waves wide: "
                                        "the traced rays' spread)."),
        {"10.29 m behind the eye", "10.0"}));
    const int width = std::max(1, state->contentsRect().width());
    const int lines = QFontMetrics(state->font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, longest).height();
    const int height = std::max(2 * state->fontMetrics().lineSpacing(), lines) + 2;
    if (state->minimumHeight() != height || state->maximumHeight() != height) state->setFixedHeight(height);
}

bool ContrastWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && figures_.count("state") > 0 && watched == figures_.at("state"))
        fitStateHeight(figures_.at("state"));
    // Before the plot's own resize handling, which lays it out and draws it.
    if (watched == plot_ && event->type() == QEvent::Resize) fitLegend(static_cast<QResizeEvent*>(event)->size().width());
    return AnalysisWindow::eventFilter(watched, event);
}

void ContrastWindow::keepLegendWhole() {
    // No narrower than the legend's longest name in one column.
    QCPLegend* legend = plot_->legend;
    const int wrap = legend->wrap();
    legend->setWrap(1);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    plot_->setMinimumWidth(std::max(kPlotSize.width() / 2, legend->minimumOuterSizeHint().width()));
    legend->setWrap(wrap);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
}

void ContrastWindow::fitLegend(int plotWidth) {
    QCPLegend* legend = plot_->legend;
    if (legend->wrap() != 2) legend->setWrap(2);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    if (legend->minimumOuterSizeHint().width() > plotWidth) {
        legend->setWrap(1);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    }
    // The legend below takes its height from the plot, not from the curves: a short column
    // scrolls the window rather than squeezing the axes flat.
    plot_->setMinimumHeight(kPlotSize.height() * 2 / 3 + legend->minimumOuterSizeHint().height());
}

QLabel* ContrastWindow::addFigure(const char* name) {
    auto* label = new WrappedLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_[name] = label;
    spoken_.emplace_back(QString(), label);
    return label;
}

void ContrastWindow::follow(SceneChange change) {
    // During a drag the eye's curves are drawn as separate segments, not as one stroked
    // polyline: a quarter of the time, the lines' joins a shade darker where two segments'
    // ends overlap. The drag's end draws them again as the polyline every other change draws.
    const bool step = dragStep(change);
    if (step != segmentCurves_) {
        segmentCurves_ = step;
        plot_->setPlottingHint(QCP::phFastPolylines, step);
        if (!step) eyeLayer_->replot();
    }
    if (changesOptics(change) || change == SceneChange::Chart || change == SceneChange::Exercise) refresh();
}

QString ContrastWindow::readout() const {
    QStringList lines;
    for (const auto& [unused, label] : spoken_) {
        const QString caption = label->property("caption").toString();
        const QString text = label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!text.isEmpty()) lines << (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    return lines.join(QStringLiteral("; "));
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
    const double objectVergence = currentChartSpreadVergence();
    const int count = int(std::lround(kMtfLargestFrequency / kPlotStep)) + 1;
    QVector<double> frequency(count), limit(count), threshold(count);
    const double cutoff = pupilCutoff(pupil, 555.0);
    for (int i = 0; i < count; ++i) {
        frequency[i] = i * kPlotStep;
        limit[i] = diffractionLimitedMtf(frequency[i], cutoff);
        threshold[i] = contrastThreshold(frequency[i]);
    }
    // The limit and the threshold depend on the pupil alone.
    const bool samePupil = drawnPupil_ == pupil;
    if (!samePupil) {
        graphs_[int(Curve::DiffractionLimit)]->setData(frequency, limit, true);
        graphs_[int(Curve::Threshold)]->setData(frequency, threshold, true);
        drawnPupil_ = pupil;
    }
    const auto replot = [&] {
        if (samePupil) eyeLayer_->replot();
        else plot_->replot();
    };
    set("cutoff", CP::fillIn(CP::translate("ContrastWindow", "%1 c/deg (%2 mm at 555 nm)"), {fixed(cutoff, 0), fixed(pupil, 1)}));
    set("state", CP::fillIn(spreads.diffraction
                                ? CP::translate("ContrastWindow", "For the chart at %1 and a pupil of %2 mm.")
                                : CP::translate("ContrastWindow", "For the chart at %1 and a pupil of %2 mm (the blur is many waves wide: "
                                     "the traced rays' spread)."),
                            {distanceText(objectVergence), fixed(pupil, 1)}));
    // The curves are the acuities' own MTFs, every other of their samples: the plot's
    // frequencies are among theirs, and each value is the same transform of the same spread.
    static_assert(kPlotStep == 2 * kAcuityStep);
    const auto curve = [&](Curve c, const Mtf& mtf) {
        QVector<double> value(count, 0.0);
        for (int i = 0; i < count && 2 * std::size_t(i) < mtf.value.size(); ++i) value[i] = mtf.value[2 * std::size_t(i)];
        graphs_[int(c)]->setData(frequency, value, true);
    };
    curve(Curve::White, spreads.whiteAcuity.mtf);
    curve(Curve::At555, spreads.acuity555.mtf);
    set("acuityWhite", acuityText(spreads[ChartLight::White], spreads.whiteAcuity));
    set("acuity555", acuityText(spreads[ChartLight::At555], spreads.acuity555));
    replot();
}

void ContrastWindow::styleForProjector(bool on) {
    AnalysisWindow::styleForProjector(on);
    fitStateHeight(figures_.at("state"));
    keepLegendWhole();
    fitLegend(plot_->width());  // the legend's font has changed
    drawnPupil_ = -1;  // every layer drawn again in the new style
    refresh();
}

}  // namespace ocul::explore

// The Defocus Curve window: the curves of model/defocus_curve.h in a QCustomPlot, with the
// range of clear vision of model/refraction.h and the figure as a mark on its own layer.
#include "explore/defocus_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QContextMenuEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSvgGenerator>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "explore/figure_text.h"
#include "explore/pupil_control.h"
#include "explore/text_lines.h"
#include "explore/window_kinds.h"
#include "platform/save_whole.h"
#include "model/exercise.h"
#include "model/pupil_refraction.h"
#include "model/ray_trace.h"
#include "model/refraction.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/text.h"
#include "platform/keys.h"
#include "platform/save_file_dialog.h"

namespace ocul::explore {

namespace {

/// A curve of the current lens's layer, which a lens drag's steps draw segment by segment:
/// QCustomPlot's fast lines, for this curve alone.
class LayerGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;
    bool segments = false;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override {
        if (!segments) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        const bool fast = mParentPlot->plottingHints().testFlag(QCP::phFastPolylines);
        mParentPlot->setPlottingHint(QCP::phFastPolylines, true);
        QCPGraph::drawLinePlot(painter, lines);
        mParentPlot->setPlottingHint(QCP::phFastPolylines, fast);
    }
};

QString qt(const std::string& text) { return QString::fromStdString(text); }

/// A number in three significant digits, C locale.
std::string general(double value) {
    // The buffer only has to hold three significant digits, a sign, a point and perhaps an
    // exponent, so 32 characters are ample.
    char buf[32];
    formatGeneral(buf, sizeof buf, value, 3);
    return buf;
}

/// "0.0123 mm²", or the rays' full spread (mm) as a diameter "52.4 µm", "1190 µm" (whole
/// micrometres from 100 on).
std::string blurText(double area, double spread, bool diameter) {
    if (!diameter) return general(area) + " mm\u00b2";
    const double um = spread * 1000;
    char buf[32];
    if (std::isfinite(um) && um >= 100)
        formatFixed(buf, sizeof buf, um, 0, 0);
    else
        formatGeneral(buf, sizeof buf, um, 3);
    return std::string(buf) + " \u00b5m";
}

void tellExportFailed(QWidget* parent, const QString& path, const QString& reason) {
    QMessageBox::warning(parent, QCoreApplication::translate("DefocusCurve", "Defocus Curve"),
                         QCoreApplication::translate("DefocusCurve", "The plot could not be saved as %1: %2.").arg(QDir::toNativeSeparators(path), reason));
}

/// A lens state's colour; in projector mode a darker one (at least 7:1 on white).
QColor lensColour(LensState lens, bool projector = false) {
    switch (lens) {
        case LensState::Current:
            return projector ? QColor(0, 40, 160) : QColor(20, 80, 200);
        case LensState::Relaxed:
            return projector ? QColor(0, 90, 30) : QColor(0, 140, 60);
        case LensState::Roundest:
            return projector ? QColor(150, 40, 0) : QColor(200, 70, 0);
    }
    return Qt::black;
}

/// Tick labels with a true minus sign, as the other windows write vergences.
class VergenceTicker : public QCPAxisTicker {
protected:
    // The base class formats the number and each hyphen in its result is then replaced, so a minus
    // in an exponent would change too.
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override {
        return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision).replace(QLatin1Char('-'), QChar(0x2212));
    }
};

/// The distances the secondary scale may name, in mm (negative: behind the eye).
constexpr double kScaleDistances[] = {10000, 5000, 4000, 3000, 2000, 1500, 1000, 750, 500, 400, 333.333333,
                                      300,   250,  200,  150,  125,  100,  80,   75,  60,  50,  40,
                                      35,    30,   25,   -1000, -500, -250, -200, -100, -50};

/// "2 m", "33.3 cm", "2.5 cm", "50 cm behind".
QString scaleText(double mm) {
    const double d = std::fabs(mm);
    const QString text = qt(d >= 1000 ? general(d / 1000) + " m" : general(d / 10) + " cm");
    return mm < 0 ? QCoreApplication::translate("DefocusCurve", "%1 behind").arg(text) : text;
}

/// The secondary scale: distances at round vergences. Infinity (or the distance nearest to it)
/// comes first, then the others outwards, each at least a twelfth of the range from the last
/// and far enough from it that the two labels, in the axis's font at its present length, leave
/// a gap between them: a narrow plot names fewer distances, never two run together.
class DistanceTicker : public QCPAxisTickerText {
public:
    explicit DistanceTicker(const QCPAxis* axis) : axis_(axis) {}

    /// The axis length in pixels the ticks were last chosen for (0: none chosen yet).
    int chosenForLength() const { return chosenFor_; }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
        choose(range.lower, range.upper);
        return QCPAxisTickerText::createTickVector(tickStep, range);
    }

private:
    void choose(double lo, double hi) {
        clear();
        const int length = axis_->axisRect()->width();
        chosenFor_ = std::max(1, length);
        if (!(hi > lo)) return;
        std::vector<double> inRange;  // vergences, nearest to infinity first
        if (lo <= 0 && 0 <= hi) inRange.push_back(0);
        for (double mm : kScaleDistances) {
            const double V = -1000.0 / mm;
            if (lo <= V && V <= hi) inRange.push_back(V);
        }
        if (inRange.empty()) return;
        std::sort(inRange.begin(), inRange.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        const QFontMetricsF metrics(axis_->tickLabelFont());
        const double perDioptre = chosenFor_ / (hi - lo);
        const double space = metrics.horizontalAdvance(QStringLiteral("  "));
        const auto labelOf = [](double V) { return V == 0 ? QStringLiteral("\u221e") : scaleText(-1000.0 / V); };
        const double gap = (hi - lo) / 12;
        const double anchor = inRange.front();
        addTick(anchor, labelOf(anchor));
        struct Last {
            double vergence, halfWidth;
        };
        const double anchorHalf = metrics.horizontalAdvance(labelOf(anchor)) / 2;
        Last below{anchor, anchorHalf}, above{anchor, anchorHalf};
        for (double V : inRange) {
            if (V == anchor) continue;
            Last& last = V < anchor ? below : above;
            const QString label = labelOf(V);
            const double half = metrics.horizontalAdvance(label) / 2;
            const double apart = std::fabs(V - last.vergence);
            if (apart < gap || apart * perDioptre < last.halfWidth + half + space) continue;
            addTick(V, label);
            last = {V, half};
        }
    }

    const QCPAxis* axis_;
    int chosenFor_ = 0;
};

/// The name of a curve in the legend.
QString nameOf(const DefocusCurve& curve, bool glassesWorn) {
    QString name = QCoreApplication::translate("DefocusCurve", lensStateName(curve.lens));
    name[0] = name[0].toUpper();
    if (!glassesWorn) return name;
    return (curve.throughGlasses ? QCoreApplication::translate("DefocusCurve", "%1, through the glasses")
                                 : QCoreApplication::translate("DefocusCurve", "%1, without glasses"))
        .arg(name);
}

/// The sample nearest to a vergence.
int sampleNear(double vergence) {
    // Sample 0 is the farthest vergence and the index grows by one for each kCurveStep towards the
    // eye: 2.4 steps below kCurveFarthest gives sample 2, 2.6 steps sample 3. Clamping before the
    // conversion to int gives a pointer beyond either end the end sample, so the result can index
    // blurArea directly.
    const double k = std::round((kCurveFarthest - vergence) / kCurveStep);
    return int(std::clamp(k, 0.0, double(kCurveSamples - 1)));
}

// QCustomPlot leaves a gap in a line at a NaN value. The range search in updateRange skips it, and
// moveFigureMark hides the dot on it.
constexpr double kNoSample = std::numeric_limits<double>::quiet_NaN();

/// The plot's size when the window opens where the screen has room.
constexpr QSize kPlotSize(720, 420);

/// The tops of the far and near point's labels, as parts of the axes' height from their top,
/// and the least gap between the two labels when one stands below the other, in pixels.
constexpr double kFarLabelRatio = 0.02, kNearLabelRatio = 0.14;
constexpr double kLabelGap = 2;

}  // namespace

AnalysisWindow* makeDefocusWindow(QWidget* owner) { return new DefocusWindow(owner); }

DefocusWindow::DefocusWindow(QWidget* owner) : AnalysisWindow(Window::DefocusCurve, owner) {
    setWindowTitle(QCoreApplication::translate("DefocusCurve", "Defocus Curve"));
    setObjectName(QStringLiteral("DefocusWindow"));
    auto* layout = new QVBoxLayout(body());

    auto* controls = new QHBoxLayout;
    auto* blurLabel = new QLabel(QCoreApplication::translate("DefocusCurve", "&Blur shown as:"));
    blurChoice_ = new QComboBox;
    blurChoice_->setObjectName(QStringLiteral("blurChoice"));
    blurChoice_->addItem(QCoreApplication::translate("DefocusCurve", "area on the retina (mm², logarithmic)"));
    blurChoice_->addItem(QCoreApplication::translate("DefocusCurve", "spot diameter on the retina (µm)"));
    blurChoice_->addItem(QCoreApplication::translate("DefocusCurve", "the pupil's blur: 80 % of the light (arcmin)"));
    blurLabel->setBuddy(blurChoice_);
    zoom_ = new QCheckBox(QCoreApplication::translate("DefocusCurve", "&Zoom to the range of clear vision"));
    zoom_->setObjectName(QStringLiteral("zoom"));
    controls->addWidget(blurLabel);
    controls->addWidget(blurChoice_);
    controls->addStretch(1);
    layout->addLayout(controls);
    // On a line of its own: the window fits a narrow column of the workspace.
    layout->addWidget(zoom_, 0, Qt::AlignLeft);

    buildPlot();
    layout->addWidget(plot_, 1);

    hover_ = new QLabel;
    hover_->setObjectName(QStringLiteral("hover"));
    hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hover_->setText(QCoreApplication::translate("DefocusCurve", "Point at a curve to read its blur."));
    layout->addWidget(hover_);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setEnabled(false);
    layout->addWidget(note_);

    connect(blurChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { showBlur(Blur(index)); });
    connect(zoom_, &QCheckBox::toggled, this, [this](bool on) { zoomToClearVision(on); });
    refresh();
    // Where there is room the plot opens at its full size.
    resize(body()->sizeHint() + kPlotSize - plot_->minimumSize());
}

void DefocusWindow::buildPlot() {
    plot_ = new QCustomPlot;
    plot_->setObjectName(QStringLiteral("plot"));
    // Half its first size at least: the plot fits a narrow column of the workspace.
    plot_->setMinimumSize(kPlotSize / 2);
    plot_->setLocale(QLocale::c());  // tick numbers as the other windows write them
    plot_->setMouseTracking(true);
    // Reached by Tab alone: a click in the plot leaves the focus where it was (a drag in the
    // main window goes on there).
    plot_->setFocusPolicy(Qt::TabFocus);
    plot_->installEventFilter(this);
    plot_->setAccessibleName(QCoreApplication::translate("DefocusCurve", "Defocus curves"));
    plot_->setAccessibleDescription(QCoreApplication::translate("DefocusCurve", "The blur on the retina against the object's vergence for each lens state, with the far and near "
        "point. Left and Right read the curve below the plot, Up and Down choose the curve; Shift+F10 "
        "copies or saves the plot and its points."));
    CP::openMenuByKeys(plot_);

    // Vergence: infinity on the left, nearer objects to the right, as the eye picture has them.
    plot_->xAxis->setRangeReversed(true);
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new VergenceTicker));
    vergenceLabel_ = (QCoreApplication::translate("DefocusCurve", "Object vergence at the cornea (D): 0 at infinity, "
                                "−1 m ÷ the distance in front of the eye"));
    plot_->xAxis->setLabel(vergenceLabel_);
    plot_->xAxis2->setVisible(true);
    plot_->xAxis2->setRangeReversed(true);
    plot_->xAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new DistanceTicker(plot_->xAxis2)));
    // The plot makes its ticks before it lays itself out, for the axis's length of the last
    // layout: after a resize (or an export at another size) the distances are chosen once
    // more, for the new length, before anything is drawn.
    connect(plot_, &QCustomPlot::afterLayout, this, [this] {
        const auto* ticker = static_cast<const DistanceTicker*>(plot_->xAxis2->ticker().data());
        if (ticker->chosenForLength() != std::max(1, plot_->axisRect()->width()))
            plot_->axisRect()->update(QCPLayoutElement::upPreparation);
        keepMarkLabelsInside();
    });
    plot_->xAxis2->setSubTicks(false);
    plot_->xAxis2->setLabel(QCoreApplication::translate("DefocusCurve", "Distance of the object"));
    plot_->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot_->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog));
    plot_->yAxis->setNumberFormat(QStringLiteral("eb"));
    plot_->yAxis->setNumberPrecision(0);
    plot_->yAxis->grid()->setSubGridVisible(true);

    // The range of clear vision behind the curves, the far and near point over them.
    const auto vertical = [this](QCPItemPosition* p, double ratio) {
        p->setTypeX(QCPItemPosition::ptPlotCoords);
        p->setTypeY(QCPItemPosition::ptAxisRectRatio);
        p->setCoords(0, ratio);
    };
    clearRange_ = new QCPItemRect(plot_);
    clearRange_->setLayer(QStringLiteral("grid"));
    clearRange_->setPen(Qt::NoPen);
    clearRange_->setBrush(QColor(90, 190, 90, 45));
    vertical(clearRange_->topLeft, 0);
    vertical(clearRange_->bottomRight, 1);
    const auto markLine = [&](QCPItemLine*& line, QCPItemText*& label, double labelY) {
        line = new QCPItemLine(plot_);
        line->setPen(QPen(QColor(60, 60, 60), 1.5));
        vertical(line->start, 0);
        vertical(line->end, 1);
        label = new QCPItemText(plot_);
        vertical(label->position, labelY);
        label->setPadding(QMargins(4, 2, 4, 2));
        label->setBrush(QColor(255, 255, 255, 200));
        label->setTextAlignment(Qt::AlignLeft);
    };
    markLine(farLine_, farLabel_, kFarLabelRatio);
    markLine(nearLine_, nearLabel_, kNearLabelRatio);
    farLabel_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    nearLabel_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);

    // A colour for each lens state; with glasses on, the curves without them are dashed.
    // Made in reverse, so that the current lens through the glasses is drawn last, on top
    // (a preset eye's lens is relaxed: those two curves coincide).
    // The curves from the current lens without glasses on are on a buffered layer of their
    // own, so that a lens step draws them again alone; the curves through the glasses, drawn
    // over that one, go with it, keeping the order in which the curves are drawn.
    plot_->addLayer(QStringLiteral("currentLens"), plot_->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    currentLayer_ = plot_->layer(QStringLiteral("currentLens"));
    currentLayer_->setMode(QCPLayer::lmBuffered);
    graphs_.assign(2 * kLensStates.size(), nullptr);
    for (std::size_t c = graphs_.size(); c-- > 0;) {
        if (c <= kLensStates.size()) {
            // As addGraph makes and names it.
            graphs_[c] = new LayerGraph(plot_->xAxis, plot_->yAxis);
            graphs_[c]->setName(QStringLiteral("Graph ") + QString::number(plot_->graphCount() - 1));
            graphs_[c]->setLayer(currentLayer_);
            layerGraphs_.push_back(graphs_[c]);
        } else {
            graphs_[c] = plot_->addGraph();
        }
        graphs_[c]->setPen(QPen(lensColour(kLensStates[c % kLensStates.size()]), 2));
    }
    plot_->legend->setVisible(true);
    plot_->legend->setBrush(QColor(255, 255, 255, 220));
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);

    // The figure's mark on a layer of its own: a drag of the figure draws only that layer again.
    plot_->addLayer(QStringLiteral("figure"), currentLayer_, QCustomPlot::limAbove);
    figureLayer_ = plot_->layer(QStringLiteral("figure"));
    figureLayer_->setMode(QCPLayer::lmBuffered);
    figureLine_ = new QCPItemLine(plot_);
    figureLine_->setLayer(figureLayer_);
    figureLine_->setPen(QPen(QColor(140, 0, 140), 1, Qt::DotLine));
    vertical(figureLine_->start, 0);
    vertical(figureLine_->end, 1);
    figureDot_ = new QCPItemTracer(plot_);
    figureDot_->setLayer(figureLayer_);
    figureDot_->setStyle(QCPItemTracer::tsCircle);
    figureDot_->setSize(9);
    figureDot_->setPen(QPen(QColor(140, 0, 140), 2));
    figureDot_->setBrush(QColor(140, 0, 140, 90));
    figureLabel_ = new QCPItemText(plot_);
    figureLabel_->setLayer(figureLayer_);
    figureLabel_->position->setParentAnchor(figureDot_->position);
    figureLabel_->position->setCoords(8, -8);
    figureLabel_->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    figureLabel_->setTextAlignment(Qt::AlignLeft);
    figureLabel_->setColor(QColor(110, 0, 110));
    figureLabel_->setBrush(QColor(255, 255, 255, 200));
    figureLabel_->setPadding(QMargins(3, 1, 3, 1));

    // The sample the arrow keys read, marked on the figure's layer.
    readDot_ = new QCPItemTracer(plot_);
    readDot_->setLayer(figureLayer_);
    readDot_->setStyle(QCPItemTracer::tsSquare);
    readDot_->setSize(11);
    readDot_->setPen(QPen(Qt::black, 2));
    readDot_->setVisible(false);

    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) { hover(event); });

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("plotMenu"));
    menu_->addAction(QCoreApplication::translate("DefocusCurve", "&Copy"), this, [this] { copyToClipboard(); });
    menu_->addAction(QCoreApplication::translate("DefocusCurve", "Save as &PNG\u2026"), this, [this] {
        const QString path = CP::saveFileName(this, QCoreApplication::translate("DefocusCurve", "Save the Plot as PNG"), QStringLiteral("defocus-curve.png"),
                                              {QCoreApplication::translate("DefocusCurve", "PNG images (*.png)")});
        QString reason;
        if (!path.isEmpty() && !savePng(path, &reason)) tellExportFailed(this, path, reason);
    });
    menu_->addAction(QCoreApplication::translate("DefocusCurve", "Save as &SVG\u2026"), this, [this] {
        const QString path = CP::saveFileName(this, QCoreApplication::translate("DefocusCurve", "Save the Plot as SVG"), QStringLiteral("defocus-curve.svg"),
                                              {QCoreApplication::translate("DefocusCurve", "SVG drawings (*.svg)")});
        QString reason;
        if (!path.isEmpty() && !saveSvg(path, &reason)) tellExportFailed(this, path, reason);
    });
    menu_->addAction(QCoreApplication::translate("DefocusCurve", "Save Points as CS&V\u2026"), this, [this] {
        const QString path = CP::saveFileName(this, QCoreApplication::translate("DefocusCurve", "Save the Curves' Points"), QStringLiteral("defocus-curve.csv"),
                                              {QCoreApplication::translate("DefocusCurve", "Comma-separated values (*.csv)")});
        QString reason;
        if (!path.isEmpty() && !saveCsv(path, &reason)) tellExportFailed(this, path, reason);
    });
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(plot_->mapToGlobal(at)); });
}

void DefocusWindow::styleForProjector(bool on) {
    AnalysisWindow::styleForProjector(on);
    const QFont font = this->font();
    const double line = on ? 3 : 2;
    for (std::size_t c = 0; c < graphs_.size(); ++c) {
        QPen pen = graphs_[c]->pen();
        pen.setColor(lensColour(kLensStates[c % kLensStates.size()], on));
        pen.setWidthF(line);
        graphs_[c]->setPen(pen);
    }
    for (QCPAxis* axis : {plot_->xAxis, plot_->xAxis2, plot_->yAxis}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
        const QPen axisPen(Qt::black, on ? 2 : 0);
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setTickLabelColor(Qt::black);
        axis->setLabelColor(Qt::black);
        axis->grid()->setPen(QPen(on ? QColor(120, 120, 120) : QColor(200, 200, 200), on ? 1 : 0, Qt::DotLine));
    }
    plot_->legend->setFont(font);
    fitVergenceLabel(plot_->width());
    for (QCPItemText* label : {farLabel_, nearLabel_, figureLabel_}) label->setFont(font);
    for (QCPItemLine* mark : {farLine_, nearLine_}) mark->setPen(QPen(on ? Qt::black : QColor(60, 60, 60), on ? 3 : 1.5));
    figureLine_->setPen(QPen(QColor(on ? 100 : 140, 0, on ? 100 : 140), on ? 3 : 1, Qt::DotLine));
    figureDot_->setSize(on ? 16 : 9);
    figureDot_->setPen(QPen(QColor(140, 0, 140), on ? 3 : 2));
    clearRange_->setBrush(QColor(90, 190, 90, on ? 80 : 45));
    readDot_->setSize(on ? 18 : 11);
    plot_->replot();
    ++fullReplots_;
}

void DefocusWindow::follow(SceneChange change) {
    // During a lens drag the current lens's curves are drawn as separate segments, not as one
    // stroked polyline: the lines' joins a shade darker where two segments' ends overlap, a
    // part of the time. The drag's end draws them again as the polyline every other change
    // draws; the other curves are drawn as polylines throughout.
    const bool step = change == SceneChange::Lens || change == SceneChange::Retina;
    if (step != segmentCurves_ && (step || change != SceneChange::ObjectPoint)) {
        segmentCurves_ = step;
        for (QCPGraph* graph : layerGraphs_) static_cast<LayerGraph*>(graph)->segments = step;
        if (!step) currentLayer_->replot();
    }
    followChange(change);
}

void DefocusWindow::followChange(SceneChange change) {
    switch (change) {
        case SceneChange::ObjectPoint:
            moveFigureMark();
            figureLayer_->replot();
            ++markReplots_;
            return;
        case SceneChange::Lens:
        case SceneChange::Retina:
            if (blur_ == Blur::Pupil) {
                // A pupil blur curve takes longer than a frame to trace: it settles when the drag ends.
                if (!pupilPending_)
                    plot_->yAxis->setLabel(QCoreApplication::translate("DefocusCurve", "%1: updating when the drag ends").arg(plot_->yAxis->label()));
                pupilPending_ = true;
                plot_->replot();
            } else if (change == SceneChange::Retina || !followLensStep()) {
                refresh();
            }
            return;
        default:
            if (changesOptics(change) || change == SceneChange::Exercise ||
                (change == SceneChange::DragEnd && pupilPending_))
                refresh();
    }
}

bool DefocusWindow::followLensStep() {
    // A lens step changes the current lens's curves alone; the range of clear vision is the
    // relaxed and the roundest lens's. When the axes' ranges stay too, the curves' layer and
    // the figure's are drawn again, else the whole plot.
    std::vector<DefocusCurve> curves = cache_.curves(currentEye(), currentSpectacles());
    const RefractionFigures r = currentRefraction();
    if (curves.size() != curves_.size() || r.farVergence != far_ || r.nearVergence != near_) return false;
    const QCPRange x = plot_->xAxis->range(), y = plot_->yAxis->range();
    curves_ = std::move(curves);
    const bool worn = curves_.size() > kLensStates.size();
    for (std::size_t g = 0; g < graphs_.size(); ++g)
        if (kLensStates[g % kLensStates.size()] == LensState::Current && (worn || g >= kLensStates.size()))
            setCurveData(g);
    moveFigureMark();
    updateRange();
    if (plot_->xAxis->range() != x || plot_->yAxis->range() != y) {
        plot_->replot();
        ++fullReplots_;
        return true;
    }
    currentLayer_->replot();
    figureLayer_->replot();
    ++lensReplots_;
    return true;
}

QImage DefocusWindow::shownPlot() const {
    QImage image(plot_->size() * plot_->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(plot_->devicePixelRatioF());
    plot_->render(&image);
    return image;
}

void DefocusWindow::refresh() {
    const EyeModel eye = currentEyeModel();
    const Spectacles glasses = currentSpectacles();
    curves_ = cache_.curves(eye, glasses);
    pupilPending_ = false;
    if (blur_ == Blur::Pupil) {
        pupilBlur_ = pupilCache_.curves(eye, glasses, curves_, shownPupil());
        const PupilRefractionFigures p = currentPupilRefraction();
        far_ = p.farVergence;
        near_ = p.nearVergence;
    } else {
        pupilBlur_.clear();
        const RefractionFigures r = currentRefraction();
        far_ = r.farVergence;
        near_ = r.nearVergence;
    }
    updateCurves();
    updateMarks();
    moveFigureMark();
    updateRange();
    if (readSample_ >= 0) readAt(std::min(readCurve_, visibleCurves() - 1), readSample_);
    plot_->replot();
    ++fullReplots_;
}

double DefocusWindow::shownPupilBlur(double diameter) { return std::isfinite(diameter) ? diameter : kNoSample; }

double DefocusWindow::pupilBlurAt(double vergence) const {
    // The current lens's curve, through the glasses worn: read between its samples.
    const bool worn = curves_.size() > kLensStates.size();
    for (std::size_t c = 0; c < curves_.size(); ++c) {
        if (curves_[c].lens != LensState::Current || curves_[c].throughGlasses != worn) continue;
        const std::vector<double>& d = pupilBlur_[c];
        double best = INFINITY;
        for (int k = 0; k + 1 < kCurveSamples; ++k) {
            const double a = curveVergence(k), b = curveVergence(k + 1);
            if ((vergence - a) * (vergence - b) > 0) continue;
            const double t = b == a ? 0 : (vergence - a) / (b - a);
            best = d[std::size_t(k)] + t * (d[std::size_t(k + 1)] - d[std::size_t(k)]);
            break;
        }
        return best;
    }
    return INFINITY;
}

// The plot's layers are pictures at the screen's resolution: drawn again at the printout's.
void DefocusWindow::beginPrint(qreal dpr) {
    plot_->setBufferDevicePixelRatio(dpr);
    plot_->replot(QCustomPlot::rpImmediateRefresh);
}

void DefocusWindow::endPrint() {
    plot_->setBufferDevicePixelRatio(plot_->devicePixelRatioF());
    plot_->replot(QCustomPlot::rpImmediateRefresh);
}

double DefocusWindow::shown(double area, double spread) const {
    if (!std::isfinite(area)) return kNoSample;
    if (blur_ == Blur::Diameter) return std::isfinite(spread) ? spread * 1000 : kNoSample;  // µm
    return area > 0 ? area : kNoSample;  // no place for 0 on a logarithmic scale
}

void DefocusWindow::updateCurves() {
    const bool worn = curves_.size() > kLensStates.size();
    for (std::size_t g = 0; g < graphs_.size(); ++g) {
        QCPGraph* graph = graphs_[g];
        // Graphs 0-2 show the curves through the glasses, 3-5 those without.
        const std::size_t c = worn ? g : g - kLensStates.size();
        const bool used = worn || g >= kLensStates.size();
        graph->setVisible(used);
        if (!used) {
            graph->removeFromLegend();
            graph->data()->clear();
            continue;
        }
        const DefocusCurve& curve = curves_[c];
        QPen pen = graph->pen();
        pen.setStyle(worn && !curve.throughGlasses ? Qt::DashLine : Qt::SolidLine);
        graph->setPen(pen);
        setCurveData(g);
        graph->setName(nameOf(curve, worn));
    }
    // The legend lists the curves in the order of the lens states, through the glasses first.
    plot_->legend->clearItems();
    for (QCPGraph* graph : graphs_)
        if (graph->visible()) graph->addToLegend();
    plot_->yAxis->setLabel(blur_ == Blur::Area       ? QCoreApplication::translate("DefocusCurve", "Blur area on the retina (mm²)")
                           : blur_ == Blur::Diameter ? QCoreApplication::translate("DefocusCurve", "Blur-spot diameter on the retina (µm)")
                                                     : QCoreApplication::translate("DefocusCurve", "80 % of the light within a circle of (arcmin), pupil %1")
                                                           .arg(qt(pupilText(shownPupil()))));
}

void DefocusWindow::setCurveData(std::size_t g) {
    // Graphs 0-2 show the curves through the glasses, 3-5 those without.
    const bool worn = curves_.size() > kLensStates.size();
    const DefocusCurve& curve = curves_[worn ? g : g - kLensStates.size()];
    QVector<double> keys(kCurveSamples), values(kCurveSamples);
    for (int k = 0; k < kCurveSamples; ++k) {
        const int sample = kCurveSamples - 1 - k;  // the vergences in ascending order
        keys[k] = curveVergence(sample);
        values[k] = blur_ == Blur::Pupil ? shownPupilBlur(pupilBlur_[worn ? g : g - kLensStates.size()][std::size_t(sample)])
                                         : shown(curve.blurArea[sample], curve.blurSpread[sample]);
    }
    graphs_[g]->setData(keys, values, true);
}

void DefocusWindow::updateMarks() {
    const bool worn = curves_.size() > kLensStates.size();
    clearRange_->topLeft->setCoords(far_, 0);
    clearRange_->bottomRight->setCoords(near_, 1);
    farLine_->start->setCoords(far_, 0);
    farLine_->end->setCoords(far_, 1);
    nearLine_->start->setCoords(near_, 0);
    nearLine_->end->setCoords(near_, 1);
    // The far and near point are what the exercise asks for: hidden until Reveal.
    const bool hidden = exerciseHidesFigures();
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{clearRange_, farLine_, nearLine_, farLabel_, nearLabel_})
        item->setVisible(!hidden);
    zoom_->setEnabled(!hidden);
    farLabel_->position->setCoords(far_, kFarLabelRatio);
    nearLabel_->position->setCoords(near_, kNearLabelRatio);
    // The pupil's far and near point are its own, the five rays' theirs.
    const QString of = blur_ == Blur::Pupil ? QCoreApplication::translate("DefocusCurve", " (pupil)") : QString();
    const QString glasses = worn ? QCoreApplication::translate("DefocusCurve", " (glasses)") : QString();
    farLabel_->setText(QCoreApplication::translate("DefocusCurve", "far point%1%2\n%3").arg(of, glasses, qt(distanceText(far_))));
    nearLabel_->setText(QCoreApplication::translate("DefocusCurve", "near point%1%2\n%3").arg(of, glasses, qt(distanceText(near_))));
    keepMarkLabelsInside();
}

void DefocusWindow::fitVergenceLabel(int plotWidth) {
    // The vergence axis's label on one line where the axes are wide enough, else broken
    // between its words into as few lines as the axes' width holds.
    const QMargins margins = plot_->axisRect()->margins();
    const int room = plotWidth - margins.left() - margins.right();
    const QFontMetrics metrics(plot_->xAxis->labelFont());
    // After its colon, where both parts fit: the axis's name, then how to read it.
    if (const qsizetype colon = vergenceLabel_.indexOf(QStringLiteral(": "));
        colon > 0 && metrics.horizontalAdvance(vergenceLabel_) > room &&
        metrics.horizontalAdvance(vergenceLabel_.left(colon + 1)) <= room &&
        metrics.horizontalAdvance(vergenceLabel_.mid(colon + 2)) <= room) {
        const QString label = vergenceLabel_.left(colon + 1) + QLatin1Char('\n') + vergenceLabel_.mid(colon + 2);
        if (plot_->xAxis->label() != label) plot_->xAxis->setLabel(label);
        return;
    }
    const QString label = brokenToWidth(vergenceLabel_, metrics, room);
    if (plot_->xAxis->label() != label) plot_->xAxis->setLabel(label);
}

void DefocusWindow::keepMarkLabelsInside() {
    // The far point's label stands right of its line, the near point's left of its own; a
    // label that would cross the axes' edge there stands on the line's other side.
    const QRect axes = plot_->axisRect()->rect();
    const auto sizeOf = [](const QCPItemText* label) {
        const QMargins pad = label->padding();
        const QRect text = QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, label->text());
        return QSize(text.width() + pad.left() + pad.right(), text.height() + pad.top() + pad.bottom());
    };
    const QSize farSize = sizeOf(farLabel_), nearSize = sizeOf(nearLabel_);
    const double farX = plot_->xAxis->coordToPixel(far_), nearX = plot_->xAxis->coordToPixel(near_);
    const bool farLeft = std::isfinite(farX) && farX + farSize.width() > axes.right();
    const bool nearRight = std::isfinite(nearX) && nearX - nearSize.width() < axes.left();
    farLabel_->setPositionAlignment((farLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    nearLabel_->setPositionAlignment((nearRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    // Where the two points lie close, or the axes are short, the labels would cover each
    // other: the near point's then stands just below the far point's.
    double nearRatio = kNearLabelRatio;
    if (axes.height() > 0 && std::isfinite(farX) && std::isfinite(nearX)) {
        const double farLeftEdge = farLeft ? farX - farSize.width() : farX;
        const double nearLeftEdge = nearRight ? nearX : nearX - nearSize.width();
        const bool across = farLeftEdge < nearLeftEdge + nearSize.width() && nearLeftEdge < farLeftEdge + farSize.width();
        const double farBottom = kFarLabelRatio * axes.height() + farSize.height();
        if (across && nearRatio * axes.height() < farBottom + kLabelGap)
            nearRatio = std::min(farBottom + kLabelGap, double(axes.height() - nearSize.height())) / axes.height();
    }
    nearLabel_->position->setCoords(near_, nearRatio);
}

void DefocusWindow::moveFigureMark() {
    // The figure's x alone: a figure off the axis is marked at the blur of the point on the
    // axis at its distance.
    const double V = 1000.0 / a0;
    const AxialBlur::Spot spot = AxialBlur(currentEyeModel(), currentSpectacles()).spot(V);
    const double area = spot.area;
    mark_ = QPointF(V, blur_ == Blur::Pupil ? pupilBlurAt(V) : area);
    markSpread_ = spot.spread;
    figureLine_->start->setCoords(V, 0);
    figureLine_->end->setCoords(V, 1);
    const double y = blur_ == Blur::Pupil ? shownPupilBlur(mark_.y()) : shown(area, markSpread_);
    figureDot_->position->setCoords(V, y);
    figureDot_->setVisible(!std::isnan(y));
    figureLabel_->setText(figureText());
    const QString note =
        b0 == 0 ? QCoreApplication::translate("DefocusCurve", "The figure stands on the axis: its mark\u2019s blur is the “area” box.")
                : QCoreApplication::translate("DefocusCurve", "The figure stands %1 mm off the axis; the curves are of points on the axis, so its "
                                 "mark uses its distance alone (the “area” box differs).")
                      .arg(qt(general(std::fabs(b0))));
    if (note_->text() != note) note_->setText(note);
}

QString DefocusWindow::figureText() const {
    return QCoreApplication::translate("DefocusCurve", "figure at %1\n%2")
        .arg(qt(distanceText(mark_.x())),
             qt(blur_ == Blur::Pupil ? arcminText(mark_.y()) : blurText(mark_.y(), markSpread_, blur_ == Blur::Diameter)));
}

void DefocusWindow::updateRange() {
    // Infinity to 25 mm; beyond infinity too for a far point there (a converging beam).
    double lo = kCurveNearest, hi = 0;
    if (far_ > 0) hi = std::min(kCurveFarthest, std::ceil(far_) + 2);
    if (zoom_->isChecked() && zoom_->isEnabled() && std::isfinite(far_) && std::isfinite(near_) && far_ > near_) {
        const double margin = std::max(0.5, 0.15 * (far_ - near_));
        lo = std::max(kCurveNearest, near_ - margin);
        hi = std::min(kCurveFarthest, far_ + margin);
    }
    plot_->xAxis->setRange(lo, hi);
    plot_->xAxis2->setRange(lo, hi);

    // The blur over the vergences shown.
    double smallest = INFINITY, largest = 0;
    for (QCPGraph* graph : graphs_) {
        if (!graph->visible()) continue;
        for (auto it = graph->data()->findBegin(lo); it != graph->data()->findEnd(hi); ++it)
            if (std::isfinite(it->value)) {
                smallest = std::min(smallest, it->value);
                largest = std::max(largest, it->value);
            }
    }
    if (!(largest > 0)) largest = 1;
    if (blur_ == Blur::Area) {
        smallest = std::max(smallest, largest * 1e-8);
        plot_->yAxis->setRange(smallest / 2, largest * 2);
    } else {
        plot_->yAxis->setRange(0, largest * 1.05);
    }
}

void DefocusWindow::showBlur(Blur blur) {
    if (blur == blur_) return;
    blur_ = blur;
    const bool area = blur == Blur::Area;
    if (blurChoice_->currentIndex() != int(blur)) blurChoice_->setCurrentIndex(int(blur));
    plot_->yAxis->setScaleType(area ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    plot_->yAxis->setTicker(area ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                                 : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    plot_->yAxis->setNumberFormat(area ? QStringLiteral("eb") : QStringLiteral("gb"));
    plot_->yAxis->setNumberPrecision(area ? 0 : 6);
    refresh();  // the pupil's blur and its far and near point are fetched only while shown
}

void DefocusWindow::zoomToClearVision(bool zoom) {
    if (zoom_->isChecked() != zoom) {
        // The check box is the only record of the zoom. When it changes, its signal has already
        // run this method with a matching value and redrawn the plot, so the return avoids a
        // second replot.
        zoom_->setChecked(zoom);  // its signal comes back here
        return;
    }
    updateRange();
    plot_->replot();
    ++fullReplots_;
}

void DefocusWindow::hover(QMouseEvent* event) {
    // The curve nearest the pointer, within a few pixels, read at the sample under it.
    const QPointF at = event->position();
    QCPGraph* nearest = nullptr;
    double best = 8;
    for (QCPGraph* graph : graphs_) {
        if (!graph->visible()) continue;
        const double d = graph->selectTest(at, false);
        if (d >= 0 && d < best) {
            best = d;
            nearest = graph;
        }
    }
    if (nearest == nullptr) {
        hover_->setText(QCoreApplication::translate("DefocusCurve", "Point at a curve to read its blur."));
        return;
    }
    const int k = sampleNear(plot_->xAxis->pixelToCoord(at.x()));
    const std::size_t g = std::size_t(std::find(graphs_.begin(), graphs_.end(), nearest) - graphs_.begin());
    hover_->setText(sampleText(g, k));
}

QString DefocusWindow::sampleText(std::size_t g, int k) const {
    const bool worn = curves_.size() > kLensStates.size();
    const DefocusCurve& curve = curves_[worn ? g : g - kLensStates.size()];
    const double V = curveVergence(k);
    return QCoreApplication::translate("DefocusCurve", "%1 at %2 (%3): %4")
        .arg(nameOf(curve, worn), qt(distanceText(V)), qt(vergenceText(V)),
             qt(blur_ == Blur::Pupil ? encircledText(pupilBlur_[worn ? g : g - kLensStates.size()][std::size_t(k)])
                                     : blurText(curve.blurArea[std::size_t(k)], curve.blurSpread[std::size_t(k)],
                                                blur_ == Blur::Diameter)));
}

void DefocusWindow::readAt(int curve, int sample) {
    int seen = 0;
    std::size_t g = graphs_.size();
    for (std::size_t k = 0; k < graphs_.size(); ++k)
        if (graphs_[k]->visible() && seen++ == curve) g = k;
    if (g == graphs_.size()) return;
    readCurve_ = curve;
    // Along the part of the curve the plot shows.
    const QCPRange shownRange = plot_->xAxis->range();
    readSample_ = std::clamp(sample, sampleNear(shownRange.upper), sampleNear(shownRange.lower));
    hover_->setText(sampleText(g, readSample_));
    const double V = curveVergence(readSample_);
    const QCPGraphDataContainer::const_iterator point = graphs_[g]->data()->findBegin(V, false);
    const double y = point != graphs_[g]->data()->constEnd() ? point->value : kNoSample;
    readDot_->position->setCoords(V, y);
    readDot_->setPen(QPen(graphs_[g]->pen().color(), graphs_[g]->pen().widthF()));
    readDot_->setVisible(std::isfinite(y));
}

bool DefocusWindow::readByKey(int key, bool shift) {
    if (readSample_ < 0) {
        // The first key reads the curve at the figure's mark.
        readAt(0, sampleNear(mark_.x()));
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Infinity is on the left: the samples run from far to near, left to right.
        const int step = (shift ? 10 : 1) * (key == Qt::Key_Left ? -1 : 1);
        readAt(readCurve_, readSample_ + step);
    } else {
        const int n = visibleCurves();
        readAt((readCurve_ + (key == Qt::Key_Down ? 1 : n - 1)) % n, readSample_);
    }
    figureLayer_->replot();
    ++markReplots_;
    tellReadout(true);
    return true;
}

bool DefocusWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Resize) fitVergenceLabel(static_cast<QResizeEvent*>(event)->size().width());
    if (watched == plot_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = press->modifiers() & ~Qt::KeypadModifier;
        const int key = press->key();
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (arrow && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) return readByKey(key, mods == Qt::ShiftModifier);
    }
    return AnalysisWindow::eventFilter(watched, event);
}

QString DefocusWindow::readText() const { return hover_->text(); }

QString DefocusWindow::readout() const {
    return QCoreApplication::translate("DefocusCurve", "%1 %2. Far point %3, near point %4.")
        .arg(hover_->text(), figureText().replace(QLatin1Char('\n'), QStringLiteral(", ")), qt(distanceText(far_)),
             qt(distanceText(near_)));
}

int DefocusWindow::visibleCurves() const {
    return int(std::count_if(graphs_.begin(), graphs_.end(), [](QCPGraph* g) { return g->visible(); }));
}

// The index counts visible graphs only, in legend order: with the glasses off, curve 0 is graph 3.
// The count advances only when the graph is visible, and an index past the last one gives an empty
// string.
QString DefocusWindow::curveName(int curve) const {
    int seen = 0;
    for (QCPGraph* graph : graphs_)
        if (graph->visible() && seen++ == curve) return graph->name();
    return QString();
}

// The points come back as plotted: vergence ascending, blur in the unit now shown, and NaN where
// the curve has a gap. The index counts as in curveName.
QVector<QPointF> DefocusWindow::plottedPoints(int curve) const {
    int seen = 0;
    QVector<QPointF> points;
    for (QCPGraph* graph : graphs_) {
        if (!graph->visible() || seen++ != curve) continue;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            points.append(QPointF(it->key, it->value));
    }
    return points;
}

QStringList DefocusWindow::shownItemTexts() const {
    QStringList texts;
    for (int k = 0; k < plot_->itemCount(); ++k)
        if (const auto* text = qobject_cast<QCPItemText*>(plot_->item(k)); text != nullptr && text->visible())
            texts << text->text();
    return texts;
}

// The x of the result is the far point and its y the near point, read from the drawn lines so that
// it reports what the plot shows.
QPointF DefocusWindow::clearVision() const {
    return QPointF(farLine_->start->coords().x(), nearLine_->start->coords().x());
}

QPointF DefocusWindow::vergenceRange() const {
    return QPointF(plot_->xAxis->range().lower, plot_->xAxis->range().upper);
}

// The blur must be in the unit now shown, µm or mm², since it goes through the current axis. The
// pixel is relative to the plot widget, not the window.
QPoint DefocusWindow::pixelOf(double vergence, double blur) const {
    return QPoint(int(std::lround(plot_->xAxis->coordToPixel(vergence))),
                  int(std::lround(plot_->yAxis->coordToPixel(blur))));
}

QWidget* DefocusWindow::plotWidget() const { return plot_; }

bool DefocusWindow::saveCsv(const QString& path, QString* reason) const {
    const std::string csv = defocusCurvesCsv(curves_);
    return CP::saveWhole(path, [&](QIODevice& file) { return file.write(csv.data(), qint64(csv.size())) == qint64(csv.size()); },
                     reason);
}

bool DefocusWindow::savePng(const QString& path, QString* reason) {
    // Twice the window's pixels: sharp when printed or shown on a projector; 96 dpi, as
    // QCustomPlot's own savePng marks it.
    QImage image = plot_->toPixmap(plot_->width(), plot_->height(), 2.0).toImage();
    image.setDotsPerMeterX(int(96 / 0.0254));
    image.setDotsPerMeterY(int(96 / 0.0254));
    return CP::saveWhole(path, [&](QIODevice& file) { return QImageWriter(&file, "png").write(image); }, reason);
}

bool DefocusWindow::saveSvg(const QString& path, QString* reason) {
    return CP::saveWhole(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(plot_->size());
        svg.setViewBox(QRect(QPoint(0, 0), plot_->size()));
        svg.setTitle(QCoreApplication::translate("DefocusCurve", "Defocus curve"));
        QCPPainter painter;
        if (!painter.begin(&svg)) return false;
        plot_->toPainter(&painter, plot_->width(), plot_->height());
        return painter.end();
    }, reason);
}

void DefocusWindow::copyToClipboard() { QApplication::clipboard()->setPixmap(plot_->toPixmap()); }

DefocusWindow* defocusWindow() { return qobject_cast<DefocusWindow*>(shownWindow(Window::DefocusCurve)); }

}  // namespace ocul::explore

// The "What the Eye Sees" window: the chart blurred by the point spreads of the current eye,
// glasses, pupil and chart distance in the chart's colours, and the figures of that blur.
#include "explore/eye_sees_window.h"

#include <QApplication>
#include <QCoreApplication>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <variant>

#include "explore/figure_text.h"
#include "explore/pupil_control.h"
#include "explore/window_kinds.h"
#include "explore/wrapped_label.h"
#include "model/change_notice.h"
#include "model/chart_place.h"
#include "model/dispersion.h"
#include "model/exercise.h"
#include "model/mtf.h"
#include "model/parallel.h"
#include "model/refraction.h"
#include "model/seen_focus.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/text.h"
#include "platform/accessible_widget.h"
#include "platform/translate.h"

namespace ocul::explore {

namespace {

/// The largest point-spread picture, pixels across (80′ at the chart's scale): light landing
/// farther out spreads so thin over the chart that it is left out.
constexpr int kLargestSpread = 241;
/// Light beyond the picture that is not told as a wider blur: the diffraction pattern's far
/// rings, which every wave spread's picture leaves out (model/diffraction_spread.h).
constexpr double kShownShareOfFarTail = 2 * (1 - kPictureShare);
/// The side of the point-spread picture in the window.
constexpr int kSpreadPicture = 180;
/// The narrowest view of the chart, pixels: its rows' labels and the middle of its letters.
constexpr int kNarrowestChart = 360;
/// The chart's height above the figures.
constexpr int kStackedChartHeight = 560;
/// The narrowest view of the chart with the figures beside it.
constexpr int kSideBySideChart = 440;
/// The widest a figure's label grows (twice that in projector mode).
constexpr int kFigureWidth = 320;
/// The source key of the chart's ink: it never changes.
constexpr long kChartInk = 1;
/// The duochrome's filters as the screen shows them (black letters on each).
constexpr QRgb kDuochromeRed = 0xffe02020u, kDuochromeGreen = 0xff20b040u;
/// The range of the spectacle glass's Abbe number in its control: flint to fluorite crown.
constexpr double kSmallestAbbe = 20.0, kLargestAbbe = 95.0;

/// A text of this window in the language in use.
std::string translated(const char* text) { return CP::translate("EyeSees", text); }
QString translatedQ(const char* text) { return QString::fromStdString(translated(text)); }

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string dioptreSpan(double dioptres) {
    char buf[32];
    if (!std::isfinite(dioptres) || !formatFixed(buf, sizeof buf, std::fabs(dioptres), 0, 2)) return "\u2013";
    return std::string(buf) + " D";
}

}  // namespace

// --- ChartView ----------------------------------------------------------------------------

ChartView::ChartView() : chart_(drawLetterChart()) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QCoreApplication::translate("EyeSees", "Letter chart as the eye sees it"));
    setAccessibleDescription(QCoreApplication::translate("EyeSees", "The rows of a letter chart, blurred by the eye's point spread; "
                                            "the smallest readable row is named beside it."));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As wide as the chart where there is room; narrower, it shows the chart's middle.
    setMinimumWidth(kNarrowestChart + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    verticalScrollBar()->setSingleStep(24);
    for (PointSpread& spread : spreads_) spread.light.assign(1, 1.0);  // sharp until the first spreads arrive
}

int ChartView::duochromeSplit() { return (kLabelColumn + kChartWidth) / 2; }

QSize ChartView::sizeHint() const {
    return QSize(kChartWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 480 + 2 * frameWidth());
}

void ChartView::setSpreads(Card card, const Spreads& spreads, double corePixels) {
    card_ = card;
    colour_ = true;
    spreads_ = spreads;
    corePixels_ = corePixels;
    dragStep_ = false;
    blur();
}

void ChartView::setSpread(Card card, const PointSpread& spread, double corePixels, bool dragStep) {
    card_ = card;
    colour_ = false;
    spreads_[0] = spread;
    corePixels_ = corePixels;
    dragStep_ = dragStep;
    blur();
}

void ChartView::setFeetLabels(bool feet) {
    feet_ = feet;
    viewport()->update();
}

void ChartView::setLabelSize(int pixels) {
    labelSize_ = pixels;
    viewport()->update();
}

void ChartView::showRow(int row) {
    const int middle = chart_.rowTop[std::size_t(row)] + chart_.rowHeight[std::size_t(row)] / 2;
    verticalScrollBar()->setValue(middle - viewport()->height() / 2);
}

void ChartView::updateScrollRange() {
    const int visible = viewport()->height();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, chart_.ink.height - visible));
}

void ChartView::blur() {
    const int top = verticalScrollBar()->value();
    const int width = std::min(viewport()->width(), chart_.ink.width);
    const int height = std::max(0, std::min(viewport()->height(), chart_.ink.height - top));
    // A view narrower than the chart shows the middle of its rows.
    left_ = (chart_.ink.width - width) / 2;
    reduction_ = dragStep_ ? stepReductionFor(corePixels_) : reductionFor(corePixels_);
    // What the card sends back: its colour less the spread ink, in the screen's own pixel
    // format, so that painting it converts nothing. In colour each channel (or half of the
    // duochrome) is the ink spread by its own light, one after the other through one plane;
    // the chart's transform is made once for all of them.
    if (seen_.width() != std::max(width, 1) || seen_.height() != std::max(height, 1))
        seen_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    seen_.fill(Qt::white);
    uchar* bits = seen_.bits();
    const auto stride = std::size_t(seen_.bytesPerLine());
    const auto level = [](unsigned card, double ink) {
        return unsigned(double(card) * (1.0 - std::clamp(ink, 0.0, 1.0)) + 0.5);
    };
    const int split = duochromeSplit() - left_;  // in the view's columns
    const bool duochrome = card_ == Card::Duochrome;
    // The parts blurred: every channel at once (one spread), or each channel (colour) or half
    // (duochrome) by its own spread.
    const int parts = !colour_ ? 1 : duochrome ? 2 : 3;
    for (int part = 0; part < parts; ++part) {
        reduced_.blur(convolver_, chart_.ink, kChartInk, left_, top, width, height, spreads_[std::size_t(part)],
                      reduction_, blurred_);
        ++blurs_;
        parallelFor(std::size_t(height), [&](std::size_t begin, std::size_t end) {
            for (std::size_t row = begin; row < end; ++row) {
                auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
                const double* ink = &blurred_.value[row * std::size_t(width)];
                if (!duochrome) {
                    if (!colour_) {
                        for (int column = 0; column < width; ++column)
                            line[column] = 0xff000000u | level(255, ink[column]) * 0x010101u;
                        continue;
                    }
                    // Channel `part` of 0xAARRGGBB: red 16, green 8, blue 0 bits up.
                    const int shift = 16 - 8 * part;
                    const QRgb keep = ~(0xffu << shift);
                    for (int column = 0; column < width; ++column)
                        line[column] = (line[column] & keep) | (level(255, ink[column]) << shift);
                    continue;
                }
                const int from = colour_ && part == 1 ? split : 0;
                const int to = colour_ && part == 0 ? split : width;
                for (int column = from; column < std::min(to, width); ++column) {
                    const QRgb card = column < split ? kDuochromeRed : kDuochromeGreen;
                    const double dark = ink[column];
                    line[column] = qRgb(int(level(unsigned(qRed(card)), dark)), int(level(unsigned(qGreen(card)), dark)),
                                        int(level(unsigned(qBlue(card)), dark)));
                }
            }
        }, analysisThreads(), 32);
    }
    viewport()->update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.drawImage(0, 0, seen_);
    const int top = verticalScrollBar()->value();
    QFont font = painter.font();
    font.setPixelSize(labelSize_);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 120));
    for (std::size_t k = 0; k < kChartRows.size(); ++k) {
        const int y = chart_.rowTop[k] - top + chart_.rowHeight[k] / 2;
        if (y < -2 * labelSize_ || y > viewport()->height() + 2 * labelSize_) continue;
        const QRect box(4, y - labelSize_, kLabelColumn - 8, 2 * labelSize_);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(feet_ ? kChartRows[k].feet : kChartRows[k].metric));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    blur();
}

void ChartView::scrollContentsBy(int, int) { blur(); }

// --- EyeSeesWindow ------------------------------------------------------------------------

AnalysisWindow* makeEyeSeesWindow(QWidget* owner) { return new EyeSeesWindow(owner); }

EyeSeesWindow::EyeSeesWindow(QWidget* owner) : AnalysisWindow(Window::EyeSees, owner) {
    setWindowTitle(QCoreApplication::translate("EyeSees", "What the Eye Sees"));
    setObjectName(QStringLiteral("EyeSeesWindow"));
    columns_ = new QBoxLayout(QBoxLayout::LeftToRight, body());
    view_ = new ChartView;
    columns_->addWidget(view_);

    auto* side = new QVBoxLayout;
    side_ = side;
    columns_->addLayout(side);
    auto* placeRow = new QHBoxLayout;
    auto* placeLabel = new QLabel(QCoreApplication::translate("EyeSees", "C&hart at:"));
    placeRow->addWidget(placeLabel);
    chart_ = new QComboBox;
    // The label is the combo box's for a screen reader, which names a combo box by its
    // current item and reads its label through the relation.
    placeLabel->setBuddy(chart_);
    chart_->setObjectName(QStringLiteral("chartPlace"));
    chart_->setAccessibleName(QCoreApplication::translate("EyeSees", "Chart at"));
    // In the order of ChartPlace.
    chart_->addItem(QCoreApplication::translate("EyeSees", "the figure"));
    chart_->addItem(QCoreApplication::translate("EyeSees", "6 m (distance acuity)"));
    chart_->addItem(QCoreApplication::translate("EyeSees", "40 cm (reading)"));
    placeRow->addWidget(chart_, 1);
    side->addLayout(placeRow);
    connect(chart_, &QComboBox::currentIndexChanged, this, [](int index) {
        chartPlace = ChartPlace(index);
        announceChange(SceneChange::Chart);
    });
    auto* distance = addFigure("distance");
    distance->setWordWrap(true);
    side->addWidget(distance);

    auto* spreadBox = new QGroupBox(QCoreApplication::translate("EyeSees", "The blur of a point"));
    auto* spreadLayout = new QVBoxLayout(spreadBox);
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("spreadPicture"));
    picture_->setAccessibleName(QCoreApplication::translate("EyeSees", "The blur of a point"));
    picture_->setFixedSize(kSpreadPicture, kSpreadPicture);
    spreadLayout->addWidget(picture_, 0, Qt::AlignHCenter);
    spreadLayout->addWidget(addFigure("field"));
    auto* grid = new QGridLayout;
    spreadLayout->addLayout(grid);
    grid->addWidget(new QLabel(QCoreApplication::translate("EyeSees", "80 % of its light within a circle of:")), 0, 0);
    grid->addWidget(addFigure("spread", QT_TRANSLATE_NOOP("EyeSees", "80 % of its light within a circle of")), 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("EyeSees", "Strehl ratio:")), 1, 0);
    grid->addWidget(addFigure("strehl", QT_TRANSLATE_NOOP("EyeSees", "Strehl ratio")), 1, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("EyeSees", "Smallest readable row:")), 2, 0);
    grid->addWidget(addFigure("readable", QT_TRANSLATE_NOOP("EyeSees", "Smallest readable row")), 2, 1);
    QLabel* optics = addFigure("optics");
    optics->setWordWrap(true);
    spreadLayout->addWidget(optics);
    side->addWidget(spreadBox);

    auto* pupilBox = new QGroupBox(QCoreApplication::translate("EyeSees", "Pupil"));
    auto* pupilGrid = new QGridLayout(pupilBox);
    pupil_ = new PupilControl;
    auto* diameterLabel = new QLabel(QCoreApplication::translate("EyeSees", "&Diameter:"));
    diameterLabel->setBuddy(pupil_->slider());
    pupilGrid->addWidget(diameterLabel, 0, 0);
    pupilGrid->addWidget(pupil_, 0, 1, 1, 2);
    spoken_.push_back(pupil_->findChild<QLabel*>(QStringLiteral("pupilText")));  // read with the figures
    // Broken between its words where a narrow workspace column leaves it less room than its
    // line (German) beside the figure's two lines.
    auto* sharpestAt = new QLabel(QCoreApplication::translate("EyeSees", "Sharpest at:"));
    sharpestAt->setWordWrap(true);
    pupilGrid->addWidget(sharpestAt, 1, 0);
    pupilGrid->addWidget(addFigure("focus", QT_TRANSLATE_NOOP("EyeSees", "Sharpest at")), 1, 1, 1, 2);
    QLabel* compare = addFigure("compare");
    compare->setWordWrap(true);
    pupilGrid->addWidget(compare, 2, 0, 1, 3);
    QLabel* updating = addFigure("updating");
    updating->setWordWrap(true);
    pupilGrid->addWidget(updating, 3, 0, 1, 3);
    side->addWidget(pupilBox);

    auto* labelRow = new QHBoxLayout;
    auto* rowsLabel = new QLabel(QCoreApplication::translate("EyeSees", "&Rows labelled:"));
    labelRow->addWidget(rowsLabel);
    labels_ = new QComboBox;
    rowsLabel->setBuddy(labels_);
    labels_->setObjectName(QStringLiteral("acuityLabels"));
    labels_->addItem(QCoreApplication::translate("EyeSees", "6/6 (metres)"));
    labels_->addItem(QCoreApplication::translate("EyeSees", "20/20 (feet)"));
    labelRow->addWidget(labels_, 1);
    side->addLayout(labelRow);
    connect(labels_, &QComboBox::currentIndexChanged, this, [this](int index) { view_->setFeetLabels(index == 1); });

    auto* cardGrid = new QGridLayout;
    card_ = new QComboBox;
    card_->setObjectName(QStringLiteral("card"));
    card_->setAccessibleName(QCoreApplication::translate("EyeSees", "Card"));
    card_->addItem(QCoreApplication::translate("EyeSees", "In colour (white card)"));
    card_->addItem(QCoreApplication::translate("EyeSees", "Duochrome (red and green)"));
    auto* cardLabel = new QLabel(QCoreApplication::translate("EyeSees", "C&ard:"));
    cardLabel->setBuddy(card_);
    cardGrid->addWidget(cardLabel, 0, 0);
    cardGrid->addWidget(card_, 0, 1);
    abbe_ = new QDoubleSpinBox;
    abbe_->setObjectName(QStringLiteral("abbe"));
    abbe_->setAccessibleName(QCoreApplication::translate("EyeSees", "Abbe number of the glass"));
    abbe_->setLocale(QLocale::c());
    abbe_->setDecimals(1);
    abbe_->setRange(kSmallestAbbe, kLargestAbbe);
    abbe_->setSingleStep(0.5);
    abbe_->setValue(glassAbbeNumber);
    auto* abbeLabel = new QLabel(QCoreApplication::translate("EyeSees", "A&bbe number of the glass:"));
    abbeLabel->setBuddy(abbe_);
    cardGrid->addWidget(abbeLabel, 1, 0);
    cardGrid->addWidget(abbe_, 1, 1);
    side->addLayout(cardGrid);
    connect(card_, &QComboBox::currentIndexChanged, this, [this] {
        update(false);
        tellReadout(true);  // no change of the scene: the window tells its own
    });
    connect(abbe_, &QDoubleSpinBox::valueChanged, this, [](double abbe) {
        glassAbbeNumber = abbe;
        announceChange(SceneChange::Glasses);  // the glass disperses otherwise
    });

    QLabel* note = new WrappedLabel(QCoreApplication::translate("EyeSees",
        "The chart stands on the axis, its letters keeping their angular size (3 pixels per "
        "arcminute)."));
    note->setWordWrap(true);
    note->setEnabled(false);
    side->addWidget(note);
    side->addStretch(1);
    for (QLabel* label : findChildren<QLabel*>()) label->setMaximumWidth(kFigureWidth);
    // The column of figures as wide as its widest figure may grow: the figures' lengths
    // change with every step, the column's width never.
    figures_.at("focus")->setMinimumWidth(kFigureWidth);
    fixLineHeights();

    refresh();
    resize(body()->sizeHint().width(), 620);
}

QLabel* EyeSeesWindow::addFigure(const char* name, const char* caption) {
    auto* label = new WrappedLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setProperty("caption", *caption == 0 ? QString() : translatedQ(caption));
    spoken_.push_back(label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_[name] = label;
    return label;
}

void EyeSeesWindow::set(const std::string& name, const std::string& text) {
    showFigure(figures_.at(name), qt(text));
}

QString EyeSeesWindow::figure(const std::string& name) const {
    const auto found = figures_.find(name);
    if (found != figures_.end()) return found->second->text();
    const auto* label = findChild<QLabel*>(QString::fromStdString(name));  // the pupil control's
    return label == nullptr ? QString() : label->text();
}

QString EyeSeesWindow::readout() const {
    QStringList lines;
    for (const QLabel* label : spoken_) {
        if (label->text().isEmpty()) continue;
        const QString caption = label->property("caption").toString();
        const QString text = label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    lines << QCoreApplication::translate("EyeSees", "Card") + QStringLiteral(": ") + card_->currentText();
    lines << QCoreApplication::translate("EyeSees", "Abbe number of the glass") + QStringLiteral(": ") + abbe_->text();
    return lines.join(QStringLiteral("; "));
}

void EyeSeesWindow::styleForProjector(bool on) {
    AnalysisWindow::styleForProjector(on);
    view_->setLabelSize(on ? 26 : 13);
    for (QLabel* label : findChildren<QLabel*>())
        if (label != picture_) label->setMaximumWidth(on ? 2 * kFigureWidth : kFigureWidth);
    figures_.at("focus")->setMinimumWidth(on ? 2 * kFigureWidth : kFigureWidth);
    fixLineHeights();
}

void EyeSeesWindow::fixLineHeights() {
    // The figures whose text changes with a drag step keep the height of their longest text,
    // so that a step relays nothing out.
    const std::pair<const char*, int> lines[] = {{"distance", 2}, {"field", 2},   {"spread", 1},
                                                 {"strehl", 1},   {"readable", 1}, {"optics", 3},
                                                 {"focus", 2},    {"compare", 6},  {"updating", 2}};
    for (const auto& [name, count] : lines) {
        QLabel* label = figures_.at(name);
        label->setFixedHeight(count * label->fontMetrics().lineSpacing() + 2);
    }
}

void EyeSeesWindow::firstShown() { view_->showRow(kNormalAcuityRow); }

void EyeSeesWindow::resizeEvent(QResizeEvent* event) {
    AnalysisWindow::resizeEvent(event);
    // The figures beside the chart where both fit, the chart narrowed to its middle at most
    // to kSideBySideChart; else below it: the window never scrolls sideways.
    const QMargins margins = columns_->contentsMargins();
    const int sideBySide = kSideBySideChart + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                           columns_->spacing() + side_->sizeHint().width() + margins.left() + margins.right() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (columns_->direction() != direction) {
        columns_->setDirection(direction);
        // Above the figures the chart keeps the height it has beside them; the window scrolls
        // down to the figures.
        view_->setMinimumHeight(direction == QBoxLayout::TopToBottom ? kStackedChartHeight : 0);
        columns_->activate();  // at once: the chart is blurred for the width it gets now
    }
}

void EyeSeesWindow::follow(SceneChange change) {
    switch (change) {
        case SceneChange::ObjectPoint:
            update(true);  // the focus stays: the figure's place does not enter it
            return;
        case SceneChange::Lens:
        case SceneChange::Retina:
            // Another eye at each step: its sharpest focus would be searched again at each;
            // it settles when the drag ends.
            update(true);
            markFocusPending();
            return;
        case SceneChange::DragEnd:
            // A drag's end changes no optics: the chart takes its colours, and the focus its
            // search over the whole range.
            if (colourPending_) update(false);
            if (focusPending_) {
                focusPending_ = false;
                showFocus(currentEyeModel(), currentSpectacles(), std::clamp(pupilDiameter, kSmallestPupil, kLargestPupil));
            }
            showUpdating();
            return;
        default:
            // The chart's place and the exercise's progress (which puts the chart at 6 m and
            // hides where the eye focuses until Reveal) as well as the optics.
            if (changesOptics(change) || change == SceneChange::Chart || change == SceneChange::Exercise) refresh();
    }
}

void EyeSeesWindow::refresh() {
    focusPending_ = false;
    update(false);
    showFocus(currentEyeModel(), currentSpectacles(), std::clamp(pupilDiameter, kSmallestPupil, kLargestPupil));
    showUpdating();
}

void EyeSeesWindow::markFocusPending() {
    if (focusPending_ || exerciseHidesFigures()) return;
    focusPending_ = true;
    showUpdating();
}

void EyeSeesWindow::showUpdating() {
    // The figures that wait for the drag's end are dimmed; the note says what follows then.
    figures_.at("focus")->setEnabled(!focusPending_);
    figures_.at("compare")->setEnabled(!focusPending_);
    std::string note;
    if (colourPending_ && focusPending_) note = CP::translate("EyeSees", "Updating: the colours and the sharpest focus follow when the drag ends.");
    else if (colourPending_) note = CP::translate("EyeSees", "Updating: the colours follow when the drag ends.");
    else if (focusPending_) note = CP::translate("EyeSees", "Updating: the sharpest focus follows when the drag ends.");
    set("updating", note);
}

void EyeSeesWindow::update(bool dragStep) {
    const Spectacles glasses = currentSpectacles();
    pupil_->sync();  // the slider shows the pupil the chart's spreads are for
    // The chart stands on the axis: at the figure's distance alone, or at its own place.
    const ChartPlace place = currentChartPlace();
    {
        const QSignalBlocker quiet(chart_);
        chart_->setCurrentIndex(int(place));
        const QSignalBlocker still(abbe_);
        abbe_->setValue(glassAbbeNumber);
    }
    chart_->setEnabled(!exercise);  // the exercise's chart stands at 6 m
    const double objectVergence = chartVergence(place, a0);
    set("distance", CP::fillIn(CP::translate("EyeSees", "The chart stands at %1 (%2)%3%4"), {distanceText(objectVergence), vergenceText(objectVergence),
                        (exercise ? CP::translate("EyeSees", ", the exercise's chart") : ""),
                        (glasses.worn() ? CP::translate("EyeSees", ", seen through the glasses.") : ".")}));
    const auto rowText = [](int row) {
        return row < 0 ? CP::translate("EyeSees", "none")
                       : CP::fillIn(CP::translate("EyeSees", "%1 (%2, stroke %3)"), {kChartRows[std::size_t(row)].metric,
                                                                        kChartRows[std::size_t(row)].feet,
                                                                        arcminText(kChartRows[std::size_t(row)].stroke)});
    };
    const ChartSpreads& spreads = currentChartSpreads();
    blurChart(spreads, dragStep);
    const RadialSpread& white = spreads[ChartLight::White];
    const bool passes = !white.empty();
    set("spread", passes ? arcminText(encircledDiameter(white)) : CP::translate("EyeSees", "no light passes"));
    char buf[16];
    set("strehl", passes && formatFixed(buf, sizeof buf, white.strehl, 0, 3) ? std::string(buf) : "\u2013");
    // The row read is the one whose strokes' critical frequency the MTF keeps above the
    // threshold of the retina and brain (model/mtf.h), not the one the 80 % circle allows:
    // an aberrated spread's sharp core shows letters its wide halo would hide.
    std::array<double, kChartRows.size()> strokes{};
    for (std::size_t k = 0; k < strokes.size(); ++k) strokes[k] = kChartRows[k].stroke;
    set("readable", rowText(passes ? smallestReadableRow(spreads.whiteAcuity, strokes) : -1));
    set("optics", spreads.diffraction
                      ? CP::translate("EyeSees", "Wave optics: diffraction at the pupil, white light of 13 wavelengths (430–670 nm).")
                      : CP::translate("EyeSees", "The blur is many waves wide: the traced rays' spread at 13 wavelengths, which "
                           "diffraction would not change."));
    showUpdating();
}

void EyeSeesWindow::blurChartGeometric(const PointSpread& spread, double corePixels) {
    const ChartView::Card card = ChartView::Card::Colour;
    const auto same = [](const PointSpread& a, const PointSpread& b) {
        return a.light == b.light && a.size == b.size && a.cutShare == b.cutShare &&
               a.pixelsPerArcmin == b.pixelsPerArcmin;
    };
    // The figure's height does not enter: a move up or down blurs and draws nothing again.
    if (!chartGeometric_ || !same(spread, chartPictures_[0])) {
        chartPictures_[0] = spread;
        view_->setSpread(card, spread, corePixels);
    }
    chartGeometric_ = true;
    chartInColour_ = false;
    if (!same(spread, spread_)) {
        spread_ = spread;
        showSpreadPicture();
    }
}

void EyeSeesWindow::blurChart(const ChartSpreads& spreads, bool whiteOnly) {
    const bool duochrome = card_->currentIndex() == 1;
    const ChartView::Card card = duochrome ? ChartView::Card::Duochrome : ChartView::Card::Colour;
    const auto same = [](const PointSpread& a, const PointSpread& b) {
        return a.light == b.light && a.size == b.size && a.cutShare == b.cutShare &&
               a.pixelsPerArcmin == b.pixelsPerArcmin;
    };
    const bool newSpreads = &spreads != &shownSpreads_;
    const double core = encircledDiameter(spreads[ChartLight::White]) * kChartPixelsPerArcmin;
    // White light's picture: the spread shown and, during a drag step, the chart's one blur.
    PointSpread white = spreadPicture(spreads[ChartLight::White], kChartPixelsPerArcmin, kLargestSpread, analysisThreads());
    if (whiteOnly) {
        // While a handle is dragged: one blur of the ink by white light; the card's own
        // lights when the drag ends.
        if (chartGeometric_ || chartInColour_ || card != view_->card() || !same(white, chartPictures_[0])) {
            view_->setSpread(card, white, core, true);
            chartPictures_ = {white, {}, {}};
            chartInColour_ = false;
        }
        colourPending_ = !chartInColour_;
    } else {
        // The pictures of the card's lights, one on each worker.
        const std::array<ChartLight, 3> lights = duochrome
                                                     ? std::array{ChartLight::DuochromeRed, ChartLight::DuochromeGreen, ChartLight::DuochromeGreen}
                                                     : std::array{ChartLight::Red, ChartLight::Green, ChartLight::Blue};
        ChartView::Spreads pictures;
        parallelFor(duochrome ? 2 : 3, [&](std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k)
                pictures[k] = spreadPicture(spreads[lights[k]], kChartPixelsPerArcmin, kLargestSpread);
        }, analysisThreads(), 1);
        bool changed = chartGeometric_ || !chartInColour_ || card != view_->card();
        for (std::size_t k = 0; k < pictures.size(); ++k) changed = changed || !same(pictures[k], chartPictures_[k]);
        if (changed) {
            chartPictures_ = pictures;
            view_->setSpreads(card, pictures, core);
        }
        chartInColour_ = true;
        colourPending_ = false;
    }
    chartGeometric_ = false;
    if (newSpreads) shownSpreads_ = spreads;
    if (!same(white, spread_)) {
        spread_ = std::move(white);
        showSpreadPicture();
    }
}

void EyeSeesWindow::showFocus(const EyeModel& eye, const Spectacles& glasses, double pupil) {
    if (exerciseHidesFigures()) {
        // Where the eye focuses is what the exercise asks for; the chart shows what it sees.
        set("focus", CP::translate("EyeSees", "hidden in the exercise"));
        set("compare", "");
        return;
    }
    // The sharpest image in white light, as the Refraction window's pupil column and the
    // exercise judge it: the rays' search over the whole range, refined by the diffraction
    // spread near its minimum (a pinhole's blur is diffraction's, not the rays' near-point).
    const SpreadFocus focus =
        seenFocus(eye, glasses, pupil, focusCache_.focus(eye, glasses, pupil, FocusScope::Full), currentSpreadLight());
    // Two lines: the figures' column is narrower than both parts together.
    set("focus", focusText(focus) + ",\n" + encircledText(focus.diameter));
    const BestFocus five = currentRefraction().current;
    const double difference = focus.vergence - five.vergence;
    const std::string side = std::fabs(difference) < 0.005 ? CP::translate("EyeSees", "as near as")
                             : difference < 0             ? CP::fillIn(CP::translate("EyeSees", "%1 nearer than"), {dioptreSpan(difference)})
                                                          : CP::fillIn(CP::translate("EyeSees", "%1 farther than"), {dioptreSpan(difference)});
    set("compare", CP::fillIn(CP::translate("EyeSees", "The five rays of the eye picture (±3 mm, as in the Refraction window) meet best at "
                       "%1. For this pupil the sharpest image lies "
                       "%2"
                       " that: the five rays count the pupil's edge like its centre, the light counts "
                       "each ring by its area."), {focusText(five), side}));
}

void EyeSeesWindow::showSpreadPicture() {
    // The light's square root, the brightest pixel white, so that faint rings show; each
    // pixel of the spread as a square of whole screen pixels.
    QImage image(kSpreadPicture, kSpreadPicture, QImage::Format_Grayscale8);
    image.fill(0);
    const int n = spread_.size;
    double brightest = 0;
    for (double l : spread_.light) brightest = std::max(brightest, l);
    const int zoom = std::max(1, kSpreadPicture / n);
    const int shown = std::min(n, kSpreadPicture / zoom);
    const int first = (n - shown) / 2, offset = (kSpreadPicture - shown * zoom) / 2;
    if (brightest > 0) {
        uchar* bits = image.bits();
        const auto stride = std::size_t(image.bytesPerLine());
        parallelFor(std::size_t(shown), [&](std::size_t begin, std::size_t end) {
            for (int row = int(begin); row < int(end); ++row) {
                // One line of squares, then its copies below.
                uchar* line = bits + std::size_t(offset + row * zoom) * stride + offset;
                for (int column = 0; column < shown; ++column) {
                    const double light = spread_.at(first + column, first + row);
                    const auto g = light == 0 ? uchar(0) : uchar(255.0 * std::sqrt(light / brightest) + 0.5);
                    if (zoom == 1) line[column] = g;
                    else std::fill(line + column * zoom, line + (column + 1) * zoom, g);
                }
                for (int y = 1; y < zoom; ++y) std::copy(line, line + shown * zoom, line + std::size_t(y) * stride);
            }
        }, 4, 16);
    }
    picture_->setPixmap(QPixmap::fromImage(image));
    // The wave spread's picture always leaves the far rings of diffraction out; the geometric
    // one's cut share is light that lands beyond it.
    const double tail = chartGeometric_ ? 0.0 : kShownShareOfFarTail;
    set("field", CP::fillIn(spread_.cutShare > tail ? CP::translate("EyeSees", "The square shown is %1 across,\nthe blur is wider still.")
                                                    : CP::translate("EyeSees", "The square shown is %1 across."),
                            {arcminText(shown / spread_.pixelsPerArcmin)}));
}

}  // namespace ocul::explore

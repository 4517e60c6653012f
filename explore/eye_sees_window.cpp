// The "What the Eye Sees" window: the chart blurred by the point spreads of the current eye,
// glasses, pupil and figure distance in the chart's colours, and the figures of that blur.
#include "explore/eye_sees_window.h"

#include <QApplication>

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
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "explore/figure_text.h"
#include "explore/window_kinds.h"
#include "model/change_notice.h"
#include "model/dispersion.h"
#include "model/mtf.h"
#include "model/parallel.h"
#include "model/refraction.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/text.h"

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
/// The source key of the chart's ink: it never changes.
constexpr long kChartInk = 1;
/// The duochrome's filters as the screen shows them (black letters on each).
constexpr QRgb kDuochromeRed = 0xffe02020u, kDuochromeGreen = 0xff20b040u;
/// The range of the spectacle glass's Abbe number in its control: flint to fluorite crown.
constexpr double kSmallestAbbe = 20.0, kLargestAbbe = 95.0;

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setFixedWidth(kChartWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    verticalScrollBar()->setSingleStep(24);
    for (PointSpread& spread : spreads_) spread.light.assign(1, 1.0);  // sharp until the first spreads arrive
}

int ChartView::duochromeSplit() { return (kLabelColumn + kChartWidth) / 2; }

QSize ChartView::sizeHint() const {
    return QSize(kChartWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 480 + 2 * frameWidth());
}

void ChartView::setSpreads(Card card, const Spreads& spreads, double corePixels) {
    card_ = card;
    spreads_ = spreads;
    corePixels_ = corePixels;
    blur();
}

void ChartView::setFeetLabels(bool feet) {
    feet_ = feet;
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
    reduction_ = reductionFor(corePixels_);
    // The ink of each channel (colour) or half (duochrome) spread by its own light; the
    // chart's transform is made once for all of them.
    const int parts = card_ == Card::Colour ? 3 : 2;
    for (int p = 0; p < parts; ++p)
        reduced_.blur(convolver_, chart_.ink, kChartInk, 0, top, width, height, spreads_[std::size_t(p)], reduction_,
                      blurred_[std::size_t(p)]);
    // What the card sends back: its colour less the spread ink, in the screen's own pixel
    // format, so that painting it converts nothing.
    if (seen_.width() != std::max(width, 1) || seen_.height() != std::max(height, 1))
        seen_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    seen_.fill(Qt::white);
    uchar* bits = seen_.bits();
    const auto stride = std::size_t(seen_.bytesPerLine());
    const auto level = [](double card, double ink) {
        return unsigned(card * (1.0 - std::clamp(ink, 0.0, 1.0)) + 0.5);
    };
    const int split = duochromeSplit();
    const bool colour = card_ == Card::Colour;
    parallelFor(std::size_t(height), [&](std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row) {
            auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
            const std::size_t first = row * std::size_t(width);
            const double* red = &blurred_[0].value[first];
            const double* green = &blurred_[1].value[first];
            if (colour) {
                const double* blue = &blurred_[2].value[first];
                for (int column = 0; column < width; ++column)
                    line[column] = qRgb(int(level(255, red[column])), int(level(255, green[column])),
                                        int(level(255, blue[column])));
                continue;
            }
            for (int column = 0; column < width; ++column) {
                const QRgb card = column < split ? kDuochromeRed : kDuochromeGreen;
                const double ink = column < split ? red[column] : green[column];
                line[column] = qRgb(int(level(qRed(card), ink)), int(level(qGreen(card), ink)),
                                    int(level(qBlue(card), ink)));
            }
        }
    }, analysisThreads(), 32);
    viewport()->update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.drawImage(0, 0, seen_);
    const int top = verticalScrollBar()->value();
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 120));
    for (std::size_t k = 0; k < kChartRows.size(); ++k) {
        const int y = chart_.rowTop[k] - top + chart_.rowHeight[k] / 2;
        if (y < -20 || y > viewport()->height() + 20) continue;
        const QRect box(8, y - 10, kLabelColumn - 16, 20);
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
    setWindowTitle(QStringLiteral("What the Eye Sees"));
    setObjectName(QStringLiteral("EyeSeesWindow"));
    auto* layout = new QHBoxLayout(body());
    view_ = new ChartView;
    layout->addWidget(view_);

    auto* side = new QVBoxLayout;
    layout->addLayout(side);
    auto* distance = addFigure("distance");
    distance->setWordWrap(true);
    side->addWidget(distance);

    auto* spreadBox = new QGroupBox(QStringLiteral("The blur of a point"));
    auto* spreadLayout = new QVBoxLayout(spreadBox);
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("spreadPicture"));
    picture_->setFixedSize(kSpreadPicture, kSpreadPicture);
    spreadLayout->addWidget(picture_, 0, Qt::AlignHCenter);
    spreadLayout->addWidget(addFigure("field"));
    auto* grid = new QGridLayout;
    spreadLayout->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("80 % of its light within a circle of:")), 0, 0);
    grid->addWidget(addFigure("spread"), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Strehl ratio:")), 1, 0);
    grid->addWidget(addFigure("strehl"), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Smallest readable row:")), 2, 0);
    grid->addWidget(addFigure("readable"), 2, 1);
    QLabel* optics = addFigure("optics");
    optics->setWordWrap(true);
    spreadLayout->addWidget(optics);
    side->addWidget(spreadBox);

    auto* pupilBox = new QGroupBox(QStringLiteral("Pupil"));
    auto* pupilGrid = new QGridLayout(pupilBox);
    pupil_ = new QSlider(Qt::Horizontal);
    pupil_->setObjectName(QStringLiteral("pupil"));
    pupil_->setRange(int(kWaveSmallestPupil * 2), int(kWaveLargestPupil * 2));  // half millimetres
    pupil_->setPageStep(2);
    pupil_->setTickPosition(QSlider::TicksBelow);
    pupil_->setTickInterval(2);
    pupil_->setValue(int(std::lround(pupilDiameter * 2)));
    pupilGrid->addWidget(new QLabel(QStringLiteral("Diameter:")), 0, 0);
    pupilGrid->addWidget(pupil_, 0, 1);
    pupilGrid->addWidget(addFigure("pupilText"), 0, 2);
    pupilGrid->addWidget(new QLabel(QStringLiteral("Sharpest at:")), 1, 0);
    pupilGrid->addWidget(addFigure("focus"), 1, 1, 1, 2);
    QLabel* compare = addFigure("compare");
    compare->setWordWrap(true);
    pupilGrid->addWidget(compare, 2, 0, 1, 3);
    side->addWidget(pupilBox);
    connect(pupil_, &QSlider::valueChanged, this, [](int halfMillimetres) {
        pupilDiameter = halfMillimetres / 2.0;
        announceChange(SceneChange::Pupil);
    });

    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new QLabel(QStringLiteral("Rows labelled:")));
    labels_ = new QComboBox;
    labels_->setObjectName(QStringLiteral("acuityLabels"));
    labels_->addItem(QStringLiteral("6/6 (metres)"));
    labels_->addItem(QStringLiteral("20/20 (feet)"));
    labelRow->addWidget(labels_, 1);
    side->addLayout(labelRow);
    connect(labels_, &QComboBox::currentIndexChanged, this, [this](int index) { view_->setFeetLabels(index == 1); });

    auto* cardBox = new QGroupBox(QStringLiteral("Chart"));
    auto* cardGrid = new QGridLayout(cardBox);
    card_ = new QComboBox;
    card_->setObjectName(QStringLiteral("card"));
    card_->addItem(QStringLiteral("In colour (white card)"));
    card_->addItem(QStringLiteral("Duochrome (red and green)"));
    auto* cardLabel = new QLabel(QStringLiteral("C&ard:"));
    cardLabel->setBuddy(card_);
    cardGrid->addWidget(cardLabel, 0, 0);
    cardGrid->addWidget(card_, 0, 1);
    abbe_ = new QDoubleSpinBox;
    abbe_->setObjectName(QStringLiteral("abbe"));
    abbe_->setLocale(QLocale::c());
    abbe_->setDecimals(1);
    abbe_->setRange(kSmallestAbbe, kLargestAbbe);
    abbe_->setSingleStep(0.5);
    abbe_->setValue(glassAbbeNumber);
    auto* abbeLabel = new QLabel(QStringLiteral("A&bbe number of the glass:"));
    abbeLabel->setBuddy(abbe_);
    cardGrid->addWidget(abbeLabel, 1, 0);
    cardGrid->addWidget(abbe_, 1, 1);
    side->addWidget(cardBox);
    connect(card_, &QComboBox::currentIndexChanged, this, [this] { blurChart(shownSpreads_); });
    connect(abbe_, &QDoubleSpinBox::valueChanged, this, [](double abbe) {
        glassAbbeNumber = abbe;
        announceChange(SceneChange::Glasses);  // the glass disperses otherwise
    });

    QLabel* note = new QLabel(QStringLiteral(
        "The chart stands on the axis at the figure's distance, its letters keeping their "
        "angular size (3 pixels per arcminute)."));
    note->setWordWrap(true);
    note->setEnabled(false);
    side->addWidget(note);
    side->addStretch(1);
    for (QLabel* label : findChildren<QLabel*>()) label->setMaximumWidth(320);

    refresh();
    resize(body()->sizeHint().width(), 620);
}

QLabel* EyeSeesWindow::addFigure(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_[name] = label;
    return label;
}

void EyeSeesWindow::set(const std::string& name, const std::string& text) {
    QLabel* label = figures_.at(name);
    const QString now = qt(text);
    if (label->text() != now) label->setText(now);
}

QString EyeSeesWindow::figure(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? QString() : found->second->text();
}

void EyeSeesWindow::firstShown() { view_->showRow(kNormalAcuityRow); }

void EyeSeesWindow::follow(SceneChange change) {
    switch (change) {
        case SceneChange::Lens:
        case SceneChange::Retina:
            refresh(FocusScope::NearLast);  // only drag steps change lens and retina
            return;
        case SceneChange::DragEnd:
            // A drag's end changes no optics, but the focus settles on the whole range's search.
            showFocus(currentEye(), currentSpectacles(), currentWavePupil(), FocusScope::Full);
            return;
        default:
            if (changesOptics(change)) refresh();
    }
}

void EyeSeesWindow::refresh(FocusScope focusScope) {
    const Eye eye = currentEye();
    const Spectacles glasses = currentSpectacles();
    const double pupil = currentWavePupil();
    {
        const QSignalBlocker quiet(pupil_);
        pupil_->setValue(int(std::lround(pupil * 2)));
        const QSignalBlocker still(abbe_);
        abbe_->setValue(glassAbbeNumber);
    }
    const ChartSpreads& spreads = currentChartSpreads();
    blurChart(spreads);

    const double objectVergence = 1000.0 / a0;
    set("distance", "The chart stands at " + distanceText(objectVergence) + " (" + vergenceText(objectVergence) +
                        ")" + (glasses.worn() ? ", seen through the glasses." : "."));
    const RadialSpread& white = spreads[ChartLight::White];
    const bool passes = !white.empty();
    set("spread", passes ? arcminText(encircledDiameter(white)) : std::string("no light passes"));
    char buf[16];
    set("strehl", passes && formatFixed(buf, sizeof buf, white.strehl, 0, 3) ? std::string(buf) : "\u2013");
    // The row read is the one whose strokes' critical frequency the MTF keeps above the
    // threshold of the retina and brain (model/mtf.h), not the one the 80 % circle allows:
    // an aberrated spread's sharp core shows letters its wide halo would hide.
    std::array<double, kChartRows.size()> strokes{};
    for (std::size_t k = 0; k < strokes.size(); ++k) strokes[k] = kChartRows[k].stroke;
    const int row = passes ? smallestReadableRow(spreads.whiteAcuity, strokes) : -1;
    set("readable", row < 0 ? std::string("none")
                            : std::string(kChartRows[std::size_t(row)].metric) + " (" +
                                  kChartRows[std::size_t(row)].feet + ", stroke " +
                                  arcminText(kChartRows[std::size_t(row)].stroke) + ")");
    set("optics", spreads.diffraction
                      ? "Wave optics: diffraction at the pupil, white light of 13 wavelengths (430\u2013670 nm)."
                      : "The blur is many waves wide: the traced rays' spread, at 13 wavelengths, which "
                        "diffraction would not change.");
    set("pupilText", formatFixed(buf, sizeof buf, pupil, 0, 1) ? std::string(buf) + " mm" : "\u2013");

    showFocus(eye, glasses, pupil, focusScope);
}

void EyeSeesWindow::blurChart(const ChartSpreads& spreads) {
    const bool duochrome = card_->currentIndex() == 1;
    // The pictures of the card's lights and of white light, one on each worker.
    const std::array<ChartLight, 4> lights =
        duochrome ? std::array{ChartLight::DuochromeRed, ChartLight::DuochromeGreen, ChartLight::White, ChartLight::White}
                  : std::array{ChartLight::Red, ChartLight::Green, ChartLight::Blue, ChartLight::White};
    std::array<PointSpread, 4> made;
    parallelFor(duochrome ? 3 : 4, [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k)
            made[k] = spreadPicture(spreads[lights[k]], kChartPixelsPerArcmin, kLargestSpread);
    }, analysisThreads(), 1);
    PointSpread white = std::move(made[duochrome ? 2 : 3]);
    const ChartView::Spreads pictures = duochrome ? ChartView::Spreads{std::move(made[0]), std::move(made[1]), {}}
                                                  : ChartView::Spreads{std::move(made[0]), std::move(made[1]),
                                                                       std::move(made[2])};
    const ChartView::Card card = duochrome ? ChartView::Card::Duochrome : ChartView::Card::Colour;
    const auto same = [](const PointSpread& a, const PointSpread& b) {
        return a.light == b.light && a.size == b.size && a.cutShare == b.cutShare &&
               a.pixelsPerArcmin == b.pixelsPerArcmin;
    };
    // The figure's height does not enter: a move up or down blurs and draws nothing again.
    bool changed = card != view_->card();
    for (std::size_t k = 0; k < pictures.size(); ++k) changed = changed || !same(pictures[k], chartPictures_[k]);
    if (&spreads != &shownSpreads_) shownSpreads_ = spreads;
    if (changed) {
        chartPictures_ = pictures;
        view_->setSpreads(card, pictures, encircledDiameter(spreads[ChartLight::White]) * kChartPixelsPerArcmin);
    }
    if (!same(white, spread_)) {
        spread_ = std::move(white);
        showSpreadPicture();
    }
}

void EyeSeesWindow::showFocus(const Eye& eye, const Spectacles& glasses, double pupil, FocusScope scope) {
    const SpreadFocus focus = focusCache_.focus(eye, glasses, pupil, scope);
    set("focus", focusText(focus) + ", " + encircledText(focus.diameter));
    const BestFocus five = currentRefraction().current;
    const double difference = focus.vergence - five.vergence;
    const std::string side = std::fabs(difference) < 0.005 ? "as near as"
                             : difference < 0             ? "nearer than"
                                                          : "farther than";
    set("compare", "The five rays of the eye picture (\u00b13 mm, as in the Refraction window) meet best at " +
                       focusText(five) + ". For this pupil the sharpest image lies " +
                       (side == "as near as" ? std::string() : dioptreSpan(difference) + " ") + side +
                       " that: the five rays count the pupil's edge like its centre, the light counts "
                       "each ring by its area.");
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
        for (int row = 0; row < shown; ++row) {
            // One line of squares, then its copies below.
            uchar* line = bits + std::size_t(offset + row * zoom) * stride + offset;
            for (int column = 0; column < shown; ++column) {
                const double light = spread_.at(first + column, first + row);
                const auto g = light == 0 ? uchar(0) : uchar(255.0 * std::sqrt(light / brightest) + 0.5);
                std::fill(line + column * zoom, line + (column + 1) * zoom, g);
            }
            for (int y = 1; y < zoom; ++y) std::copy(line, line + shown * zoom, line + std::size_t(y) * stride);
        }
    }
    picture_->setPixmap(QPixmap::fromImage(image));
    set("field", "The square shown is " + arcminText(shown / spread_.pixelsPerArcmin) + " across" +
                     (spread_.cutShare > kShownShareOfFarTail ? ",\nthe blur is wider still." : "."));
}

}  // namespace ocul::explore

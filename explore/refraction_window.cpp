// The Refraction window: the figures of model/refraction.h and model/paraxial.h in words.
#include "explore/refraction_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "explore/figure_text.h"
#include "explore/window_kinds.h"
#include "model/change_notice.h"
#include "model/exercise.h"
#include "model/paraxial.h"
#include "model/refraction.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/wave_focus.h"

namespace ocul::explore {

namespace {

GlassesCommand glassesCommand = nullptr;

QString qt(const std::string& text) { return QString::fromStdString(text); }

QGroupBox* box(const char* title, QVBoxLayout* into) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    into->addWidget(group);
    return group;
}

}  // namespace

void setGlassesCommand(GlassesCommand command) { glassesCommand = command; }

AnalysisWindow* makeRefractionWindow(QWidget* owner) { return new RefractionWindow(owner); }

RefractionWindow::RefractionWindow(QWidget* owner) : AnalysisWindow(Window::Refraction, owner) {
    setWindowTitle(QStringLiteral("Refraction"));
    setObjectName(QStringLiteral("RefractionWindow"));
    auto* layout = new QVBoxLayout(body());

    rangeBox_ = box("Range of clear vision", layout);
    addRow(rangeBox_, 0, "far", "Far point (relaxed lens):");
    addRow(rangeBox_, 1, "near", "Near point (roundest lens):");
    addRow(rangeBox_, 2, "amplitude", "Amplitude of accommodation:");
    addRow(rangeBox_, 3, "error", "Refractive error:");
    addRow(rangeBox_, 4, "current", "The lens now focuses at:");
    addRow(rangeBox_, 5, "object", "The figure stands at:");
    addRow(rangeBox_, 6, "objectRange", "");

    QGroupBox* glassesBox = box("Glasses", layout);
    addRow(glassesBox, 0, "prescription", "Prescription (at the glasses' place):");
    addRow(glassesBox, 1, "best", "Best glasses of the menus:");
    addRow(glassesBox, 2, "bestLeaves", "Far point through them:");
    putOn_ = new QPushButton(QStringLiteral("Put On"));
    putOn_->setObjectName(QStringLiteral("putOn"));
    static_cast<QGridLayout*>(glassesBox->layout())->addWidget(putOn_, 3, 1, Qt::AlignLeft);
    connect(putOn_, &QPushButton::clicked, this, [this] {
        if (glassesCommand != nullptr && bestPower_ != 0) glassesCommand(bestPower_);
    });

    paraxialBox_ = box("Paraxial optics (rays close to the axis)", layout);
    auto* grid = static_cast<QGridLayout*>(paraxialBox_->layout());
    auto* eyeHead = new QLabel(QStringLiteral("Eye"));
    auto* withHead = new QLabel(QStringLiteral("Eye + glasses"));
    withGlassesHeading_ = withHead;
    grid->addWidget(eyeHead, 0, 1);
    grid->addWidget(withHead, 0, 2);
    const char* rows[][2] = {{"power", "Total power:"},
                             {"F", "Front focal point F:"},
                             {"H", "Front principal point H:"},
                             {"N", "Front nodal point N:"},
                             {"H'", "Back principal point H':"},
                             {"N'", "Back nodal point N':"},
                             {"F'", "Back focal point F':"}};
    for (int k = 0; k < 7; ++k) {
        addRow(paraxialBox_, k + 1, rows[k][0], rows[k][1]);
        auto* with = new QLabel;
        with->setProperty("caption", QString::fromUtf8(rows[k][1]).remove(QLatin1Char(':')) +
                                          QStringLiteral(" with the glasses"));
        figures_[std::string(rows[k][0]) + "+glasses"] = with;
        grid->addWidget(with, k + 1, 2);
    }
    // Broken by hand: a word-wrapped label's height is not known to the window's layout.
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("aberration"));
    figures_["aberration"] = note;
    grid->addWidget(note, 8, 0, 1, 3);
    auto* chromatic = new QLabel;
    chromatic->setObjectName(QStringLiteral("chromatic"));
    figures_["chromatic"] = chromatic;
    grid->addWidget(chromatic, 9, 0, 1, 3);
    auto* where = new QLabel(QStringLiteral("Points as x from the cornea vertex, light from the left."));
    where->setEnabled(false);
    grid->addWidget(where, 10, 0, 1, 3);

    layout->addStretch(1);
    refresh();
    body()->setMinimumWidth(body()->sizeHint().width());
}

QLabel* RefractionWindow::addRow(QWidget* group, int row, const char* name, const char* caption) {
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* label = new QLabel(QString::fromUtf8(caption));
    // Plain labels: selectable text would lay out a rich-text document at every change.
    auto* value = new QLabel;
    value->setObjectName(QString::fromUtf8(name));
    // What a screen reader says of the figure: its caption with the figure.
    value->setProperty("caption", QString::fromUtf8(caption).remove(QLatin1Char(':')));
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    figures_[name] = value;
    return value;
}

void RefractionWindow::set(const std::string& name, const std::string& text) {
    QLabel* label = figures_.at(name);
    const QString now = qt(text);
    if (label->text() != now) label->setText(now);  // unchanged texts cost no relayout
}

void RefractionWindow::follow(SceneChange change) {
    if (change == SceneChange::ObjectPoint)
        refreshFigureLines();
    else if (changesOptics(change) || change == SceneChange::Exercise)
        refresh();
    // A drag's steps change the figures on the screen; screen readers hear them once the
    // drag has ended.
    const bool dragStep =
        change == SceneChange::ObjectPoint || change == SceneChange::Lens || change == SceneChange::Retina;
    if (!dragStep) describeFigures();
}

void RefractionWindow::showEvent(QShowEvent* event) {
    AnalysisWindow::showEvent(event);
    describeFigures();
}

void RefractionWindow::describeFigures() {
    for (const auto& [name, label] : figures_) {
        const QString caption = label->property("caption").toString();
        const QString text = label->text();
        const QString spoken = caption.isEmpty() ? text : text.isEmpty() ? QString() : caption + QStringLiteral(": ") + text;
        if (label->accessibleName() != spoken) label->setAccessibleName(spoken);
    }
}

void RefractionWindow::refreshFigureLines() {
    if (exerciseHidesFigures()) return;
    const double objectVergence = 1000.0 / a0;  // the figure's x alone
    set("object", distanceText(objectVergence) + " (" + vergenceText(objectVergence) + ")");
    set("objectRange", clearVisionText(objectVergence, shown_.nearVergence, shown_.farVergence));
}

void RefractionWindow::refresh() {
    if (exerciseHidesFigures()) {
        // The exercise asks the student to find these figures.
        for (auto& [name, label] : figures_) label->setText(QStringLiteral("hidden in the exercise"));
        for (const char* name : {"objectRange", "aberration", "chromatic"}) figures_.at(name)->clear();
        for (const char* name : {"power", "F", "H", "N", "H'", "N'", "F'"})
            figures_.at(std::string(name) + "+glasses")->clear();
        withGlassesHeading_->setVisible(false);
        putOn_->setEnabled(false);
        putOn_->setText(QStringLiteral("Put On"));
        bestPower_ = 0;
        return;
    }
    const RefractionFigures r = currentRefraction();
    const Spectacles glasses = currentSpectacles();
    const bool worn = glasses.worn();
    rangeBox_->setTitle(worn ? QStringLiteral("Range of clear vision, through the glasses")
                             : QStringLiteral("Range of clear vision"));
    // A line that rests on a focus outside the searched range reads a dash.
    const RefractionTexts texts = refractionTexts(r, glasses);
    const OutsideFigures outside = outsideFigures(r);
    set("far", texts.farPoint);
    set("near", texts.nearPoint);
    set("amplitude", texts.amplitude);
    set("error", outside.farPoint != 0 ? std::string(kOutsideText)
                                       : vergenceText(r.farVergence) + ": " + refractiveErrorWord(r.farVergence));
    set("current", texts.currentFocus);
    shown_ = r;
    refreshFigureLines();

    set("prescription", texts.prescription);
    bestPower_ = outside.bestMenuGlasses != 0 ? 0.0 : r.bestMenuPower;
    set("best", texts.bestGlasses);
    set("bestLeaves", texts.farPointWithBestGlasses);
    const bool wearingThem = worn && glasses.power == r.bestMenuPower;
    putOn_->setEnabled(bestPower_ != 0 && !wearingThem);
    putOn_->setText(wearingThem ? QStringLiteral("Worn now")
                                : QStringLiteral("Put On ") + qt(glassesText(r.bestMenuPower)));

    const Eye eye = currentEye();
    const CardinalPoints alone = cardinalPoints(paraxialEye(eye));
    const CardinalPoints with = cardinalPoints(paraxialEyeWithSpectacles(eye, glasses));
    const auto row = [&](const char* name, double eyeValue, double withValue, bool power) {
        set(name, power ? dioptreText(eyeValue) : millimetreText(eyeValue));
        set(std::string(name) + "+glasses", !worn ? "" : power ? dioptreText(withValue) : millimetreText(withValue));
    };
    row("power", alone.power, with.power, true);
    row("F", alone.frontFocal, with.frontFocal, false);
    row("H", alone.frontPrincipal, with.frontPrincipal, false);
    row("N", alone.frontNodal, with.frontNodal, false);
    row("H'", alone.backPrincipal, with.backPrincipal, false);
    row("N'", alone.backNodal, with.backNodal, false);
    row("F'", alone.backFocal, with.backFocal, false);
    withGlassesHeading_->setVisible(worn);

    const Eye relaxed = relaxedLens(eye);
    const double paraxialFar =
        paraxialObjectVergence(paraxialEyeWithSpectacles(relaxed, glasses), stretchedRearVertex(relaxed));
    set("aberration", "Paraxially the relaxed eye is focused at " + vergenceText(paraxialFar) +
                          ",\nyet the five rays across ±3 mm are sharpest at " + vergenceText(r.farVergence) +
                          ":\nrays far from the axis are bent more strongly (spherical aberration).");
    // Thibos, Ye, Zhang & Bradley's chromatic eye (1992): 1.23 D from 450 to 650 nm.
    set("chromatic", "Blue light (450 nm) is focused " +
                         dioptreText(chromaticDifference(eye, glasses, 450, 650, glassAbbeNumber)) +
                         " nearer than red (650 nm);\nthe chromatic eye of Thibos et al. (1992): 1.23 D.");
}

}  // namespace ocul::explore

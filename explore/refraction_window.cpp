// The Refraction window: the figures of model/refraction.h (the five rays), of
// model/pupil_refraction.h (the analyses' pupil) and of model/paraxial.h in words.
#include "explore/refraction_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "explore/figure_text.h"
#include "explore/pupil_control.h"
#include "explore/text_lines.h"
#include "explore/window_kinds.h"
#include "model/change_notice.h"
#include "model/exercise.h"
#include "model/geometry.h"
#include "model/paraxial.h"
#include "model/refraction.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/wave_focus.h"
#include "platform/translate.h"

namespace ocul::explore {

namespace {

GlassesCommand glassesCommand = nullptr;

QString qt(const std::string& text) { return QString::fromStdString(text); }

QGroupBox* box(const char* title, QVBoxLayout* into) {
    auto* group = new QGroupBox(QCoreApplication::translate("Refraction", title));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(10);
    into->addWidget(group);
    return group;
}

QLabel* heading(QGroupBox* group, int column, const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    static_cast<QGridLayout*>(group->layout())->addWidget(label, 0, column);
    return label;
}

constexpr const char* kFiveRaysHeading = QT_TRANSLATE_NOOP("Refraction", "Five rays\n(±3 mm, as drawn)");

QString pupilHeadingText(double pupil) {
    return QCoreApplication::translate("Refraction", "Pupil %1\n(what the eye sees)").arg(qt(pupilText(pupil)));
}

/// A figure's text in lines when it is long, so that the two columns fit the workspace's
/// column of windows: after the dioptres of a vergence with words ("−3.00 D:" / "short-sighted
/// (myopic)"), else before the vergence of a distance, else after a colon, and the rest again
/// so while it is long ("+1.16 D" / "left by the glasses:" / "under-corrected"). Broken by
/// hand: a word-wrapped label's height is not known to the window's layout.
std::string inColumn(const std::string& text) {
    if (QString::fromStdString(text).size() <= 24) return text;
    const auto broken = [&](std::size_t at, std::size_t skip) {
        return text.substr(0, at) + "\n" + inColumn(text.substr(at + skip));
    };
    if (const std::size_t d = text.find(" D"); d != std::string::npos) {
        std::size_t cut = d + 2;
        if (cut < text.size() && text[cut] == ':') ++cut;
        if (cut < text.size() && text[cut] == ' ') return broken(cut, 1);
    }
    if (const std::size_t open = text.rfind(" ("); open != std::string::npos && open > 0) return broken(open, 1);
    if (const std::size_t colon = text.find(": "); colon != std::string::npos) return broken(colon + 1, 1);
    return text;
}

/// The Put On button's caption of a column, with its own letter in each (the five rays' P,
/// the pupil's U).
QString putOnText(bool pupil) {
    return pupil ? QCoreApplication::translate("Refraction", "P&ut On") : QCoreApplication::translate("Refraction", "&Put On");
}

/// A Put On button for the best glasses of one column: disabled when there are none or
/// they are worn.
void showPutOn(QPushButton* button, bool pupil, double best, const Spectacles& glasses) {
    const bool wearingThem = glasses.worn() && glasses.power == best;
    button->setEnabled(best != 0 && !wearingThem);
    if (wearingThem)
        button->setText(QCoreApplication::translate("Refraction", "Worn now"));
    else if (best == 0)
        button->setText(putOnText(pupil));
    else
        button->setText((pupil ? QCoreApplication::translate("Refraction", "P&ut On %1") : QCoreApplication::translate("Refraction", "&Put On %1")).arg(qt(glassesText(best))));
}

}  // namespace

void setGlassesCommand(GlassesCommand command) { glassesCommand = command; }

AnalysisWindow* makeRefractionWindow(QWidget* owner) { return new RefractionWindow(owner); }

std::string RefractionWindow::named(Column column, const char* name) {
    return column == Column::FiveRays ? std::string(name) : "pupil." + std::string(name);
}

RefractionWindow::RefractionWindow(QWidget* owner) : AnalysisWindow(Window::Refraction, owner) {
    setWindowTitle(QCoreApplication::translate("Refraction", "Refraction"));
    setObjectName(QStringLiteral("RefractionWindow"));
    auto* layout = new QVBoxLayout(body());

    auto* pupilRow = new QHBoxLayout;
    auto* pupilLabel = new QLabel(QCoreApplication::translate("Refraction", "Pupil &diameter:"));
    pupilRow->addWidget(pupilLabel);
    pupil_ = new PupilControl;
    pupilLabel->setBuddy(pupil_->slider());
    pupilRow->addWidget(pupil_, 1);
    layout->addLayout(pupilRow);

    rangeBox_ = box(QT_TRANSLATE_NOOP("Refraction", "Range of clear vision"), layout);
    heading(rangeBox_, 1, QCoreApplication::translate("Refraction", kFiveRaysHeading));
    pupilHeading_ = heading(rangeBox_, 2, QString());
    pupilHeading_->setObjectName(QStringLiteral("pupilHeading"));
    addRow(rangeBox_, 1, "far", QT_TRANSLATE_NOOP("Refraction", "Far point (relaxed lens):"));
    addRow(rangeBox_, 2, "near", QT_TRANSLATE_NOOP("Refraction", "Near point (roundest lens):"));
    addRow(rangeBox_, 3, "amplitude", QT_TRANSLATE_NOOP("Refraction", "Amplitude of accommodation:"));
    addRow(rangeBox_, 4, "error", QT_TRANSLATE_NOOP("Refraction", "The eye's own refractive error:"));
    addRow(rangeBox_, 5, "errorLeft", QT_TRANSLATE_NOOP("Refraction", "What the glasses leave:"));
    errorLeftCaption_ = static_cast<QLabel*>(
        static_cast<QGridLayout*>(rangeBox_->layout())->itemAtPosition(5, 0)->widget());
    addRow(rangeBox_, 6, "current", QT_TRANSLATE_NOOP("Refraction", "The lens now focuses at:"));
    addRow(rangeBox_, 7, "object", QT_TRANSLATE_NOOP("Refraction", "The figure stands at:"), false);
    addRow(rangeBox_, 8, "objectRange", "");

    QGroupBox* glassesBox = box(QT_TRANSLATE_NOOP("Refraction", "Glasses"), layout);
    heading(glassesBox, 1, QCoreApplication::translate("Refraction", kFiveRaysHeading));
    pupilGlassesHeading_ = heading(glassesBox, 2, QString());
    addRow(glassesBox, 1, "prescription", QT_TRANSLATE_NOOP("Refraction", "Prescription:"));
    addRow(glassesBox, 2, "best", QT_TRANSLATE_NOOP("Refraction", "Best glasses of the menus:"));
    addRow(glassesBox, 3, "bestLeaves", QT_TRANSLATE_NOOP("Refraction", "Far point through them:"));
    putOn_ = new QPushButton(putOnText(false));
    putOn_->setObjectName(QStringLiteral("putOn"));
    pupilPutOn_ = new QPushButton(putOnText(true));
    pupilPutOn_->setObjectName(QStringLiteral("pupil.putOn"));
    auto* glassesGrid = static_cast<QGridLayout*>(glassesBox->layout());
    glassesGrid->addWidget(putOn_, 4, 1, Qt::AlignLeft);
    glassesGrid->addWidget(pupilPutOn_, 4, 2, Qt::AlignLeft);
    connect(putOn_, &QPushButton::clicked, this, [this] {
        if (glassesCommand != nullptr && bestPower_ != 0) glassesCommand(bestPower_);
    });
    connect(pupilPutOn_, &QPushButton::clicked, this, [this] {
        if (glassesCommand != nullptr && pupilBestPower_ != 0) glassesCommand(pupilBestPower_);
    });
    // Broken by hand: a word-wrapped label's height is not known to the window's layout.
    auto* difference = new QLabel(QCoreApplication::translate("Refraction",
        "The five rays count the pupil's edge like its centre; the light of the\n"
        "pupil counts each ring by its area. This eye's strong spherical aberration\n"
        "puts the two apart: the chart in What the Eye Sees is as sharp as the\n"
        "pupil column says."));
    difference->setObjectName(QStringLiteral("difference"));
    difference->setEnabled(false);
    layout->addWidget(difference);
    notes_.push_back({difference, difference->text(), 0});

    paraxialBox_ = box(QT_TRANSLATE_NOOP("Refraction", "Paraxial optics (rays close to the axis), the lens as it is now"), layout);
    auto* grid = static_cast<QGridLayout*>(paraxialBox_->layout());
    auto* eyeHead = new QLabel(QCoreApplication::translate("Refraction", "Eye"));
    auto* withHead = new QLabel(QCoreApplication::translate("Refraction", "Eye + glasses"));
    withGlassesHeading_ = withHead;
    grid->addWidget(eyeHead, 0, 1);
    grid->addWidget(withHead, 0, 2);
    const char* rows[][2] = {{"power", QT_TRANSLATE_NOOP("Refraction", "Total power:")},
                             {"F", QT_TRANSLATE_NOOP("Refraction", "Front focal point F:")},
                             {"H", QT_TRANSLATE_NOOP("Refraction", "Front principal point H:")},
                             {"N", QT_TRANSLATE_NOOP("Refraction", "Front nodal point N:")},
                             {"H'", QT_TRANSLATE_NOOP("Refraction", "Back principal point H':")},
                             {"N'", QT_TRANSLATE_NOOP("Refraction", "Back nodal point N':")},
                             {"F'", QT_TRANSLATE_NOOP("Refraction", "Back focal point F':")}};
    for (int k = 0; k < 7; ++k) {
        addRow(paraxialBox_, k + 1, rows[k][0], rows[k][1], false);
        const QString with = QCoreApplication::translate("Refraction", "%1 with the glasses").arg(QCoreApplication::translate("Refraction", rows[k][1]).remove(QLatin1Char(':')));
        addFigure(paraxialBox_, k + 1, 2, std::string(rows[k][0]) + "+glasses", with.toUtf8().constData());
    }
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("aberration"));
    figures_["aberration"] = note;
    inOrder_.push_back(note);
    grid->addWidget(note, 8, 0, 1, 3);
    auto* chromatic = new QLabel;
    chromatic->setObjectName(QStringLiteral("chromatic"));
    figures_["chromatic"] = chromatic;
    inOrder_.push_back(chromatic);
    grid->addWidget(chromatic, 9, 0, 1, 3);
    auto* where = new QLabel(QCoreApplication::translate("Refraction", "Points as x from the cornea vertex, light from the left."));
    where->setEnabled(false);
    grid->addWidget(where, 10, 0, 1, 3);
    notes_.push_back({note, QString(), 0});
    notes_.push_back({chromatic, QString(), 0});
    notes_.push_back({where, where->text(), 0});

    layout->addStretch(1);
    refresh();
    for (QGroupBox* group : {rangeBox_, glassesBox}) {
        auto* grid = static_cast<QGridLayout*>(group->layout());
        TwoColumnBox& twoColumns = twoColumnBoxes_.emplace_back(TwoColumnBox{grid, {}});
        for (int k = 0; k < grid->count(); ++k) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(k, &row, &column, &rowSpan, &columnSpan);
            if (QWidget* w = grid->itemAt(k)->widget()) twoColumns.cells.push_back({w, row, column, columnSpan});
        }
    }
    measureCaptionLayouts();
    // Room for the vertical scroll bar that a column of windows shorter than the figures
    // gives the window, so that the two columns never need a horizontal one.
    const QSize content = body()->sizeHint();
    resize(content.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4, content.height() + 4);
}

void RefractionWindow::measureCaptionLayouts() {
    const bool above = captionsAbove_;
    // With every row shown (the glasses' rows too), so that the choice does not change with
    // the figures.
    errorLeftCaption_->setVisible(true);
    for (const char* name : {"errorLeft", "pupil.errorLeft"}) figures_.at(name)->setVisible(true);
    narrowWidth_ = wideWidth_ = 0;
    placeCaptions(false);
    wideWidth_ = body()->sizeHint().width();
    // Narrow, the notes are broken again to the body's width: measured without them, and
    // how much narrower than the body each of them stands.
    placeCaptions(true);
    for (const Note& note : notes_) note.label->setText(QString());
    paraxialBox_->updateGeometry();
    body()->layout()->invalidate();
    narrowWidth_ = body()->sizeHint().width();
    // Each note alone and wider than the rest: the body as much wider than it as it stands
    // in from the body's edges.
    for (Note& note : notes_) {
        note.label->setText(QString(200, QLatin1Char('x')));
        paraxialBox_->updateGeometry();
        body()->layout()->invalidate();
        note.inset = body()->sizeHint().width() - note.label->sizeHint().width();
        note.label->setText(QString());
    }
    placeCaptions(above);
    for (const Note& note : notes_) note.label->setText(note.text);
    refresh();
    paraxialBox_->updateGeometry();
    body()->layout()->invalidate();
}

void RefractionWindow::styleForProjector(bool on) {
    AnalysisWindow::styleForProjector(on);
    measureCaptionLayouts();
    placeCaptions(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4 < wideWidth_);
}

void RefractionWindow::placeCaptions(bool above) {
    captionsAbove_ = above;
    for (TwoColumnBox& box : twoColumnBoxes_) {
        for (const Cell& cell : box.cells) box.grid->removeWidget(cell.widget);
        // Above: row r's caption on a row of its own across the box, its figures on the
        // next, indented by the empty caption column.
        for (const Cell& cell : box.cells) {
            if (!above)
                box.grid->addWidget(cell.widget, cell.row, cell.column, 1, cell.columnSpan);
            else if (cell.column == 0)
                box.grid->addWidget(cell.widget, 2 * cell.row, 0, 1, 3);
            else
                box.grid->addWidget(cell.widget, 2 * cell.row + 1, cell.column, 1, cell.columnSpan);
        }
        // Its new size known to the body's layout now, not at the next event loop.
        box.grid->parentWidget()->updateGeometry();
    }
    body()->setMinimumWidth(0);
    body()->setMinimumWidth(above ? narrowWidth_ : wideWidth_);
    breakNotes();
}

void RefractionWindow::resizeEvent(QResizeEvent* event) {
    AnalysisWindow::resizeEvent(event);
    // The body's room beside the vertical scroll bar a short window shows.
    const int room = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    const bool above = room < wideWidth_ && narrowWidth_ > 0;
    if (above != captionsAbove_) placeCaptions(above);
    else if (above) breakNotes();
}

QLabel* RefractionWindow::addFigure(QWidget* group, int row, int column, const std::string& name,
                                    const char* caption) {
    // Plain labels: selectable text would lay out a rich-text document at every change.
    auto* value = new QLabel;
    value->setObjectName(qt(name));
    // What a screen reader says of the figure: its caption with the figure.
    value->setProperty("caption", QCoreApplication::translate("Refraction", caption).remove(QLatin1Char(':')));
    static_cast<QGridLayout*>(group->layout())->addWidget(value, row, column);
    figures_[name] = value;
    inOrder_.push_back(value);
    return value;
}

void RefractionWindow::addRow(QWidget* group, int row, const char* name, const char* caption, bool twoColumns) {
    if (*caption != '\0') static_cast<QGridLayout*>(group->layout())->addWidget(new QLabel(QCoreApplication::translate("Refraction", caption)), row, 0);
    addFigure(group, row, 1, named(Column::FiveRays, name), caption);
    if (twoColumns) addFigure(group, row, 2, named(Column::Pupil, name), caption);
}

void RefractionWindow::set(const std::string& name, const std::string& text) {
    QLabel* label = figures_.at(name);
    for (Note& note : notes_)
        if (note.label == label) {
            note.text = qt(text);
            showFigure(label, noteText(note));
            return;
        }
    showFigure(label, qt(label->parent() == paraxialBox_ ? text : inColumn(text)));
}

QString RefractionWindow::noteText(const Note& note) const {
    if (!captionsAbove_) return note.text;
    // As wide as the body at its narrowest, or as wide as the window lets it be.
    const int body = std::max(narrowWidth_, width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4);
    return brokenToWidth(note.text, note.label->fontMetrics(), body - note.inset);
}

void RefractionWindow::breakNotes() {
    for (const Note& note : notes_) showFigure(note.label, noteText(note));
}

void RefractionWindow::follow(SceneChange change) {
    const bool hidden = exerciseHidesFigures();
    if (change == SceneChange::ObjectPoint) {
        refreshFigureLines();
    } else if ((change == SceneChange::Retina || change == SceneChange::Lens) && !hidden) {
        // The pupil column's searches would cost a lens step about 1 ms with every window
        // open (the five rays' figures take a tenth of that): it settles when the drag ends.
        refreshFiveRays(currentSpectacles());
        markPupilPending();
    } else if (change == SceneChange::DragEnd) {
        if (pupilPending_) refresh();
    } else if (changesOptics(change) || change == SceneChange::Exercise) {
        refresh();
    }
}

void RefractionWindow::describeWidgets() {
    const QString pupilColumn = QCoreApplication::translate("Refraction", ", pupil %1").arg(qt(pupilText(pupil_->sync())));
    for (const auto& [name, label] : figures_) {
        QString caption = label->property("caption").toString();
        const bool pupil = name.rfind("pupil.", 0) == 0;
        const bool twoColumns = pupil || figures_.count("pupil." + name) > 0;
        if (!caption.isEmpty() && twoColumns) caption += pupil ? pupilColumn : QCoreApplication::translate("Refraction", ", five rays");
        const QString text = QString(label->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString spoken = caption.isEmpty() ? text : text.isEmpty() ? QString() : caption + QStringLiteral(": ") + text;
        if (label->accessibleName() != spoken) label->setAccessibleName(spoken);
    }
}

QString RefractionWindow::readout() const {
    if (exerciseHidesFigures()) return QCoreApplication::translate("Refraction", "The figures are hidden in the exercise.");
    QStringList lines;
    // Each figure as describeWidgets names it: its caption, its column and its text.
    for (const QLabel* label : inOrder_)
        if (!label->text().isEmpty() && !label->accessibleName().isEmpty()) lines << label->accessibleName();
    return lines.join(QStringLiteral("; "));
}

void RefractionWindow::refreshFigureLines() {
    if (exerciseHidesFigures()) return;
    const double objectVergence = 1000.0 / a0;  // the figure's x alone
    set("object", distanceText(objectVergence) + " (" + vergenceText(objectVergence) + ")");
    set("objectRange", clearVisionText(objectVergence, shown_.nearVergence, shown_.farVergence));
    if (!pupilPending_)
        set("pupil.objectRange", clearVisionText(objectVergence, pupilShown_.nearVergence, pupilShown_.farVergence));
}

void RefractionWindow::hideFigures() {
    // The exercise asks the student to find these figures.
    for (auto& [name, label] : figures_) showFigure(label, QCoreApplication::translate("Refraction", "hidden in the exercise"));
    for (const char* name : {"objectRange", "pupil.objectRange", "errorLeft", "pupil.errorLeft"})
        showFigure(figures_.at(name), QString());
    for (const char* name : {"aberration", "chromatic"}) set(name, "");
    for (const char* name : {"power", "F", "H", "N", "H'", "N'", "F'"})
        showFigure(figures_.at(std::string(name) + "+glasses"), QString());
    withGlassesHeading_->setVisible(false);
    for (QPushButton* button : {putOn_, pupilPutOn_}) {
        button->setEnabled(false);
        button->setText(putOnText(button == pupilPutOn_));
    }
    bestPower_ = pupilBestPower_ = 0;
}

void RefractionWindow::markPupilPending() {
    if (pupilPending_) return;
    pupilPending_ = true;
    setPupilHeadings(QCoreApplication::translate("Refraction", "%1:\nupdating when the drag ends").arg(pupilHeadingText(shownPupil())));
    for (auto& [name, label] : figures_)
        if (name.rfind("pupil.", 0) == 0) label->setEnabled(false);
    pupilPutOn_->setEnabled(false);
}

void RefractionWindow::setColumn(Column column, const RefractionTexts& texts) {
    const std::pair<const char*, const std::string*> lines[] = {
        {"far", &texts.farPoint},         {"near", &texts.nearPoint},         {"amplitude", &texts.amplitude},
        {"error", &texts.ownError},       {"errorLeft", &texts.errorLeft},    {"current", &texts.currentFocus},
        {"prescription", &texts.prescription}, {"best", &texts.bestGlasses}, {"bestLeaves", &texts.farPointWithBestGlasses}};
    for (const auto& [name, text] : lines) set(named(column, name), *text);
}

void RefractionWindow::setPupilHeadings(const QString& text) {
    for (QLabel* label : {pupilHeading_, pupilGlassesHeading_})
        if (label->text() != text) label->setText(text);
}

void RefractionWindow::refreshFiveRays(const Spectacles& glasses) {
    const RefractionFigures r = currentRefraction();
    // A line that rests on a focus outside the searched range reads a dash.
    setColumn(Column::FiveRays, refractionTexts(r, glasses));
    bestPower_ = outsideFigures(r).bestMenuGlasses != 0 ? 0.0 : r.bestMenuPower;
    showPutOn(putOn_, false, bestPower_, glasses);
    shown_ = r;
    refreshFigureLines();
}

void RefractionWindow::refreshPupil(const Spectacles& glasses) {
    const PupilRefractionFigures p = currentPupilRefraction();
    pupilPending_ = false;
    for (auto& [name, label] : figures_)
        if (name.rfind("pupil.", 0) == 0) label->setEnabled(true);
    setPupilHeadings(pupilHeadingText(p.pupil));
    setColumn(Column::Pupil, refractionTexts(p, glasses));
    pupilBestPower_ = outsideFigures(p).bestMenuGlasses != 0 ? 0.0 : p.bestMenuPower;
    showPutOn(pupilPutOn_, true, pupilBestPower_, glasses);
    pupilShown_ = p;
}

void RefractionWindow::refresh() {
    setPupilHeadings(pupilHeadingText(pupil_->sync()));
    const Spectacles glasses = currentSpectacles();
    const bool worn = glasses.worn();
    errorLeftCaption_->setVisible(worn);
    for (const char* name : {"errorLeft", "pupil.errorLeft"}) figures_.at(name)->setVisible(worn);
    if (exerciseHidesFigures()) {
        pupilPending_ = false;
        for (auto& [name, label] : figures_) label->setEnabled(true);
        hideFigures();
        return;
    }
    rangeBox_->setTitle(worn ? QCoreApplication::translate("Refraction", "Range of clear vision, through the glasses")
                             : QCoreApplication::translate("Refraction", "Range of clear vision"));
    refreshPupil(glasses);
    refreshFiveRays(glasses);

    const EyeModel eye = currentEyeModel();
    const CardinalPoints alone = cardinalPoints(modelParaxial(eye, {}));
    const CardinalPoints with = cardinalPoints(modelParaxial(eye, glasses));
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

    const double paraxialFar = paraxialObjectVergence(modelParaxial(relaxedModel(eye), glasses), eyeLength());
    set("aberration", CP::fillIn(CP::translate("Refraction", "Paraxially the relaxed eye is focused at %1"
                          ",\nyet the five rays across ±3 mm are sharpest at %2"
                          ",\nthe light of a %3 pupil at %4"
                          ":\nrays far from the axis are bent more strongly (spherical aberration)."), {vergenceText(paraxialFar), vergenceText(shown_.farVergence), pupilText(pupilShown_.pupil),
                          vergenceText(pupilShown_.farVergence)}));
    // Thibos, Ye, Zhang & Bradley's chromatic eye (1992): 1.23 D from 450 to 650 nm.
    set("chromatic", CP::fillIn(CP::translate("Refraction",
                                              "Blue light (450 nm) is focused %1 nearer than red (650 nm);\n"
                                              "the chromatic eye of Thibos et al. (1992): 1.23 D."),
                                {dioptreText(chromaticDifference(eye, glasses, 450, 650, glassAbbeNumber))}));
}

}  // namespace ocul::explore

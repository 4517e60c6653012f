// The analysis windows for screen readers and the keyboard: each is a frame (the exercise a
// dialog) whose figures are one Text, told when they settle and never at a drag's steps;
// what the exercise hides is never read before Reveal; the pupil slider reads in
// millimetres; the Defocus Curve's plot is read by arrow keys and its menu opens on
// Shift+F10; the Keys window lists the one key table, every row as tall as its wrapped text.
#include <QAccessible>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollBar>
#include <QGroupBox>
#include <QMenuBar>

#include "explore/analysis_window.h"
#include "platform/internal/language_start.h"
#include "explore/defocus_window.h"
#include "explore/figure_text.h"
#include "explore/window_kinds.h"
#include "interaction/key_table.h"
#include "model/change_notice.h"
#include "model/exercise.h"
#include "model/state.h"
#include "menu_fixture.h"
#include "mouse_fixture.h"
#include "painted_texts.h"
#include "platform/accessible_widget.h"
#include "shell/explore_menu.h"
#include "shell/glasses_handlers.h"
#include "shell/scene_commands.h"

using namespace mousetest;
using ocul::explore::Window;

namespace {

ocul::explore::AnalysisWindow* open(Window kind) {
    ocul::openExploreWindow(kind);
    return ocul::explore::shownWindow(kind);
}

QString readout(Window kind) { return CP::readoutText(ocul::explore::shownWindow(kind)->readoutWidget()); }
int told(Window kind) { return CP::readoutAnnouncements(ocul::explore::shownWindow(kind)->readoutWidget()); }

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

/// Every accessible name and the readout of the Refraction window, as one text.
QString everythingRead(ocul::explore::AnalysisWindow* window) {
    QString all = CP::readoutText(window->readoutWidget());
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window)) {
            QAccessibleInterface* i = accessible(w);
            all += QLatin1Char('\n') + i->text(QAccessible::Name) + QLatin1Char(' ') + i->text(QAccessible::Description);
        }
    return all;
}

QPushButton* button(Window kind, const char* name) {
    return ocul::explore::shownWindow(kind)->findChild<QPushButton*>(QString::fromUtf8(name));
}

}  // namespace

class TestExploreAccess : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgramAfresh(); }
    void cleanup() { closeProgram(); }

    void everyWindowIsAFrameOrDialogWithAReadoutAndNoEmptyLabel() {
        const auto noEmptyLabel = [](ocul::explore::AnalysisWindow* window) {
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisibleTo(window) && label->text().isEmpty() && label->pixmap().isNull())
                    return label->objectName();
            return QStringLiteral("none");
        };
        // The Refraction window with and without glasses (its column for them empties).
        QCOMPARE(noEmptyLabel(open(Window::Refraction)), QStringLiteral("none"));
        ocul::convexCommands[3]();
        QCOMPARE(noEmptyLabel(open(Window::Refraction)), QStringLiteral("none"));
        menutest::menuAction("Con&vex Lense", "No Glasses")->trigger();
        QCOMPARE(noEmptyLabel(open(Window::Refraction)), QStringLiteral("none"));
        ocul::startExercise(7, false);
        for (const auto& kind : ocul::explore::kWindowKinds) {
            auto* window = open(kind.window);
            QVERIFY2(window != nullptr, kind.settingsKey);
            const QAccessible::Role role = accessible(window)->role();
            QCOMPARE(role, kind.window == Window::Exercise ? QAccessible::Dialog : QAccessible::Window);
            QAccessibleInterface* body = accessible(window->readoutWidget());
            QVERIFY2(body->textInterface() != nullptr, kind.settingsKey);
            QCOMPARE(body->text(QAccessible::Name), window->windowTitle());
            if (kind.window != Window::Keys) {
                QVERIFY2(!CP::readoutText(window->readoutWidget()).isEmpty(), kind.settingsKey);
                QCOMPARE(body->textInterface()->text(0, -1), CP::readoutText(window->readoutWidget()));
            }
            QCOMPARE(noEmptyLabel(window), QStringLiteral("none"));
        }
    }

    void thePlotTheChartThePupilAndTheExerciseNumberAreNamedForWhatTheyAre() {
        auto* defocus = open(Window::DefocusCurve);
        QCOMPARE(accessible(defocus->findChild<QWidget*>(QStringLiteral("plot")))->text(QAccessible::Name),
                 QStringLiteral("Defocus curves"));
        auto* sees = open(Window::EyeSees);
        QCOMPARE(accessible(sees->findChild<QWidget*>(QStringLiteral("chart")))->text(QAccessible::Name),
                 QStringLiteral("Letter chart as the eye sees it"));
        auto* pupil = sees->findChild<QAbstractSlider*>(QStringLiteral("pupil"));
        QAccessibleInterface* slider = accessible(pupil);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Pupil diameter"));
        QAccessibleValueInterface* value = slider->valueInterface();
        QVERIFY(value != nullptr);
        // Millimetres, not the slider's half millimetres: the pupils of the analyses.
        QCOMPARE(value->minimumValue().toDouble(), ocul::kSmallestPupil);
        QCOMPARE(value->maximumValue().toDouble(), ocul::kLargestPupil);
        QCOMPARE(value->minimumStepSize().toDouble(), 0.5);
        QCOMPARE(value->currentValue().toDouble(), ocul::pupilDiameter);
        value->setCurrentValue(4.5);
        QCOMPARE(ocul::pupilDiameter, 4.5);
        QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("4.5 mm"));
        QVERIFY(readout(Window::EyeSees).contains(QStringLiteral("Pupil diameter: 4.5 mm")));
        ocul::startExercise(7, false);
        auto* seed = ocul::explore::shownWindow(Window::Exercise)->findChild<QSpinBox*>(QStringLiteral("seed"));
        QCOMPARE(accessible(seed)->text(QAccessible::Name), QStringLiteral("Exercise number"));
    }

    // The chart's card, the glass's Abbe number, the Strehl ratio and the light of the blur are
    // read with What the Eye Sees' figures; the Contrast window reads its acuities. A new
    // card is told though it changes no optics.
    void theColourControlsAndTheAcuitiesAreRead() {
        auto* sees = open(Window::EyeSees);
        open(Window::Contrast);
        const QString said = readout(Window::EyeSees);
        for (const char* part : {"Strehl ratio: 0.", "Card: In colour (white card)", "Abbe number of the glass: 58.6",
                                 "Smallest readable row: ", "the traced rays' spread at 13 wavelengths"})
            QVERIFY2(said.contains(QString::fromUtf8(part)), qPrintable(part + QStringLiteral(" in ") + said));
        const int before = told(Window::EyeSees);
        sees->findChild<QComboBox*>(QStringLiteral("card"))->setCurrentIndex(1);
        QVERIFY(readout(Window::EyeSees).contains(QStringLiteral("Card: Duochrome (red and green)")));
        QCOMPARE(told(Window::EyeSees), before + 1);
        sees->findChild<QDoubleSpinBox*>(QStringLiteral("abbe"))->setValue(36.5);
        QVERIFY(readout(Window::EyeSees).contains(QStringLiteral("Abbe number of the glass: 36.5")));
        const QString contrast = readout(Window::Contrast);
        for (const char* part : {"For the chart at 4.0 cm and a pupil of 6.0 mm", "White light: 0.04 (logMAR 1.39, 6/148.9)",
                                 "555 nm: ", "Cut-off of the pupil: 189 c/deg (6.0 mm at 555 nm)"})
            QVERIFY2(contrast.contains(QString::fromUtf8(part)), qPrintable(part + QStringLiteral(" in ") + contrast));
    }

    void readoutsAreToldAfterACommandAndADragsEndNeverAtItsSteps() {
        const Window windows[] = {Window::Refraction, Window::DefocusCurve, Window::EyeSees};
        for (Window w : windows) open(w);
        QList<int> before;
        for (Window w : windows) before << told(w);
        press(ocul::a0, ocul::b0);
        QList<QString> atStart;
        for (Window w : windows) atStart << readout(w);
        for (int step = 1; step <= 4; ++step) drag(ocul::a0 - 2.0, 0.0);
        for (std::size_t k = 0; k < std::size(windows); ++k) {
            QCOMPARE(told(windows[k]), before[int(k)]);
            QCOMPARE(readout(windows[k]), atStart[int(k)]);
        }
        release(ocul::a0, 0.0);
        for (std::size_t k = 0; k < std::size(windows); ++k) {
            QCOMPARE(told(windows[k]), before[int(k)] + 1);
            QVERIFY2(readout(windows[k]) != atStart[int(k)], qPrintable(readout(windows[k])));
        }
        QVERIFY(readout(Window::Refraction).contains(QStringLiteral("The figure stands at: ")));
        // A command is told once; one that changes nothing the windows show is not told.
        ocul::convexCommands[3]();
        for (std::size_t k = 0; k < std::size(windows); ++k) QCOMPARE(told(windows[k]), before[int(k)] + 2);
        ocul::announceChange(ocul::SceneChange::Marks);
        for (std::size_t k = 0; k < std::size(windows); ++k) QCOMPARE(told(windows[k]), before[int(k)] + 2);
    }

    void theExerciseIsSpokenAndHidesItsFiguresUntilReveal() {
        open(Window::Refraction);
        const QString figures = readout(Window::Refraction);
        QVERIFY(figures.contains(QStringLiteral("Far point (relaxed lens), five rays: ")));
        ocul::startExercise(7, false);
        auto* refraction = ocul::explore::shownWindow(Window::Refraction);
        QCOMPARE(readout(Window::Refraction), QStringLiteral("The figures are hidden in the exercise."));
        // The exercise's eye's figures, as the window will show them after Reveal.
        const QString exercise = readout(Window::Exercise);
        QVERIFY2(exercise.startsWith(QStringLiteral("Exercise 7. This eye's refractive error is hidden.")), qPrintable(exercise));
        QVERIFY(exercise.endsWith(QStringLiteral("Tries: 0.")));
        const int toldBefore = told(Window::Exercise);
        ocul::convexCommands[3]();
        button(Window::Exercise, "check")->click();
        QCOMPARE(told(Window::Exercise), toldBefore + 1);  // the verdict (the glasses change nothing it shows)
        const QString checked = readout(Window::Exercise);
        QVERIFY2(checked.contains(QString::fromUtf8(ocul::verdictText(ocul::checkGlasses(
                     ocul::currentExerciseBestGlasses(), ocul::dpt)))) &&
                     checked.endsWith(QStringLiteral("Tries: 1.")),
                 qPrintable(checked));
        // Nothing of the hidden figures is read, named or described before Reveal.
        const QString hidden = everythingRead(refraction);
        // The pupil is the student's own control, not a figure of the eye: its millimetres
        // (the pupil column's heading, the five rays' ±3 mm) are left out of the scan.
        QString scanned = hidden;
        scanned.remove(QRegularExpression(QStringLiteral("(±)?[0-9]+(\\.[0-9]+)? mm\\b")));
        static const QRegularExpression figure(QStringLiteral("[0-9]|sighted|myop|hyperop"));
        QVERIFY2(!scanned.contains(figure), qPrintable(hidden));
        QVERIFY(hidden.contains(QStringLiteral("Far point (relaxed lens), five rays: hidden in the exercise")));
        QVERIFY(!exercise.contains(QStringLiteral("far point")));
        button(Window::Exercise, "reveal")->click();
        const QString revealed = everythingRead(refraction);
        QVERIFY2(!revealed.contains(QStringLiteral("hidden in the exercise")), qPrintable(revealed));
        QVERIFY(readout(Window::Refraction).startsWith(QStringLiteral("Far point (relaxed lens), five rays: ")));
        QVERIFY(readout(Window::Exercise).contains(QStringLiteral("The eye's far point: ")));
    }

    void theDefocusCurveIsReadByArrowKeysAlongTheCurve() {
        auto* window = static_cast<ocul::explore::DefocusWindow*>(open(Window::DefocusCurve));
        QWidget* plot = window->plotWidget();
        QVERIFY(plot->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(plot->focusPolicy() & Qt::ClickFocus));  // a click leaves a drag's focus alone
        const int toldBefore = told(Window::DefocusCurve);
        // The first key reads the first curve at the figure's distance (40 mm: -25 D).
        QTest::keyClick(plot, Qt::Key_Right);
        const QString first = window->readText();
        QVERIFY2(first.startsWith(window->curveName(0) + QStringLiteral(" at 4.0 cm (\u221225.00 D): ")), qPrintable(first));
        QCOMPARE(told(Window::DefocusCurve), toldBefore + 1);
        QVERIFY(readout(Window::DefocusCurve).startsWith(first));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int curve;
            double vergence;  ///< D, where the readout stands afterwards
        } steps[] = {
            {Qt::Key_Left, Qt::NoModifier, 0, -25.0 + ocul::kCurveStep},
            {Qt::Key_Left, Qt::ShiftModifier, 0, -25.0 + 11 * ocul::kCurveStep},
            {Qt::Key_Right, Qt::NoModifier, 0, -25.0 + 10 * ocul::kCurveStep},
            {Qt::Key_Down, Qt::NoModifier, 1, -25.0 + 10 * ocul::kCurveStep},
            {Qt::Key_Up, Qt::NoModifier, 0, -25.0 + 10 * ocul::kCurveStep},
            {Qt::Key_Up, Qt::NoModifier, window->visibleCurves() - 1, -25.0 + 10 * ocul::kCurveStep},
        };
        for (const auto& s : steps) {
            QTest::keyClick(plot, s.key, s.mods);
            const QString text = window->readText();
            QVERIFY2(text.startsWith(window->curveName(s.curve) + QStringLiteral(" at ")), qPrintable(text));
            const QString vergence = QStringLiteral("(") + QString::fromStdString(ocul::explore::vergenceText(s.vergence)) + QLatin1Char(')');
            QVERIFY2(text.contains(vergence), qPrintable(text + QStringLiteral(" / ") + vergence));
        }
        // The readout stops at the ends of the curve the plot shows: infinity and 25 mm.
        for (int k = 0; k < 30; ++k) QTest::keyClick(plot, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY2(window->readText().contains(QStringLiteral(" (0.00 D): ")), qPrintable(window->readText()));
        for (int k = 0; k < 30; ++k) QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY2(window->readText().contains(QStringLiteral(" (\u221240.00 D): ")), qPrintable(window->readText()));
        // Escape still closes the window from the plot.
        QTest::keyClick(plot, Qt::Key_Escape);
        QVERIFY(ocul::explore::shownWindow(Window::DefocusCurve) == nullptr);
    }

    void shiftF10OpensThePlotsMenuWhichSavesTheCsv() {
        auto* window = static_cast<ocul::explore::DefocusWindow*>(open(Window::DefocusCurve));
        window->activateWindow();
        auto* menu = window->findChild<QMenu*>(QStringLiteral("plotMenu"));
        QVERIFY(menu != nullptr && !menu->isVisible());
        // The focus on the window's blur choice, not on the plot: the keys open the plot's menu.
        QWidget* choice = window->findChild<QWidget*>(QStringLiteral("blurChoice"));
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QTest::keyClick(choice, Qt::Key_Menu);
        QTRY_VERIFY(menu->isVisible());
        QTemporaryDir dir;
        bool seen = false;
        menutest::answerFileDialog(dir.path(), QStringLiteral("points"), &seen);
        // The CSV item by its mnemonic, as the keyboard picks it.
        QTest::keyClick(menu, Qt::Key_V);
        QTRY_VERIFY(seen);
        QFile csv(dir.filePath(QStringLiteral("points.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray text = csv.readAll();
        const std::string expected = ocul::defocusCurvesCsv(window->curves());
        QCOMPARE(text, QByteArray(expected.data(), qsizetype(expected.size())));
    }

    void theKeysWindowListsTheKeyTable() {
        auto* window = open(Window::Keys);
        auto* table = window->findChild<QTableWidget*>(QStringLiteral("keys"));
        QVERIFY(table != nullptr);
        const auto keys = ocul::keyTable();
        QCOMPARE(table->rowCount(), int(keys.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), QString::fromUtf8(keys[std::size_t(row)].keys));
            QVERIFY(table->item(row, 1)->text().endsWith(QString::fromUtf8(keys[std::size_t(row)].action).mid(1) +
                                                          QLatin1Char('.')));
        }
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(ocul::explore::shownWindow(Window::Keys) == nullptr);
    }

    void everyRowOfTheKeysWindowShowsItsWholeText_data() {
        QTest::addColumn<int>("width");  // of the window; 0: the width it opens at
        QTest::newRow("as it opens") << 0;
        QTest::newRow("narrow") << 380;
        QTest::newRow("wide") << 900;
    }

    void everyRowOfTheKeysWindowShowsItsWholeText() {
        // A word-wrapped cell whose row is a line too low paints its text cut with "…"; the
        // table is made as tall as its rows, so that every row is painted.
        QFETCH(int, width);
        auto* window = open(Window::Keys);
        if (width != 0) window->resize(width, window->height());
        QCoreApplication::processEvents();
        auto* table = window->findChild<QTableWidget*>(QStringLiteral("keys"));
        table->setFixedHeight(table->verticalHeader()->length() + table->horizontalHeader()->height() + 4);
        QCoreApplication::processEvents();
        const QStringList painted = programtest::PaintedTexts::of(table->viewport());
        QVERIFY(!painted.isEmpty());
        for (const QString& text : painted) QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    }
    // Keyboard alone, in English and German: every letter a window underlines is its own within
    // that window, none is a letter of the main window's menu bar (Alt+that letter would open
    // the menu instead), every underlined label leads to its control, and Escape closes.
    void everyWindowsLettersAreItsOwnAndEscapeClosesIt_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        for (const char* language : {"en", "de"})
            for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds)
                if (kind.menuId != 0)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), QString::fromUtf8(kind.caption).remove(QLatin1Char('&')))))
                        << QString::fromLatin1(language) << int(kind.window);
    }
    void everyWindowsLettersAreItsOwnAndEscapeClosesIt() {
        QFETCH(QString, language);
        QFETCH(int, kind);
        const mousetest::SpokenLanguage speaking(language);
        QString menuBar;
        for (QAction* action : menutest::mainWindowWidget()->findChild<QMenuBar*>()->actions())
            menuBar += menutest::mnemonic(action->text()).toUpper();
        QCOMPARE(menuBar.size(), 4);
        ocul::explore::AnalysisWindow* w = open(Window(kind));
        QVERIFY(w != nullptr);
        QString letters;
        const auto take = [&](const QString& text, const QObject* owner) {
            const QChar letter = menutest::mnemonic(text).toUpper();
            if (letter.isNull()) return;
            const QString where = owner->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" in: ") + letters;
            QVERIFY2(!letters.contains(letter), qPrintable(where));
            QVERIFY2(!menuBar.contains(letter), qPrintable(where + QStringLiteral(" (menu bar ") + menuBar + QLatin1Char(')')));
            letters += letter;
        };
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(w)) continue;
            if (auto* label = qobject_cast<QLabel*>(child)) {
                if (!menutest::mnemonic(label->text()).isNull())
                    QVERIFY2(label->buddy() != nullptr && label->buddy()->isEnabled(), qPrintable(label->text()));
                take(label->text(), label);
            } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                take(button->text(), button);
            } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
                take(group->title(), group);
            }
        }
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(ocul::explore::shownWindow(Window(kind)) == nullptr);
    }
    // Keyboard alone, in English and German: every control of every window is reached by a
    // letter, its own (a button, a check box) or its label's (a label whose buddy it is), the
    // Refraction window's Put On buttons for the start eye (the five rays' alone) and the
    // short-sighted eye (both columns').
    void everyControlIsReachedByALetter_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("glassesToPutOn");
        for (const char* language : {"en", "de"})
            for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds)
                if (kind.menuId != 0)
                    for (bool glasses : {false, true}) {
                        if (glasses && kind.window != Window::Refraction) continue;
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2%3").arg(QLatin1String(language), QString::fromUtf8(kind.caption).remove(QLatin1Char('&')), glasses ? QStringLiteral(", short-sighted eye") : QString())))
                            << QString::fromLatin1(language) << int(kind.window) << glasses;
                    }
    }
    void everyControlIsReachedByALetter() {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(bool, glassesToPutOn);
        const mousetest::SpokenLanguage speaking(language);
        // The short-sighted eye: both columns have glasses to put on.
        if (glassesToPutOn) ocul::shortSightedEyePreset();
        ocul::explore::AnalysisWindow* w = open(Window(kind));
        QVERIFY(w != nullptr);
        QSet<QWidget*> labelled;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->buddy() != nullptr && !menutest::mnemonic(label->text()).isNull() && label->isVisibleTo(w))
                labelled.insert(label->buddy());
        int controls = 0;
        for (QWidget* control : w->body()->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(w) || !control->isEnabled() || qobject_cast<QScrollBar*>(control) != nullptr) continue;
            auto* button = qobject_cast<QAbstractButton*>(control);
            if (button == nullptr && qobject_cast<QComboBox*>(control) == nullptr &&
                qobject_cast<QAbstractSlider*>(control) == nullptr && qobject_cast<QAbstractSpinBox*>(control) == nullptr)
                continue;
            ++controls;
            const bool own = button != nullptr && !menutest::mnemonic(button->text()).isNull();
            const QString what = control->objectName() + (button != nullptr ? QStringLiteral(" \"") + button->text() + QLatin1Char('"') : QString());
            QVERIFY2(own || labelled.contains(control), qPrintable(what));
        }
        // The pupil, and a Put On button for each column with glasses to put on.
        if (Window(kind) == Window::Refraction) QCOMPARE(controls, glassesToPutOn ? 3 : 2);
    }

    // A screen reader names a combo box by its current item and reads its label through the
    // label's relation: every choice of every window has a label related to it (and every
    // other control a name), so that "6 m (distance acuity)" is heard as "Chart at".
    void everyChoiceIsLabelledForAScreenReader() {
        int choices = 0;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            if (kind.menuId == 0) continue;
            ocul::explore::AnalysisWindow* w = open(kind.window);
            QVERIFY(w != nullptr);
            for (QWidget* control : w->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(w)) continue;
                const bool choice = qobject_cast<QComboBox*>(control) != nullptr;
                if (!choice && !qobject_cast<QAbstractSpinBox*>(control) && !qobject_cast<QAbstractSlider*>(control)) continue;
                if (qobject_cast<QScrollBar*>(control)) continue;
                QAccessibleInterface* i = accessible(control);
                QStringList labels;
                for (const auto& [label, relation] : i->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
                const QString what = QString::fromUtf8(kind.caption) + QStringLiteral(": ") + control->objectName();
                if (choice) {
                    ++choices;
                    QVERIFY2(!labels.isEmpty(), qPrintable(what));
                } else {
                    QVERIFY2(!labels.isEmpty() || !control->accessibleName().isEmpty(), qPrintable(what));
                }
            }
        }
        QVERIFY(choices >= 4);
    }

    // A plot is a picture to a screen reader: every window's plot says what it draws.
    void everyPlotIsNamedAndDescribed() {
        int plots = 0;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            if (kind.menuId == 0) continue;
            ocul::explore::AnalysisWindow* w = open(kind.window);
            QVERIFY(w != nullptr);
            for (QWidget* plot : w->findChildren<QWidget*>()) {
                if (!plot->inherits("QCustomPlot")) continue;
                ++plots;
                const QString what = QString::fromUtf8(kind.caption);
                QVERIFY2(!accessible(plot)->text(QAccessible::Name).isEmpty(), qPrintable(what));
                QVERIFY2(!accessible(plot)->text(QAccessible::Description).isEmpty(), qPrintable(what));
            }
        }
        QCOMPARE(plots, 2);  // the Defocus Curve's and the Contrast window's
    }
};

QTEST_MAIN(TestExploreAccess)
#include "tst_explore_access.moc"

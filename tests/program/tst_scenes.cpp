// Scenes on the real program: saved and opened again they give the same bits and the same
// picture, windows, marks and captions; a broken file gives a message box naming the file and
// the field and changes nothing; the view table is what the zoom buttons give; the exercise
// hides the Refraction figures and judges the glasses from them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <bit>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "explore/explore.h"
#include "explore/window_kinds.h"
#include "interaction/views.h"
#include "model/exercise.h"
#include "model/geometry.h"
#include "model/refraction.h"
#include "model/scene_state.h"
#include "model/state.h"
#include "model/view_table.h"
#include "platform/app.h"
#include "platform/menu.h"
#include "render/handle_mark.h"
#include "menu_fixture.h"
#include "mouse_fixture.h"
#include "shell/explore_menu.h"
#include "shell/glasses_handlers.h"
#include "shell/scene_commands.h"

using namespace mousetest;

namespace {

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

/// Every program-wide variable a scene sets or derives, and the rays, as bits.
std::vector<std::uint64_t> modelBits() {
    using namespace ocul;
    std::vector<std::uint64_t> out;
    const auto add = [&](const double* values, int count) {
        for (int k = 0; k < count; ++k) out.push_back(bits(values[k]));
    };
    add(x, 4), add(r, 4), add(n, 4), add(l, 3), add(xg, 2), add(&a[0][0], 25), add(&b[0][0], 25);
    for (double value : {xr, u, v, w, ng, a0, b0, dpt, rg, glDist, tFactor, presbyopicLimit, pupilDiameter, xleft,
                         xright, ybottom, ytop, xleftOld, xrightOld, ybottomOld, ytopOld, f(), accommodation,
                         accommodationAmplitude, axialLength})
        out.push_back(bits(value));
    out.push_back(realisticEye);
    out.push_back(normalView);
    out.push_back(showFarNearMarks);
    out.push_back(showCardinalMarks);
    return out;
}

void choose(const char* popup, const char* item) {
    QAction* action = menutest::menuAction(QString::fromUtf8(popup), QString::fromUtf8(item));
    QVERIFY2(action != nullptr, item);
    action->trigger();
}

QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible()) return w;
    return nullptr;
}

/// Runs `open` and returns the text of the message box it shows ("" for none), pressing OK.
QString messageOf(const std::function<void()>& open) {
    QString text;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    open();
    poll.stop();
    return text;
}

std::string readAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const QString& path, const std::string& text) { std::ofstream(path.toStdString(), std::ios::binary) << text; }

/// Answers the next file dialog with `name`, as the Save or Open button does; the folder it
/// started in goes to *startedIn.
void answerFileDialog(const QString& name, QString* startedIn) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, name, startedIn] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        *startedIn = dialog->directory().absolutePath();
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

}  // namespace

class TestScenes : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ocul::exercise.reset();
        openProgram();
        QVERIFY(dir_.isValid());
    }
    void cleanup() {
        ocul::exercise.reset();
        closeProgram();
    }

    void zoomButtonsGiveTheViewTable() {
        for (int step = 0; step > ocul::kWidestViewStep; --step) {
            const ocul::ViewBounds table = ocul::viewOfStep(step);
            QCOMPARE(bits(ocul::xleft), bits(table.left));
            QCOMPARE(bits(ocul::ytop), bits(table.top));
            QCOMPARE(bits(ocul::ybottom), bits(table.bottom));
            ocul::zoomOut();
        }
        QCOMPARE(bits(ocul::xleft), bits(ocul::viewOfStep(ocul::kWidestViewStep).left));
        closeProgram();
        openProgram();
        ocul::zoomIn();
        ocul::zoomIn();
        QCOMPARE(bits(ocul::xleft), bits(ocul::viewOfStep(ocul::kMagnifiedViewStep).left));
        QCOMPARE(bits(ocul::xleftOld), bits(ocul::viewOfStep(1).left));
    }

    void aSavedSceneOpensAgainWithTheSameBitsPictureWindowsAndCaption() {
        // A lesson: short-sighted eye, a lens step, glasses, a figure moved, the marks and
        // the Refraction window on, the microscope view.
        choose("&Explore", "S&hort-Sighted Eye (\u22123 D)");
        ocul::micro();
        press(ocul::u, ocul::v);
        drag(ocul::u, ocul::v - 0.4);
        release(ocul::u, ocul::v - 0.4);
        ocul::micro();
        // Out two steps and in one: step -1 up to its last bits, which the scene keeps.
        ocul::zoomOut();
        ocul::zoomOut();
        ocul::zoomIn();
        const double zigzagLeft = ocul::xleft;
        QVERIFY(bits(zigzagLeft) != bits(ocul::viewOfStep(-1).left));
        ocul::micro();  // the microscope view, saved view one step out
        choose("Con&cav Lense", "2.5 dpt");
        choose("&Explore", "Far and Near Poin&t Marks");
        choose("&Explore", "&Refraction");
        const std::vector<std::uint64_t> model = modelBits();
        const programtest::Picture picture = mousetest::picture();
        const std::string caption = ocul::microButton.text();
        QCOMPARE(caption, std::string("&last view"));
        const QString file = dir_.filePath(QStringLiteral("lesson.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));

        closeProgram();
        openProgram();
        QVERIFY(topLevel("RefractionWindow") == nullptr);
        QVERIFY(modelBits() != model);
        QCOMPARE(messageOf([&] { QVERIFY(ocul::openSceneFile(file.toStdString())); }), QString());
        QCOMPARE(modelBits(), model);
        QVERIFY(mousetest::picture() == picture);
        QCOMPARE(ocul::microButton.text(), caption);
        QVERIFY(topLevel("RefractionWindow") != nullptr);
        QVERIFY(ocul::pMenu->isChecked(ocul::layouts::farNearMarksId));
        QVERIFY(!ocul::pMenu->isChecked(ocul::layouts::cardinalMarksId));
        programtest::BoxTexts boxes;
        ocul::applyScene(ocul::programScene());
        QCOMPARE(boxes[7], std::string("-2.5"));
        QCOMPARE(boxes[4], boxText(4, ocul::r[1]));
        // The microscope button goes back to the view saved before it.
        ocul::micro();
        QCOMPARE(bits(ocul::xleft), bits(zigzagLeft));
        // Saved again, the file is the same text.
        ocul::micro();
        const QString again = dir_.filePath(QStringLiteral("again.ocul"));
        QVERIFY(ocul::saveSceneFile(again.toStdString()));
        QCOMPARE(readAll(again), readAll(file));
    }

    void theMenuItemsUseTheFileDialogsAndTheLastFolder() {
        // The standard file dialog: a name typed without the extension gets ".ocul".
        QString startedIn;
        const auto answer = [&](const QString& name) { answerFileDialog(name, &startedIn); };
        choose("Con&vex Lense", "3.0 dpt");
        answer(dir_.filePath(QStringLiteral("by-menu")));
        choose("&Explore", "S&ave Scene\u2026");
        const QString saved = dir_.filePath(QStringLiteral("by-menu.ocul"));
        QVERIFY(QFile::exists(saved));
        ocul::noGlasses();
        answer(saved);
        choose("&Explore", "Op&en Scene\u2026");
        QCOMPARE(startedIn, QDir(dir_.path()).absolutePath());
        QCOMPARE(ocul::dpt, 3.0);
        // A scene opened from the command line counts as the last folder too.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("class")));
        const QString inClass = dir_.filePath(QStringLiteral("class/lesson.ocul"));
        QVERIFY(QFile::copy(saved, inClass));
        CP::setCommandLineFile(inClass.toUtf8().constData());
        ocul::openCommandLineScene();
        CP::setCommandLineFile("");
        answer(inClass);
        choose("&Explore", "Op&en Scene\u2026");
        QCOMPARE(startedIn, QDir(dir_.filePath(QStringLiteral("class"))).absolutePath());
    }

    void ctrlSAndCtrlOSaveAndOpenFromTheMainWindow() {
        QWidget* main = menutest::mainWindowWidget();
        QVERIFY(main != nullptr);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("Op&en Scene\u2026"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
        choose("Con&vex Lense", "2.0 dpt");
        QString startedIn;
        answerFileDialog(dir_.filePath(QStringLiteral("by-key")), &startedIn);
        QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
        const QString saved = dir_.filePath(QStringLiteral("by-key.ocul"));
        QVERIFY(QFile::exists(saved));
        ocul::noGlasses();
        QCOMPARE(ocul::dpt, 0.0);
        answerFileDialog(saved, &startedIn);
        QTest::keyClick(main, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(ocul::dpt, 2.0);
    }

    void aRealisticEyesSceneOpensAgainWithItsAccommodationLengthPictureAndChoice() {
        // The realistic presbyopic eye, its lens and retina dragged in the magnified view, a glass
        // and What the Eye Sees; a classic scene opened afterwards gives the classic eye back.
        const QString classicFile = dir_.filePath(QStringLiteral("classic.ocul"));
        QVERIFY(ocul::saveSceneFile(classicFile.toStdString()));
        const std::vector<std::uint64_t> classic = modelBits();
        choose("&Explore", "Eye Model &2: Realistic (Navarro, Accommodating)");
        choose("&Explore", "&Presbyopic Eye");
        ocul::micro();
        double lensX = 0, lensY = 0;
        ocul::handlePosition(ocul::Handle::LensEdge, &lensX, &lensY);
        press(lensX, lensY);
        drag(lensX, lensY - 0.03);
        release(lensX, lensY - 0.03);
        QVERIFY(ocul::accommodation > 0.3 && ocul::accommodation < ocul::accommodationAmplitude);
        press(ocul::axialLength, 0.0);
        drag(ocul::axialLength + 0.7, 0.0);
        release(ocul::axialLength + 0.7, 0.0);
        choose("Con&cav Lense", "2.5 dpt");
        choose("&Explore", "&What the Eye Sees");
        const std::vector<std::uint64_t> model = modelBits();
        const programtest::Picture picture = mousetest::picture();
        const QString file = dir_.filePath(QStringLiteral("realistic.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));

        closeProgram();
        openProgram();
        QVERIFY(!ocul::realisticEye);
        QCOMPARE(messageOf([&] { QVERIFY(ocul::openSceneFile(file.toStdString())); }), QString());
        QCOMPARE(modelBits(), model);
        QVERIFY(mousetest::picture() == picture);
        QVERIFY(ocul::pMenu->isChecked(ocul::layouts::realisticEyeModelId));
        QVERIFY(!ocul::pMenu->isChecked(ocul::layouts::classicEyeModelId));
        QVERIFY(topLevel("EyeSeesWindow") != nullptr);
        QVERIFY(ocul::openSceneFile(classicFile.toStdString()));
        QCOMPARE(modelBits(), classic);
        QVERIFY(ocul::pMenu->isChecked(ocul::layouts::classicEyeModelId));
    }

    void aSceneWithoutAWindowClosesItAndOneWithoutMarksClearsThem() {
        const QString file = dir_.filePath(QStringLiteral("plain.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));
        choose("&Explore", "&Refraction");
        choose("&Explore", "Car&dinal Point Marks");
        QVERIFY(ocul::showCardinalMarks);
        QVERIFY(ocul::openSceneFile(file.toStdString()));
        QVERIFY(topLevel("RefractionWindow") == nullptr);
        QVERIFY(!ocul::showCardinalMarks);
        QVERIFY(!ocul::pMenu->isChecked(ocul::layouts::cardinalMarksId));
    }

    void threeHundredRandomScenesOpenAndCloseTheWindowsSafely() {
        // Scenes with random sets of Explore windows and marks, put in one after another while
        // one of the windows is the active one: a window opened then must outlive the window
        // that was active, and closing it later must not touch a window already gone.
        std::mt19937 gen(300);
        const std::vector<std::string> names = ocul::exploreWindowNames();
        for (int k = 0; k < 300; ++k) {
            ocul::Scene scene = ocul::programScene();
            scene.windows.clear();
            for (const std::string& name : names)
                if (gen() % 2 == 0) scene.windows.push_back(name);
            scene.farNearMarks = gen() % 2 == 0;
            scene.cardinalMarks = gen() % 2 == 0;
            ocul::applyScene(scene);
            QApplication::processEvents();
            // The windows the scene names are open, whichever window was active when they were
            // made, and those it leaves out are closed.
            for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds)
                if (kind.sceneName != nullptr)
                    QCOMPARE(ocul::explore::windowOpen(kind.window),
                             std::find(scene.windows.begin(), scene.windows.end(), kind.sceneName) != scene.windows.end());
            // The user clicks into one of the windows now shown.
            const QWidgetList shown = QApplication::topLevelWidgets();
            QWidget* pick = shown.isEmpty() ? nullptr : shown[qsizetype(gen() % std::uint32_t(shown.size()))];
            if (pick != nullptr && pick->isVisible()) {
                pick->activateWindow();
                QApplication::processEvents();
            }
        }
    }

    void aBrokenFileGivesAMessageNamingFileAndFieldAndChangesNothing() {
        choose("Con&vex Lense", "1.5 dpt");
        const QString good = dir_.filePath(QStringLiteral("good.ocul"));
        QVERIFY(ocul::saveSceneFile(good.toStdString()));
        const std::string text = readAll(good);
        const auto replaced = [&](const std::string& from, const std::string& to) {
            std::string out = text;
            out.replace(out.find(from), from.size(), to);
            return out;
        };
        choose("&Explore", "&Presbyopic Eye");
        ocul::zoomOut();
        const std::vector<std::uint64_t> model = modelBits();
        const programtest::Picture picture = mousetest::picture();
        const struct {
            const char* name;
            std::string text;
            const char* says;
        } table[] = {
            {"a0.ocul", replaced("\"a0\": -40", "\"a0\": -20"), "field \u201ca0\u201d"},
            {"dpt.ocul", replaced("\"dpt\": 1.5", "\"dpt\": 1.25"), "field \u201cdpt\u201d"},
            {"view.ocul", replaced("\"step\": 0", "\"step\": 3"), "field \u201cview.step\u201d"},
            {"window.ocul", replaced("\"windows\": []", "\"windows\": [\"teapot\"]"), "field \u201cwindows[0]\u201d"},
            {"newer.ocul", replaced("\"version\": 1", "\"version\": 7"), "field \u201cversion\u201d"},
            {"junk.ocul", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "not a JSON document"},
            {"empty.ocul", "", "is empty"},
        };
        for (const auto& row : table) {
            const QString path = dir_.filePath(QString::fromUtf8(row.name));
            write(path, row.text);
            const QString message = messageOf([&] { QVERIFY(!ocul::openSceneFile(path.toStdString())); });
            QVERIFY2(message.contains(path), qPrintable(message));
            QVERIFY2(message.contains(QString::fromUtf8(row.says)), qPrintable(row.name + (": " + message)));
            QCOMPARE(modelBits(), model);
        }
        QVERIFY(mousetest::picture() == picture);
        // A folder, and a file that is not there.
        const QString message = messageOf([&] { QVERIFY(!ocul::openSceneFile(dir_.path().toStdString())); });
        QVERIFY2(message.contains(QStringLiteral("is a folder")), qPrintable(message));
        QCOMPARE(modelBits(), model);
    }

    void aFailedSaveSaysSoAndASceneTheProgramCannotReopenIsNotWritten() {
        const QString nowhere = dir_.filePath(QStringLiteral("no/such/folder/lesson.ocul"));
        const QString message = messageOf([&] { QVERIFY(!ocul::saveSceneFile(nowhere.toStdString())); });
        QVERIFY2(message.contains(nowhere) && message.contains(QStringLiteral("cannot write in the folder")),
                 qPrintable(message));
        // An index the setup dialog took that is not finite: the file would not open again.
        const QString file = dir_.filePath(QStringLiteral("lesson.ocul"));
        write(file, "the old lesson");
        ocul::n[2] = INFINITY;
        const QString refused = messageOf([&] { QVERIFY(!ocul::saveSceneFile(file.toStdString())); });
        QVERIFY2(refused.contains(QStringLiteral("\u201cn[2]\u201d")), qPrintable(refused));
        QCOMPARE(readAll(file), std::string("the old lesson"));
    }

    void theCommandLineSceneOpensInPlaceOfTheStartScene() {
        choose("Con&cav Lense", "4.0 dpt");
        const QString file = dir_.filePath(QStringLiteral("start.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));
        closeProgram();
        openProgram();
        CP::setCommandLineFile(file.toUtf8().constData());
        ocul::openCommandLineScene();
        QCOMPARE(ocul::dpt, -4.0);
        // A file that cannot be opened: the message box, and the start scene stays.
        closeProgram();
        openProgram();
        const std::vector<std::uint64_t> start = modelBits();
        CP::setCommandLineFile(dir_.filePath(QStringLiteral("missing.ocul")).toUtf8().constData());
        const QString message = messageOf([] { ocul::openCommandLineScene(); });
        QVERIFY2(message.contains(QStringLiteral("missing.ocul")), qPrintable(message));
        QCOMPARE(modelBits(), start);
        CP::setCommandLineFile("");
    }

    void theTriesStopAtTheirCountSoThatTheSceneStillSaves() {
        ocul::startExercise(4711, false);
        ocul::Scene scene = ocul::programScene();
        scene.exercise->tries = ocul::kMaxExerciseTries;
        ocul::applyScene(scene);
        QWidget* window = topLevel("ExerciseWindow");
        QVERIFY(window != nullptr);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("check")), Qt::LeftButton);
        QCOMPARE(ocul::exercise->tries, ocul::kMaxExerciseTries);
        const QString file = dir_.filePath(QStringLiteral("counted.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));
        QVERIFY(ocul::openSceneFile(file.toStdString()));
        QCOMPARE(ocul::exercise->tries, ocul::kMaxExerciseTries);
    }

    void theExerciseHidesTheFiguresAndJudgesTheGlassesFromThem() {
        choose("&Explore", "&Refraction");
        ocul::startExercise(4711, false);
        QWidget* window = topLevel("ExerciseWindow");
        QVERIFY(window != nullptr);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("exercise"))->text(), QStringLiteral("Exercise 4711"));
        QCOMPARE(ocul::dpt, 0.0);
        QCOMPARE(bits(ocul::xleft), bits(ocul::viewOfStep(ocul::kWidestViewStep).left));
        QVERIFY(ocul::a0 < -1000);
        QWidget* refraction = topLevel("RefractionWindow");
        QCOMPARE(refraction->findChild<QLabel*>(QStringLiteral("far"))->text(), QStringLiteral("hidden in the exercise"));
        QCOMPARE(refraction->findChild<QLabel*>(QStringLiteral("best"))->text(), QStringLiteral("hidden in the exercise"));
        // The same number gives the same eye.
        const std::vector<std::uint64_t> first = modelBits();
        ocul::startExercise(4711, false);
        QCOMPARE(modelBits(), first);

        const double best = ocul::currentExerciseBestGlasses();
        QVERIFY(best != 0);
        auto* check = window->findChild<QPushButton*>(QStringLiteral("check"));
        auto* verdict = window->findChild<QLabel*>(QStringLiteral("verdict"));
        auto* tries = window->findChild<QLabel*>(QStringLiteral("tries"));
        const double sign = best > 0 ? 1 : -1;
        const struct {
            double power;
            const char* starts;
        } table[] = {
            {0.0, "No glasses yet"},
            {best - sign * 0.5, "Too weak"},
            {best + sign * 0.5, "Too strong"},
            {-sign * 1.0, "The wrong kind"},
        };
        int count = 0;
        for (const auto& row : table) {
            if (row.power == 0)
                ocul::noGlasses();
            else
                ocul::putOnMenuGlasses(row.power);
            QCOMPARE(ocul::dpt, row.power);
            QTest::mouseClick(check, Qt::LeftButton);
            ++count;
            QVERIFY2(verdict->text().startsWith(QString::fromUtf8(row.starts)), qPrintable(verdict->text()));
            QCOMPARE(tries->text(), QStringLiteral("Tries: %1").arg(count));
        }
        QCOMPARE(ocul::exercise->tries, count);
        // Saved and opened again, the exercise goes on where it was.
        const QString file = dir_.filePath(QStringLiteral("exercise.ocul"));
        QVERIFY(ocul::saveSceneFile(file.toStdString()));
        QVERIFY(readAll(file).find("\"seed\": 4711") != std::string::npos);
        closeProgram();
        openProgram();
        QVERIFY(ocul::openSceneFile(file.toStdString()));
        window = topLevel("ExerciseWindow");
        QVERIFY(window != nullptr);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("tries"))->text(), QStringLiteral("Tries: %1").arg(count));
        // "Right" ends the exercise. Reveal shows the answer here (beside the last verdict) and
        // the figures in the Refraction window again.
        ocul::putOnMenuGlasses(best);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("check")), Qt::LeftButton);
        const QString lastVerdict = window->findChild<QLabel*>(QStringLiteral("verdict"))->text();
        QVERIFY2(lastVerdict.startsWith(QStringLiteral("Right")), qPrintable(lastVerdict));
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("check"))->isEnabled());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("reveal")), Qt::LeftButton);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("verdict"))->text(), lastVerdict);
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("answer"))->text().contains(QStringLiteral("dpt")));
        choose("&Explore", "&Refraction");
        QVERIFY(topLevel("RefractionWindow")->findChild<QLabel*>(QStringLiteral("far"))->text() !=
                QStringLiteral("hidden in the exercise"));
        // Closing the exercise's window ends the exercise.
        window->close();
        QVERIFY(!ocul::exercise);
    }

    void aPresbyopicExerciseKeepsOneDioptreOfAccommodation() {
        ocul::startExercise(4711, true);
        QVERIFY(ocul::presbyopicLimit > 0);
        const ocul::RefractionFigures figures = ocul::currentRefraction();
        QVERIFY2(std::fabs(figures.amplitude - 1.0) < 0.05, qPrintable(QString::number(figures.amplitude)));
        QVERIFY(topLevel("ExerciseWindow")->findChild<QLabel*>(QStringLiteral("exercise"))->text().contains(
            QStringLiteral("presbyopic")));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestScenes)
#include "tst_scenes.moc"

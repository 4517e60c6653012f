// Every analysis window follows every command that changes the scene: after each command
// (drags, key steps, glasses, the setup dialog, presets, views, marks, scene files, the
// exercise, the pupil) each open window shows exactly what a window opened afresh shows. A
// window planted to ignore one change is caught by the same comparison, and a closed window
// follows nothing.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "explore/analysis_window.h"
#include "explore/contrast_window.h"
#include "explore/defocus_window.h"
#include "explore/exercise_window.h"
#include "explore/eye_sees_window.h"
#include "explore/refraction_window.h"
#include "explore/window_kinds.h"
#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/exercise.h"
#include "model/geometry.h"
#include "mouse_fixture.h"
#include "shell/explore_menu.h"
#include "shell/scene_commands.h"
#include "shell/workspace.h"

using namespace mousetest;
using ocul::SceneChange;
using ocul::explore::AnalysisWindow;
using ocul::explore::Window;

namespace {

void choose(const char* popup, const char* item) {
    QAction* action = menutest::menuAction(QString::fromUtf8(popup), QString::fromUtf8(item));
    QVERIFY2(action != nullptr, item);
    action->trigger();
}

void key(Qt::Key k) { QTest::keyClick(area(), k); }

void click(Window window, const char* button) {
    AnalysisWindow* w = ocul::explore::shownWindow(window);
    QVERIFY(w != nullptr);
    auto* b = w->findChild<QPushButton*>(QString::fromUtf8(button));
    QVERIFY2(b != nullptr && b->isEnabled(), button);
    b->click();
}

/// A new exercise of a given number, as the user asks for it in the Exercise window.
void makeExercise(int seed) {
    AnalysisWindow* w = ocul::explore::shownWindow(Window::Exercise);
    QVERIFY(w != nullptr);
    w->findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(seed);
    click(Window::Exercise, "make");
    QVERIFY(ocul::exercise && ocul::exercise->seed == std::uint32_t(seed));
}

void dragFromTo(double x0, double y0, double x1, double y1) {
    press(x0, y0);
    drag((x0 + x1) / 2, (y0 + y1) / 2);
    drag(x1, y1);
    release(x1, y1);
}

/// The blurred chart as the eye sees it: single-precision transforms of another size or plan
/// may round a level of each channel the other way, which no one sees. Each channel is
/// compared on its own: a grey made of all three (QImage's Grayscale8, through linear light)
/// turns a step of one level in every channel into two grey levels.
bool sameLevels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            if (std::abs(qRed(p[column]) - qRed(q[column])) > 1 || std::abs(qGreen(p[column]) - qGreen(q[column])) > 1 ||
                std::abs(qBlue(p[column]) - qBlue(q[column])) > 1)
                return false;
    }
    return true;
}

/// Plotted points alike, a blur of 0 (no point on the logarithmic axis, NaN) like another.
bool samePoints(const QVector<QPointF>& a, const QVector<QPointF>& b) {
    const auto same = [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); };
    if (a.size() != b.size()) return false;
    for (qsizetype k = 0; k < a.size(); ++k)
        if (!same(a[k].x(), b[k].x()) || !same(a[k].y(), b[k].y())) return false;
    return true;
}

/// Where each widget of a window differs from the same widget of another window of the same
/// class: texts, enabled and checked states, values, pictures, the plotted curves and marks,
/// the blurred chart. The exercise's verdict is what the window said after Check, not the scene's: a
/// fresh window has none.
QStringList differences(QWidget* shown, QWidget* fresh) {
    QStringList found;
    const QList<QWidget*> a = shown->findChildren<QWidget*>();
    const QList<QWidget*> b = fresh->findChildren<QWidget*>();
    if (a.size() != b.size()) return {QStringLiteral("another number of widgets")};
    for (qsizetype k = 0; k < a.size(); ++k) {
        QWidget* x = a[k];
        QWidget* y = b[k];
        const QString name = x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className()) : x->objectName();
        const auto differ = [&](bool different, const char* what) {
            if (different) found << name + QStringLiteral(": ") + QString::fromLatin1(what);
        };
        if (name == QStringLiteral("verdict")) continue;
        // Scroll bars are where the user left them (freshLike scrolls the same), shown as the
        // window's size asks.
        if (qobject_cast<QScrollBar*>(x) != nullptr || name.startsWith(QStringLiteral("qt_scrollarea"))) continue;
        differ(x->isVisibleTo(shown) != y->isVisibleTo(fresh), "shown");
        differ(x->isEnabled() != y->isEnabled(), "enabled");
        if (auto* l = qobject_cast<QLabel*>(x)) {
            auto* m = qobject_cast<QLabel*>(y);
            differ(l->text() != m->text(), "text");
            differ(l->pixmap().toImage() != m->pixmap().toImage(), "picture");
        } else if (auto* button = qobject_cast<QAbstractButton*>(x)) {
            auto* other = qobject_cast<QAbstractButton*>(y);
            differ(button->text() != other->text() || button->isChecked() != other->isChecked(), "state");
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(x)) {
            differ(slider->value() != qobject_cast<QAbstractSlider*>(y)->value(), "value");
        } else if (auto* box = qobject_cast<QComboBox*>(x)) {
            differ(box->currentIndex() != qobject_cast<QComboBox*>(y)->currentIndex(), "choice");
        } else if (auto* spin = qobject_cast<QSpinBox*>(x)) {
            differ(spin->value() != qobject_cast<QSpinBox*>(y)->value(), "value");
        } else if (auto* number = qobject_cast<QDoubleSpinBox*>(x)) {
            differ(number->value() != qobject_cast<QDoubleSpinBox*>(y)->value(), "value");
        } else if (auto* group = qobject_cast<QGroupBox*>(x)) {
            differ(group->title() != qobject_cast<QGroupBox*>(y)->title(), "title");
        }
        if (auto* chart = qobject_cast<ocul::explore::ChartView*>(x))
            differ(!sameLevels(chart->seen(), qobject_cast<ocul::explore::ChartView*>(y)->seen()), "chart");
    }
    if (auto* plot = qobject_cast<ocul::explore::DefocusWindow*>(shown)) {
        auto* other = qobject_cast<ocul::explore::DefocusWindow*>(fresh);
        bool same = plot->visibleCurves() == other->visibleCurves() && plot->figureMark() == other->figureMark() &&
                    plot->figureText() == other->figureText() && plot->clearVision() == other->clearVision() &&
                    plot->vergenceRange() == other->vergenceRange();
        for (int c = 0; same && c < plot->visibleCurves(); ++c)
            same = plot->curveName(c) == other->curveName(c) && samePoints(plot->plottedPoints(c), other->plottedPoints(c));
        if (!same) found << QStringLiteral("plot: curves, marks or range");
    }
    if (auto* plot = qobject_cast<ocul::explore::ContrastWindow*>(shown)) {
        auto* other = qobject_cast<ocul::explore::ContrastWindow*>(fresh);
        using Curve = ocul::explore::ContrastWindow::Curve;
        for (int c = 0; c < int(Curve::Count); ++c)
            if (!samePoints(plot->plottedPoints(Curve(c)), other->plottedPoints(Curve(c))))
                found << QStringLiteral("plot: curve %1").arg(c);
    }
    return found;
}

/// Every text a window shows.
QStringList texts(QWidget* window) {
    QStringList all;
    for (QLabel* label : window->findChildren<QLabel*>()) all << label->text();
    return all;
}

/// A window of a kind opened afresh on the scene now, as large as the one shown.
std::unique_ptr<AnalysisWindow> freshLike(AnalysisWindow* shown) {
    std::unique_ptr<AnalysisWindow> fresh(ocul::explore::makeWindow(shown->kind(), shown->parentWidget()));
    fresh->resize(shown->size());
    fresh->show();
    fresh->firstShown();
    QApplication::processEvents();
    const QList<QScrollBar*> from = shown->findChildren<QScrollBar*>();
    const QList<QScrollBar*> to = fresh->findChildren<QScrollBar*>();
    for (qsizetype k = 0; k < from.size() && k < to.size(); ++k) to[k]->setValue(from[k]->value());
    QApplication::processEvents();
    return fresh;
}

QStringList differencesFromFresh(AnalysisWindow* shown) {
    const std::unique_ptr<AnalysisWindow> fresh = freshLike(shown);
    return differences(shown, fresh.get());
}

struct Command {
    const char* name;
    std::function<void()> run;
};

/// The commands that change the scene, each as a user gives it.
std::vector<Command> commands(const QString& folder) {
    return {
        {"figure dragged", [] { dragFromTo(ocul::a0, ocul::b0, ocul::a0 - 6.0, ocul::b0 + 2.0); }},
        {"lens dragged",
         [] {
             ocul::micro();  // the lens edge is grabbable in the magnified view
             dragFromTo(ocul::u, ocul::v, ocul::u, ocul::v - 0.3);
         }},
        {"retina dragged",
         [] {
             ocul::micro();
             const double rear = ocul::eyeLength();
             dragFromTo(rear, 0.0, rear + 0.8, 0.0);
         }},
        {"key steps of the three handles",
         [] {
             for (Qt::Key k : {Qt::Key_1, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_2, Qt::Key_Down, Qt::Key_3,
                               Qt::Key_Right, Qt::Key_Escape})
                 key(k);
         }},
        {"convex glasses", [] { choose("Con&vex Lense", "2.0 dpt"); }},
        {"concave glasses, then none",
         [] {
             choose("Con&cav Lense", "1.5 dpt");
             choose("Con&cav Lense", "No Glasses");
         }},
        {"setup dialog",
         [] {
             const menutest::DialogRun run = menutest::runSetup([](QWidget* dialog) {
                 menutest::typeInto(menutest::setupFields(dialog)[2], QStringLiteral("1.45"));
                 menutest::clickButton(dialog, 105);
             });
             QVERIFY(run.opened && !run.leftOpen);
         }},
        {"preset eye", [] { choose("&Explore", "S&hort-Sighted Eye (\u22123 D)"); }},
        {"views",
         [] {
             ocul::zoomOut();
             ocul::zoomIn();
             ocul::zoomIn();
         }},
        {"marks and proportions",
         [] {
             choose("&Explore", "Far and Near Poin&t Marks");
             choose("&Explore", "Car&dinal Point Marks");
             choose("&Explore", "True Proportions (E&qual Axes)");
             choose("&Explore", "Pro&jector Mode");
         }},
        {"scene file opened",
         [folder] {
             const std::string file = (folder + QStringLiteral("/lesson.ocul")).toStdString();
             choose("&Explore", "Far-Si&ghted Eye (+2 D)");
             choose("Con&vex Lense", "1.0 dpt");
             QVERIFY(ocul::saveSceneFile(file));
             choose("&Explore", "&Start Eye");
             choose("Con&vex Lense", "No Glasses");
             QVERIFY(ocul::openSceneFile(file));
         }},
        {"exercise started, tried, checked, revealed",
         [] {
             ocul::startExercise(4711, false);
             choose("Con&vex Lense", "2.0 dpt");
             click(Window::Exercise, "check");
             click(Window::Exercise, "reveal");
         }},
        {"exercise started from the menu",
         [] { choose("&Explore", "E&xercise: Find the Prescription"); }},
        {"pupil",
         [] {
             AnalysisWindow* w = ocul::explore::shownWindow(Window::EyeSees);
             QVERIFY(w != nullptr);
             w->findChild<QAbstractSlider*>(QStringLiteral("pupil"))->setValue(5);
         }},
        {"pupil from the Refraction window",
         [] {
             AnalysisWindow* w = ocul::explore::shownWindow(Window::Refraction);
             QVERIFY(w != nullptr);
             w->findChild<QAbstractSlider*>(QStringLiteral("pupil"))->setValue(8);
         }},
        {"the chart at 40 cm",
         [] {
             AnalysisWindow* w = ocul::explore::shownWindow(Window::EyeSees);
             QVERIFY(w != nullptr);
             w->findChild<QComboBox*>(QStringLiteral("chartPlace"))->setCurrentIndex(2);
         }},
        {"pinhole pupil and a flint glass",
         [] {
             AnalysisWindow* w = ocul::explore::shownWindow(Window::EyeSees);
             QVERIFY(w != nullptr);
             choose("Con&cav Lense", "4.0 dpt");
             w->findChild<QAbstractSlider*>(QStringLiteral("pupil"))->setValue(2);
             w->findChild<QDoubleSpinBox*>(QStringLiteral("abbe"))->setValue(32.0);
         }},
    };
}

void openEveryWindow() {
    for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
        ocul::openExploreWindow(kind.window);
        QVERIFY(ocul::explore::shownWindow(kind.window) != nullptr);
    }
}

/// A window of class W that hears every change but one.
template <typename W>
class Deaf : public W {
public:
    Deaf(QWidget* owner, SceneChange ignored) : W(owner), ignored_(ignored) {}
    void follow(SceneChange change) override {
        if (change != ignored_) W::follow(change);
    }

private:
    SceneChange ignored_;
};

}  // namespace

class TestAnalysisWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgramAfresh(); }
    void cleanup() { closeProgram(); }

    // The first of the functions, so that its first row runs in a process that has made no
    // other transforms of the chart: there the charts of exercises 1000 and 1011 in a window
    // open since the start and in a fresh one round some pixels one level apart in every channel.
    void anExerciseMadeInItsWindowShowsInEveryWindowWhatAFreshOneShows_data() {
        QTest::addColumn<int>("seed");
        QTest::newRow("1000") << 1000;
        QTest::newRow("1011") << 1011;
        QTest::newRow("4711") << 4711;
    }
    void anExerciseMadeInItsWindowShowsInEveryWindowWhatAFreshOneShows() {
        QFETCH(int, seed);
        openEveryWindow();
        makeExercise(seed);
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            const QStringList found = differencesFromFresh(ocul::explore::shownWindow(kind.window));
            QVERIFY2(found.isEmpty(), qPrintable(QString::fromLatin1(kind.settingsKey) + QStringLiteral(" differs: ") +
                                                 found.join(QStringLiteral(", "))));
        }
    }

    /// The chart's comparison forgives what rounding does and nothing more.
    void theChartsCompareChannelByChannel_data() {
        QTest::addColumn<QRgb>("shown");
        QTest::addColumn<QRgb>("fresh");
        QTest::addColumn<bool>("same");
        // A pixel of exercise 1011's chart in two windows: 168 and 167 by qGray, 2 apart in
        // Grayscale8.
        QTest::newRow("every channel one level up") << QRgb(0xffa5aba8u) << QRgb(0xffa4aaa7u) << true;
        QTest::newRow("the same") << QRgb(0xff796757u) << QRgb(0xff796757u) << true;
        QTest::newRow("red two levels up") << QRgb(0xff7b6757u) << QRgb(0xff796757u) << false;
        QTest::newRow("blue two levels down") << QRgb(0xff796755u) << QRgb(0xff796757u) << false;
        QTest::newRow("a sharp letter's edge left") << QRgb(0xff000000u) << QRgb(0xffffffffu) << false;
    }
    void theChartsCompareChannelByChannel() {
        QFETCH(QRgb, shown);
        QFETCH(QRgb, fresh);
        QFETCH(bool, same);
        QImage a(7, 5, QImage::Format_RGB32), b(7, 5, QImage::Format_RGB32);
        a.fill(Qt::white);
        b.fill(Qt::white);
        a.setPixel(3, 2, shown);
        b.setPixel(3, 2, fresh);
        QCOMPARE(sameLevels(a, b), same);
        QVERIFY2(!sameLevels(a, b.copy(0, 0, 7, 4)), "another size");
    }

    void everyOpenWindowShowsWhatAFreshOneShowsAfterEveryCommand_data() {
        QTest::addColumn<int>("command");
        const QTemporaryDir unused;
        const std::vector<Command> all = commands(unused.path());
        for (std::size_t k = 0; k < all.size(); ++k) QTest::newRow(all[k].name) << int(k);
    }
    void everyOpenWindowShowsWhatAFreshOneShowsAfterEveryCommand() {
        QFETCH(int, command);
        const QTemporaryDir folder;
        openEveryWindow();
        int heard = 0;
        const int key = ocul::addChangeListener([&](SceneChange) { ++heard; });
        commands(folder.path())[std::size_t(command)].run();
        ocul::removeChangeListener(key);
        QVERIFY2(heard > 0, "the command changed the scene");
        int open = 0;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            AnalysisWindow* w = ocul::explore::shownWindow(kind.window);
            if (w == nullptr) continue;  // a scene without an exercise closes its window
            ++open;
            const QStringList found = differencesFromFresh(w);
            QVERIFY2(found.isEmpty(), qPrintable(QString::fromLatin1(kind.settingsKey) + QStringLiteral(" differs: ") +
                                                 found.join(QStringLiteral(", "))));
        }
        QVERIFY(open >= 3);
    }

    void aWindowThatIgnoresAChangeIsCaught_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("ignored");
        QTest::newRow("Refraction, glasses") << int(Window::Refraction) << 4 << int(SceneChange::Glasses);
        QTest::newRow("Refraction, the reveal") << int(Window::Refraction) << 11 << int(SceneChange::Exercise);
        QTest::newRow("Defocus Curve, the figure") << int(Window::DefocusCurve) << 0 << int(SceneChange::ObjectPoint);
        QTest::newRow("Defocus Curve, the setup") << int(Window::DefocusCurve) << 6 << int(SceneChange::Indices);
        QTest::newRow("What the Eye Sees, the pupil") << int(Window::EyeSees) << 13 << int(SceneChange::Pupil);
        QTest::newRow("What the Eye Sees, a preset") << int(Window::EyeSees) << 7 << int(SceneChange::Preset);
        QTest::newRow("Contrast, the pupil") << int(Window::Contrast) << 13 << int(SceneChange::Pupil);
        QTest::newRow("Contrast, the figure") << int(Window::Contrast) << 0 << int(SceneChange::ObjectPoint);
        QTest::newRow("Exercise, a check") << int(Window::Exercise) << 11 << int(SceneChange::Exercise);
        QTest::newRow("Refraction, its own pupil") << int(Window::Refraction) << 14 << int(SceneChange::Pupil);
        QTest::newRow("What the Eye Sees, the chart's place") << int(Window::EyeSees) << 15 << int(SceneChange::Chart);
        QTest::newRow("Defocus Curve, the exercise") << int(Window::DefocusCurve) << 11 << int(SceneChange::Exercise);
    }
    void aWindowThatIgnoresAChangeIsCaught() {
        QFETCH(int, window);
        QFETCH(int, command);
        QFETCH(int, ignored);
        const QTemporaryDir folder;
        openEveryWindow();
        QWidget* owner = menutest::mainWindowWidget();
        const auto change = SceneChange(ignored);
        std::unique_ptr<AnalysisWindow> planted;
        switch (Window(window)) {
            case Window::Refraction:
                planted.reset(new Deaf<ocul::explore::RefractionWindow>(owner, change));
                break;
            case Window::DefocusCurve:
                planted.reset(new Deaf<ocul::explore::DefocusWindow>(owner, change));
                break;
            case Window::EyeSees:
                planted.reset(new Deaf<ocul::explore::EyeSeesWindow>(owner, change));
                break;
            case Window::Contrast:
                planted.reset(new Deaf<ocul::explore::ContrastWindow>(owner, change));
                break;
            default:
                planted.reset(new Deaf<ocul::explore::ExerciseWindow>(owner, change));
        }
        planted->show();
        planted->firstShown();
        commands(folder.path())[std::size_t(command)].run();
        QVERIFY2(!differencesFromFresh(planted.get()).isEmpty(), "the comparison sees the change it ignored");
        QVERIFY(differencesFromFresh(ocul::explore::shownWindow(Window(window))).isEmpty());
    }

    void theMainWindowMakesRoomWhileAWindowIsOpenAndIsAsBeforeWhenTheLastCloses() {
        const CPSize main = ocul::pWnd1->drawingAreaSize(), numeric = ocul::pWnd2->drawingAreaSize();
        const CP::WorldMap view = ocul::pWnd1->worldMap();
        const programtest::Picture before = programtest::picture(ocul::pWnd1);
        const programtest::Picture numbersBefore = programtest::picture(ocul::pWnd2);
        openEveryWindow();
        QCOMPARE(ocul::pWnd1->drawingAreaSize().width, int(1920 * ocul::kNarrowedShare));
        QCOMPARE(ocul::pWnd1->drawingAreaSize().height, main.height);
        QCOMPARE(ocul::pWnd2->drawingAreaSize().width, int(1920 * ocul::kNarrowedShare));
        const CP::WorldMap narrowed = ocul::pWnd1->worldMap();
        QCOMPARE(narrowed.left(), view.left());
        QCOMPARE(narrowed.right(), view.right());
        QCOMPARE(narrowed.top(), view.top());
        const QRect mainFrame = menutest::mainWindowWidget()->frameGeometry();
        std::vector<QRect> frames;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            const QRect own = ocul::explore::shownWindow(kind.window)->geometry();
            // (Less the frame of a pixel or two the headless platform pretends and tells late.)
            QVERIFY2(!own.intersects(mainFrame.adjusted(0, 0, -2, 0)), kind.settingsKey);
            QVERIFY2(QRect(0, 0, 1920, 1080).contains(own), kind.settingsKey);
            for (const QRect& other : frames) QVERIFY2(!own.intersects(other), kind.settingsKey);
            frames.push_back(own);
        }
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            QCOMPARE(ocul::pWnd1->drawingAreaSize().width, int(1920 * ocul::kNarrowedShare));
            QTest::keyClick(ocul::explore::shownWindow(kind.window), Qt::Key_Escape);
            QVERIFY2(!ocul::explore::windowOpen(kind.window), "Escape closes it");
        }
        QCOMPARE(ocul::pWnd1->drawingAreaSize().width, main.width);
        QCOMPARE(ocul::pWnd2->drawingAreaSize().width, numeric.width);
        QVERIFY2(programtest::picture(ocul::pWnd1) == before, "the picture as it was before");
        QVERIFY2(programtest::picture(ocul::pWnd2) == numbersBefore, "the numeric window as it was before");
    }

    void theExerciseComesBackFromTheMenuAndANewEyeAfterTriesIsAskedFor() {
        ocul::startExercise(4711, false);
        AnalysisWindow* w = ocul::explore::shownWindow(Window::Exercise);
        QVERIFY(w != nullptr);
        click(Window::Exercise, "check");
        w->hide();  // behind the other windows, minimised
        choose("&Explore", "E&xercise: Find the Prescription");
        QCOMPARE(ocul::explore::shownWindow(Window::Exercise), w);
        QCOMPARE(ocul::exercise->seed, 4711u);
        QCOMPARE(ocul::exercise->tries, 1);
        w->findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(1234);
        const auto answer = [](QMessageBox::StandardButton button) {
            QTimer::singleShot(0, [button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                box->button(button)->click();
            });
        };
        answer(QMessageBox::No);
        click(Window::Exercise, "make");
        QCOMPARE(ocul::exercise->seed, 4711u);
        answer(QMessageBox::Yes);
        click(Window::Exercise, "make");
        QCOMPARE(ocul::exercise->seed, 1234u);
        QCOMPARE(ocul::exercise->tries, 0);
        click(Window::Exercise, "make");  // no tries on this eye: no question
        QCOMPARE(ocul::exercise->seed, 1234u);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void aClosedWindowFollowsNothingAndReadsTheSceneWhenReopened() {
        openEveryWindow();
        std::vector<std::pair<AnalysisWindow*, QStringList>> closed;
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            AnalysisWindow* w = ocul::explore::shownWindow(kind.window);
            w->close();
            QVERIFY(!ocul::explore::windowOpen(kind.window));
            closed.emplace_back(w, texts(w));
        }
        choose("&Explore", "S&hort-Sighted Eye (\u22123 D)");
        dragFromTo(ocul::a0, ocul::b0, ocul::a0 - 6.0, ocul::b0 + 2.0);
        choose("Con&vex Lense", "2.0 dpt");
        for (const auto& [w, before] : closed)
            QVERIFY2(texts(w) == before, ocul::explore::windowKind(w->kind()).settingsKey);
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds) {
            ocul::openExploreWindow(kind.window);
            AnalysisWindow* w = ocul::explore::shownWindow(kind.window);
            QVERIFY2(w == closed[std::size_t(kind.window)].first, "the same window comes back");
            QVERIFY2(differencesFromFresh(w).isEmpty(), kind.settingsKey);
        }
    }
};

QTEST_MAIN(TestAnalysisWindows)
#include "tst_analysis_windows.moc"

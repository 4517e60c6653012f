// A drag always ends: when a menu or a modal dialog takes the mouse in the middle of a
// drag, the button's release goes to it, not to the drawing area. The program must still
// see the end of the drag, once, with the capture released, and afterwards the bare
// pointer moves nothing. Each way in (the context menu on the right button, a menu of the
// menu bar opened by its Alt key, the setup dialog) for each handle.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "menu_fixture.h"
#include "model/change_notice.h"
#include "model/scene_state.h"
#include "mouse_fixture.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "shell/explore_menu.h"
#include "shell/layouts.h"
#include "shell/scene_commands.h"

using namespace mousetest;

namespace {

enum class Handle { ObjectPoint, LensEdge, Retina };
enum class Route { ContextMenu, ConvexMenuByAltV, FileMenuByAltF, SetupByFileMenu, SetupDialogAlone };
/// The ways the view changes while the mouse button is held: a panel button's key, the true
/// proportions switched by its handler, a scene put in.
enum class ViewChange { ZoomInByAltI, ZoomOutByAltO, MaxZoomByAltM, LastViewByAltL, TrueProportions, Scene };

/// Counts the releases the program's mouse callback is handed; every event still goes on
/// to the program's own callback.
struct Releases {
    static inline int count = 0;
    static void callback(CPMouse& mouse) {
        if (mouse.event() == CPMouse::LeftButtonUp) ++count;
        ocul::drawLines(mouse);
    }
    Releases() {
        count = 0;
        ocul::pMouse->registerEvents(CPMouse::LeftButtonDown | CPMouse::LeftButtonUp |
                                         CPMouse::LeftButtonDoubleClick | CPMouse::Move,
                                     callback);
    }
};

/// What a drag can change.
struct Scene {
    double a0, b0, tFactor;
    Lens lens;
    static Scene current() { return {ocul::a0, ocul::b0, ocul::tFactor, Lens::current()}; }
    bool operator==(const Scene&) const = default;
};

QPointF handleAt(Handle h) {
    switch (h) {
    case Handle::ObjectPoint: return {ocul::a0, ocul::b0};
    case Handle::LensEdge: return {ocul::u, ocul::v};
    case Handle::Retina: return {ocul::x[3] + ocul::r[3] * ocul::tFactor, 0.0};
    }
    return {};
}

/// One step of a drag of each handle that changes the scene.
QPointF stepFrom(Handle h, QPointF p) {
    switch (h) {
    case Handle::ObjectPoint: return p + QPointF(5.0, 3.0);
    case Handle::LensEdge: return p + QPointF(0.3, -0.25);
    case Handle::Retina: return p + QPointF(0.6, 0.0);
    }
    return p;
}

QWidget* mainWindow() { return area()->window(); }
QWindow* mainHandle() { return mainWindow()->windowHandle(); }

/// The left button comes up over the widget that has taken the mouse.
void releaseOver(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center()); }

/// What the test saw while the menu or dialog was open.
struct WhileOpen {
    bool opened = false;
    int releases = -1;
    bool captured = true;
};

void lookWhileOpen(WhileOpen& seen, QWidget* taker) {
    seen.opened = taker != nullptr;
    seen.releases = Releases::count;
    seen.captured = QWidget::mouseGrabber() == area();
}

/// Opens the menu or dialog of the route with the left button still held, lets the button
/// come up over it, and closes it again.
WhileOpen takeOver(Route route, QPointF at) {
    WhileOpen seen;
    switch (route) {
    case Route::ContextMenu: {
        // The right button pressed during the drag: its menu runs its own loop.
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            lookWhileOpen(seen, menu);
            if (menu == nullptr) return;
            releaseOver(menu);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        const QPoint p = area()->mapTo(mainWindow(), pixelOf(at.x(), at.y()));
        QTest::mousePress(mainHandle(), Qt::RightButton, {}, p);
        QTest::mouseRelease(mainHandle(), Qt::RightButton, {}, p);
        break;
    }
    case Route::ConvexMenuByAltV:
    case Route::FileMenuByAltF: {
        // A menu of the menu bar opens by the keyboard and stays open without a loop of its own.
        QTest::keyClick(mainWindow(), route == Route::ConvexMenuByAltV ? Qt::Key_V : Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        lookWhileOpen(seen, menu);
        if (menu == nullptr) break;
        releaseOver(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        break;
    }
    case Route::SetupByFileMenu: {
        // Alt+F, then Enter on its first item, Setup: the menu opens before the dialog.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            releaseOver(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::keyClick(mainWindow(), Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        lookWhileOpen(seen, menu);
        if (menu != nullptr) QTest::keyClick(menu, Qt::Key_Return);
        break;
    }
    case Route::SetupDialogAlone: {
        // The modal loop alone, with no menu before it (its handler called directly).
        const menutest::DialogRun run = menutest::runSetup([&](QWidget* dialog) {
            lookWhileOpen(seen, dialog);
            releaseOver(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        seen.opened = seen.opened && run.opened;
        break;
    }
    }
    return seen;
}

/// Counts the announced ends of drags.
struct DragEnds {
    int count = 0;
    int key = ocul::addChangeListener([this](ocul::SceneChange c) { count += c == ocul::SceneChange::DragEnd; });
    ~DragEnds() { ocul::removeChangeListener(key); }
};

void changeView(ViewChange change) {
    QWidget* top = mainWindow();
    switch (change) {
    case ViewChange::ZoomInByAltI: QTest::keyClick(top->windowHandle(), Qt::Key_I, Qt::AltModifier); break;
    case ViewChange::ZoomOutByAltO: QTest::keyClick(top->windowHandle(), Qt::Key_O, Qt::AltModifier); break;
    case ViewChange::MaxZoomByAltM: QTest::keyClick(top->windowHandle(), Qt::Key_M, Qt::AltModifier); break;
    case ViewChange::LastViewByAltL: QTest::keyClick(top->windowHandle(), Qt::Key_L, Qt::AltModifier); break;
    case ViewChange::TrueProportions:
        ocul::pMenu->setChecked(ocul::layouts::trueProportionsId, !ocul::trueProportions);
        ocul::toggleTrueProportions();
        break;
    case ViewChange::Scene: {
        ocul::Scene scene = ocul::programScene();
        scene.view = {};  // the start view
        ocul::applyScene(scene);
        break;
    }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Handle)
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(ViewChange)

class TestMouseDragEnd : public QObject {
    Q_OBJECT
private slots:
    void init() {
        openProgram();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }
    void cleanup() { closeProgram(); }

    void menuOrDialogEndsTheDrag_data();
    void menuOrDialogEndsTheDrag();
    void buttonUpAtAMoveEndsTheDrag_data();
    void buttonUpAtAMoveEndsTheDrag();
    void viewChangeEndsTheDrag_data();
    void viewChangeEndsTheDrag();
};

void TestMouseDragEnd::menuOrDialogEndsTheDrag_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<Handle>("handle");
    const std::pair<const char*, Route> routes[] = {
        {"context menu", Route::ContextMenu},
        {"Alt+V", Route::ConvexMenuByAltV},
        {"Alt+F", Route::FileMenuByAltF},
        {"File > Setup by keys", Route::SetupByFileMenu},
        {"setup dialog alone", Route::SetupDialogAlone},
    };
    const std::pair<const char*, Handle> handles[] = {
        {"object point", Handle::ObjectPoint},
        {"lens edge", Handle::LensEdge},
        {"retina", Handle::Retina},
    };
    for (const auto& [routeName, route] : routes)
        for (const auto& [handleName, handle] : handles)
            QTest::addRow("%s, %s", routeName, handleName) << route << handle;
}

void TestMouseDragEnd::menuOrDialogEndsTheDrag() {
    QFETCH(Route, route);
    QFETCH(Handle, handle);
    if (handle != Handle::ObjectPoint) ocul::micro();
    Releases releases;
    const QPointF start = handleAt(handle);
    const QPointF step = stepFrom(handle, start);
    const Scene before = Scene::current();
    press(start.x(), start.y());
    drag(step.x(), step.y());
    const Scene dragged = Scene::current();
    QVERIFY(!(dragged == before));  // the drag took hold of the handle
    QVERIFY(QWidget::mouseGrabber() == area());

    const WhileOpen seen = takeOver(route, step);
    QVERIFY(seen.opened);
    // The drag ended as the menu or dialog took the mouse: one release, capture given back.
    QCOMPARE(seen.releases, 1);
    QVERIFY(!seen.captured);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(Releases::count, 1);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(Scene::current() == dragged);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);

    // The bare pointer drags nothing, and no second release comes.
    const QPointF away = stepFrom(handle, step);
    hover(away.x(), away.y());
    hover(away.x() + 1.0, away.y() - 1.0);
    QVERIFY(Scene::current() == dragged);
    QCOMPARE(Releases::count, 1);
    QVERIFY(QWidget::mouseGrabber() == nullptr);

    // The next drag works as ever, with its own release.
    const QPointF again = handleAt(handle);
    press(again.x(), again.y());
    QVERIFY(QWidget::mouseGrabber() == area());
    drag(step.x(), step.y());
    release(step.x(), step.y());
    QCOMPARE(Releases::count, 2);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
}

// The release went where the area could not see it: the next move shows the button up and
// the drag ends there, before that move is handled as a hover. Moves with the button held
// go on dragging.
void TestMouseDragEnd::buttonUpAtAMoveEndsTheDrag_data() {
    QTest::addColumn<Handle>("handle");
    QTest::newRow("object point") << Handle::ObjectPoint;
    QTest::newRow("lens edge") << Handle::LensEdge;
    QTest::newRow("retina") << Handle::Retina;
}

void TestMouseDragEnd::buttonUpAtAMoveEndsTheDrag() {
    QFETCH(Handle, handle);
    if (handle != Handle::ObjectPoint) ocul::micro();
    Releases releases;
    const QPointF start = handleAt(handle);
    const QPointF step = stepFrom(handle, start);
    press(start.x(), start.y());
    drag(step.x(), step.y());
    const Scene dragged = Scene::current();
    // The window system tells of a move with no button held (the release was lost).
    const QPointF away = stepFrom(handle, step);
    const QPoint p = pixelOf(away.x(), away.y());
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(area()->mapToGlobal(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area(), &move);
    QCOMPARE(Releases::count, 1);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(Scene::current() == dragged);
    QApplication::sendEvent(area(), &move);
    QCOMPARE(Releases::count, 1);
    QVERIFY(Scene::current() == dragged);
    // QTest still holds the button: let it go where nothing is dragged any more.
    release(away.x(), away.y());
}

// A view change with the button still held ends the drag as a release would: what was grabbed
// in one view is not dragged on through the next (the lens edge or the retina followed the
// mouse over the air of the normal view).
void TestMouseDragEnd::viewChangeEndsTheDrag_data() {
    QTest::addColumn<ViewChange>("change");
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<bool>("magnified");  // the view the drag starts in
    QTest::newRow("Alt+I, object point") << ViewChange::ZoomInByAltI << Handle::ObjectPoint << false;
    QTest::newRow("Alt+M, object point") << ViewChange::MaxZoomByAltM << Handle::ObjectPoint << false;
    QTest::newRow("true proportions, object point") << ViewChange::TrueProportions << Handle::ObjectPoint << false;
    for (const auto& [name, handle] : {std::pair{"object point", Handle::ObjectPoint},
                                       std::pair{"lens edge", Handle::LensEdge}, std::pair{"retina", Handle::Retina}}) {
        // From the magnified view: zooming out, the microscope button's way back, a scene.
        QTest::addRow("Alt+O, %s", name) << ViewChange::ZoomOutByAltO << handle << true;
        QTest::addRow("Alt+L, %s", name) << ViewChange::LastViewByAltL << handle << true;
        QTest::addRow("a scene, %s", name) << ViewChange::Scene << handle << true;
    }
    QTest::newRow("true proportions, lens edge") << ViewChange::TrueProportions << Handle::LensEdge << true;
}

void TestMouseDragEnd::viewChangeEndsTheDrag() {
    QFETCH(ViewChange, change);
    QFETCH(Handle, handle);
    QFETCH(bool, magnified);
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    if (magnified) ocul::micro();
    Releases releases;
    DragEnds ends;
    const QPointF start = handleAt(handle);
    const QPointF step = stepFrom(handle, start);
    press(start.x(), start.y());
    drag(step.x(), step.y());
    QVERIFY(QWidget::mouseGrabber() == area());
    const double widthBefore = ocul::xright - ocul::xleft;
    const bool proportionsBefore = ocul::trueProportions;

    changeView(change);
    QVERIFY(ocul::xright - ocul::xleft != widthBefore || ocul::trueProportions != proportionsBefore);
    QCOMPARE(ends.count, 1);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);

    // The held button moves nothing in the new view, whichever handle lay under it.
    const Scene after = Scene::current();
    for (const QPointF& p : {stepFrom(handle, step), step, start, QPointF(-20.0, 3.0), QPointF(5.0, -4.0)})
        drag(p.x(), p.y());
    QVERIFY(Scene::current() == after);
    // The release comes and ends nothing more.
    release(start.x(), start.y());
    QCOMPARE(Releases::count, 1);
    QCOMPARE(ends.count, 1);
    QVERIFY(Scene::current() == after);
    if (ocul::trueProportions) {
        ocul::pMenu->setChecked(ocul::layouts::trueProportionsId, false);
        ocul::toggleTrueProportions();  // a setting kept between runs
    }
}

QTEST_MAIN(TestMouseDragEnd)
#include "tst_mouse_drag_end.moc"

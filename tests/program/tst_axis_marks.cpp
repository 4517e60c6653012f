// The Explore menu's marks on the optical axis: over the picture, never in it; where the model
// puts them after every drag and redraw; none left behind on the screen when they move.
#include <QAction>
#include <QScreen>
#include <QtTest>

#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/paraxial.h"
#include "model/refraction.h"
#include "model/state_values.h"
#include "mouse_fixture.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"
#include "platform/internal/window_redraw.h"
#include "platform/overlay.h"
#include "render/handle_mark.h"
#include "render/axis_marks.h"

using namespace mousetest;

namespace {

void choose(const char* item) {
    QAction* action = menutest::menuAction(QStringLiteral("&Explore"), QString::fromUtf8(item));
    QVERIFY2(action != nullptr, item);
    action->trigger();
}

/// What the screen shows of the main window's drawing area: the backing store after the
/// pending repaints, with every partial repaint as it happened (not a fresh rendering).
QImage onScreen() {
    QApplication::processEvents();
    QWidget* a = area();
    const QImage window = a->window()->screen()->grabWindow(a->window()->winId()).toImage();
    return window.copy(QRect(a->mapTo(a->window(), QPoint(0, 0)), a->size()));
}

/// The same area painted afresh from the picture and the marks of the model as it is now.
QImage freshlyPainted() { return area()->grab().toImage(); }

const std::vector<CP::OverlayMark>& shown() { return CP::overlay(*ocul::pWnd1); }

bool hasLabel(const char* label) {
    for (const auto& m : shown())
        if (m.label == label) return true;
    return false;
}

}  // namespace

class TestAxisMarks : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void offAtStartAndNeverInThePicture() {
        QVERIFY(shown().empty());
        const Picture before = picture();
        const QImage screenBefore = onScreen();
        choose("Car&dinal Point Marks");
        choose("Far and Near Poin&t Marks");
        QVERIFY(ocul::showCardinalMarks && ocul::showFarNearMarks);
        QCOMPARE(int(shown().size()), 6);  // F, H, N, N', H', F' lie in the start view
        QVERIFY(picture() == before);     // the kept picture, which fills and erases read
        QVERIFY(onScreen() != screenBefore);
        // The back focal point is marked where the paraxial layer puts it.
        const ocul::CardinalPoints c = ocul::cardinalPoints(ocul::paraxialEye(ocul::currentEye()));
        bool found = false;
        for (const auto& m : shown()) found = found || (m.label == "F'" && m.x == c.backFocal);
        QVERIFY(found);
        // Switched off again, the screen is what it was.
        choose("Car&dinal Point Marks");
        choose("Far and Near Poin&t Marks");
        QVERIFY(shown().empty());
        QCOMPARE(onScreen(), screenBefore);
    }

    void copiesFilesAndPrintoutsShowTheMarksButNotTheSelection() {
        choose("Car&dinal Point Marks");
        choose("Far and Near Poin&t Marks");
        for (int k = 0; k < 3; ++k) ocul::zoomOut();  // the near point in the view as well
        QTest::keyClick(area(), Qt::Key_1);           // the object point selected, its square shown
        QVERIFY(ocul::selectedHandle == ocul::Handle::ObjectPoint);
        const QImage kept = CP::internal::pictureOf(ocul::pWnd1);
        const QImage once = CP::internal::pictureAt(area(), kept, 1).convertToFormat(QImage::Format_RGB32);
        const QImage twice = CP::internal::pictureAt(area(), kept, 2).convertToFormat(QImage::Format_RGB32);
        // What the screen shows without the selection's square, pixel for pixel.
        QTest::keyClick(area(), Qt::Key_Escape);
        QVERIFY(ocul::selectedHandle == ocul::Handle::None);
        // (The panels' buttons lie over the drawing area on the screen, not in its picture.)
        const QImage screen = freshlyPainted().convertToFormat(QImage::Format_RGB32);
        QRegion panels;
        for (const QWidget* child : area()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) panels += child->geometry();
        int unlike = 0, marked = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                if (panels.contains(QPoint(x, y))) continue;
                unlike += once.pixel(x, y) != screen.pixel(x, y);
                marked += once.pixel(x, y) != kept.pixel(x, y);
            }
        QCOMPARE(unlike, 0);
        QVERIFY2(marked > 100, qPrintable(QString::number(marked)));
        // At twice the size the marks are drawn over the finer picture too.
        QImage bare = CP::internal::redrawnPicture(*ocul::pWnd1, 2).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(twice.size(), bare.size());
        int differing = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) differing += twice.pixel(x, y) != bare.pixel(x, y);
        QVERIFY2(differing > 200, qPrintable(QString::number(differing)));
    }

    void farAndNearPointsWhenTheyLieInTheView() {
        choose("Far and Near Poin&t Marks");
        // The start eye's far point (2 m) and near point (10.6 cm) lie left of the start view.
        QVERIFY(!hasLabel("far point") && !hasLabel("near point"));
        for (int k = 0; k < 3; ++k) ocul::zoomOut();
        QVERIFY(ocul::xleft < -1000.0 / 9.0);
        QVERIFY(hasLabel("near point"));
        const ocul::RefractionFigures r = ocul::currentRefraction();
        for (const auto& m : shown())
            if (m.label == "near point") QCOMPARE(m.x, 1000.0 / r.nearVergence);
    }

    void followEveryDragWithNothingLeftBehind() {
        choose("Car&dinal Point Marks");
        choose("Far and Near Poin&t Marks");
        ocul::zoomOut();
        // An object drag moves no mark; glasses, a lens step and a retina step move them.
        press(-40.0, 0.0);
        drag(-45.0, 2.0);
        release(-45.0, 2.0);
        QCOMPARE(shown(), ocul::axisMarks());
        QCOMPARE(onScreen(), freshlyPainted());
        const auto beforeGlass = shown();
        QAction* glass = menutest::menuAction(QStringLiteral("Con&vex Lense"), QStringLiteral("3.0 dpt"));
        QVERIFY(glass != nullptr);
        glass->trigger();
        QVERIFY(shown() != beforeGlass);
        QCOMPARE(shown(), ocul::axisMarks());
        QCOMPARE(onScreen(), freshlyPainted());
        ocul::micro();
        const auto beforeLens = shown();
        press(ocul::u, ocul::v);
        drag(ocul::u, ocul::v - 0.4);
        release(ocul::u, ocul::v);
        QVERIFY(shown() != beforeLens);
        QCOMPARE(shown(), ocul::axisMarks());
        QCOMPARE(onScreen(), freshlyPainted());
        const double rear = ocul::eyeLength();
        press(rear, 0.0);
        drag(rear + 0.6, 0.0);
        release(rear + 0.6, 0.0);
        QCOMPARE(shown(), ocul::axisMarks());
        QCOMPARE(onScreen(), freshlyPainted());
    }
};

QTEST_MAIN(TestAxisMarks)
#include "tst_axis_marks.moc"

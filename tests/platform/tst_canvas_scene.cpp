// The kept scene under a canvas's picture: drawing into both, putting the scene back with
// its pen (lines exactly, shapes over their box), fills that read only the scene, and
// which world points lines are drawn to.
#include <QtTest>

#include <cmath>
#include <limits>

#include "canvas_fixture.h"

using namespace canvastest;

class TestCanvasScene : public QObject {
    Q_OBJECT
private slots:
    void scenePenPutsBackExactlyWhatALineCovered_data();
    void scenePenPutsBackExactlyWhatALineCovered();
    void scenePenPutsBackTheBoxOfAShape();
    void fillIntoTheSceneReadsOnlyTheScene();
    void withoutAKeptSceneTheScenePenDrawsNothing();
    void reachesFinitePointsNotFarOff();
};

namespace {

/// A scene of a filled disc with a blue outline on white, drawn into scene and picture.
void drawScene(PixelWindow& win) {
    win->drawIntoScene(true);
    win->clear(CPColor(kWhite));
    win->penColor(CPColor(kBlue));
    win->fillColor(CPColor(kGreen));
    win->fillStyle(HS_SOLID);
    win->ellipse(20, 20, 100, 70);
    win->drawIntoScene(false);
}

}  // namespace

void TestCanvasScene::scenePenPutsBackExactlyWhatALineCovered_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QLineF>("line");
    QTest::newRow("thin, shallow") << 1 << QLineF(3.2, 5.7, 117.9, 61.3);
    QTest::newRow("thin, steep") << 1 << QLineF(60.5, 1.5, 71.2, 78.9);
    QTest::newRow("thin, off both edges") << 1 << QLineF(-40.0, 30.0, 200.0, 45.0);
    QTest::newRow("two pixels wide") << 2 << QLineF(10.0, 70.0, 110.0, 12.0);
    QTest::newRow("five pixels wide, steep") << 5 << QLineF(40.0, 2.0, 55.0, 77.0);
}

void TestCanvasScene::scenePenPutsBackExactlyWhatALineCovered() {
    QFETCH(int, width);
    QFETCH(QLineF, line);
    PixelWindow win(120, 80);
    drawScene(win);
    const auto scene = win.picture();
    // A line over the scene shows in the picture only.
    win->penWidthM(width);
    win->penColor(CPColor(kBlack));
    win->move(line.x1(), line.y1());
    win->draw(line.x2(), line.y2());
    QVERIFY(win.count(kBlack) > 20);
    // Drawn again with the scene's pen it leaves the scene, to the pixel: the disc, its
    // outline and the white around it.
    win->penColor(CPColor::scene());
    win->move(line.x1(), line.y1());
    win->draw(line.x2(), line.y2());
    QVERIFY(win.picture() == scene);
}

void TestCanvasScene::scenePenPutsBackTheBoxOfAShape() {
    PixelWindow win(120, 80);
    drawScene(win);
    const auto scene = win.picture();
    win->fillStyle(HS_HOLLOW);
    win->penWidthM(2);
    win->penColor(CPColor(kBlack));
    win->rectangle(30, 30, 50, 45);
    win->move(30, 30);
    win->draw(50, 45);  // a diagonal inside the box
    QVERIFY(win.count(kBlack) > 40);
    win->penColor(CPColor::scene());
    win->rectangle(30, 30, 50, 45);
    QVERIFY(win.picture() == scene);
}

void TestCanvasScene::fillIntoTheSceneReadsOnlyTheScene() {
    PixelWindow win(120, 80);
    drawScene(win);
    // A red line over the picture cuts the disc's outline and runs out to the window's
    // edges. A fill of the disc in the picture would follow it out; into the scene it reads
    // the scene, where the outline is whole.
    win->penColor(CPColor(kRed));
    win->move(0.5, 45.5);
    win->draw(119.5, 45.5);
    win->drawIntoScene(true);
    win->fillColor(CPColor(kBlack));
    win->floodFill(60.0, 30.0, CPColor(kBlue));
    win->drawIntoScene(false);
    // The disc is black in the picture (where the red line does not cross it) ...
    QCOMPARE(win.at(60, 80 - 30 - 1), kBlack);
    QCOMPARE(win.at(60, 80 - 60 - 1), kBlack);
    // ... the air around it stays white, and the red line shows outside the disc.
    QCOMPARE(win.at(5, 5), kWhite);
    QCOMPARE(win.at(115, 75), kWhite);
    QCOMPARE(win.at(5, 80 - 45 - 1), kRed);
    // Putting the scene back over the red line leaves the filled disc: the fill went into
    // the scene as well.
    win->penColor(CPColor::scene());
    win->move(0.5, 45.5);
    win->draw(119.5, 45.5);
    QCOMPARE(win.count(kRed), 0L);
    QCOMPARE(win.at(60, 80 - 45 - 1), kBlack);
    QCOMPARE(win.at(5, 80 - 45 - 1), kWhite);
}

void TestCanvasScene::withoutAKeptSceneTheScenePenDrawsNothing() {
    PixelWindow win(60, 40);
    win->penColor(CPColor(kBlack));
    win->move(2, 2);
    win->draw(50, 30);
    const auto before = win.picture();
    win->penColor(CPColor::scene());
    win->move(2, 2);
    win->draw(50, 30);
    win->fillColor(CPColor::scene());
    win->floodFill(40, 10, CPColor(kBlack));
    QVERIFY(win.picture() == before);
    // Neither colour is "no colour", and the scene's pen is no colour of the picture.
    QVERIFY(!CPColor::scene().isNone());
    QVERIFY(CPColor(-1).isNone() && !CPColor(-1).isScene());
}

void TestCanvasScene::reachesFinitePointsNotFarOff() {
    PixelWindow win(100, 50);
    win->window(-52.0, 28.0, -20.2, 20.2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(win->reaches(0.0, 0.0));
    QVERIFY(win->reaches(28.0, -20.2));
    QVERIFY(win->reaches(-1000.0, 500.0));  // off the view, but a line to it is drawn
    QVERIFY(!win->reaches(nan, 0.0));
    QVERIFY(!win->reaches(0.0, HUGE_VAL));
    QVERIFY(!win->reaches(1e9, 0.0));  // so far off that the canvas leaves the line out
}

QTEST_MAIN(TestCanvasScene)
#include "tst_canvas_scene.moc"

// The handles from the keyboard: key sequences across the three handles and the views, the
// limits the drags keep, the same model and picture as a mouse drag through the same world
// positions, and the selection mark over the picture.
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "interaction/keyboard.h"
#include "menu_fixture.h"
#include "model/geometry.h"
#include "model/navarro_eye.h"
#include "model/state.h"
#include "model/view_table.h"
#include "mouse_fixture.h"
#include "platform/keys.h"
#include "platform/overlay.h"
#include "render/handle_mark.h"
#include "shell/explore_menu.h"

using programtest::Picture;

namespace {

/// A real key press where the keyboard focus of the main window is (a panel's button at
/// start), as a user's key comes.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != mousetest::area()->window()) target = mousetest::area();
    QTest::keyClick(target, k, modifiers);
}

/// Keys by letter: 1 2 3 select, L R U D arrows, l r u d with Shift, E Escape; the views:
/// m the microscope button, o zoom out, i zoom in; T true proportions on.
void type(const std::string& keys) {
    for (char c : keys) {
        switch (c) {
            case '1': key(Qt::Key_1); break;
            case '2': key(Qt::Key_2); break;
            case '3': key(Qt::Key_3); break;
            case 'L': key(Qt::Key_Left); break;
            case 'R': key(Qt::Key_Right); break;
            case 'U': key(Qt::Key_Up); break;
            case 'D': key(Qt::Key_Down); break;
            case 'l': key(Qt::Key_Left, Qt::ShiftModifier); break;
            case 'r': key(Qt::Key_Right, Qt::ShiftModifier); break;
            case 'u': key(Qt::Key_Up, Qt::ShiftModifier); break;
            case 'd': key(Qt::Key_Down, Qt::ShiftModifier); break;
            case 'E': key(Qt::Key_Escape); break;
            case 'm': ocul::micro(); break;
            case 'o': ocul::zoomOut(); break;
            case 'i': ocul::zoomIn(); break;
            case 'T':
                ocul::trueProportions = true;
                ocul::redrawView();
                break;
            default: QFAIL("unknown key letter");
        }
    }
}

std::string repeat(const char* keys, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) s += keys;
    return s;
}

double rearVertex() { return ocul::x[3] + ocul::r[3] * ocul::tFactor; }

/// What the model holds of the three handles.
struct Handles {
    double a0, b0, v, rear;
};
Handles handles() { return {ocul::a0, ocul::b0, ocul::v, rearVertex()}; }

/// The frame marks over the picture (the selection mark), by centre.
std::vector<CP::OverlayMark> frames() {
    std::vector<CP::OverlayMark> out;
    for (const CP::OverlayMark& m : CP::overlay(*ocul::pWnd1))
        if (m.frame) out.push_back(m);
    return out;
}

/// The view on a 1138 x 768 screen that maps whole millimetres to whole pixels (8 per mm:
/// a 1024 x 512 drawing area over -100 .. 28 and -32 .. 32), so that a mouse position is
/// exactly the world point of its pixel.
void exactView(bool magnified) {
    ocul::xleft = -100.0;
    ocul::xright = 28.0;
    ocul::ybottom = -32.0;
    ocul::ytop = 32.0;
    ocul::normalView = !magnified;
    ocul::redrawView();
}

/// The seven value boxes' texts.
std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (int nr = 1; nr <= 7; ++nr) out.push_back(ocul::shownBoxText(nr));
    return out;
}

struct Step {
    Picture picture;
    Handles model;
    std::vector<std::string> boxes;
};

Step snapshot() { return {mousetest::picture(), handles(), boxes()}; }

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The settings of this run only: true proportions switched by a row stay here.
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void cleanup() {
        ocul::trueProportions = false;
        fixture_.stop();
    }

    void keySequences_data();
    void keySequences();
    void objectPointStepsInEveryView_data();
    void objectPointStepsInEveryView();
    void lensEdgeKeysCoverItsRange();
    void realisticEyesKeysStepItsAccommodationAndAxialLength();
    void keyMovesEqualAMouseDragThroughTheSamePoints_data();
    void keyMovesEqualAMouseDragThroughTheSamePoints();
    void lensKeysLeaveThePictureOfAFullRedraw();
    void selectionMarkFollowsTheHandleOverThePicture();
    void keysWithNothingSelectedAreLeftToTheWidgets();

private:
    QTemporaryDir settingsDir_;
    ProgramFixture fixture_;
};

void TestKeyboard::keySequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expect");  // which handle values the row checks
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("b0");
    QTest::addColumn<double>("rear");  // the retina's rear vertex
    QTest::addColumn<int>("selected");
    const double startA0 = -40.0, startRear = 24.0;
    const struct {
        const char* name;
        std::string keys;
        const char* expect;
        double a0, b0, rear;
        ocul::Handle selected;
    } rows[] = {
        {"nothing selected: the arrows move nothing", "RUdL", "ab", startA0, 0.0, startRear, ocul::Handle::None},
        {"object point right by 1 mm", "1R", "ab", -39.0, 0.0, startRear, ocul::Handle::ObjectPoint},
        {"object point up, Shift: 0.1 mm", "1uu", "ab", startA0, 0.2, startRear, ocul::Handle::ObjectPoint},
        {"object point left and down", "1LD", "ab", -41.0, -1.0, startRear, ocul::Handle::ObjectPoint},
        {"object point stops 25 mm before the cornea", "1" + repeat("R", 20), "ab", -25.0, 0.0, startRear,
         ocul::Handle::ObjectPoint},
        {"object point stops at the view's top", "1" + repeat("U", 25), "ab", startA0, 20.2, startRear,
         ocul::Handle::ObjectPoint},
        {"object point stops at the view's left edge", "1" + repeat("L", 15), "ab", -52.0, 0.0, startRear,
         ocul::Handle::ObjectPoint},
        {"Escape lets go: the next arrow moves nothing", "1RER", "ab", -39.0, 0.0, startRear, ocul::Handle::None},
        {"lens edge not selectable in the normal view", "2U", "s", 0, 0, 0, ocul::Handle::None},
        {"retina not selectable in the normal view", "3R", "r", 0, 0, startRear, ocul::Handle::None},
        {"retina longer by 1 mm in the magnified view", "m3R", "r", 0, 0, 25.0, ocul::Handle::Retina},
        {"retina shorter, Shift: 0.1 mm", "m3ll", "r", 0, 0, 23.8, ocul::Handle::Retina},
        {"retina: up and down move nothing", "m3UD", "r", 0, 0, startRear, ocul::Handle::Retina},
        {"zoom out lets the retina go", "m3oR", "r", 0, 0, startRear, ocul::Handle::None},
        {"object point not selectable in the magnified view, which cannot show it", "m1R", "ab", startA0, 0.0,
         startRear, ocul::Handle::None},
        {"a zoom into the magnified view lets the object point go", "1iiR", "ab", startA0, 0.0, startRear,
         ocul::Handle::None},
        {"selection moves from handle to handle", "m13R2", "r", 0, 0, 25.0, ocul::Handle::LensEdge},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromStdString(row.keys) << QString(row.expect) << row.a0 << row.b0
                                << row.rear << int(row.selected);
}

void TestKeyboard::objectPointStepsInEveryView_data() {
    QTest::addColumn<int>("view");  // a step of the zoom table
    QTest::addColumn<double>("fromX");
    QTest::addColumn<double>("fromY");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("toX");
    QTest::addColumn<double>("toY");
    // The zoom table's views that can show the object point, from the widest to the one
    // that starts at -28.6 mm: from the start point each arrow moves it by exactly its step;
    // in the view that starts right of it, Left is held where the point is (it was thrown to
    // the view's left edge, 11 mm the other way), and Right moves 1 mm, not to that edge.
    for (int view = ocul::kWidestViewStep; view < ocul::kMagnifiedViewStep; ++view) {
        const bool startsRightOfPoint = ocul::viewOfStep(view).left > -40.0;
        const struct {
            const char* name;
            const char* keys;
            double dx, dy;
        } moves[] = {{"left", "L", startsRightOfPoint ? 0.0 : -1.0, 0.0}, {"right", "R", 1.0, 0.0},
                     {"up", "U", 0.0, 1.0},   {"down", "D", 0.0, -1.0},
                     {"Shift left", "l", startsRightOfPoint ? 0.0 : -0.1, 0.0}, {"Shift up", "u", 0.0, 0.1}};
        for (const auto& m : moves)
            QTest::addRow("view %d, %s", view, m.name) << view << -40.0 << 0.0 << QString(m.keys) << -40.0 + m.dx << m.dy;
    }
    // At the limits of the drag a step stops there and moves nothing across: 25 mm in front
    // of the cornea, the view's top and bottom, the angle of atan(1 / 1.38) from the axis
    // (where the drag pushes the point to the left, the key stops it instead).
    const double top = ocul::viewOfStep(0).top;
    QTest::newRow("right to 25 mm") << 0 << -25.5 << 0.0 << "R" << -25.0 << 0.0;
    QTest::newRow("right at 25 mm") << 0 << -25.0 << 0.0 << "R" << -25.0 << 0.0;
    QTest::newRow("up to the view's top") << 0 << -40.0 << top - 0.5 << "U" << -40.0 << top;
    QTest::newRow("down to the view's bottom") << 0 << -40.0 << 0.5 - top << "D" << -40.0 << -top;
    QTest::newRow("up to the angle") << 0 << -26.0 << 18.5 << "U" << -26.0 << 26.0 / 1.38;
    QTest::newRow("right to the angle") << 0 << -26.0 << 18.5 << "R" << -1.38 * 18.5 << 18.5;
    QTest::newRow("left along the view's top") << 0 << -30.0 << top << "L" << -31.0 << top;
}

void TestKeyboard::objectPointStepsInEveryView() {
    QFETCH(int, view);
    QFETCH(double, fromX);
    QFETCH(double, fromY);
    QFETCH(QString, keys);
    QFETCH(double, toX);
    QFETCH(double, toY);
    fixture_.start(1920, 1080);
    for (int k = 0; k < std::abs(view); ++k) type(view > 0 ? "i" : "o");
    ocul::a0 = fromX;
    ocul::b0 = fromY;
    ocul::redrawView();
    type("1" + keys.toStdString());
    QCOMPARE(int(ocul::selectedHandle), int(ocul::Handle::ObjectPoint));
    constexpr double tolerance = 1e-9;
    QVERIFY2(std::fabs(ocul::a0 - toX) < tolerance, qPrintable(QString::number(ocul::a0, 'g', 17)));
    QVERIFY2(std::fabs(ocul::b0 - toY) < tolerance, qPrintable(QString::number(ocul::b0, 'g', 17)));
    QCOMPARE(std::string(ocul::shownBoxText(1)), mousetest::boxText(1, ocul::a0));
}

void TestKeyboard::keySequences() {
    QFETCH(QString, keys);
    QFETCH(QString, expect);
    QFETCH(double, a0);
    QFETCH(double, b0);
    QFETCH(double, rear);
    QFETCH(int, selected);
    fixture_.start(1920, 1080);
    const Handles before = handles();
    type(keys.toStdString());
    constexpr double tolerance = 1e-9;  // sums of key steps
    if (expect.contains('a')) QVERIFY2(std::fabs(ocul::a0 - a0) < tolerance, qPrintable(QString::number(ocul::a0)));
    if (expect.contains('b')) QVERIFY2(std::fabs(ocul::b0 - b0) < tolerance, qPrintable(QString::number(ocul::b0)));
    if (expect.contains('r')) QVERIFY2(std::fabs(rearVertex() - rear) < tolerance, qPrintable(QString::number(rearVertex())));
    if (expect.contains('s')) QCOMPARE(ocul::v, before.v);
    QCOMPARE(int(ocul::selectedHandle), selected);
    // The value boxes follow as after a drag.
    QCOMPARE(std::string(ocul::shownBoxText(1)), mousetest::boxText(1, ocul::a0));
    QCOMPARE(std::string(ocul::shownBoxText(2)), mousetest::boxText(2, ocul::b0));
    QCOMPARE(std::string(ocul::shownBoxText(3)), mousetest::boxText(3, ocul::f()));
    if (expect.contains('r')) QCOMPARE(std::string(ocul::shownBoxText(6)), mousetest::boxText(6, rearVertex()));
}

void TestKeyboard::lensEdgeKeysCoverItsRange() {
    fixture_.start(1920, 1080);
    type("m2");
    type(repeat("U", 40));
    const double top = ocul::v;
    type("U");
    QCOMPARE(ocul::v, top);  // the limit holds
    type(repeat("D", 40));
    const double bottom = ocul::v;
    type("d");
    QCOMPARE(ocul::v, bottom);
    // The lens edge's whole range is about 0.76 mm: the keys reach both ends of it.
    QVERIFY2(std::fabs((top - bottom) - 0.76) < 0.02, qPrintable(QString::number(top - bottom)));
    // One step of each size inside the range (the edge settles where the lens's circles
    // found by the radius search meet, a few thousandths off the height asked for).
    type("U");
    QVERIFY2(std::fabs(ocul::v - (bottom + 0.05)) < 0.005, qPrintable(QString::number(ocul::v - bottom)));
    const double once = ocul::v;
    type("u");
    QVERIFY2(std::fabs(ocul::v - (once + 0.01)) < 0.005, qPrintable(QString::number(ocul::v - once)));
    QCOMPARE(std::string(ocul::shownBoxText(4)), mousetest::boxText(4, ocul::r[1]));
    QCOMPARE(std::string(ocul::shownBoxText(5)), mousetest::boxText(5, ocul::r[2]));
}

void TestKeyboard::realisticEyesKeysStepItsAccommodationAndAxialLength() {
    // The lens handle's step of 0.05 mm is 1 D of accommodation (0.2 D with Shift), within
    // 0 … the amplitude; the retina's 1 mm (0.1 mm) of axial length.
    fixture_.start(1920, 1080);
    ocul::chooseEyeModel(true);
    type("m2");
    type("DDD");
    QVERIFY2(std::fabs(ocul::accommodation - 3.0) < 1e-9, qPrintable(QString::number(ocul::accommodation)));
    type("d");
    QVERIFY2(std::fabs(ocul::accommodation - 3.2) < 1e-9, qPrintable(QString::number(ocul::accommodation)));
    type(repeat("D", 12));
    QCOMPARE(ocul::accommodation, ocul::accommodationAmplitude);  // the limit holds
    type(repeat("U", 14));
    QCOMPARE(ocul::accommodation, 0.0);
    QCOMPARE(std::string(ocul::shownBoxText(4)), mousetest::boxText(4, ocul::navarroShape(0).lensFrontRadius));
    type("3");
    const double length = ocul::axialLength;
    type("Rr");
    QVERIFY2(std::fabs(ocul::axialLength - (length + 1.1)) < 1e-9, qPrintable(QString::number(ocul::axialLength)));
    QCOMPARE(std::string(ocul::shownBoxText(6)), mousetest::boxText(6, ocul::axialLength));
    type(repeat("R", 5));
    QVERIFY(ocul::axialLength < ocul::kLongestAxialLength);
}

void TestKeyboard::keyMovesEqualAMouseDragThroughTheSamePoints_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("retina");
    QTest::newRow("object point around a square and out to the limits") << "RUUL" + QString::fromStdString(repeat("R", 16) + repeat("D", 3)) << false;
    QTest::newRow("retina longer and shorter") << "RRLLL" << true;
}

void TestKeyboard::keyMovesEqualAMouseDragThroughTheSamePoints() {
    QFETCH(QString, keys);
    QFETCH(bool, retina);
    // By mouse: press on the handle, then a move to each point the keys reach.
    fixture_.start(1138, 768);
    QCOMPARE(ocul::pWnd1->drawingAreaSize().width, 1024);
    QCOMPARE(ocul::pWnd1->drawingAreaSize().height, 512);
    exactView(retina);
    std::vector<Step> byMouse;
    double hx = retina ? rearVertex() : ocul::a0, hy = retina ? 0.0 : ocul::b0;
    mousetest::press(hx, hy);
    for (QChar c : keys) {
        hx += c == 'R' ? 1.0 : c == 'L' ? -1.0 : 0.0;
        hy += c == 'U' ? 1.0 : c == 'D' ? -1.0 : 0.0;
        mousetest::drag(hx, hy);
        byMouse.push_back(snapshot());
        // Where the drag was held at a limit, the handle is where the model keeps it.
        hx = retina ? rearVertex() : ocul::a0;
        hy = retina ? 0.0 : ocul::b0;
    }
    mousetest::release(hx, hy);
    fixture_.stop();

    fixture_.start(1138, 768);
    exactView(retina);
    type(retina ? "3" : "1");
    for (int k = 0; k < keys.size(); ++k) {
        type(std::string(1, keys[k].toLatin1()));
        const Step now = snapshot();
        QVERIFY2(now.model.a0 == byMouse[k].model.a0 && now.model.b0 == byMouse[k].model.b0 &&
                     now.model.rear == byMouse[k].model.rear,
                 qPrintable(QStringLiteral("step %1").arg(k)));
        QVERIFY2(now.boxes == byMouse[k].boxes, qPrintable(QStringLiteral("boxes at step %1").arg(k)));
        QVERIFY2(now.picture == byMouse[k].picture, qPrintable(QStringLiteral("picture at step %1").arg(k)));
    }
}

void TestKeyboard::lensKeysLeaveThePictureOfAFullRedraw() {
    fixture_.start(1920, 1080);
    type("m2");
    for (const char* keys : {"U", "UUu", "DDDDDDd", "uuuuuuuuu"}) {
        type(keys);
        const mousetest::Difference d = mousetest::compareWithRedraw();
        QCOMPARE(d.strayLines, 0L);
        QCOMPARE(d.missingLines, 0L);
        QCOMPARE(d.inside, 0L);
    }
}

void TestKeyboard::selectionMarkFollowsTheHandleOverThePicture() {
    fixture_.start(1920, 1080);
    // The cardinal point marks stay beside the selection mark.
    ocul::showCardinalMarks = true;
    type("1");
    const std::size_t axisMarks = CP::overlay(*ocul::pWnd1).size() - frames().size();
    QVERIFY(axisMarks > 0);
    const Picture before = mousetest::picture();
    QVERIFY(!frames().empty());
    for (const CP::OverlayMark& m : frames()) {
        QCOMPARE(m.x, ocul::a0);
        QCOMPARE(m.y, ocul::b0);
    }
    // The mark is on the screen: the area's shown pixels hold its black and white around
    // the object point; the kept picture does not.
    QApplication::processEvents();
    const QImage shown = mousetest::area()->grab().toImage();
    const QPoint at = mousetest::pixelOf(ocul::a0, ocul::b0);
    int black = 0, white = 0;
    for (int dx = -9; dx <= 9; ++dx) {
        const QRgb c = shown.pixel(at.x() + dx, at.y() - 8);
        black += c == qRgb(0, 0, 0);
        white += c == qRgb(255, 255, 255);
    }
    QVERIFY2(black >= 10, qPrintable(QString::number(black)));
    const QRgb innerRow = shown.pixel(at.x(), at.y() - 7);
    QCOMPARE(innerRow, qRgb(255, 255, 255));
    (void)white;
    type("RU");
    QCOMPARE(frames().front().x, ocul::a0);
    QCOMPARE(frames().front().y, ocul::b0);
    QCOMPARE(CP::overlay(*ocul::pWnd1).size() - frames().size(), axisMarks);
    type("E");
    QVERIFY(frames().empty());
    QCOMPARE(CP::overlay(*ocul::pWnd1).size(), axisMarks);
    // The keys changed the rays, not the eye: the picture's scene colours are all there is.
    const Picture after = mousetest::picture();
    for (std::uint32_t p : after.pixels) QVERIFY(programtest::sceneColour(p));
    QVERIFY(!(before == after));
}

void TestKeyboard::keysWithNothingSelectedAreLeftToTheWidgets() {
    fixture_.start(1920, 1080);
    using CP::Key;
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Escape})
        QVERIFY(!ocul::handleKey(CP::KeyPress{k, false}));
    // The lens edge and the retina only where the mouse can grab them.
    QVERIFY(!ocul::handleKey(CP::KeyPress{Key::Digit2, false}));
    QVERIFY(!ocul::handleKey(CP::KeyPress{Key::Digit3, false}));
    QVERIFY(ocul::handleKey(CP::KeyPress{Key::Digit1, false}));
    QVERIFY(ocul::handleKey(CP::KeyPress{Key::Left, false}));
    QVERIFY(ocul::handleKey(CP::KeyPress{Key::Escape, false}));
    QVERIFY(!ocul::handleKey(CP::KeyPress{Key::Escape, false}));
    // Tab still moves between the panels' buttons.
    QWidget* before = QApplication::focusWidget();
    if (before != nullptr) {
        key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != before);
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

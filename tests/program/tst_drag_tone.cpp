// The optional tone of a drag: off at first, a switch of the Explore menu kept between runs;
// while it is on, every step of a drag asks for the tone of the blur it leaves, and the end
// of the drag silences it. (No test machine has an audio device: the tone is asked for and
// stays unheard, without a message.)
#include <QtTest>

#include "menu_fixture.h"
#include "model/drag_tone.h"
#include "model/geometry.h"
#include "mouse_fixture.h"
#include "platform/testing.h"
#include "shell/explore_menu.h"

using namespace mousetest;

namespace {

QAction* toneItem() { return menutest::menuAction("&Explore", "Sound of the &Blur While Dragging"); }

}  // namespace

class TestDragTone : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings("OCUL", "ocul").clear();
    }
    void cleanup() { closeProgram(); }

    void offAtFirstThenEachDragStepAsksForTheToneOfItsBlur() {
        openProgram();
        QAction* item = toneItem();
        QVERIFY(item != nullptr && item->isCheckable() && !item->isChecked());
        QVERIFY(!ocul::dragTone);
        const int before = CP::testing::tonesPlayed();
        press(ocul::a0, ocul::b0);
        drag(-38.0, 1.0);
        release(-38.0, 1.0);
        QCOMPARE(CP::testing::tonesPlayed(), before);

        item->trigger();
        QVERIFY(ocul::dragTone);
        press(ocul::a0, ocul::b0);
        double lastPitch = 0.0;
        for (int k = 1; k <= 4; ++k) {
            drag(-38.0 + 2 * k, 1.0);
            QCOMPARE(CP::testing::tonePitch(), ocul::tonePitch(ocul::f()));
            QVERIFY(CP::testing::tonePlaying());
            lastPitch = CP::testing::tonePitch();
        }
        QCOMPARE(CP::testing::tonesPlayed() - before, 5);  // the press and four moves
        QVERIFY(lastPitch >= ocul::kLowestTone && lastPitch <= ocul::kHighestTone);
        release(-30.0, 1.0);
        QVERIFY(!CP::testing::tonePlaying());
        closeProgram();

        // Kept: the next start has the switch on.
        openProgram();
        QVERIFY(ocul::dragTone);
        QVERIFY(toneItem()->isChecked());
        toneItem()->trigger();
        QVERIFY(!ocul::dragTone);
        closeProgram();
        openProgram();
        QVERIFY(!ocul::dragTone);
    }

private:
    QTemporaryDir settingsDir_;
};

QTEST_MAIN(TestDragTone)
#include "tst_drag_tone.moc"

// The event dispatch of the main loop and the blocking delay: yield hands out what is
// pending and returns, deletes deferred objects, and comes back when a window is closed;
// delay shows what was drawn and handles no event while it pauses.
#include <QtTest>

#include <QPointer>
#include <QTimer>

#include "platform/app.h"
#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/window.h"

namespace {

class Receiver : public QObject {
public:
    int customEvents = 0;
protected:
    void customEvent(QEvent*) override { ++customEvents; }
};

}  // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void yieldDispatchesPendingEvents_data();
    void yieldDispatchesPendingEvents();
    void yieldDeletesDeferredObjects();
    void closingAWindowEndsTheMainLoop();
    void delayShowsTheDrawingAndHandlesNoEvent();
};

void TestApp::yieldDispatchesPendingEvents_data() {
    QTest::addColumn<int>("posted");
    QTest::newRow("one posted event") << 1;
    QTest::newRow("several posted events") << 5;
}

void TestApp::yieldDispatchesPendingEvents() {
    QFETCH(int, posted);
    Receiver receiver;
    bool timerRan = false;
    QTimer::singleShot(0, &receiver, [&timerRan] { timerRan = true; });
    for (int k = 0; k < posted; ++k) QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // Every event pending when yield is called is handled by the time it returns (the
    // zero timer may need a second round, as it becomes due only after it was started).
    CP::yield();
    QCOMPARE(receiver.customEvents, posted);
    for (int round = 0; round < 100 && !timerRan; ++round) CP::yield();
    QVERIFY(timerRan);
}

void TestApp::yieldDeletesDeferredObjects() {
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    QTimer::singleShot(0, [] {});  // something to wake the loop
    CP::yield();
    QVERIFY(doomed.isNull());
}

void TestApp::closingAWindowEndsTheMainLoop() {
    // The program's main loop: yield until a window reports that it was closed.
    CPWindow win("closed by the user", CPSize{100, 60}, CPPosition{0, 0});
    QTimer::singleShot(0, CP::internal::topLevelWidget(&win), &QWidget::close);
    int rounds = 0;
    while (win.isWindow() && rounds < 1000) {
        CP::yield();
        ++rounds;
    }
    QVERIFY(!win.isWindow());
    QVERIFY(rounds < 1000);
}

void TestApp::delayShowsTheDrawingAndHandlesNoEvent() {
    CPWindow win("delay", CPSize{200, 100}, CPPosition{0, 0});
    QCoreApplication::processEvents();
    win.penColor(CPColor(0x0000FF));
    win.move(10, 10);
    win.draw(90, 50);
    const auto* area = win.impl()->area.data();
    QVERIFY(!area->pendingRegion().isEmpty());
    bool dispatched = false;
    QTimer::singleShot(0, [&dispatched] { dispatched = true; });
    CPTimer::delay(0);
    QVERIFY(area->pendingRegion().isEmpty());  // painted before the pause
    QVERIFY(!dispatched);                      // nothing handled during it
    for (int round = 0; round < 100 && !dispatched; ++round) CP::yield();
    QVERIFY(dispatched);
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"

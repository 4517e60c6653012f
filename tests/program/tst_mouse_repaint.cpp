// What the screen repaints after a drag step: every pixel the step changed in the kept
// picture is repainted, and an object-point or lens step does not repaint the whole
// drawing area (only the retina step redraws everything).
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "mouse_fixture.h"

using namespace mousetest;

namespace {

/// Collects the regions of the paint events of a widget.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~PaintRecorder() override { widget_->removeEventFilter(this); }
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }

private:
    QWidget* widget_;
};

long areaOf(const QRegion& r) {
    long n = 0;
    for (const QRect& rect : r) n += long(rect.width()) * rect.height();
    return n;
}

enum class Step { ObjectPoint, Lens, Retina };

}  // namespace

Q_DECLARE_METATYPE(Step)

class TestMouseRepaint : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }
    void stepRepaintsWhatItChanged_data();
    void stepRepaintsWhatItChanged();
};

void TestMouseRepaint::stepRepaintsWhatItChanged_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<double>("maxShare");  // largest share of the drawing area repainted
    QTest::newRow("object point") << Step::ObjectPoint << 0.5;
    QTest::newRow("lens edge") << Step::Lens << 0.5;
    QTest::newRow("retina") << Step::Retina << 1.0;
}

void TestMouseRepaint::stepRepaintsWhatItChanged() {
    QFETCH(Step, step);
    QFETCH(double, maxShare);
    QPointF grab, to;
    switch (step) {
    case Step::ObjectPoint: grab = {-40.0, 0.0}, to = {-33.0, 6.0}; break;
    case Step::Lens:
        ocul::micro();
        grab = {ocul::u, ocul::v}, to = {ocul::u, 4.3};
        break;
    case Step::Retina:
        ocul::micro();
        grab = {24.0, 0.0}, to = {25.5, 0.0};
        break;
    }
    press(grab.x(), grab.y());
    QApplication::processEvents();
    const Picture before = picture();

    PaintRecorder recorder(area());
    drag(to.x(), to.y());
    QApplication::processEvents();
    const Picture after = picture();

    long changed = 0, unpainted = 0;
    for (int py = 0; py < after.height; ++py)
        for (int px = 0; px < after.width; ++px)
            if (after.at(px, py) != before.at(px, py)) {
                ++changed;
                if (!recorder.painted.contains(QPoint(px, py))) ++unpainted;
            }
    QVERIFY(changed > 0);
    QCOMPARE(unpainted, 0L);
    const double share = double(areaOf(recorder.painted)) / (double(after.width) * after.height);
    QVERIFY2(share <= maxShare, qPrintable(QString::number(share)));
    release(to.x(), to.y());
}

QTEST_MAIN(TestMouseRepaint)
#include "tst_mouse_repaint.moc"

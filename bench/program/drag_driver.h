#pragma once
// Drives drag steps of the real program on the offscreen platform for the benchmarks: the
// program started on a pretended 1920 x 1080 screen, real mouse events sent to the main
// window's drawing area at world positions, and the repainted share counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "platform/internal/bridge.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace dragbench {

inline QWidget* area() { return CP::internal::drawingArea(ocul::pWnd1); }

inline QPoint pixelOf(double x, double y) {
    const CP::WorldMap& m = ocul::pWnd1->worldMap();
    return QPoint(int(m.toPixelX(x)), int(m.toPixelY(y)));
}

inline void send(QEvent::Type type, double x, double y, Qt::MouseButtons buttons) {
    const QPoint p = pixelOf(x, y);
    QMouseEvent event(type, QPointF(p), QPointF(area()->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(area(), &event);
}

/// Sums the area of the paint events of the drawing area.
class PaintCounter : public QObject {
public:
    long pixels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += long(r.width()) * r.height();
        return false;
    }
};

struct Program {
    Program() {
        CP::testing::overrideScreenSize(1920, 1080);
        ocul::startUp();
        QApplication::processEvents();
    }
    ~Program() {
        ocul::deletePointers();
        CP::testing::overrideScreenSize(0, 0);
    }
};

/// Drags between two positions, one move event per iteration; with repaint Qt also paints
/// what each step scheduled (of every window), and "repainted" is the drawing area's share.
inline void dragSteps(benchmark::State& state, double x1, double y1, double x2, double y2, bool repaint) {
    PaintCounter counter;
    if (repaint) {
        QApplication::processEvents();
        area()->installEventFilter(&counter);
    }
    long steps = 0;
    for (auto _ : state) {
        const bool odd = (steps++ & 1) != 0;
        send(QEvent::MouseMove, odd ? x1 : x2, odd ? y1 : y2, Qt::LeftButton);
        if (repaint) QApplication::processEvents();
    }
    if (repaint) {
        area()->removeEventFilter(&counter);
        const double whole = double(area()->width()) * area()->height();
        state.counters["repainted"] = double(counter.pixels) / whole / double(steps);
    }
}

}  // namespace dragbench

// Mouse objects: attached to one window's drawing area, they receive the events of the
// kinds registered, in world coordinates. When the window is destroyed first, the mouse
// object is detached and its operations do nothing.
#include <algorithm>

#include <QCursor>
#include <QWidget>

#include "platform/internal/canvas_impl.h"
#include "platform/window.h"

CPMouse::CPMouse(CPWindow* window) : d_(new Impl) {
    d_->owner = this;
    if (window == nullptr) return;
    d_->canvas = window->impl();
    d_->canvas->mice.push_back(d_);
}

CPMouse::~CPMouse() {
    if (CPCanvas::Impl* canvas = d_->canvas) {
        auto& mice = canvas->mice;
        mice.erase(std::remove(mice.begin(), mice.end(), d_), mice.end());
    }
    delete d_;
}

void CPMouse::registerEvents(unsigned mask, Callback callback) {
    d_->mask = mask;
    d_->callback = callback;
}

unsigned CPMouse::event() const { return d_->event; }
double CPMouse::userX() const { return d_->x; }
double CPMouse::userY() const { return d_->y; }

void CPMouse::setCapture(CPWindow* window) {
    if (d_->canvas == nullptr) return;
    CPCanvas::Impl* target = window != nullptr ? window->impl() : d_->canvas;
    if (target->area != nullptr && target->area->isVisible()) target->area->grabMouse();
}

void CPMouse::releaseCapture() {
    if (d_->canvas == nullptr) return;
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber == nullptr) return;
    for (CPCanvas::Impl* canvas : CP::internal::liveCanvases())
        if (canvas->area == grabber) grabber->releaseMouse();
}

void CPMouse::setCursor(int idc) {
    if (d_->canvas == nullptr || d_->canvas->area == nullptr) return;
    d_->canvas->area->setCursor(idc == IDC_CROSS ? Qt::CrossCursor : Qt::ArrowCursor);
}

// The canvas state: the world mapping, colours, pen, fill style and reading the kept
// picture back. The drawing primitives are in canvas_raster.cpp and canvas_text.cpp.
#include <cmath>
#include <cstring>

#include <QWidget>

#include "platform/internal/canvas_impl.h"

CPCanvas::CPCanvas() : d_(std::make_unique<Impl>()) {}
CPCanvas::~CPCanvas() = default;

void CPCanvas::Impl::touch(const QRectF& logical, double margin) {
    const QRectF grown = logical.normalized().adjusted(-margin, -margin, margin, margin);
    const QRectF bounds(0, 0, map.width(), map.height());
    const QRectF clipped = grown.intersected(bounds);
    if (clipped.isEmpty()) return;
    // Drawn into the scene: the picture takes these pixels over when the drawing ends.
    if (intoScene) {
        const QRect device = QRectF(clipped.x() * dpr, clipped.y() * dpr, clipped.width() * dpr,
                                    clipped.height() * dpr)
                                 .toAlignedRect()
                                 .intersected(scene.rect());
        sceneAhead = sceneAhead.united(device);
    }
    if (area == nullptr) return;
    area->schedule(clipped.toAlignedRect());
}

QPainter& CPCanvas::Impl::openPainter() {
    if (!painter) painter = std::make_unique<QPainter>();
    if (!painter->isActive()) {
        painter->begin(&picture);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter;
}

void CPCanvas::Impl::endPainter() {
    if (painter && painter->isActive()) painter->end();
    if (scenePainter && scenePainter->isActive()) scenePainter->end();
}

std::uint32_t* CPCanvas::Impl::bitsForWriting() {
    // Writing a shared picture copies it first; the painter would go on drawing into the
    // old copy.
    if (!picture.isDetached()) endPainter();
    return reinterpret_cast<std::uint32_t*>(picture.bits());
}

void CPCanvas::Impl::ensureScene() {
    if (!scene.isNull() && scene.size() == picture.size()) return;
    endPainter();
    scene = picture.copy();
}

QPainter& CPCanvas::Impl::targetPainter() {
    if (!intoScene) return openPainter();
    if (!scenePainter) scenePainter = std::make_unique<QPainter>();
    if (!scenePainter->isActive()) {
        scenePainter->begin(&scene);
        scenePainter->setRenderHint(QPainter::Antialiasing, false);
        scenePainter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *scenePainter;
}

std::uint32_t* CPCanvas::Impl::targetBits() {
    // The scene is never handed out, so never shared: its painter keeps drawing into it.
    if (intoScene) return reinterpret_cast<std::uint32_t*>(scene.bits());
    return bitsForWriting();
}

void CPCanvas::Impl::catchUp() {
    if (sceneAhead.isEmpty()) return;
    endPainter();
    restoreFromScene(sceneAhead);
    sceneAhead = QRect();
}

void CPCanvas::Impl::restoreFromScene(const QRect& device) {
    if (scene.isNull()) return;
    const QRect r = device.intersected(picture.rect());
    if (r.isEmpty()) return;
    std::uint32_t* bits = bitsForWriting();
    // Both images are opaque RGB32 of one size: the same stride.
    const qsizetype stride = picture.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const auto* source = reinterpret_cast<const std::uint32_t*>(scene.constBits());
    for (int row = r.top(); row <= r.bottom(); ++row)
        std::memcpy(bits + row * stride + r.left(), source + row * stride + r.left(),
                    std::size_t(r.width()) * sizeof(std::uint32_t));
}

const CP::internal::FittedFont& CPCanvas::Impl::fontInUse() {
    if (!fitted) fitted = std::make_shared<const CP::internal::FittedFont>(font);
    return *fitted;
}

void CPCanvas::Impl::touchAll() {
    if (area != nullptr) area->schedule(QRect(0, 0, map.width(), map.height()));
}

void CPCanvas::window(double x1, double x2, double y1, double y2) {
    d_->map = CP::WorldMap(x1, x2, y1, y2, d_->map.width(), d_->map.height());
}

const CP::WorldMap& CPCanvas::worldMap() const { return d_->map; }

bool CPCanvas::drawIntoScene(bool on) {
    Impl& d = *d_;
    const bool old = d.intoScene;
    if (on && !d.picture.isNull()) d.ensureScene();
    d.intoScene = on && !d.picture.isNull();
    if (old && !d.intoScene) d.catchUp();
    return old;
}

bool CPCanvas::reaches(double x, double y) const {
    const double px = d_->map.rasterX(x);
    const double py = d_->map.rasterY(y);
    return std::isfinite(px) && std::isfinite(py) && std::fabs(px) <= CP::internal::kFarPixel &&
           std::fabs(py) <= CP::internal::kFarPixel;
}

bool CPCanvas::isWindow() const { return !d_->closed && d_->area != nullptr; }

CPColor CPCanvas::penColor(CPColor c) {
    const CPColor old = d_->pen;
    d_->pen = c;
    return old;
}

CPColor CPCanvas::fillColor(CPColor c) {
    const CPColor old = d_->fill;
    d_->fill = c;
    return old;
}

int CPCanvas::penWidthM(int width) {
    const int old = d_->penWidth;
    // A pen is at least one pixel wide; a width beyond any screen is no pen at all.
    if (width >= 1 && width <= 1000) d_->penWidth = width;
    return old;
}

CPFillStyle CPCanvas::fillStyle(CPFillStyle style) {
    const CPFillStyle old = d_->style;
    if (style == HS_SOLID || style == HS_HOLLOW) d_->style = style;
    return old;
}

CPColor CPCanvas::bkColor(CPColor c) {
    const CPColor old = d_->background;
    d_->background = c;
    return old;
}

void CPCanvas::move(double x, double y) {
    d_->curX = x;
    d_->curY = y;
}

std::uint32_t CPCanvas::pixel(int px, int py) const {
    // Qt's painter draws at once; ending it makes the read independent of that.
    d_->endPainter();
    d_->catchUp();
    const Impl& d = *d_;
    if (px < 0 || py < 0 || px >= d.map.width() || py >= d.map.height() || d.picture.isNull())
        return 0xFFFFFFFFu;
    // The device pixel at the top-left of the logical pixel.
    const int dx = std::min(int(px * d.dpr), d.picture.width() - 1);
    const int dy = std::min(int(py * d.dpr), d.picture.height() - 1);
    const auto* line = reinterpret_cast<const std::uint32_t*>(d.picture.constScanLine(dy));
    return CP::internal::toColorRef(line[dx]);
}

std::vector<std::uint32_t> CPCanvas::pixels() const {
    d_->endPainter();
    d_->catchUp();
    const Impl& d = *d_;
    const int width = d.map.width(), height = d.map.height();
    std::vector<std::uint32_t> all;
    if (d.picture.isNull()) return std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0xFFFFFFFFu);
    all.reserve(std::size_t(width) * std::size_t(height));
    for (int py = 0; py < height; ++py) {
        // The device pixel at the top-left of each logical pixel, as pixel() reads it.
        const int dy = std::min(int(py * d.dpr), d.picture.height() - 1);
        const auto* line = reinterpret_cast<const std::uint32_t*>(d.picture.constScanLine(dy));
        for (int px = 0; px < width; ++px)
            all.push_back(CP::internal::toColorRef(line[std::min(int(px * d.dpr), d.picture.width() - 1)]));
    }
    return all;
}

std::uint32_t CPCanvas::pixelAt(double x, double y) const {
    const double px = d_->map.columnOf(x);
    const double py = d_->map.rowOf(y);
    if (!(px >= 0.0 && py >= 0.0 && px < d_->map.width() && py < d_->map.height())) return 0xFFFFFFFFu;
    return pixel(int(px), int(py));
}

namespace CP::internal {
QImage pictureOf(const CPCanvas* canvas) {
    canvas->impl()->endPainter();
    canvas->impl()->catchUp();
    return canvas->impl()->picture;
}
}  // namespace CP::internal

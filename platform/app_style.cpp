// The application's style: the platform's default style, but the arrow icon of a menu
// bar's overflow button is read from its image files only when it is first drawn.
// Every menu bar makes that button (hidden while all menus fit) and sets its icon at
// once; reading the icon probes every image-format plugin (GIF, ICO, JPEG and libjpeg)
// for a PNG file, which the start-up of the program has no other use for.
#include "platform/internal/app_style.h"

#include <memory>

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

namespace {

/// An icon of the style that is asked of the style on first use and then drawn as is.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return real().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }
    QString iconName() override { return real().name(); }
    // The style has these icons built in: the icon is never empty.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredStandardIcon(style_, which_);
        copy->icon_ = icon_;
        return copy;
    }

private:
    const QIcon& real() {
        if (icon_ == nullptr) {
            icon_ = std::make_shared<QIcon>(style_ != nullptr ? style_->standardIcon(which_) : QIcon());
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::shared_ptr<QIcon> icon_;
};

class ApplicationStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option == nullptr &&
            (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

namespace CP::internal {

void installApplicationStyle() { QApplication::setStyle(new ApplicationStyle); }

}  // namespace CP::internal

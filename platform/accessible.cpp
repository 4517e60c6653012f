// The drawing areas for assistive technology: an accessible interface of their own, which
// gives the text the program sets as the area's Text (and, for readers that ask for it, as
// its value text). Qt's AT-SPI bridge passes on changes of a Text, not of a value text
// without a Value interface, so a change is told as a text update.
#include "platform/accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "platform/internal/accessible_area.h"
#include "platform/internal/bridge.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace CP {

namespace {

/// The widget property that holds an area's value.
constexpr const char* valueProperty = "oculAccessibleValue";
/// The property that counts an area's announcements (for tests).
constexpr const char* countProperty = "oculAnnouncements";
/// The property that tells a drawing area from every other widget.
constexpr const char* areaProperty = "oculDrawingArea";

/// A read-only text without a caret or selections: the area's value.
class AreaInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AreaInterface(QWidget* area) : QAccessibleWidget(area, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return value();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = value();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString value() const { return widget()->property(valueProperty).toString(); }
};

QAccessibleInterface* areaFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !object->property(areaProperty).toBool()) return nullptr;
    return new AreaInterface(static_cast<QWidget*>(object));
}

}  // namespace

namespace internal {

void makeAccessibleArea(QWidget* area) {
    static const bool installed = [] {
        QAccessible::installFactory(areaFactory);
        return true;
    }();
    (void)installed;
    area->setProperty(areaProperty, true);
}

}  // namespace internal

void setAccessibleName(CPWindow& window, const std::string& name, const std::string& description) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return;
    area->setAccessibleName(QString::fromStdString(name));
    area->setAccessibleDescription(QString::fromStdString(description));
}

void setAccessibleText(CPWindow& window, const std::string& text, bool announce) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return;
    const QString old = area->property(valueProperty).toString();
    const QString now = QString::fromStdString(text);
    area->setProperty(valueProperty, now);
    if (!announce) return;
    area->setProperty(countProperty, area->property(countProperty).toInt() + 1);
    // The whole text replaced: a reader hears it all again, not only the changed digits.
    QAccessibleTextUpdateEvent event(area, 0, old, now);
    QAccessible::updateAccessibility(&event);
}

std::string accessibleText(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return {};
    return area->property(valueProperty).toString().toStdString();
}

}  // namespace CP

int CP::testing::accessibleAnnouncements(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    return area == nullptr ? 0 : area->property(countProperty).toInt();
}

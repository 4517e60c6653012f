// The drawing areas for assistive technology: an accessible interface of their own, which
// gives the value the program sets as the area's value text.
#include "platform/accessible.h"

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

class AreaInterface : public QAccessibleWidget {
public:
    explicit AreaInterface(QWidget* area) : QAccessibleWidget(area, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return widget()->property(valueProperty).toString();
        return QAccessibleWidget::text(t);
    }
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

void setAccessibleValue(CPWindow& window, const std::string& text, bool announce) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return;
    const QString value = QString::fromStdString(text);
    area->setProperty(valueProperty, value);
    if (!announce) return;
    area->setProperty(countProperty, area->property(countProperty).toInt() + 1);
    QAccessibleValueChangeEvent event(area, value);
    QAccessible::updateAccessibility(&event);
}

std::string accessibleValue(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return {};
    return area->property(valueProperty).toString().toStdString();
}

}  // namespace CP

int CP::testing::accessibleAnnouncements(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    return area == nullptr ? 0 : area->property(countProperty).toInt();
}

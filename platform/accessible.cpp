// The drawing areas and the analysis windows' readouts for assistive technology: an
// accessible interface of their own, which gives the text the program sets as the widget's
// Text (and, for readers that ask for it, as its value text). Qt's AT-SPI bridge passes on
// changes of a Text, not of a value text without a Value interface, so a change is told as
// a text update. Windows get the role of a frame or a dialog, and a slider may read in a
// unit of its own.
#include "platform/accessible.h"

#include <algorithm>
#include <cmath>

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "platform/accessible_widget.h"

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
/// The property that marks a readout of an analysis window.
constexpr const char* readoutProperty = "oculReadout";
/// The property that holds a window's role (1 frame, 2 dialog).
constexpr const char* roleProperty = "oculWindowRole";
/// The properties of a slider's scale and unit.
constexpr const char* scaleProperty = "oculSliderScale";
constexpr const char* unitProperty = "oculSliderUnit";

/// A read-only text without a caret or selections: the widget's value.
class AreaInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AreaInterface(QWidget* area, QAccessible::Role role) : QAccessibleWidget(area, role) {}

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

/// A slider whose Value is its position in a unit of its own.
class ScaledSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScaledSliderInterface(QAbstractSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(slider()->value() * scale(), 'f', 1) + QLatin1Char(' ') +
                   slider()->property(unitProperty).toString();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value() * scale(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(int(std::lround(value.toDouble() / scale()))); }
    QVariant maximumValue() const override { return slider()->maximum() * scale(); }
    QVariant minimumValue() const override { return slider()->minimum() * scale(); }
    QVariant minimumStepSize() const override { return slider()->singleStep() * scale(); }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
    double scale() const { return slider()->property(scaleProperty).toDouble(); }
};

QAccessibleInterface* areaFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->property(areaProperty).toBool()) return new AreaInterface(widget, QAccessible::Graphic);
    if (object->property(readoutProperty).toBool()) return new AreaInterface(widget, QAccessible::StaticText);
    if (auto* slider = qobject_cast<QAbstractSlider*>(object); slider != nullptr && slider->property(scaleProperty).isValid())
        return new ScaledSliderInterface(slider);
    switch (object->property(roleProperty).toInt()) {
        case 1: return new QAccessibleWidget(widget, QAccessible::Window);
        case 2: return new QAccessibleWidget(widget, QAccessible::Dialog);
        default: return nullptr;
    }
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(areaFactory);
        return true;
    }();
    (void)installed;
}

/// Sets the widget's text; with `announce`, tells listening readers of the change.
void setText(QWidget* widget, const QString& now, bool announce) {
    const QString old = widget->property(valueProperty).toString();
    widget->setProperty(valueProperty, now);
    if (!announce) return;
    widget->setProperty(countProperty, widget->property(countProperty).toInt() + 1);
    // The whole text replaced: a reader hears it all again, not only the changed digits.
    QAccessibleTextUpdateEvent event(widget, 0, old, now);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

namespace internal {

void makeAccessibleArea(QWidget* area) {
    installFactory();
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
    setText(area, QString::fromStdString(text), announce);
}

std::string accessibleText(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    if (area == nullptr) return {};
    return area->property(valueProperty).toString().toStdString();
}

void setAccessibleWindowRole(QWidget* window, WindowRole role) {
    installFactory();
    window->setProperty(roleProperty, role == WindowRole::Frame ? 1 : 2);
}

void makeAccessibleReadout(QWidget* widget) {
    installFactory();
    widget->setProperty(readoutProperty, true);
}

void setReadoutText(QWidget* readout, const QString& text, bool announce) { setText(readout, text, announce); }

QString readoutText(const QWidget* readout) { return readout->property(valueProperty).toString(); }

int readoutAnnouncements(const QWidget* readout) { return readout->property(countProperty).toInt(); }

void setAccessibleSliderScale(QAbstractSlider* slider, double scale, const char* unit) {
    installFactory();
    slider->setProperty(scaleProperty, scale);
    slider->setProperty(unitProperty, QString::fromUtf8(unit));
}

}  // namespace CP

int CP::testing::accessibleAnnouncements(const CPWindow& window) {
    QWidget* area = internal::drawingArea(&window);
    return area == nullptr ? 0 : area->property(countProperty).toInt();
}

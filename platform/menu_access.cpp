// The items of the menus for assistive technology. Qt's own menu items tell that they are
// checkable only in a state that its AT-SPI bridge (Qt 6.4) does not pass on, so a check item
// is told as a check box, and an item of a choice (the glass in place) as a radio button that
// is checked while its choice is on. Every other item keeps Qt's own interface.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "platform/internal/menu_access.h"

namespace CP::internal {

namespace {

/// The property that marks an item of a choice, and the one that says it is on.
constexpr const char* choiceProperty = "oculChoice";
constexpr const char* onProperty = "oculOn";

QMenu* menuOf(const QAction* action) {
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
    return nullptr;
}

class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ItemInterface(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ != nullptr && menuOf(action_) != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QMenu* menu = action_ ? menuOf(action_) : nullptr;
        return menu != nullptr ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        QMenu* menu = action_ ? menuOf(action_) : nullptr;
        return menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (action_ == nullptr) return {};
        if (t == QAccessible::Name) return QString(action_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = action_ ? menuOf(action_) : nullptr;
        if (menu == nullptr) return {};
        const QRect r = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return action_ != nullptr && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::RadioButton;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (action_ == nullptr) return s;
        QMenu* menu = menuOf(action_);
        s.checkable = true;
        s.checked = action_->isCheckable() ? action_->isChecked() : action_->property(onProperty).toBool();
        s.disabled = !action_->isEnabled();
        s.invisible = menu == nullptr || !menu->isVisible() || !action_->isVisible();
        s.focusable = true;
        s.focused = menu != nullptr && menu->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface: choosing the item as a click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_ != nullptr && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
};

QAccessibleInterface* itemFactory(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || action->isSeparator() || menuOf(action) == nullptr) return nullptr;
    if (!action->isCheckable() && !action->property(choiceProperty).toBool()) return nullptr;
    return new ItemInterface(action);
}

}  // namespace

void tellMenuItemsToAssistiveTechnology() {
    static const bool installed = [] {
        QAccessible::installFactory(itemFactory);
        return true;
    }();
    (void)installed;
}

void makeChoiceItem(QAction* action) { action->setProperty(choiceProperty, true); }

void setChoiceItemOn(QAction* action, bool on) {
    if (action->property(onProperty).toBool() == on) return;
    action->setProperty(onProperty, on);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(action, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace CP::internal

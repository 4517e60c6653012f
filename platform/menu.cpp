// The menu bar of a window, built from a menu layout. Items reach their handlers by item
// number, so the order of the items in the layout does not matter to the program.
#include "platform/menu.h"

#include <map>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>

#include "platform/internal/bridge.h"
#include "platform/internal/menu_access.h"

struct CPMenu::Impl {
    struct Binding {
        Handler handler = nullptr;
        bool greyWhileRunning = false;
    };
    struct Item {
        int id;
        QPointer<QAction> action;
    };

    const CP::MenuLayout* layout = nullptr;
    std::map<int, Binding> bindings;
    std::vector<Item> items;  // every action of every menu bar built from this menu
    std::map<int, bool> checked;  // the check items' marks, shared by every menu bar

    void showChecked(int id) {
        for (auto& item : items)
            if (item.id == id && item.action) item.action->setChecked(checked[id]);
    }

    void setEnabled(int id, bool enabled) {
        for (auto& item : items)
            if (item.id == id && item.action) item.action->setEnabled(enabled);
    }

    // Runs the handler of item `id`. A greyed item cannot be chosen again before its own
    // handler has returned (the handler may run a modal dialog with its own event loop).
    void choose(int id) {
        const auto found = bindings.find(id);
        if (found == bindings.end() || found->second.handler == nullptr) return;
        const Binding binding = found->second;
        if (binding.greyWhileRunning) setEnabled(id, false);
        binding.handler();
        if (binding.greyWhileRunning) setEnabled(id, true);
    }
};

CPMenu::CPMenu(CPResourceId layout) : d_(new Impl) { d_->layout = layout.menu(); }

CPMenu::~CPMenu() {
    // A window may outlive its menu object: cut its actions loose so that choosing an
    // item no longer reaches this object. Without an application the widgets are gone.
    if (QCoreApplication::instance() != nullptr) {
        for (auto& item : d_->items)
            if (item.action) {
                QObject::disconnect(item.action, nullptr, nullptr, nullptr);
                item.action->setEnabled(false);
            }
    }
    delete d_;
}

void CPMenu::registerMenuItem(int item, Handler handler, bool greyWhileRunning) {
    d_->bindings[item] = Impl::Binding{handler, greyWhileRunning};
}

bool CPMenu::isChecked(int item) const {
    const auto found = d_->checked.find(item);
    return found != d_->checked.end() && found->second;
}

void CPMenu::setChoiceOn(int item, bool on) {
    for (auto& entry : d_->items)
        if (entry.id == item && entry.action) CP::internal::setChoiceItemOn(entry.action, on);
}

void CPMenu::setChecked(int item, bool checked) {
    if (d_->checked.find(item) == d_->checked.end()) return;  // not a check item
    d_->checked[item] = checked;
    d_->showChecked(item);
}

namespace CP::internal {

QMenuBar* buildMenuBar(CPMenu* menu, QWidget* parent) {
    tellMenuItemsToAssistiveTechnology();
    auto* bar = new QMenuBar(parent);
    // The menu bar stays inside the window on every desktop, so the window's outer
    // height is always frame + caption + menu bar + drawing area.
    bar->setNativeMenuBar(false);
    // The menus are written in the face of the windows' text and panels (Arial, or the
    // metric-compatible face that stands in for it), at the desktop's size: a second face
    // would be found, opened and rasterised at start-up for the menu bar alone.
    QFont font = bar->font();
    font.setFamilies({QStringLiteral("Arial")});
    bar->setFont(font);
    if (menu == nullptr || menu->impl()->layout == nullptr) return bar;
    CPMenu::Impl* impl = menu->impl();
    for (const CP::MenuPopupLayout& popup : impl->layout->popups) {
        QMenu* drop = bar->addMenu(QCoreApplication::translate("Menu", popup.text));
        drop->setSeparatorsCollapsible(false);
        drop->setFont(font);  // a menu opens as a window of its own and takes no font from the bar
        for (const CP::MenuItemLayout& entry : popup.items) {
            if (entry.kind == CP::MenuItemKind::Separator) {
                drop->addSeparator();
                continue;
            }
            QAction* action = drop->addAction(QCoreApplication::translate("Menu", entry.text));
            const bool check = entry.kind == CP::MenuItemKind::Check;
            const int id = entry.id;
            action->setCheckable(check);
            action->setMenuRole(QAction::NoRole);
            if (entry.shortcut != nullptr)
                action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut), QKeySequence::PortableText));
            if (entry.kind == CP::MenuItemKind::Choice) makeChoiceItem(action);
            if (check) {
                impl->checked.emplace(id, false);
                action->setChecked(impl->checked[id]);
                // Qt has flipped this action's mark; every bar and the program follow it.
                QObject::connect(action, &QAction::triggered, action, [impl, id](bool on) {
                    impl->checked[id] = on;
                    impl->showChecked(id);
                    impl->choose(id);
                });
            } else {
                QObject::connect(action, &QAction::triggered, action, [impl, id] { impl->choose(id); });
            }
            impl->items.push_back(CPMenu::Impl::Item{id, action});
        }
    }
    return bar;
}

}  // namespace CP::internal

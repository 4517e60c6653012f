#pragma once
/// The menus' check items and choices for assistive technology (platform/menu_access.cpp).
class QAction;

namespace CP::internal {
/// Installs the interface of check items and choice items (once; before a menu is built).
void tellMenuItemsToAssistiveTechnology();
/// Marks an action as one item of a choice, of which one at a time is on.
void makeChoiceItem(QAction* action);
/// Says whether the choice is on (assistive technology only: the menu looks the same).
void setChoiceItemOn(QAction* action, bool on);
}  // namespace CP::internal

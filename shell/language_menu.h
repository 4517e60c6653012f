#pragma once
/// Explore's choice of the language: "Original", "English", "Deutsch". The choice is kept as
/// the setting the entry point reads (platform/language.h) and applies from the next start:
/// the menus, panels and dialogs are built from the layout tables once, at start, and the
/// analysis windows write their texts as they are made.

namespace ocul {

/// Registers the items' handlers.
void registerLanguageMenu();
/// Marks the language the program speaks now (once the menus exist).
void showLanguageChoice();

}  // namespace ocul

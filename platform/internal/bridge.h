#pragma once
/// Links between the window half (windows, canvas, mouse, event loop) and the menu and
/// dialog half of the platform layer. Internal to platform/ and its tests.
class QWidget;
class QMenuBar;
class CPWindow;
class CPMenu;

namespace CP::internal {
/// Makes sure the one QApplication of the process exists (window.cpp / app.cpp).
void ensureApplication();
/// The widget that shows a window's drawing area (panels are its children).
QWidget* drawingArea(const CPWindow* window);
/// The window's top-level widget (owner of modal dialogs).
QWidget* topLevelWidget(const CPWindow* window);
/// Builds the menu bar of a menu for a window being created (menu.cpp).
QMenuBar* buildMenuBar(CPMenu* menu, QWidget* parent);
}  // namespace CP::internal

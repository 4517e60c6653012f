#pragma once
/// Windows, menu, panels, About box and the glasses commands.
class CPMenu;
class CPModalDialog;
class CPPushButton;

namespace ocul {
extern CPMenu* pMenu;

void initWindow();
void initMouse();
void showButtons();
void deletePointers();
void initMenu();
void aboutInfo();
void shutAboutBox();
void noGlasses();
void noGlassesM();
/// Shape and power of the glasses from dpt, then recompute and redraw the scene.
void glCalcAndNewSit();

/// The About box "About This Program" and its OK button: program-lifetime objects.
extern CPModalDialog aboutDialog;
extern CPPushButton shutAboutBoxButton;
}  // namespace ocul

#pragma once
/// Windows, menu, panels, About box and the glasses commands.
class CPMenu;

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
}  // namespace ocul

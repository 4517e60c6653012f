#pragma once
/// Windows, menu, panels, About box and the glasses commands.
class CPMenu;
class CPModalDialog;
class CPModelessDialog;
class CPPushButton;

namespace ocul {
extern CPMenu* pMenu;

void initWindow();
/// Gives both windows their full redraw, with which the framework draws their pictures
/// again at a higher resolution. After initWindow.
void registerRedraws();
void initMouse();
void showButtons();
void deletePointers();
void initMenu();
/// Marks in the glasses menus, for assistive technology, the item of the glass in place.
void showGlassesChoice();
void aboutInfo();
void shutAboutBox();
void noGlasses();
void noGlassesM();
/// Shape and power of the glasses from dpt, then recompute and redraw the scene.
void glCalcAndNewSit();

/// The About box "About This Program" and its OK button: program-lifetime objects.
extern CPModalDialog aboutDialog;
extern CPPushButton shutAboutBoxButton;

/// The zoom panel "ButtonBar" with "Zoom in" and "Zoom out", and the microscope panel
/// "Microscope" with its one button: program-lifetime objects, opened by showButtons.
extern CPModelessDialog myButtonBar;
extern CPPushButton inButton, outButton;
extern CPModelessDialog myMicroscope;
extern CPPushButton microButton;
}  // namespace ocul

#pragma once
/// The program's spine: the mode, the main routine and the setup dialog's handlers.
class CPModalDialog;
class CPEdit;
class CPPushButton;

namespace ocul {
enum State { running = 0, quitting = 1 };
extern State state;  ///< read only by the main loop, changed only by quit

/// gmain's steps 1 to 13: model, menu, windows, mouse, panels, colours, first picture,
/// value boxes, floating-point reset. gmain() = startUp(), the main loop, deletePointers().
void startUp();
/// The main loop: CP::yield() while running and both windows are open.
void mainLoop();
void quit();
void menuSetup();
void shutMenuSetup();
void cancelMenuSetup();
void defaultMenuSetup();

/// The setup dialog "Info Box" and its controls: program-lifetime objects.
extern CPModalDialog dlg;
extern CPEdit infoField0, infoField1, infoField2, infoField3;  ///< n[0] .. n[3]
extern CPEdit infoField4;                                      ///< ng
extern CPPushButton shutButton, cancelButton, defaultButton;   ///< OK, Cancel, Default
}  // namespace ocul

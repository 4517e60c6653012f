#pragma once
/// The program's spine: the mode, the main routine and the setup dialog's handlers.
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
}  // namespace ocul

#pragma once
/// Where an Explore window opens the first time.
#include <QWidget>

#include "explore/explore.h"

namespace ocul::explore {

/// Moves a window that has just been shown (its frame's size is final then) beside the main
/// window's frame where the screen has room, else over the main window's right-hand part,
/// below its menu bar. Nothing of it is placed off the screen's top-left.
void placeBesideMainWindow(QWidget& window, ScreenRect mainFrame, ScreenRect screen);

}  // namespace ocul::explore

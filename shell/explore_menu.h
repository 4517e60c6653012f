#pragma once
/// The Explore menu's commands: the analysis windows, the marks on the picture and the eyes
/// to start from.

#include "explore/explore.h"
#include "platform/menu.h"

namespace ocul {

/// The tone that follows a drag, higher as the blur shrinks: a switch of the Explore menu,
/// off at first, kept between runs.
extern bool dragTone;

/// Binds the Explore menu's items (called by initMenu).
void registerExploreMenu();
/// Shows the switches read from the settings as the menu's check marks (after initWindow,
/// which builds the menu bar).
void showExploreChecks();
/// The Explore menu's choice of eye model: shows and analyses the classic or the realistic
/// eye, each as it was left, and marks the choice.
void chooseEyeModel(bool realistic);
/// Marks the eye model shown (classic or realistic) in the Explore menu.
void showEyeModelChoice();

/// Opens an analysis window, or raises it when it is open.
void openExploreWindow(explore::Window window);
/// The command that opens a window (its menu item's).
CPMenu::Handler openWindowCommand(explore::Window window);
void toggleFarNearMarks();
void toggleCardinalMarks();
void toggleTrueProportions();
void toggleProjectorMode();
void toggleDragTone();
void startEyePreset();
void normalEyePreset();
void shortSightedEyePreset();
void farSightedEyePreset();
void presbyopicEyePreset();

/// Puts on the menu glasses of a power (negative: concave) through the menu item's command.
void putOnMenuGlasses(double power);

}  // namespace ocul

#pragma once
/// The Explore menu's commands: the analysis windows, the marks on the picture and the eyes
/// to start from.

#include "explore/explore.h"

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

/// Opens a window of the Explore menu next to (or over) the main window.
void openExploreWindow(explore::Window window);
void openRefraction();
void openDefocusCurve();
void openEyeSees();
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

#pragma once
/// Scenes in the Explore menu and on the command line: opening and saving scene files, and
/// the find-the-prescription exercise.
#include <cstdint>
#include <string>
#include <vector>

#include "model/scene.h"

namespace ocul {

/// Binds Open Scene, Save Scene and the exercise's item (called with the Explore menu's).
void registerSceneMenu();

/// The names of every explore window, as scene files know them.
std::vector<std::string> exploreWindowNames();
/// The scene of the program now: the model's, how the view was reached, the windows open and
/// the exercise.
Scene programScene();
/// Puts a checked scene into the program: the model, the view and its caption, the marks'
/// check marks, the exercise and the windows; redraws the picture and every value box.
void applyScene(const Scene& scene);

/// The words for a scene that cannot be opened or saved (doing: "opened", "saved"), naming
/// the file and the field: one line.
std::string sceneFaultText(const char* doing, const std::string& path, const SceneRead& read);

/// Opens a scene file. Everything is checked before anything changes; a file that cannot be
/// opened gives a message box naming the file and the field, and the scene stays as it was.
bool openSceneFile(const std::string& path);
/// Saves the scene, whole or not at all; a failure gives a message box naming the file.
bool saveSceneFile(const std::string& path);
/// The scene named on the command line, if any, in place of the start scene.
void openCommandLineScene();

/// The command line's report of a scene file ("" for the start scene): JSON on standard
/// output, or one line on standard error. Returns the exit status, 0 or 2. The refraction
/// figures of an exercise not revealed are left out unless reveal is set.
int reportScene(const char* file, bool reveal);

/// The menu items: the standard file dialogs (starting in the last folder used), then the above.
void openScene();
void saveScene();

/// A new exercise: the seed's eye without glasses, the figure far away in the widest view,
/// the Refraction figures hidden, the exercise's window open.
void startExercise(std::uint32_t seed, bool presbyopic);
/// The menu item: an exercise with a new seed.
void findThePrescription();

}  // namespace ocul

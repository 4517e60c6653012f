#pragma once
/// The window of the find-the-prescription exercise, as the shell opens it (no Qt here). The
/// exercise itself is ocul::exercise (model/exercise.h); the shell makes its eye.
#include <cstdint>

#include "explore/explore.h"

namespace ocul::explore {

/// Makes the eye of a new exercise and puts it into the program (the shell's command).
using ExerciseCommand = void (*)(std::uint32_t seed, bool presbyopic);
void setExerciseCommand(ExerciseCommand command);

/// Opens the exercise's window, or raises it, placed as the other explore windows are.
void showExerciseWindow(ScreenRect mainFrame, ScreenRect screen);
bool exerciseWindowOpen();
/// Closes the window without ending the exercise (at the end of the program, or before a
/// scene without an exercise is opened).
void closeExerciseWindow();
/// The exercise changed (a new eye, a scene opened): the exercise and Refraction windows show it.
void exerciseChanged();

}  // namespace ocul::explore

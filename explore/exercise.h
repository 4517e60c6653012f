#pragma once
/// The window of the find-the-prescription exercise, as the shell opens it (no Qt here). The
/// exercise itself is ocul::exercise (model/exercise.h); the shell makes its eye.
#include <cstdint>

#include "explore/explore.h"

namespace ocul::explore {

/// Makes the eye of a new exercise and puts it into the program (the shell's command).
using ExerciseCommand = void (*)(std::uint32_t seed, bool presbyopic);
void setExerciseCommand(ExerciseCommand command);

// Its window is the analysis window Window::Exercise: showWindow opens it, closeWindow
// closes it without ending the exercise (at the end of the program, or before a scene
// without an exercise is opened); the user's closing it ends the exercise. A change of the
// exercise is announced as SceneChange::Exercise.

}  // namespace ocul::explore

#pragma once
/// The scene of the program-wide variables (model/state.h), and a scene written back into them.
#include "model/scene.h"

namespace ocul {

/// The scene of the program-wide variables: the object point, lens, retina, indices, glasses,
/// presbyopic limit, pupil, marks and the view's step and saved step. What only the shell
/// knows (how the magnified view was reached, the windows open, the exercise) is left at its
/// default for the caller to fill in.
Scene currentScene();

/// Writes a checked scene into the program-wide variables (the view and the saved view from
/// the view table), then derives the eye geometry and traces the five rays.
void storeScene(const Scene& scene);

}  // namespace ocul

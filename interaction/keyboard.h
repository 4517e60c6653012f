#pragma once
/// The main window's handles from the keyboard: 1 selects the object point, 2 the lens
/// edge, 3 the rear vertex of the retina (these two only in the magnified view, where the
/// mouse can grab them); the arrows move the selected handle through the drags' own steps;
/// Escape lets it go. While nothing is selected the arrows and Escape do what they did.
namespace CP {
struct KeyPress;
}

namespace ocul {

/// The distance one arrow press moves a handle, in mm: 1 (Shift 0.1), the lens edge, whose
/// whole range is under a millimetre, 0.05 (Shift 0.01).
double keyStep(bool lensEdge, bool shift);

/// The main window's key handler (CP::setKeyHandler); true when it used the key.
bool handleKey(CP::KeyPress press);
/// Sets handleKey as the main window's key handler (after initWindow).
void initKeys();

}  // namespace ocul

#pragma once
/// The one notice the program sends after every recompute of the scene, so that windows
/// beyond the eye picture (the analyses) can follow it. The drag, menu and dialog code only
/// announces; it never calls into a listener's window, and with no listener a notice costs
/// a test of an empty list.
#include <functional>

namespace ocul {

enum class SceneChange {
    ObjectPoint,  ///< the figure moved
    Lens,         ///< the lens was accommodated
    Retina,       ///< the eye was lengthened or shortened
    Glasses,      ///< glasses put on, changed or taken off
    Indices,      ///< refractive indices from the setup dialog
    View,         ///< zoom or microscope view
    Preset,       ///< a preset eye replaced the eye
    Marks,        ///< a switch of what is drawn over the picture
    Pupil,        ///< the analyses' pupil diameter
    DragEnd,      ///< a drag (or an arrow key's step) of a handle ended: its values settle
    Scene,        ///< the whole scene replaced at once (a scene file, a new exercise's eye)
    Exercise,     ///< the exercise began, ended, was checked or revealed
    Chart,        ///< What the Eye Sees' chart moved to another place (it alone re-traces)
};

/// Whether the rays, and so every figure an analysis computes, may differ after the change;
/// a zoom, a mark switched on or off, a drag's end, the exercise's progress or the chart's
/// place re-trace nothing (the chart's window follows its own place).
bool changesOptics(SceneChange change);
/// Whether the change is one step of a drag of a handle (or of its key step, which ends with
/// DragEnd): the values move on, and screen readers hear them once they settle.
bool dragStep(SceneChange change);

using ChangeListener = std::function<void(SceneChange)>;

/// Registers a listener; returns its key for removeChangeListener.
int addChangeListener(ChangeListener listener);
void removeChangeListener(int key);
/// Tells every listener, in the order they were added (user-interface thread only). Inside a
/// ChangeCommand the notice is held back until the outermost command ends.
void announceChange(SceneChange change);

/// One command that changes the scene in several steps (a scene file opened: the eye, the
/// marks, the windows): while one lives, notices are gathered, and when the outermost ends
/// its listeners hear one notice: the change itself when every step announced the same
/// one, else SceneChange::Scene. Commands may nest.
class ChangeCommand {
public:
    ChangeCommand();
    ~ChangeCommand();
    ChangeCommand(const ChangeCommand&) = delete;
    ChangeCommand& operator=(const ChangeCommand&) = delete;
};

}  // namespace ocul

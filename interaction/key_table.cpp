// The program's keys.
#include "interaction/key_table.h"

namespace ocul {

namespace {

constexpr KeyEntry keys[] = {
    {"1", "selects the object point (not in the magnified view, which cannot show it)"},
    {"2", "selects the lens edge (in the magnified view)"},
    {"3", "selects the retina (in the magnified view)"},
    {"Arrow keys", "move the selected handle by 1 mm, the lens edge by 0.05 mm"},
    {"Shift+arrow keys", "move it by 0.1 mm, the lens edge by 0.01 mm"},
    {"Escape", "lets the selected handle go"},
    {"F2", "tells the scene in words: the figure, where its rays meet, the blur and the glasses"},
    {"Shift+F10 or Menu", "opens the window's menu: copy, save or print the picture; in the Defocus Curve, "
                          "copy the plot or save it as PNG, SVG or its points as CSV"},
    {"Ctrl+O", "opens a scene (Explore, Open Scene)"},
    {"Ctrl+S", "saves the scene (Explore, Save Scene)"},
    {"Escape in an analysis window", "closes the window"},
    {"Tab in the Defocus Curve", "reaches the plot, where the arrow keys read the curves"},
    {"Left and Right in the plot", "read the curve below the plot, sample by sample (with Shift ten samples)"},
    {"Up and Down in the plot", "read the next curve at the same distance"},
};

}  // namespace

std::span<const KeyEntry> keyTable() { return keys; }

}  // namespace ocul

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
    {"Shift+F10 or Menu", "opens the window's menu: copy, save or print the picture"},
    {"Ctrl+O", "opens a scene (Explore, Open Scene)"},
    {"Ctrl+S", "saves the scene (Explore, Save Scene)"},
};

}  // namespace

std::span<const KeyEntry> keyTable() { return keys; }

}  // namespace ocul

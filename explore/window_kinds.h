#pragma once
/// The table of the analysis windows, one row each: the Explore menu's items and the names in
/// scene files are made from it. A new analysis window is a class derived from AnalysisWindow
/// (explore/analysis_window.h), a row here and its maker in explore.cpp's table of makers.
/// No Qt here, and nothing of the windows' code: the shell builds its menus from this table
/// before the windows' library is loaded.
#include <array>

#include "explore/explore.h"
#include "model/words.h"

namespace ocul::explore {

struct WindowKind {
    Window window;
    const char* sceneName;  ///< in a scene's list of open windows; nullptr: not listed there
    const char* caption;    ///< the Explore menu's item ("&" before its mnemonic), translated in context "Menu"; nullptr: none
    int menuId;             ///< the menu item's number (0: no item)
    const char* settingsKey;  ///< where the window's place and size are kept between runs
};

// Menu mnemonics keep clear of the letters the other menus and the panels use
// (F, V, C, I, O, M, Z, L). The exercise has no item of its own: "Find the Prescription"
// starts an exercise (or brings its window back), and a scene keeps the exercise itself.
// The list of the keys is no part of a scene.
inline constexpr std::array<WindowKind, std::size_t(Window::Count)> kWindowKinds{{
    {Window::Refraction, "refraction", QT_TRANSLATE_NOOP("Menu", "&Refraction"), 301, "windows/refraction"},
    {Window::DefocusCurve, "defocusCurve", QT_TRANSLATE_NOOP("Menu", "Defoc&us Curve"), 302, "windows/defocusCurve"},
    {Window::EyeSees, "whatTheEyeSees", QT_TRANSLATE_NOOP("Menu", "&What the Eye Sees"), 303, "windows/whatTheEyeSees"},
    {Window::Contrast, "contrast", QT_TRANSLATE_NOOP("Menu", "Contrast and Acuit&y (MTF)"), 305, "windows/contrast"},
    {Window::Exercise, nullptr, nullptr, 0, "windows/exercise"},
    {Window::Keys, nullptr, QT_TRANSLATE_NOOP("Menu", "&Keys"), 304, "windows/keys"},
}};

constexpr const WindowKind& windowKind(Window window) { return kWindowKinds[std::size_t(window)]; }

// Each row stands at its window's place.
static_assert([] {
    for (std::size_t k = 0; k < kWindowKinds.size(); ++k)
        if (kWindowKinds[k].window != Window(k)) return false;
    return true;
}());

}  // namespace ocul::explore

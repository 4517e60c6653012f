#include "shell/layouts.h"

#include <algorithm>
#include <array>

#include "explore/window_kinds.h"

namespace ocul::layouts {

using CP::ControlKind;
using CP::ControlLayout;
using CP::MenuItemLayout;
using CP::MenuPopupLayout;

constexpr GlassesItem glassesItems[18] = {
    {0.5, "0.5 dpt", 104, 105}, {1.0, "1.0 dpt", 106, 126}, {1.5, "1.5 dpt", 107, 127},
    {2.0, "2.0 dpt", 108, 128}, {2.5, "2.5 dpt", 109, 129}, {3.0, "3.0 dpt", 110, 130},
    {3.5, "3.5 dpt", 111, 131}, {4.0, "4.0 dpt", 112, 132}, {4.5, "4.5 dpt", 113, 122},
    {5.0, "5.0 dpt", 124, 125}, {5.5, "5.5 dpt", 114, 134}, {6.0, "6.0 dpt", 115, 135},
    {6.5, "6.5 dpt", 116, 136}, {7.0, "7.0 dpt", 117, 137}, {7.5, "7.5 dpt", 118, 138},
    {8.0, "8.0 dpt", 119, 139}, {8.5, "8.5 dpt", 120, 140}, {9.0, "9.0 dpt", 121, 141},
};

namespace {

const MenuItemLayout fileItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Setup "), setupId},
    {QT_TRANSLATE_NOOP("Menu", "&About"), aboutId},
    {QT_TRANSLATE_NOOP("Menu", "E&xit"), exitId},
};

// The glasses menus list the same texts; only the item numbers differ. Their items are a
// choice: assistive technology hears which glass is on.
#define OCUL_GLASS(TEXT, ROW, ID) {TEXT, glassesItems[ROW].ID, CP::MenuItemKind::Choice}
#define OCUL_GLASSES_ITEMS(ID)                                                              \
    OCUL_GLASS("0.5 dpt", 0, ID), OCUL_GLASS("1.0 dpt", 1, ID), OCUL_GLASS("1.5 dpt", 2, ID),    \
    OCUL_GLASS("2.0 dpt", 3, ID), OCUL_GLASS("2.5 dpt", 4, ID), OCUL_GLASS("3.0 dpt", 5, ID),    \
    OCUL_GLASS("3.5 dpt", 6, ID), OCUL_GLASS("4.0 dpt", 7, ID), OCUL_GLASS("4.5 dpt", 8, ID),    \
    OCUL_GLASS("5.0 dpt", 9, ID), OCUL_GLASS("5.5 dpt", 10, ID), OCUL_GLASS("6.0 dpt", 11, ID),  \
    OCUL_GLASS("6.5 dpt", 12, ID), OCUL_GLASS("7.0 dpt", 13, ID), OCUL_GLASS("7.5 dpt", 14, ID), \
    OCUL_GLASS("8.0 dpt", 15, ID), OCUL_GLASS("8.5 dpt", 16, ID), OCUL_GLASS("9.0 dpt", 17, ID)

const MenuItemLayout convexItems[] = {OCUL_GLASSES_ITEMS(convexId),
                                      {QT_TRANSLATE_NOOP("Menu", "No Glasses"), noGlassesId, CP::MenuItemKind::Choice}};
const MenuItemLayout concaveItems[] = {OCUL_GLASSES_ITEMS(concaveId),
                                       {QT_TRANSLATE_NOOP("Menu", "No Glasses"), noGlassesMId, CP::MenuItemKind::Choice}};
#undef OCUL_GLASSES_ITEMS
#undef OCUL_GLASS

// Its mnemonics keep clear of the letters the other menus and the panels use
// (F, V, C, I, O, M, Z, L), but for the lesson sheet's L: every other letter of its name is
// taken in this menu, and within an open menu a letter reaches only the menu's items. It
// begins with an item for each analysis window of the table that has one.
constexpr MenuItemLayout exploreItemsAfterTheWindows[] = {
    {nullptr, 0, CP::MenuItemKind::Separator},
    {QT_TRANSLATE_NOOP("Menu", "Far and Near Poin&t Marks"), farNearMarksId, CP::MenuItemKind::Check},
    {QT_TRANSLATE_NOOP("Menu", "Car&dinal Point Marks"), cardinalMarksId, CP::MenuItemKind::Check},
    {QT_TRANSLATE_NOOP("Menu", "True Proportions (E&qual Axes)"), trueProportionsId, CP::MenuItemKind::Check},
    {QT_TRANSLATE_NOOP("Menu", "Pro&jector Mode"), projectorModeId, CP::MenuItemKind::Check},
    {QT_TRANSLATE_NOOP("Menu", "Sound of the &Blur While Dragging"), dragToneId, CP::MenuItemKind::Check},
    {nullptr, 0, CP::MenuItemKind::Separator},
    // The eye model, a choice of two check items (the menus have no submenus): the one on is checked.
    {QT_TRANSLATE_NOOP("Menu", "Eye Model &1: Classic"), classicEyeModelId, CP::MenuItemKind::Check},
    {QT_TRANSLATE_NOOP("Menu", "Eye Model &2: Realistic (Navarro, Accommodating)"), realisticEyeModelId, CP::MenuItemKind::Check},
    {nullptr, 0, CP::MenuItemKind::Separator},
    {QT_TRANSLATE_NOOP("Menu", "&Start Eye"), startEyeId},
    {QT_TRANSLATE_NOOP("Menu", "&Normal-Sighted Eye"), normalEyeId},
    {QT_TRANSLATE_NOOP("Menu", "S&hort-Sighted Eye (−3 D)"), shortSightedEyeId},
    {QT_TRANSLATE_NOOP("Menu", "Far-Si&ghted Eye (+2 D)"), farSightedEyeId},
    {QT_TRANSLATE_NOOP("Menu", "&Presbyopic Eye"), presbyopicEyeId},
    {nullptr, 0, CP::MenuItemKind::Separator},
    {QT_TRANSLATE_NOOP("Menu", "Op&en Scene\u2026"), openSceneId, CP::MenuItemKind::Command, "Ctrl+O"},
    {QT_TRANSLATE_NOOP("Menu", "S&ave Scene\u2026"), saveSceneId, CP::MenuItemKind::Command, "Ctrl+S"},
    {QT_TRANSLATE_NOOP("Menu", "Save &Lesson Sheet\u2026"), lessonSheetId},
    {nullptr, 0, CP::MenuItemKind::Separator},
    {QT_TRANSLATE_NOOP("Menu", "E&xercise: Find the Prescription"), findPrescriptionId},
    // Without mnemonics: the menu has no letters left for them.
    {nullptr, 0, CP::MenuItemKind::Separator},
    {QT_TRANSLATE_NOOP("Menu", "Language: Original"), languageOriginalId, CP::MenuItemKind::Choice},
    {QT_TRANSLATE_NOOP("Menu", "Language: English"), languageEnglishId, CP::MenuItemKind::Choice},
    {QT_TRANSLATE_NOOP("Menu", "Language: Deutsch"), languageGermanId, CP::MenuItemKind::Choice},
};


constexpr std::size_t windowItems =
    std::size_t(std::count_if(explore::kWindowKinds.begin(), explore::kWindowKinds.end(),
                              [](const explore::WindowKind& kind) { return kind.menuId != 0; }));

constexpr auto exploreItems = [] {
    std::array<MenuItemLayout, windowItems + std::size(exploreItemsAfterTheWindows)> items{};
    std::size_t k = 0;
    for (const explore::WindowKind& kind : explore::kWindowKinds)
        if (kind.menuId != 0) items[k++] = {kind.caption, kind.menuId};
    for (const MenuItemLayout& item : exploreItemsAfterTheWindows) items[k++] = item;
    return items;
}();

const MenuPopupLayout popups[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), fileItems},
    {QT_TRANSLATE_NOOP("Menu", "Con&vex Lense"), convexItems},
    {QT_TRANSLATE_NOOP("Menu", "Con&cav Lense"), concaveItems},
    {QT_TRANSLATE_NOOP("Menu", "&Explore"), exploreItems},
};

const ControlLayout infoBoxControls[] = {
    {ControlKind::DefaultPushButton, 105, 99, 117, 41, 19, QT_TRANSLATE_NOOP("Dialog", "&OK")},
    {ControlKind::PushButton, 106, 151, 117, 39, 19, QT_TRANSLATE_NOOP("Dialog", "&Cancel")},
    {ControlKind::PushButton, 107, 25, 117, 39, 19, QT_TRANSLATE_NOOP("Dialog", "&Default")},
    {ControlKind::Edit, 101, 99, 14, 91, 12, nullptr},
    {ControlKind::Edit, 102, 99, 31, 91, 12, nullptr},
    {ControlKind::Edit, 103, 99, 48, 91, 12, nullptr},
    {ControlKind::Edit, 104, 99, 65, 91, 12, nullptr},
    {ControlKind::Edit, 108, 99, 87, 91, 12, nullptr},
    {ControlKind::Label, 0, 10, 15, 77, 12, QT_TRANSLATE_NOOP("Dialog", "Brechzahl Aussenraum:")},
    {ControlKind::Label, 0, 10, 32, 79, 15, QT_TRANSLATE_NOOP("Dialog", "Brechz. Kammerwasser:")},
    {ControlKind::Label, 0, 10, 49, 75, 10, QT_TRANSLATE_NOOP("Dialog", "Brechzahl Linse:")},
    {ControlKind::Label, 0, 10, 66, 75, 14, QT_TRANSLATE_NOOP("Dialog", "Brechzahl Glaskörper:")},
    {ControlKind::Label, 0, 10, 88, 74, 13, QT_TRANSLATE_NOOP("Dialog", "Brechzahl Brillenglas:")},
    {ControlKind::HorizontalLine, 0, 2, 81, 189, 5, nullptr},
};

const ControlLayout aboutControls[] = {
    {ControlKind::RecessedFrame, 0, 3, 3, 129, 130, nullptr},
    {ControlKind::Label, 0, 6, 8, 125, 123,
     QT_TRANSLATE_NOOP("Dialog",
     "O C U L\n"
     "\n"
     "A simulation of the human's eye.\n"
     "\n"
     "Written for students and teachers\n"
     "of physics and physiology: drag the\n"
     "object point, accommodate the lens,\n"
     "stretch the eye, try on glasses.\n"
     "\n"
     "Version 2.2, Nov. 2000")},
    {ControlKind::VerticalLine, 0, 135, 0, 1, 142, nullptr},
    {ControlKind::DefaultPushButton, 1, 144, 14, 37, 25, QT_TRANSLATE_NOOP("Dialog", "\u2714 OK")},
};

const ControlLayout buttonBarControls[] = {
    {ControlKind::PushButton, 101, 1, 1, 40, 15, QT_TRANSLATE_NOOP("Dialog", "Zoom &in")},
    {ControlKind::PushButton, 102, 1, 17, 40, 15, QT_TRANSLATE_NOOP("Dialog", "Zoom &out")},
};

const ControlLayout microscopeControls[] = {
    {ControlKind::PushButton, 101, 1, 1, 50, 15, QT_TRANSLATE_NOOP("Dialog", "&max zoom")},
};

}  // namespace

const CP::MenuLayout eyeSimulation = {"EyeSimulation", popups};

const CP::DialogLayout infoBox = {
    "InfoBox", QT_TRANSLATE_NOOP("Dialog", "Info Box"), "MS Sans Serif", 8, CP::DialogFrame::Caption,
    5, 15, 197, 149, infoBoxControls};

const CP::DialogLayout aboutInfoBox = {
    "AboutInfoBox", QT_TRANSLATE_NOOP("Dialog", "About This Program"), "MS Sans Serif", 8, CP::DialogFrame::Caption,
    6, 15, 189, 142, aboutControls};

const CP::DialogLayout buttonBar = {
    "ButtonBar", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 42, 33, buttonBarControls};

const CP::DialogLayout microscope = {
    "Microscope", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 52, 17, microscopeControls};

}  // namespace ocul::layouts

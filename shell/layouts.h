#pragma once
/// Every layout of the program in one place: the menu bar, the two dialogs and the two
/// panels. Positions and sizes are in dialog units.
#include "platform/layout.h"

namespace ocul::layouts {

extern const CP::MenuLayout eyeSimulation;   ///< "EyeSimulation": File, Convex, Concave, Explore
extern const CP::DialogLayout infoBox;       ///< "InfoBox": the setup dialog
extern const CP::DialogLayout aboutInfoBox;  ///< "AboutInfoBox": the About box
extern const CP::DialogLayout buttonBar;     ///< "ButtonBar": the zoom panel
extern const CP::DialogLayout microscope;    ///< "Microscope": the microscope panel

/// One row of the glasses menus: the power and the item numbers of its convex and
/// concave entries. The 18 rows in menu order.
struct GlassesItem {
    double power;
    const char* text;
    int convexId;
    int concaveId;
};
extern const GlassesItem glassesItems[18];
constexpr int noGlassesId = 123;
constexpr int noGlassesMId = 142;
constexpr int setupId = 101;
constexpr int exitId = 102;
constexpr int aboutId = 103;

/// The Explore menu, after the three menus above: the analysis windows, what is marked on
/// the picture, eyes to start from, scene files and the exercise.
/// The analysis windows' items come first, from explore/window_kinds.h (ids 301 ...).
constexpr int farNearMarksId = 311;
constexpr int cardinalMarksId = 312;
constexpr int startEyeId = 321;
constexpr int normalEyeId = 322;
constexpr int shortSightedEyeId = 323;
constexpr int farSightedEyeId = 324;
constexpr int presbyopicEyeId = 325;
constexpr int openSceneId = 331;
constexpr int saveSceneId = 332;
constexpr int lessonSheetId = 333;
constexpr int findPrescriptionId = 341;
constexpr int trueProportionsId = 351;
constexpr int projectorModeId = 352;
constexpr int dragToneId = 353;
constexpr int classicEyeModelId = 361;
constexpr int realisticEyeModelId = 362;
/// The language of the next start (shell/language_menu.h).
constexpr int languageOriginalId = 371;
constexpr int languageEnglishId = 372;
constexpr int languageGermanId = 373;

}  // namespace ocul::layouts

// The Explore menu: it opens the analysis windows, switches the marks on the picture, and
// replaces the eye by one to start a lesson from.
#include "shell/explore_menu.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "explore/explore.h"
#include "explore/window_kinds.h"
#include "model/change_notice.h"
#include "model/drag_tone.h"
#include "model/eye_presets.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "platform/types.h"
#include "interaction/key_table.h"
#include "interaction/views.h"
#include "platform/menu.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/translate.h"
#include "platform/app.h"
#include "platform/window.h"
#include "render/axis_marks.h"
#include "render/eye_drawing.h"
#include "render/projector.h"
#include "render/main_window.h"
#include "render/rays_drawing.h"
#include "shell/explore_access.h"
#include "shell/glasses_handlers.h"
#include "shell/layouts.h"
#include "shell/language_menu.h"
#include "shell/lesson_sheet.h"
#include "shell/oculwind.h"
#include "shell/scene_commands.h"
#include "shell/workspace.h"

namespace ocul {

bool dragTone = false;

namespace {

/// Redraws as a retina drag does, with every value box, after the eye was replaced.
void redrawNewEye() {
    eyeCalculation();
    pWnd1->clear(backColor);
    drawEye();
    rayCalculation();
    drawRays1();
    rewriteValueBoxes();
    announceChange(SceneChange::Preset);
}

/// Replaces the eye by a preset one and redraws as a retina drag does, with every value box.
/// A preset is a new patient: the glasses come off (their shape is kept, as "No Glasses"
/// keeps it), the object point stays where it is.
void applyPreset(EyePreset preset) {
    if (realisticEye) {
        storeRealisticEye(realisticPresetEye(preset));
    } else {
        const auto eye = presetEye(preset);
        if (!eye) {
            CP::msgBox(CP::translate("Explore", "Explore").c_str(), CP::MB_OK,
                       CP::translate("Explore", "This eye cannot be made within the eye lengths of the retina drag.").c_str());
            return;
        }
        storeEye(*eye);
    }
    dpt = 0.0;
    redrawNewEye();
}

void chooseClassicEye() { chooseEyeModel(false); }
void chooseRealisticEye() { chooseEyeModel(true); }

}  // namespace

namespace {
int marksListener = 0;

/// The steps of a drag (and of a key) sound the tone of the blur; their end silences it.
void followWithTone(SceneChange change) {
    if (!dragTone) return;
    if (change == SceneChange::DragEnd) {
        CP::stopTone();
        return;
    }
    if (dragStep(change))
        CP::playTone(tonePitch(f()));
}

constexpr const char* trueProportionsKey = "view/trueProportions";
constexpr const char* projectorModeKey = "view/projectorMode";
constexpr const char* dragToneKey = "sound/dragTone";
}

void registerExploreMenu() {
    // The marks on the axis follow every change of the scene (at most one listener, however
    // often the program is started in one process).
    if (marksListener != 0) removeChangeListener(marksListener);
    marksListener = addChangeListener([](SceneChange change) {
        // The realistic eye's five rays and its iris follow the pupil.
        if (change == SceneChange::Pupil && realisticEye) {
            pWnd1->clear(backColor);
            drawEye();
            rayCalculation();
            drawRays1();
            newButton(3, f());
        }
        updateAxisMarks();
        followWithTone(change);
    });
    constexpr bool greyWhileRunning = true;
    for (const explore::WindowKind& kind : explore::kWindowKinds)
        if (kind.menuId != 0) pMenu->registerMenuItem(kind.menuId, openWindowCommand(kind.window), greyWhileRunning);
    pMenu->registerMenuItem(layouts::farNearMarksId, toggleFarNearMarks, greyWhileRunning);
    pMenu->registerMenuItem(layouts::cardinalMarksId, toggleCardinalMarks, greyWhileRunning);
    pMenu->registerMenuItem(layouts::trueProportionsId, toggleTrueProportions, greyWhileRunning);
    // A preference of the user's, kept between runs.
    pMenu->registerMenuItem(layouts::projectorModeId, toggleProjectorMode, greyWhileRunning);
    trueProportions = CP::settingFlag(trueProportionsKey, false);
    projectorMode = CP::settingFlag(projectorModeKey, false);
    analysis::setProjectorMode(projectorMode);
    contrastFrames = projectorMode;
    pMenu->registerMenuItem(layouts::dragToneId, toggleDragTone, greyWhileRunning);
    dragTone = CP::settingFlag(dragToneKey, false);
    pMenu->registerMenuItem(layouts::classicEyeModelId, chooseClassicEye, greyWhileRunning);
    pMenu->registerMenuItem(layouts::realisticEyeModelId, chooseRealisticEye, greyWhileRunning);
    pMenu->registerMenuItem(layouts::startEyeId, startEyePreset, greyWhileRunning);
    pMenu->registerMenuItem(layouts::normalEyeId, normalEyePreset, greyWhileRunning);
    pMenu->registerMenuItem(layouts::shortSightedEyeId, shortSightedEyePreset, greyWhileRunning);
    pMenu->registerMenuItem(layouts::farSightedEyeId, farSightedEyePreset, greyWhileRunning);
    pMenu->registerMenuItem(layouts::presbyopicEyeId, presbyopicEyePreset, greyWhileRunning);
    pMenu->registerMenuItem(layouts::lessonSheetId, saveLessonSheet, greyWhileRunning);
    analysis::setGlassesCommand(putOnMenuGlasses);
    // The Keys window lists the one key table.
    std::vector<explore::KeyLine> lines;
    for (const KeyEntry& entry : keyTable()) lines.push_back({entry.keys, entry.action});
    analysis::setKeyLines(lines.data(), int(lines.size()));
    analysis::setWindowsChanged(analysisWindowsChanged);
    registerSceneMenu();
    registerLanguageMenu();
}

void chooseEyeModel(bool realistic) {
    realisticEye = realistic;
    showEyeModelChoice();
    redrawNewEye();
}

void showEyeModelChoice() {
    // A check item's click toggles its mark: both marks are set again from the choice.
    pMenu->setChecked(layouts::classicEyeModelId, !realisticEye);
    pMenu->setChecked(layouts::realisticEyeModelId, realisticEye);
}

void showExploreChecks() {
    pMenu->setChecked(layouts::trueProportionsId, trueProportions);
    pMenu->setChecked(layouts::projectorModeId, projectorMode);
    pMenu->setChecked(layouts::dragToneId, dragTone);
    showEyeModelChoice();
    showLanguageChoice();
}

void openExploreWindow(explore::Window window) {
    makeRoomForAnalyses();
    analysis::showWindow(window, workspace());
}

namespace {

template <std::size_t... K>
constexpr auto openCommands(std::index_sequence<K...>) {
    return std::array<CPMenu::Handler, sizeof...(K)>{[] { openExploreWindow(explore::Window(K)); }...};
}

}  // namespace

CPMenu::Handler openWindowCommand(explore::Window window) {
    static constexpr auto commands = openCommands(std::make_index_sequence<std::size_t(explore::Window::Count)>());
    return commands[std::size_t(window)];
}

void toggleFarNearMarks() {
    showFarNearMarks = pMenu->isChecked(layouts::farNearMarksId);
    announceChange(SceneChange::Marks);
}

void toggleCardinalMarks() {
    showCardinalMarks = pMenu->isChecked(layouts::cardinalMarksId);
    announceChange(SceneChange::Marks);
}

void toggleTrueProportions() {
    trueProportions = pMenu->isChecked(layouts::trueProportionsId);
    CP::setSettingFlag(trueProportionsKey, trueProportions);
    showNewView();
}

void toggleProjectorMode() {
    projectorMode = pMenu->isChecked(layouts::projectorModeId);
    contrastFrames = projectorMode;
    CP::setSettingFlag(projectorModeKey, projectorMode);
    applyPalette();
    redrawView();
    // The numeric window in its new frames, with every value.
    redrawNumericWindow();
    // The analysis windows in their new sizes, arranged again.
    analysis::setProjectorMode(projectorMode);
    analysisWindowsChanged();
    announceChange(SceneChange::Marks);
}

void toggleDragTone() {
    dragTone = pMenu->isChecked(layouts::dragToneId);
    CP::setSettingFlag(dragToneKey, dragTone);
    if (!dragTone) CP::stopTone();
}

void startEyePreset() { applyPreset(EyePreset::Start); }
void normalEyePreset() { applyPreset(EyePreset::NormalSighted); }
void shortSightedEyePreset() { applyPreset(EyePreset::ShortSighted); }
void farSightedEyePreset() { applyPreset(EyePreset::FarSighted); }
void presbyopicEyePreset() { applyPreset(EyePreset::Presbyopic); }

void putOnMenuGlasses(double power) {
    // The menus hold 0.5 ... 9.0 in steps of 0.5, row k for (k + 1) * 0.5.
    const double rowValue = std::fabs(power) / 0.5 - 1;
    if (!(rowValue >= 0) || rowValue >= double(glassesRows) || rowValue != std::floor(rowValue)) return;
    const auto row = std::size_t(rowValue);
    if (power > 0)
        convexCommands[row]();
    else
        concaveCommands[row]();
}

}  // namespace ocul

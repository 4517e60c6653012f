// Scene files and the exercise: the commands of the Explore menu's last items and of the
// command line.
#include "shell/scene_commands.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string_view>
#include <variant>

#include "explore/exercise.h"
#include "explore/explore.h"
#include "explore/window_kinds.h"
#include "interaction/mouse.h"
#include "interaction/views.h"
#include "model/change_notice.h"
#include "model/exercise.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/scene_state.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/view_table.h"
#include "numeric/numeric_window.h"
#include "render/main_window.h"
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/layout.h"
#include "model/words.h"
#include "platform/translate.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "shell/explore_access.h"
#include "shell/explore_menu.h"
#include "shell/layouts.h"
#include "shell/oculwind.h"
#include "shell/workspace.h"

namespace ocul {

namespace {

constexpr const char* kSceneFilter = QT_TRANSLATE_NOOP("Scene", "OCUL scenes (*.ocul);;All files (*)");

/// The folder of the last scene opened or saved; the dialogs start there.
std::string lastFolder;

void remember(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) lastFolder = parent.string();
}

/// The microscope button's captions, which tell how the view was reached.
constexpr const char* kCaptionStart = QT_TRANSLATE_NOOP("Dialog", "&max zoom");
constexpr const char* kCaptionNormal = QT_TRANSLATE_NOOP("Dialog", "&zoom max");
constexpr const char* kCaptionZoomedIn = QT_TRANSLATE_NOOP("Dialog", "last view");
constexpr const char* kCaptionMicroscope = QT_TRANSLATE_NOOP("Dialog", "&last view");

void setCaption(const SceneView& view) {
    if (pMicroButton == nullptr) return;
    if (view.step == kMagnifiedViewStep)
        pMicroButton->setText(view.microscope ? kCaptionMicroscope : kCaptionZoomedIn);
    else
        pMicroButton->setText(view.leftMagnified ? kCaptionNormal : kCaptionStart);
}

}  // namespace

namespace {

/// Why a scene was refused, in the language in use.
std::string problemText(const SceneRead& read) {
    if (read.problemPattern.empty()) return read.problem;
    return fillIn(CP::translate("SceneFile", read.problemPattern.c_str()), read.problemArguments);
}

}  // namespace

std::string sceneFaultText(const char* doing, const std::string& path, const SceneRead& read) {
    const std::string problem = problemText(read);
    if (read.field.empty()) return CP::fillIn(CP::translate("Scene", "The file \u201c%1\u201d %2."), {path, problem});
    const char* text =
        std::string_view(doing) == "saved"
            ? QT_TRANSLATE_NOOP("Scene", "The scene file \u201c%1\u201d cannot be saved: its field \u201c%2\u201d %3.")
            : QT_TRANSLATE_NOOP("Scene", "The scene file \u201c%1\u201d cannot be opened: its field \u201c%2\u201d %3.");
    return CP::fillIn(CP::translate("Scene", text), {path, read.field, problem});
}

namespace {

void showFault(const char* caption, const std::string& text) {
    CP::msgBox(CP::translate("Scene", caption).c_str(), CP::MB_OK, text.c_str());
}

}  // namespace

void registerSceneMenu() {
    constexpr bool greyWhileRunning = true;
    pMenu->registerMenuItem(layouts::openSceneId, openScene, greyWhileRunning);
    pMenu->registerMenuItem(layouts::saveSceneId, saveScene, greyWhileRunning);
    pMenu->registerMenuItem(layouts::findPrescriptionId, findThePrescription, greyWhileRunning);
    analysis::setExerciseCommand(startExercise);
}

std::vector<std::string> exploreWindowNames() {
    std::vector<std::string> names;
    for (const explore::WindowKind& kind : explore::kWindowKinds)
        if (kind.sceneName != nullptr) names.emplace_back(kind.sceneName);
    return names;
}

Scene programScene() {
    Scene scene = currentScene();
    const std::string caption = pMicroButton != nullptr ? pMicroButton->text() : kCaptionStart;
    if (scene.view.step == kMagnifiedViewStep)
        scene.view.microscope = caption == kCaptionMicroscope;
    else
        scene.view.leftMagnified = caption == kCaptionNormal;
    for (const explore::WindowKind& kind : explore::kWindowKinds)
        if (kind.sceneName != nullptr && analysis::windowOpen(kind.window)) scene.windows.emplace_back(kind.sceneName);
    scene.exercise = exercise;
    return scene;
}

void applyScene(const Scene& scene) {
    // A drag in the old scene ends first, as a release would end it, and is told as such; the
    // windows then hear one notice when the whole new scene is in place.
    endDrag();
    const ChangeCommand command;
    storeScene(scene);
    setCaption(scene.view);
    pMenu->setChecked(layouts::farNearMarksId, scene.farNearMarks);
    pMenu->setChecked(layouts::cardinalMarksId, scene.cardinalMarks);
    showEyeModelChoice();
    exercise = scene.exercise;
    showNewView();
    rewriteValueBoxes();
    announceChange(SceneChange::Preset);
    announceChange(SceneChange::Marks);
    for (const explore::WindowKind& kind : explore::kWindowKinds) {
        if (kind.sceneName == nullptr) continue;
        if (std::find(scene.windows.begin(), scene.windows.end(), kind.sceneName) != scene.windows.end())
            openExploreWindow(kind.window);
        else
            analysis::closeWindow(kind.window);
    }
    if (exercise)
        openExploreWindow(explore::Window::Exercise);
    else
        analysis::closeWindow(explore::Window::Exercise);
    analysisWindowsChanged();
    announceChange(SceneChange::Exercise);
}

bool openSceneFile(const std::string& path) {
    const SceneRead read = readSceneFile(path, exploreWindowNames());
    if (!read.scene) {
        showFault(QT_TRANSLATE_NOOP("Scene", "Open Scene"), sceneFaultText("opened", path, read));
        return false;
    }
    applyScene(*read.scene);
    return true;
}

bool saveSceneFile(const std::string& path) {
    const Scene scene = programScene();
    // What is saved must open again: a scene the program could not reach is not written.
    const SceneRead checked = checkScene(scene, exploreWindowNames());
    if (!checked.problem.empty()) {
        showFault(QT_TRANSLATE_NOOP("Scene", "Save Scene"), sceneFaultText("saved", path, checked));
        return false;
    }
    const std::string problem = writeFileAtomically(path, sceneToJson(scene), nullptr, CP::translate);
    if (!problem.empty()) {
        showFault(QT_TRANSLATE_NOOP("Scene", "Save Scene"),
                  CP::fillIn(CP::translate("Scene", "The scene file \u201c%1\u201d %2. The file on the disk, if there "
                                                    "was one, is as it was."),
                             {path, problem}));
        return false;
    }
    return true;
}

void openCommandLineScene() {
    const std::string path = CP::commandLineFile();
    if (path.empty()) return;
    if (openSceneFile(path)) remember(path);
}

void openScene() {
    const std::string path = CP::openFileDialog(CP::translate("Scene", "Open Scene").c_str(), lastFolder,
                                                  CP::translate("Scene", kSceneFilter).c_str());
    if (path.empty()) return;
    remember(path);
    openSceneFile(path);
}

void saveScene() {
    const std::string path = CP::saveFileDialog(CP::translate("Scene", "Save Scene").c_str(), lastFolder,
                                                  CP::translate("Scene", kSceneFilter).c_str());
    if (path.empty()) return;
    remember(path);
    saveSceneFile(path);
}

void startExercise(std::uint32_t seed, bool presbyopic) {
    // The exercise's eye is of the model chosen; the classic eye gets the same far point where
    // it can, so that the other model shows the same error.
    const auto model = exerciseModel(seed, presbyopic, realisticEye);
    if (!model) {
        showFault(QT_TRANSLATE_NOOP("Scene", "Find the Prescription"),
                  CP::fillIn(CP::translate("Scene", "Exercise %1 cannot be made within the eye lengths of the retina drag."),
                             {std::to_string(seed)}));
        return;
    }
    Scene scene = programScene();
    if (const auto eye = exerciseEye(seed, presbyopic)) {
        scene.x1 = eye->centre[1];
        scene.r1 = eye->radius[1];
        scene.x2 = eye->centre[2];
        scene.r2 = eye->radius[2];
        scene.v = eye->lensEdgeHeight;
        scene.tFactor = eye->retinaStretch;
        scene.presbyopicLimit = eye->presbyopicLimit;
    }
    if (const NavarroEye* realistic = std::get_if<NavarroEye>(&*model))
        scene.realisticEye = SceneRealisticEye{realistic->accommodation, realistic->amplitude, realistic->axialLength};
    else
        scene.realisticEye.reset();
    scene.dpt = 0;  // no glasses (the last glass's shape stays)
    // The figure far away: in the widest view, where the start figure stands in the start view.
    // The saved view stays; a magnified view is left for it.
    scene.view.leftMagnified = scene.view.leftMagnified || scene.view.step == kMagnifiedViewStep;
    const ViewBounds widest = viewOfStep(kWidestViewStep);
    scene.view.step = kWidestViewStep;
    scene.view.left = widest.left;
    scene.view.top = widest.top;
    scene.view.microscope = false;
    scene.a0 = widest.left + (widest.right - widest.left) * 0.15;
    scene.b0 = 0.0;
    scene.exercise = SceneExercise{seed, presbyopic, 0, false};
    applyScene(scene);
}

void findThePrescription() {
    // While one runs its window comes back; a new eye only from the window's own button.
    if (exercise) {
        openExploreWindow(explore::Window::Exercise);
        return;
    }
    // A new exercise number each time, small enough to read out to a class.
    static std::mt19937 numbers{std::random_device{}()};
    startExercise(std::uint32_t(1000 + numbers() % 9000), false);
}

}  // namespace ocul

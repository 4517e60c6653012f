// The analysis windows' entry points as the shell calls them (shell/explore_access.h).
#include "shell/explore_access.h"

#include <vector>

namespace ocul::analysis {

namespace {

/// What the shell handed over before the windows' library was loaded.
struct Kept {
    explore::WindowsChanged windowsChanged = nullptr;
    bool projector = false;
    explore::GlassesCommand glasses = nullptr;
    std::vector<explore::KeyLine> keyLines;
    explore::ExerciseCommand exercise = nullptr;
};

Kept& kept() {
    static Kept settings;
    return settings;
}

}  // namespace

void setWindowsChanged(explore::WindowsChanged command) {
    kept().windowsChanged = command;
    if (const explore::Module* m = exploreModuleIfLoaded()) m->setWindowsChanged(command);
}

int openWindows() {
    const explore::Module* m = exploreModuleIfLoaded();
    return m != nullptr ? m->openWindows() : 0;
}

void arrangeWindows(const explore::Workspace& workspace) {
    if (const explore::Module* m = exploreModuleIfLoaded()) m->arrangeWindows(workspace);
}

void setProjectorMode(bool on) {
    kept().projector = on;
    if (const explore::Module* m = exploreModuleIfLoaded()) m->setProjectorMode(on);
}

void setGlassesCommand(explore::GlassesCommand command) {
    kept().glasses = command;
    if (const explore::Module* m = exploreModuleIfLoaded()) m->setGlassesCommand(command);
}

void setKeyLines(const explore::KeyLine* lines, int count) {
    kept().keyLines.assign(lines, lines + (count > 0 ? count : 0));
    if (const explore::Module* m = exploreModuleIfLoaded()) m->setKeyLines(lines, count);
}

void setExerciseCommand(explore::ExerciseCommand command) {
    kept().exercise = command;
    if (const explore::Module* m = exploreModuleIfLoaded()) m->setExerciseCommand(command);
}

void showWindow(explore::Window window, const explore::Workspace& workspace) {
    if (const explore::Module* m = exploreModule()) m->showWindow(window, workspace);
}

bool windowOpen(explore::Window window) {
    const explore::Module* m = exploreModuleIfLoaded();
    return m != nullptr && m->windowOpen(window);
}

void closeWindow(explore::Window window) {
    if (const explore::Module* m = exploreModuleIfLoaded()) m->closeWindow(window);
}

void closeExploreWindows() {
    if (const explore::Module* m = exploreModuleIfLoaded()) m->closeExploreWindows();
}

std::optional<CP::SheetFigure> sheetFigure(explore::Window window) {
    if (const explore::Module* m = exploreModule()) return m->sheetFigure(window);
    return std::nullopt;
}

}  // namespace ocul::analysis

namespace ocul {

void handOverKeptSettings(const explore::Module& module) {
    const analysis::Kept& settings = analysis::kept();
    module.setKeyLines(settings.keyLines.data(), int(settings.keyLines.size()));
    module.setGlassesCommand(settings.glasses);
    module.setExerciseCommand(settings.exercise);
    module.setProjectorMode(settings.projector);
    module.setWindowsChanged(settings.windowsChanged);
}

}  // namespace ocul

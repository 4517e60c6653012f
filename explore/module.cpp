// The analysis windows' entry points in one table (explore/module.h).
#include "explore/module.h"

#include "platform/lesson_sheet.h"

extern "C" __attribute__((visibility("default"))) const ocul::explore::Module* ocul_explore_module() {
    using namespace ocul::explore;
    static constexpr Module module{
        setWindowsChanged, openWindows, arrangeWindows, setProjectorMode, setGlassesCommand, setKeyLines,
        setExerciseCommand, showWindow, windowOpen, closeWindow, closeExploreWindows, sheetFigure,
    };
    return &module;
}

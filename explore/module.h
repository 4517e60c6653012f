#pragma once
/// The analysis windows as one table of entry points, which the shell takes from their
/// library (no Qt here). The program loads that library the first time a window is needed,
/// so that a start without analysis windows maps neither it nor the libraries only it
/// needs (QCustomPlot, Qt SVG, FFTW); the tests link the windows and take the same table.
#include "explore/exercise.h"
#include "explore/explore.h"

namespace CP {
struct SheetFigure;
}

namespace ocul::explore {

/// explore.h's and exercise.h's functions, which the shell calls; the same contracts.
struct Module {
    void (*setWindowsChanged)(WindowsChanged command);
    int (*openWindows)();
    void (*arrangeWindows)(const Workspace& workspace);
    void (*setProjectorMode)(bool on);
    void (*setGlassesCommand)(GlassesCommand command);
    void (*setKeyLines)(const KeyLine* lines, int count);
    void (*setExerciseCommand)(ExerciseCommand command);
    void (*showWindow)(Window window, const Workspace& workspace);
    bool (*windowOpen)(Window window);
    void (*closeWindow)(Window window);
    void (*closeExploreWindows)();
    CP::SheetFigure (*sheetFigure)(Window window);
};

}  // namespace ocul::explore

/// The name the program looks the table up by in the loaded library.
#define OCUL_EXPLORE_MODULE_ENTRY "ocul_explore_module"

/// The table; the same object for the whole run.
extern "C" const ocul::explore::Module* ocul_explore_module();

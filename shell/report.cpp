// The command line's report: the figures of a scene file, or of the start scene, as JSON on
// standard output. No window is opened and no display is needed.
#include <cstdio>
#include <string>

#include "model/geometry.h"
#include "model/scene_report.h"
#include "model/scene_state.h"
#include "model/state.h"
#include "model/trace.h"
#include "shell/scene_commands.h"

namespace ocul {

int reportScene(const char* file, bool reveal) {
    const std::string path = file != nullptr ? file : "";
    // The start scene, computed as the start-up computes it before the first picture.
    initGlobalVars();
    calculationOfU();
    eyeCalculation();
    lenseCalculations();
    rayCalculation();
    bool hidden = false;
    if (!path.empty()) {
        const SceneRead read = readSceneFile(path, exploreWindowNames());
        if (!read.scene) {
            std::fprintf(stderr, "ocul: %s\n", sceneFaultText("opened", path, read).c_str());
            return 2;
        }
        storeScene(*read.scene);
        hidden = !reveal && read.scene->exercise && !read.scene->exercise->revealed;
    }
    // Whether it all reached standard output the entry point sees (a status of its own).
    std::fputs(sceneReport(path, hidden).c_str(), stdout);
    return 0;
}

}  // namespace ocul

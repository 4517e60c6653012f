// The program's main routine, called once by the framework's entry point.
#include "platform/app.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"
#include "shell/scene_commands.h"

void gmain() {
    ocul::startUp();
    ocul::openCommandLineScene();
    ocul::mainLoop();
    ocul::deletePointers();
}

int greport(const char* file, bool reveal) { return ocul::reportScene(file, reveal); }

// The program's main routine, called once by the framework's entry point.
#include "platform/app.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

void gmain() {
    ocul::startUp();
    ocul::mainLoop();
    ocul::deletePointers();
}

// The program mode: running until Exit is chosen.
#include "shell/ocul.h"

namespace ocul {

State state = running;

void quit() { state = quitting; }

}  // namespace ocul

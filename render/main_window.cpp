// The main window pointer, shared by every drawing routine.
#include "render/main_window.h"

namespace ocul {

CPWindow* pWnd1 = nullptr;

}  // namespace ocul

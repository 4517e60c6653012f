// The About box: program name, purpose, credits and version, closed by its OK button.
#include "platform/dialog.h"
#include "render/main_window.h"
#include "shell/layouts.h"
#include "shell/oculwind.h"

namespace ocul {

// Program-lifetime objects: the box first, then its button (destroyed in reverse order).
CPModalDialog aboutDialog(CPResourceId(layouts::aboutInfoBox));
CPPushButton shutAboutBoxButton(aboutDialog, 1, shutAboutBox);

void aboutInfo() {
    aboutDialog.show(pWnd1);  // returns once the box has been closed
}

void shutAboutBox() {
    aboutDialog.close(1);
}

}  // namespace ocul

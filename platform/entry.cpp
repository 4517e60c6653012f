// The framework's entry point: reads the command line before anything needs a display, then
// either reports a scene without a window or starts Qt and runs the program's main routine
// once. Exit status 0, 1 when no display can be opened, 2 for a bad command line or a
// report that failed.
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "platform/app.h"
#include "platform/internal/app_identity.h"
#include "platform/internal/app_style.h"
#include "platform/internal/command_line.h"
#include "platform/internal/display_check.h"
#include "platform/internal/language_start.h"

int main(int argc, char** argv) {
    using Action = CP::internal::CommandLine::Action;
    const CP::internal::CommandLine line = CP::internal::parseCommandLine(argc, argv);
    switch (line.action) {
        case Action::Help:
        case Action::Version:
            std::fputs(line.text.c_str(), stdout);
            return 0;
        case Action::Error:
            std::fprintf(stderr, "ocul: %s (see ocul --help)\n", line.text.c_str());
            return 2;
        case Action::Report:
            return greport(line.file.c_str());
        case Action::Run:
            break;
    }
    CP::setCommandLineFile(line.file.c_str());
    {
        CP::internal::DisplayGuard display(argc > 0 ? argv[0] : nullptr);
        QApplication app(argc, argv);
        display.release();
        CP::internal::setApplicationIdentity();
        CP::internal::startLanguage(line.language);
        QApplication::setQuitOnLastWindowClosed(false);
        CP::internal::installApplicationStyle();
        // The icon once the windows are up: looking it up costs start-up time.
        QTimer::singleShot(0, &app, [] { CP::internal::setApplicationIcon(); });
        gmain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Windows still open (dialogs the program keeps for its whole run) go with the
        // application object; the program-lifetime objects that made them are destroyed
        // after main returns and then find their widgets gone.
        QList<QPointer<QWidget>> remaining;
        for (QWidget* w : QApplication::topLevelWidgets()) remaining.append(w);
        for (const QPointer<QWidget>& w : remaining)
            if (w != nullptr && w->parentWidget() == nullptr) delete w.data();
    }
    return 0;
}

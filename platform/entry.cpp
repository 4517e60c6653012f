// The framework's entry point: starts Qt, runs the program's main routine once and ends
// with exit status 0 (or 1 at once when no display can be opened).
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/app.h"
#include "platform/internal/app_identity.h"
#include "platform/internal/app_style.h"
#include "platform/internal/display_check.h"

int main(int argc, char** argv) {
    {
        CP::internal::DisplayGuard display(argc > 0 ? argv[0] : nullptr);
        QApplication app(argc, argv);
        display.release();
        CP::internal::setApplicationIdentity();
        CP::internal::loadQtTranslations();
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

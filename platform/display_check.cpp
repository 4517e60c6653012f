// Start-up without a usable display: one line that says so, and exit status 1, instead of
// Qt's abort with its advice to reinstall the program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "platform/internal/display_check.h"

namespace {

/// A message held back, with copies of what its context points to.
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<Held>* held = nullptr;  ///< while a guard is active
QtMessageHandler previous = nullptr;
std::string program = "ocul";

/// Whether the X display of this name accepts a connection.
bool displayOpens(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    xcb_connection_t* c = xcb_connect(name, nullptr);
    const bool opens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return opens;
}

/// The one line telling that the display could not be opened; control characters of the
/// name are shown as '?' so that the message stays one line.
std::string cannotOpenLine(const char* name) {
    if (name == nullptr || *name == '\0') return program + ": cannot open the display: DISPLAY is not set\n";
    std::string shown(name);
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    return program + ": cannot open the display \"" + shown + "\"\n";
}

/// Gives messages back to the previous handler and sends the held ones to it.
void releaseHeld() {
    std::vector<Held> out;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        if (held == nullptr) return;
        out.swap(*held);
        delete held;
        held = nullptr;
        qInstallMessageHandler(previous);
    }
    for (const Held& m : out)
        qt_message_output(m.type,
                          QMessageLogContext(m.file.constData(), m.line, m.function.constData(),
                                             m.category.constData()),
                          m.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* name = std::getenv("DISPLAY");
        if (!displayOpens(name)) {
            const std::string line = cannotOpenLine(name);
            std::fputs(line.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        // Qt gave up for another reason: everything goes out as before, and Qt aborts.
        releaseHeld();
        qt_message_output(type, context, text);
        return;
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    if (held == nullptr) return;
    held->push_back(Held{type, QByteArray(context.file), QByteArray(context.function),
                         QByteArray(context.category), context.line, text});
}

}  // namespace

namespace CP::internal {

DisplayGuard::DisplayGuard(const char* argv0) {
    if (argv0 != nullptr && *argv0 != '\0') {
        const char* slash = std::strrchr(argv0, '/');
        program = slash != nullptr && slash[1] != '\0' ? slash + 1 : argv0;
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held = new std::vector<Held>();
    previous = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard() { release(); }

void DisplayGuard::release() {
    if (!active_) return;
    active_ = false;
    releaseHeld();
}

}  // namespace CP::internal

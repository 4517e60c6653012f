#pragma once
/// The framework's event dispatch, message boxes, the blocking delay and the entry point.

/// The program's main routine; the framework's entry point calls it exactly once and
/// exits with status 0 when it returns.
void gmain();
/// The program's report of a scene file (the start scene for ""): JSON on standard output,
/// or one line on standard error. Needs no display. Returns the exit status (0, or 2); the
/// entry point sees whether standard output took it all. reveal: an exercise's hidden figures
/// are printed too.
int greport(const char* file, bool reveal);

namespace CP {
/// The file named on the command line ("" when none): the program opens it at start-up.
const char* commandLineFile();
/// Set by the entry point once the command line is parsed.
void setCommandLineFile(const char* path);
/// Dispatches every pending event; when none is pending, waits for the next one.
void yield();
/// A modal message box with one OK button, no icon, preceded by the default beep.
int msgBox(const char* caption, int style, const char* text);
}  // namespace CP

class CPTimer {
public:
    /// Blocks for ticks * 10 ms + 10 ms without dispatching any event; the windows show
    /// what was drawn before the pause.
    static void delay(int ticks);
};

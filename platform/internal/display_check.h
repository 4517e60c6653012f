#pragma once
/// Start-up on a display that cannot be opened. Qt gives up on such a display with a
/// fatal message that advises reinstalling the program, and aborts. While a guard lives,
/// Qt's messages are held back; if Qt gives up and the X display named by DISPLAY cannot be
/// opened, the program says so in one line on standard error and ends with exit status 1.
/// Otherwise every message goes out as Qt would send it, in its order. Internal to platform/.
namespace CP::internal {

class DisplayGuard {
public:
    /// `program` (argv[0]) names the program in the message.
    explicit DisplayGuard(const char* program);
    /// Releases the guard if that was not done yet.
    ~DisplayGuard();
    /// Sends the held messages on and gives messages back to the handler installed before.
    void release();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    bool active_ = true;
};

}  // namespace CP::internal

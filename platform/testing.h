#pragma once
/// Seams for tests of the program: a pretended screen size, so that window sizes can be
/// checked for any screen on the headless platform.
namespace CP::testing {
/// From now on CPWindow::screenWidth/screenHeight report w x h; (0, 0) restores the real screen.
void overrideScreenSize(int w, int h);
}  // namespace CP::testing

class CPWindow;

namespace CP::testing {
/// How many times the window's drawing area has announced its accessible value to assistive
/// technology (the headless platform has none to listen).
int accessibleAnnouncements(const CPWindow& window);
}  // namespace CP::testing

namespace CP::testing {
/// The tone (platform/sound.h): how many times one was asked for, its last pitch, and whether
/// it is asked to sound now (whether or not a device plays it).
int tonesPlayed();
double tonePitch();
bool tonePlaying();
}  // namespace CP::testing

#pragma once
/// The user's preferences kept between runs (Qt's settings of the application: on Linux
/// $XDG_CONFIG_HOME/<organisation>/<application>.conf). Only how the program shows things
/// is kept here, never the eye, the glasses or the object point.
#include <string>

namespace CP {

/// A switch by its key ("view/trueProportions"); `fallback` when it was never set or
/// what is kept is not a switch.
bool settingFlag(const char* key, bool fallback);
void setSettingFlag(const char* key, bool value);
/// A text by its key ("ui/language"); `fallback` when it was never set.
std::string settingText(const char* key, const char* fallback);
void setSettingText(const char* key, const std::string& value);

/// A window's place and size on the screen, outer frame, in device-independent pixels.
struct SettingRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SettingRect&) const = default;
};
/// The rectangle kept under a key, or false when none (or no rectangle) is kept.
bool settingRect(const char* key, SettingRect& rect);
void setSettingRect(const char* key, SettingRect rect);

}  // namespace CP

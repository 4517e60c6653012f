#pragma once
/// Every key of the program, as one table: what the main window's description, the manual
/// page's KEYS section and a list of the keys in the program are written from.
#include <span>

namespace ocul {

struct KeyEntry {
    const char* keys;    ///< "1", "Shift+arrow keys", "Shift+F10 or Menu"
    const char* action;  ///< what they do, one sentence without a full stop
};

/// The keys of the main window and the numeric window, then those of the analysis windows,
/// in the order they are listed.
std::span<const KeyEntry> keyTable();

}  // namespace ocul

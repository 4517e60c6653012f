#pragma once
/// The desktop's standard dialogs for choosing a file to open or to save.
#include <string>

namespace CP {

/// A file filter: "Scenes (*.ocul)". folder: where the dialog starts ("" for the current
/// folder). Returns the chosen path, or an empty string when the user cancels.
std::string openFileDialog(const char* caption, const std::string& folder, const char* filter);
/// As openFileDialog, asking before it replaces a file; a name typed without an extension
/// gets the filter's.
std::string saveFileDialog(const char* caption, const std::string& folder, const char* filter);

}  // namespace CP

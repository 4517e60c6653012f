#pragma once
/// Installing the translations of the program's language at start. Internal to platform/
/// (the entry point) and its tests.
#include <string>

namespace CP::internal {
/// Installs the translations of `code` (one of the languages of platform/language.h, or the
/// tests' pseudo-language "qps", whose every text is its original in brackets), or of the
/// kept setting when `code` is empty: the program's own and Qt's for its dialogs. Once the
/// application object exists; a second call replaces the first one's translations.
void startLanguage(const std::string& code);
}  // namespace CP::internal

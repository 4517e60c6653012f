#pragma once
/// The language of the program's own texts. "original" speaks as the program always has
/// (English, with the Setup dialog's German labels) and lets Qt's dialogs follow the
/// desktop's language; "en" and "de" translate the program's texts and Qt's dialogs alike.
/// The choice is kept as the setting "ui/language" and applies from the next start on.
#include <string>

namespace CP {

/// Whether `code` names one of the languages: "original", "en", "de".
bool isLanguage(const std::string& code);
/// The language the program speaks now.
std::string language();
/// Keeps `code` (one of the languages) as the language of the next start.
void keepLanguage(const std::string& code);

}  // namespace CP

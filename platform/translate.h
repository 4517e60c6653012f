#pragma once
/// The program's texts in the language in use, for the layers without Qt: translate's `text`
/// is the original (a key the translations know by `context`, as lupdate reads it at the
/// call); without a translation the text is the original, bit for bit. fillIn puts the
/// numbers, names and paths (never translated) in place of "%1", "%2", … .
#include <initializer_list>
#include <string>

/// Marks a text for the translations where it is made (lupdate reads it there) and
/// translated later by its context. The same macro as Qt's, for the layers without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace CP {

std::string translate(const char* context, const char* text);
std::string fillIn(const std::string& pattern, std::initializer_list<std::string> arguments);

}  // namespace CP

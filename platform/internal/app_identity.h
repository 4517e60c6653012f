#pragma once
/// How the application names itself to Qt and the desktop, its icon and Qt's translations
/// (app_identity.cpp). Internal to platform/ and its tests.
#include <QLocale>
#include <QString>

class QTranslator;

namespace CP::internal {
/// The application's name (also the X11 window class), organisation and the desktop
/// entry's name, as the installed files spell them.
inline constexpr const char* kApplicationName = "ocul";
inline constexpr const char* kOrganizationName = "OCUL";
inline constexpr const char* kOrganizationDomain = "ocul.github.io";
inline constexpr const char* kDesktopFileName = "io.github.ocul.Ocul";
/// Sets the application's name, version and organisation and the desktop file name, by
/// which Wayland compositors and X11 taskbars match the windows to the menu entry. Call
/// once, right after the application object is made and before any window.
void setApplicationIdentity();
/// Loads Qt's own translations for a language (the user's by default), so that Qt's file and
/// print dialogs speak it. Returns the file loaded, empty when there is none for the language;
/// the translator installed in *installed (owned by the application object).
QString loadQtTranslations(const QLocale& locale = QLocale(), QTranslator** installed = nullptr);
/// Gives every window and dialog, open or opened later, the program's icon: the renderings
/// the package installs into the hicolor icon theme (found in the icon search paths), or
/// else the same renderings built into the program. Pictures of fixed sizes: neither an icon
/// theme's index nor the SVG icon engine is loaded for it.
void setApplicationIcon();
/// The sizes of the icon's renderings taken, of those installed and built in (a taskbar's
/// and a task switcher's; the 256 px one would cost a quarter of a MiB for nothing).
inline constexpr int kIconSizes[] = {48, 128};
}  // namespace CP::internal

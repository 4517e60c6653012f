// Explore's choice of the language of the next start.
#include "shell/language_menu.h"

#include <array>
#include <string>

#include "platform/app.h"
#include "platform/language.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "platform/types.h"
#include "shell/layouts.h"
#include "shell/oculwind.h"

namespace ocul {

namespace {

struct LanguageItem {
    int id;
    const char* code;
};
constexpr std::array<LanguageItem, 3> kItems{{{layouts::languageOriginalId, "original"},
                                               {layouts::languageEnglishId, "en"},
                                               {layouts::languageGermanId, "de"}}};

void showChosen(const std::string& code) {
    for (const LanguageItem& item : kItems) pMenu->setChoiceOn(item.id, code == item.code);
}

template <std::size_t K>
void choose() {
    const std::string code = kItems[K].code;
    CP::keepLanguage(code);
    showChosen(code);
    if (code == CP::language()) return;
    CP::msgBox(CP::translate("Language", "Language").c_str(), CP::MB_OK,
               CP::translate("Language",
                             "The program speaks the chosen language from its next start on: its menus, "
                             "panels and dialogs are made once, at start.")
                   .c_str());
}

}  // namespace

void registerLanguageMenu() {
    constexpr bool greyWhileRunning = true;
    pMenu->registerMenuItem(kItems[0].id, choose<0>, greyWhileRunning);
    pMenu->registerMenuItem(kItems[1].id, choose<1>, greyWhileRunning);
    pMenu->registerMenuItem(kItems[2].id, choose<2>, greyWhileRunning);
}

void showLanguageChoice() { showChosen(CP::language()); }

}  // namespace ocul

// The program's language: its translations (built from translations/*.ts into the program's
// resources) and Qt's own for the same language.
#include "platform/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "platform/internal/app_identity.h"
#include "platform/internal/language_start.h"
#include "platform/settings.h"

namespace CP {

namespace {

constexpr const char* kLanguageKey = "ui/language";
constexpr const char* kOriginal = "original";

std::string current = kOriginal;
QTranslator* ocul = nullptr;
QTranslator* qt = nullptr;

void remove(QTranslator*& translator) {
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

bool isLanguage(const std::string& code) { return code == kOriginal || code == "en" || code == "de"; }

std::string language() { return current; }

void keepLanguage(const std::string& code) {
    if (isLanguage(code)) setSettingText(kLanguageKey, code);
}

namespace internal {

void startLanguage(const std::string& code) {
    std::string chosen = code.empty() ? settingText(kLanguageKey, kOriginal) : code;
    if (!isLanguage(chosen) && chosen != "qps") chosen = kOriginal;  // a setting written by hand
    remove(ocul);
    remove(qt);
    current = chosen;
    if (chosen == kOriginal) {
        loadQtTranslations(QLocale(), &qt);  // Qt's dialogs in the desktop's language, as always
        return;
    }
    auto* translator = new QTranslator;
    if (translator->load(QStringLiteral(":/i18n/ocul_%1.qm").arg(QString::fromStdString(chosen))) &&
        QCoreApplication::installTranslator(translator))
        ocul = translator;
    else
        delete translator;
    const QLocale locale(chosen == "de" ? QLocale::German : QLocale::English);
    loadQtTranslations(locale, &qt);
}

}  // namespace internal

}  // namespace CP

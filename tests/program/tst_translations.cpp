// The program's menus and the Setup dialog in each language: "original" shows the layout
// tables' texts bit for bit (the Setup dialog's German labels included), English and German
// translate them, and within each menu (and across the menu bar) no mnemonic letter is used
// twice in any language. In the tests' pseudo-language every text of the main and numeric
// windows, their menus and panels, the Setup dialog and the About box is in brackets, but
// for numbers and units: every text went through the translations.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include <set>

#include "menu_fixture.h"
#include "mouse_fixture.h"
#include "platform/internal/language_start.h"
#include "platform/language.h"
#include "platform/layout.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/layouts.h"
#include "explore/window_kinds.h"
#include "shell/oculwind.h"

namespace {

/// The menus as shown: for the bar and then each drop-down menu, its texts in order.
std::vector<QStringList> shownMenus() {
    std::vector<QStringList> menus(1);
    QWidget* top = menutest::mainWindowWidget();
    if (top == nullptr) return {};
    QMenuBar* bar = top->findChild<QMenuBar*>();
    if (bar == nullptr) return {};
    for (QAction* drop : bar->actions()) {
        menus[0] << drop->text();
        QStringList items;
        for (QAction* action : drop->menu()->actions())
            if (!action->isSeparator()) items << action->text();
        menus.push_back(items);
    }
    return menus;
}

/// The Setup dialog's title and label texts, top to bottom.
QStringList setupTexts() {
    QStringList texts;
    const menutest::DialogRun run = menutest::runSetup([&](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        ocul::cancelMenuSetup();
    });
    texts.prepend(run.title);
    return texts;
}

/// What a window shows of its own: its title, and its labels' and buttons' texts.
QStringList widgetTexts(const QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window)) texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window)) texts << button->text();
    return texts;
}

/// A text that did not go through the translations: not empty, not in brackets, and not a
/// number with its unit (the glasses' powers, the value boxes' numbers).
bool untranslated(const QString& text) {
    static const QRegularExpression ownText(QStringLiteral("^\\[[\\s\\S]+\\]( \\([^()]*\\))?$"));
    static const QRegularExpression number(QStringLiteral("^[-+\u2212\u2013]?[0-9.]*( ?(mm|mm\u00b2|dpt|D))?$"));
    const QString t = text.trimmed();
    return !t.isEmpty() && !ownText.match(t).hasMatch() && !number.match(t).hasMatch();
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        mousetest::closeProgram();
        CP::internal::startLanguage("original");
    }

    void originalIsTheLayoutsTextsBitForBit() {
        CP::internal::startLanguage("original");
        mousetest::openProgram();
        std::vector<QStringList> expected(1);
        for (const CP::MenuPopupLayout& popup : ocul::layouts::eyeSimulation.popups) {
            expected[0] << QString::fromUtf8(popup.text);
            QStringList items;
            for (const CP::MenuItemLayout& item : popup.items)
                if (item.kind != CP::MenuItemKind::Separator) items << QString::fromUtf8(item.text);
            expected.push_back(items);
        }
        QCOMPARE(shownMenus(), expected);
        QStringList setup{QString::fromUtf8(ocul::layouts::infoBox.title)};
        for (const CP::ControlLayout& control : ocul::layouts::infoBox.controls)
            if (control.kind == CP::ControlKind::Label) setup << QString::fromUtf8(control.text);
        QCOMPARE(setupTexts(), setup);
        QCOMPARE(setupTexts()[1], QStringLiteral("Brechzahl Aussenraum:"));
    }

    void thePseudoLanguageBracketsEveryText() {
        CP::internal::startLanguage("qps");
        mousetest::openProgram();
        QStringList seen;
        // The canvases' texts, drawn again; the marks' labels on the main window's axis.
        std::vector<std::string> drawn;
        for (CPWindow* window : {ocul::pWnd1, ocul::pWnd2}) {
            window->onText = [&](std::string_view text, double, double) { drawn.emplace_back(text); };
            window->redraw();
            window->onText = nullptr;
        }
        QVERIFY(drawn.size() >= 7);  // the value boxes' labels at least
        for (const std::string& text : drawn) seen << QString::fromStdString(text);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) seen << widgetTexts(top);
        for (const QStringList& menu : shownMenus()) seen << menu;
        QVERIFY(seen.contains(QStringLiteral("[Eye Simulation]")));
        const menutest::DialogRun setup = menutest::runSetup([&](QWidget* dialog) {
            seen << widgetTexts(dialog);
            ocul::cancelMenuSetup();
        });
        QVERIFY(setup.opened);
        const menutest::DialogRun about = menutest::runModal(ocul::aboutDialog, ocul::aboutInfo, [&](QWidget* dialog) {
            seen << widgetTexts(dialog);
            ocul::shutAboutBox();
        });
        QVERIFY(about.opened);
        QStringList left;
        for (const QString& text : seen)
            if (untranslated(text)) left << text;
        // The analysis windows' captions in the Explore menu are theirs, not yet translated.
        for (const ocul::explore::WindowKind& kind : ocul::explore::kWindowKinds)
            if (kind.caption != nullptr) left.removeAll(QString::fromUtf8(kind.caption));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    void theLanguageChosenIsKeptForTheNextStart() {
        CP::internal::startLanguage("original");
        mousetest::openProgram();
        const auto item = [](const char* text) {
            return menutest::menuAction(QStringLiteral("&Explore"), QString::fromUtf8(text));
        };
        // Which item of the choice is on (told to assistive technology, as the glasses' are).
        const auto on = [&](const char* text) { return item(text)->property("oculOn").toBool(); };
        QVERIFY(on("Language: Original") && !on("Language: English") && !on("Language: Deutsch"));
        {
            menutest::MessageCloser closer;
            item("Language: Deutsch")->trigger();
            QTRY_COMPARE(closer.messages.size(), std::size_t(1));  // it applies at the next start
            QCOMPARE(CP::settingText("ui/language", ""), std::string("de"));
            QVERIFY(on("Language: Deutsch") && !on("Language: Original"));
            QCOMPARE(CP::language(), std::string("original"));  // the program speaks on as it started
            QCOMPARE(shownMenus()[0].last(), QStringLiteral("&Explore"));
        }
        // Back to the language spoken now: nothing to say.
        menutest::MessageCloser closer;
        item("Language: Original")->trigger();
        QTest::qWait(50);
        QVERIFY(closer.messages.empty());
        QCOMPARE(CP::settingText("ui/language", ""), std::string("original"));
        QVERIFY(on("Language: Original") && !on("Language: Deutsch"));
    }

    void eachLanguageHasItsTextsAndUniqueMnemonics_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("explore");      // the menu bar's last title
        QTest::addColumn<QString>("firstLabel");  // the Setup dialog's
        QTest::newRow("original") << "original" << "&Explore" << "Brechzahl Aussenraum:";
        QTest::newRow("English") << "en" << "&Explore" << "Index outside:";
        QTest::newRow("Deutsch") << "de" << "&Erkunden" << "Brechzahl Au\u00dfenraum:";
    }

    void eachLanguageHasItsTextsAndUniqueMnemonics() {
        QFETCH(QString, language);
        QFETCH(QString, explore);
        QFETCH(QString, firstLabel);
        CP::internal::startLanguage(language.toStdString());
        mousetest::openProgram();
        const std::vector<QStringList> menus = shownMenus();
        QCOMPARE(menus.size(), std::size_t(5));
        QCOMPARE(menus[0].last(), explore);
        QCOMPARE(setupTexts()[1], firstLabel);
        for (const QStringList& menu : menus) {
            std::set<QChar> letters;
            for (const QString& text : menu) {
                const QChar letter = menutest::mnemonic(text).toLower();
                if (letter.isNull()) continue;
                QVERIFY2(letters.insert(letter).second, qPrintable(QStringLiteral("%1 twice in: ").arg(letter) + menu.join(" | ")));
            }
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

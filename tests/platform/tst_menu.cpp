// Menu bars built from a menu layout: texts, binding by item number, greying of an item
// while its handler runs, mnemonics.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include <map>
#include <memory>
#include <vector>

#include "platform/internal/bridge.h"
#include "platform/menu.h"

namespace {

// Item numbers deliberately out of order and with gaps, so that binding by position
// would reach the wrong handler.
const CP::MenuItemLayout fileItems[] = {{"&Setup ", 101}, {"&About", 103}, {"E&xit", 102}};
// Here "5.0 dpt" sits between 113 and 114 but carries 124. Counting up from the first item would
// give it 114 and run the handler meant for "5.5 dpt".
const CP::MenuItemLayout lensItems[] = {{"4.5 dpt", 113}, {"5.0 dpt", 124}, {"5.5 dpt", 114}, {"No Glasses", 123}};
const CP::MenuPopupLayout popups[] = {{"&File", fileItems}, {"Con&vex Lense", lensItems}};
const CP::MenuLayout testMenu = {"TestMenu", popups};

// The handlers are plain functions without arguments, so they report through these globals. init()
// resets them before each test and each data row.
std::vector<int> calls;
// A QPointer becomes null when its action is destroyed along with the window, so no stale address
// is carried into a later test.
QPointer<QAction> runningAction;
bool enabledInsideHandler = true;

// The number is part of the function itself, so an entry in calls tells which handler ran,
// whatever item number it was registered under.
template <int Id>
void record() { calls.push_back(Id); }

// Pushes -1, which is no item's number, as proof that it ran. With no action set it reports false
// rather than dereferencing null.
void recordEnabled() {
    calls.push_back(-1);
    enabledInsideHandler = runningAction != nullptr && runningAction->isEnabled();
}

// Looks one level below the bar and returns the first match. The text must be the layout's own,
// with its ampersand and any trailing blank: "Setup" would not find "&Setup ".
QAction* findAction(QMenuBar* bar, const QString& text) {
    for (QAction* top : bar->actions())
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                if (item->text() == text) return item;
    return nullptr;
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<CPMenu> menu;
    // The window owns the bar once setMenuBar() has taken it, so this pointer is valid only from
    // init() until the window is reset.
    QMenuBar* bar = nullptr;

private slots:
    // The bar is built before any handler is registered. The tests therefore also show that a
    // later registration reaches actions that already exist.
    void init() {
        calls.clear();
        runningAction = nullptr;
        enabledInsideHandler = true;
        window = std::make_unique<QMainWindow>();
        menu = std::make_unique<CPMenu>(CPResourceId(testMenu));
        bar = CP::internal::buildMenuBar(menu.get(), window.get());
        window->setMenuBar(bar);
        window->resize(300, 200);
    }
    // After menuObjectDestroyedBeforeWindow() the menu pointer is already empty, and resetting it
    // again does nothing.
    void cleanup() {
        window.reset();
        menu.reset();
    }

    void layoutTextsExactlyAsGiven() {
        const QList<QAction*> tops = bar->actions();
        QCOMPARE(tops.size(), 2);
        QCOMPARE(tops[0]->text(), QStringLiteral("&File"));
        QCOMPARE(tops[1]->text(), QStringLiteral("Con&vex Lense"));
        const QList<QAction*> file = tops[0]->menu()->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0]->text(), QStringLiteral("&Setup "));  // with its trailing blank
        QCOMPARE(file[1]->text(), QStringLiteral("&About"));
        QCOMPARE(file[2]->text(), QStringLiteral("E&xit"));
        for (QAction* top : tops)
            for (QAction* item : top->menu()->actions()) {
                QVERIFY2(!item->isSeparator(), qPrintable(item->text()));
                QVERIFY2(!item->isCheckable(), qPrintable(item->text()));
                QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
                QVERIFY2(item->isEnabled(), qPrintable(item->text()));
            }
    }

    void itemsReachHandlersByNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("first item, number 101") << "&Setup " << 101;
        QTest::newRow("second item, number 103") << "&About" << 103;
        QTest::newRow("third item, number 102") << "E&xit" << 102;
        QTest::newRow("5.0 dpt is 124, not 114") << "5.0 dpt" << 124;
        QTest::newRow("5.5 dpt is 114") << "5.5 dpt" << 114;
        QTest::newRow("last item of second menu") << "No Glasses" << 123;
    }
    void itemsReachHandlersByNumber() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // Registered in an order unlike the layout's, as the program does.
        menu->registerMenuItem(102, record<102>, true);
        menu->registerMenuItem(103, record<103>, true);
        menu->registerMenuItem(101, record<101>, true);
        menu->registerMenuItem(113, record<113>, true);
        menu->registerMenuItem(124, record<124>, true);
        menu->registerMenuItem(114, record<114>, true);
        menu->registerMenuItem(123, record<123>, true);
        QAction* action = findAction(bar, text);
        QVERIFY(action != nullptr);
        action->trigger();
        // Comparing the whole list catches a wrong handler, a missing call and a double call
        // alike: for "5.0 dpt" only {124} passes, not {114} or {124, 124}.
        QCOMPARE(calls, std::vector<int>{expected});
    }

    void itemGreyedWhileItsHandlerRuns_data() {
        QTest::addColumn<bool>("grey");
        QTest::newRow("flag set") << true;
        QTest::newRow("flag clear") << false;
    }
    void itemGreyedWhileItsHandlerRuns() {
        QFETCH(bool, grey);
        menu->registerMenuItem(124, recordEnabled, grey);
        runningAction = findAction(bar, "5.0 dpt");
        QVERIFY(runningAction != nullptr);
        runningAction->trigger();
        // The initial value of enabledInsideHandler is already what the "flag clear" row expects,
        // so this check is needed to prove that the handler really ran.
        QCOMPARE(calls, std::vector<int>{-1});
        QCOMPARE(enabledInsideHandler, !grey);
        QVERIFY(runningAction->isEnabled());  // chosen again afterwards
        QVERIFY(findAction(bar, "5.5 dpt")->isEnabled());  // other items untouched
    }

    void laterRegistrationReplacesEarlier() {
        // Both handlers go under number 103 but record different numbers. Keeping the first would
        // leave {101}, and running both would leave {101, 103}.
        menu->registerMenuItem(103, record<101>, true);
        menu->registerMenuItem(103, record<103>, true);
        findAction(bar, "&About")->trigger();
        QCOMPARE(calls, std::vector<int>{103});
    }

    void unboundItemDoesNothing() {
        menu->registerMenuItem(101, record<101>, true);
        findAction(bar, "E&xit")->trigger();
        QVERIFY(calls.empty());
        // An item without a handler must not stay grey either, as it would if it were disabled
        // before the handler lookup and never enabled again.
        QVERIFY(findAction(bar, "E&xit")->isEnabled());
    }

    void menuObjectDestroyedBeforeWindow() {
        menu->registerMenuItem(102, record<102>, true);
        QPointer<QAction> exitAction = findAction(bar, "E&xit");
        menu.reset();
        // The action belongs to the window's bar and must outlive the menu object; otherwise the
        // trigger below would have nothing to act on.
        QVERIFY(exitAction != nullptr);
        exitAction->trigger();  // must not reach the destroyed menu object
        QVERIFY(calls.empty());
    }

    void altLetterOpensDropDownAndLetterChooses_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<int>("expected");
        // The key is the letter after the ampersand, not the first one: "E&xit" answers to X.
        QTest::newRow("Alt+F, x: Exit") << int(Qt::Key_F) << int(Qt::Key_X) << 102;
        QTest::newRow("Alt+F, s: Setup") << int(Qt::Key_F) << int(Qt::Key_S) << 101;
        QTest::newRow("Alt+F, a: About") << int(Qt::Key_F) << int(Qt::Key_A) << 103;
    }
    void altLetterOpensDropDownAndLetterChooses() {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(int, expected);
        menu->registerMenuItem(101, record<101>, true);
        menu->registerMenuItem(102, record<102>, true);
        menu->registerMenuItem(103, record<103>, true);
        window->show();
        // Qt matches Alt mnemonics against the active window, so the key would be lost if sent
        // before activation.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), Qt::Key(menuKey), Qt::AltModifier);
        // Looks at the first drop-down only, so a data row for another menu would need a different
        // index here.
        QMenu* drop = bar->actions()[0]->menu();
        QTRY_VERIFY(drop->isVisible());
        QTest::keyClick(drop, Qt::Key(itemKey));
        // Waits with the event loop running, as the choice need not have reached its handler when
        // keyClick() returns.
        QTRY_COMPARE(calls, std::vector<int>{expected});
        QTRY_VERIFY(!drop->isVisible());
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"

// Check items and separators in menus built from a layout: the mark flips before the handler
// runs, every menu bar of one menu shows the same mark, and the program can set it quietly.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>
#include <vector>

#include "platform/internal/bridge.h"
#include "platform/menu.h"

namespace {

using CP::MenuItemKind;

// The separator has no text and number 0 but still takes a place among the actions: index 2 is
// item 302 and index 3 is item 303.
const CP::MenuItemLayout exploreItems[] = {
    {"&Refraction", 301},
    {nullptr, 0, MenuItemKind::Separator},
    {"Far and Near Poin&t Marks", 302, MenuItemKind::Check},
    {"Car&dinal Point Marks", 303, MenuItemKind::Check},
};
const CP::MenuPopupLayout popups[] = {{"&Explore", exploreItems}};
const CP::MenuLayout testMenu = {"TestMenu", popups};

// recordMark() gets no argument and finds the menu here. init() must set it anew for each test,
// since cleanup() destroys the menu it points to.
CPMenu* current = nullptr;
std::vector<bool> seenByHandler;
// Stores the mark as it stands while the handler runs. It asks about item 302 whatever item it is
// registered for.
void recordMark() { seenByHandler.push_back(current->isChecked(302)); }

QAction* action(QMenuBar* bar, int index) { return bar->actions()[0]->menu()->actions()[index]; }

}  // namespace

class TestMenuCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<QMainWindow> first, second;
    std::unique_ptr<CPMenu> menu;
    QMenuBar* bar1 = nullptr;
    QMenuBar* bar2 = nullptr;

private slots:
    void init() {
        seenByHandler.clear();
        menu = std::make_unique<CPMenu>(CPResourceId(testMenu));
        current = menu.get();
        first = std::make_unique<QMainWindow>();
        second = std::make_unique<QMainWindow>();
        bar1 = CP::internal::buildMenuBar(menu.get(), first.get());
        // Both bars come from the same menu object, which is what lets a mark set through one show
        // on the other.
        bar2 = CP::internal::buildMenuBar(menu.get(), second.get());
        first->setMenuBar(bar1);
        second->setMenuBar(bar2);
    }
    void cleanup() {
        first.reset();
        second.reset();
        menu.reset();
    }

    void layoutKindsBecomeActionKinds() {
        const QList<QAction*> items = bar1->actions()[0]->menu()->actions();
        QCOMPARE(items.size(), 4);
        QVERIFY(!items[0]->isCheckable());
        QVERIFY(items[1]->isSeparator());
        QVERIFY(items[2]->isCheckable());
        QVERIFY(!items[2]->isChecked());
        QCOMPARE(items[3]->text(), QStringLiteral("Car&dinal Point Marks"));
    }

    void choosingFlipsTheMarkBeforeTheHandlerOnEveryBar() {
        menu->registerMenuItem(302, recordMark, true);
        action(bar1, 2)->trigger();
        QCOMPARE(seenByHandler, (std::vector<bool>{true}));
        QVERIFY(menu->isChecked(302));
        QVERIFY(action(bar2, 2)->isChecked());
        // The second bar must start from the shared mark: true flips to false. Had it kept an
        // unchecked mark of its own, this trigger would turn it on and the list would read {true,
        // true}.
        action(bar2, 2)->trigger();
        QCOMPARE(seenByHandler, (std::vector<bool>{true, false}));
        QVERIFY(!action(bar1, 2)->isChecked());
        // Item 303 has no handler here, but its mark would still show a flip applied to the wrong
        // number.
        QVERIFY2(!menu->isChecked(303), "the other switch is untouched");
    }

    void programSetsTheMarkWithoutRunningTheHandler() {
        menu->registerMenuItem(303, recordMark, true);
        menu->setChecked(303, true);
        // Changing a QAction's mark emits signals too, so this guards against the handler being
        // tied to a mere change of the mark.
        QVERIFY(seenByHandler.empty());
        QVERIFY(action(bar1, 3)->isChecked());
        QVERIFY(action(bar2, 3)->isChecked());
        // Commands have no mark, and setting one does nothing.
        menu->setChecked(301, true);
        QVERIFY(!menu->isChecked(301));
        QVERIFY(!action(bar1, 0)->isChecked());
    }
};

QTEST_MAIN(TestMenuCheck)
#include "tst_menu_check.moc"

// What a screen reader is told: the two drawing areas' names and descriptions, the numeric
// window's seven values with labels and units, the Refraction window's figures with their
// captions, and when each of them is announced: at the end of a drag and after a command,
// never at a drag's steps.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QtTest>

#include <string>
#include <vector>

#include "interaction/keyboard.h"
#include "menu_fixture.h"
#include "mouse_fixture.h"
#include "shell/explore_menu.h"
#include "shell/glasses_handlers.h"

using namespace mousetest;

namespace {

QWidget* numericArea() { return CP::internal::drawingArea(ocul::pWnd2); }

QString accessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? QStringLiteral("<no interface>") : iface->text(which);
}

/// How often a window's area has announced its value so far.
int announcements(CPWindow* window) { return CP::testing::accessibleAnnouncements(*window); }

/// The whole Text a reader gets through the area's text interface.
QString readerText(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = iface != nullptr ? iface->textInterface() : nullptr;
    return text == nullptr ? QStringLiteral("<no text interface>") : text->text(0, text->characterCount());
}

/// The actions of a drop-down menu of the main window's menu bar.
QList<QAction*> popupActions(const char* popup) {
    QWidget* top = menutest::mainWindowWidget();
    for (QMenuBar* bar : top->findChildren<QMenuBar*>())
        for (QAction* drop : bar->actions())
            if (drop->text() == QString::fromUtf8(popup) && drop->menu() != nullptr) return drop->menu()->actions();
    return {};
}

/// A menu item as its menu's accessible interface gives it to a reader.
QAccessibleInterface* itemOf(QAction* action) {
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
            for (int k = 0; k < iface->childCount(); ++k)
                if (iface->child(k)->object() == action) return iface->child(k);
        }
    return nullptr;
}

QWidget* refractionWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("RefractionWindow") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgramAfresh(); }
    void cleanup() { closeProgram(); }

    void drawingAreasHaveNamesAndDescriptions() {
        QCOMPARE(accessibleText(area(), QAccessible::Name), QStringLiteral("Eye cross-section"));
        QVERIFY(accessibleText(area(), QAccessible::Description).contains(QStringLiteral("1 selects the object point")));
        QCOMPARE(accessibleText(area(), QAccessible::Value), QStringLiteral("Selected: nothing"));
        QCOMPARE(accessibleText(numericArea(), QAccessible::Name), QStringLiteral("Numeric output"));
        QVERIFY(accessibleText(numericArea(), QAccessible::Description).contains(QStringLiteral("blur spot")));
    }

    void numericValuesAreTextWithLabelsAndUnits() {
        const QString value = accessibleText(numericArea(), QAccessible::Value);
        const QStringList parts = value.split(QStringLiteral("; "));
        QCOMPARE(parts.size(), 7);
        QCOMPARE(parts[0], QStringLiteral("x-coord: -40.0 mm"));
        QCOMPARE(parts[1], QStringLiteral("y-coord: 0.0 mm"));
        QCOMPARE(parts[2], QStringLiteral("area: ") + QString::fromUtf8(ocul::shownBoxText(3)) + QStringLiteral(" mm\u00B2"));
        QVERIFY(parts[3].startsWith(QStringLiteral("r1 lense: ")) && parts[3].endsWith(QStringLiteral(" mm")));
        QVERIFY(parts[4].startsWith(QStringLiteral("r2 lense: ")) && parts[4].endsWith(QStringLiteral(" mm")));
        QCOMPARE(parts[5], QStringLiteral("eye length: 24.0 mm"));
        QCOMPARE(parts[6], QStringLiteral("dpt glasses: 0.0 dpt"));
    }

    void dragIsAnnouncedWhenItEndsNotAtItsSteps() {
        const int numeric = announcements(ocul::pWnd2);
        press(ocul::a0, ocul::b0);
        for (int k = 1; k <= 5; ++k) drag(-40.0 + k, 0.5 * k);
        QCOMPARE(announcements(ocul::pWnd2) - numeric, 0);
        // The value text follows the steps, for a reader that asks.
        QVERIFY(accessibleText(numericArea(), QAccessible::Value).startsWith(
            QStringLiteral("x-coord: ") + QString::fromUtf8(ocul::shownBoxText(1)) + QStringLiteral(" mm")));
        release(-35.0, 2.5);
        QCOMPARE(announcements(ocul::pWnd2) - numeric, 1);
        // A click that grabs nothing announces nothing.
        press(-45.0, 15.0);
        release(-45.0, 15.0);
        QCOMPARE(announcements(ocul::pWnd2) - numeric, 1);
    }

    void keysAndCommandsAreAnnounced() {
        const int numeric = announcements(ocul::pWnd2), main = announcements(ocul::pWnd1);
        QTest::keyClick(area(), Qt::Key_1);
        QCOMPARE(accessibleText(area(), QAccessible::Value), QStringLiteral("Selected: object point"));
        QCOMPARE(announcements(ocul::pWnd1) - main, 1);
        QTest::keyClick(area(), Qt::Key_Right);
        QTest::keyClick(area(), Qt::Key_Right);
        // Each key press is a whole step: announced at once.
        QCOMPARE(announcements(ocul::pWnd2) - numeric, 2);
        QVERIFY(accessibleText(numericArea(), QAccessible::Value).startsWith(QStringLiteral("x-coord: -38.0 mm")));
        ocul::convexCommands[1]();  // the menu's 1.0 dpt glasses
        QCOMPARE(announcements(ocul::pWnd2) - numeric, 3);
        QVERIFY(accessibleText(numericArea(), QAccessible::Value).endsWith(QStringLiteral("dpt glasses: 1.0 dpt")));
        QTest::keyClick(area(), Qt::Key_Escape);
        QCOMPARE(accessibleText(area(), QAccessible::Value), QStringLiteral("Selected: nothing"));
    }

    // (Qt hands no updates on without a platform bridge: what AT-SPI receives is checked
    // on a real desktop by tests/e2e/screen_reader.py.)
    void readersGetTheValuesThroughTheTextInterface() {
        // The values are a Text, read through the text interface, never a Value (a number).
        QCOMPARE(readerText(numericArea()), QString::fromStdString(ocul::valuesText()));
        QCOMPARE(readerText(area()), QStringLiteral("Selected: nothing"));
        QVERIFY(QAccessible::queryAccessibleInterface(numericArea())->valueInterface() == nullptr);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(numericArea())->textInterface();
        QCOMPARE(text->text(0, 7), QStringLiteral("x-coord"));
        QCOMPARE(text->text(9, -1), readerText(numericArea()).mid(9));
        press(ocul::a0, ocul::b0);
        drag(-37.0, 0.0);
        release(-37.0, 0.0);
        QVERIFY(readerText(numericArea()).startsWith(QStringLiteral("x-coord: -37.0 mm")));
    }

    void f2TellsTheSceneInWords() {
        ocul::convexCommands[3]();  // 2.0 dpt
        const int main = announcements(ocul::pWnd1);
        QTest::keyClick(area(), Qt::Key_F2);
        QCOMPARE(announcements(ocul::pWnd1) - main, 1);
        const QString words = readerText(area());
        QVERIFY2(words.startsWith(QStringLiteral("rays from the figure at 40 mm meet ")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("; blur area ") + QString::fromUtf8(ocul::shownBoxText(3)) +
                                QStringLiteral(" mm\u00B2; ")),
                 qPrintable(words));
        QVERIFY2(words.endsWith(QStringLiteral("; convex glasses of 2.0 dpt")), qPrintable(words));
        // Selecting a handle says what the arrows move again.
        QTest::keyClick(area(), Qt::Key_1);
        QCOMPARE(readerText(area()), QStringLiteral("Selected: object point"));
    }

    void checkItemsAreCheckBoxesAndTheGlassesMenusTellTheGlassOn() {
        const auto item = [](const char* menu, const char* text) { return itemOf(menutest::menuAction(menu, text)); };
        QAccessibleInterface* projector = item("&Explore", "Pro&jector Mode");
        QCOMPARE(projector->role(), QAccessible::CheckBox);
        QVERIFY(projector->state().checkable && !projector->state().checked);
        QCOMPARE(projector->text(QAccessible::Name), QStringLiteral("Projector Mode"));
        QVERIFY(qobject_cast<QMenu*>(projector->parent()->object()) != nullptr);
        // Plain commands keep Qt's own menu items.
        QCOMPARE(item("&Explore", "&Refraction")->role(), QAccessible::MenuItem);
        // The glasses: one item of each menu on, the one of the glass worn, or No Glasses.
        const auto onItems = [&] {
            QStringList on;
            for (const char* menu : {"Con&vex Lense", "Con&cav Lense"})
                for (QAction* a : popupActions(menu)) {
                    if (a->isSeparator()) continue;
                    QAccessibleInterface* i = itemOf(a);
                    if (i->role() != QAccessible::RadioButton) return QStringList{QStringLiteral("not a choice: ") + a->text()};
                    if (i->state().checked) on << QString::fromUtf8(menu).remove('&') + QStringLiteral(": ") + a->text();
                }
            return on;
        };
        QCOMPARE(onItems(), (QStringList{"Convex Lense: No Glasses", "Concav Lense: No Glasses"}));
        ocul::convexCommands[3]();  // 2.0 dpt
        QCOMPARE(onItems(), (QStringList{"Convex Lense: 2.0 dpt"}));
        ocul::concaveCommands[0]();
        QCOMPARE(onItems(), (QStringList{"Concav Lense: 0.5 dpt"}));
        menutest::menuAction("Con&vex Lense", "No Glasses")->trigger();
        QCOMPARE(onItems(), (QStringList{"Convex Lense: No Glasses", "Concav Lense: No Glasses"}));
    }

    void refractionFiguresAreNamedByTheirCaptionsAndFollowWhenADragEnds() {
        ocul::openExploreWindow(ocul::explore::Window::Refraction);
        QWidget* window = refractionWindow();
        QVERIFY(window != nullptr);
        auto* far = window->findChild<QLabel*>(QStringLiteral("far"));
        QVERIFY(far != nullptr);
        QCOMPARE(accessibleText(far, QAccessible::Name),
                 QStringLiteral("Far point (relaxed lens), five rays: ") + far->text());
        // Each figure of the pupil column says which pupil it belongs to.
        auto* pupilFar = window->findChild<QLabel*>(QStringLiteral("pupil.far"));
        QVERIFY(pupilFar != nullptr);
        QCOMPARE(accessibleText(pupilFar, QAccessible::Name),
                 QStringLiteral("Far point (relaxed lens), pupil 6.0 mm: ") +
                     QString(pupilFar->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        auto* object = window->findChild<QLabel*>(QStringLiteral("object"));
        const QString before = accessibleText(object, QAccessible::Name);
        QVERIFY(before.startsWith(QStringLiteral("The figure stands at: ")));
        press(ocul::a0, ocul::b0);
        drag(-50.0, 0.0);
        // On the screen the figure follows the drag; a screen reader hears it at the end.
        QVERIFY(!before.endsWith(object->text()));
        QCOMPARE(accessibleText(object, QAccessible::Name), before);
        release(-50.0, 0.0);
        QCOMPARE(accessibleText(object, QAccessible::Name), QStringLiteral("The figure stands at: ") + object->text());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

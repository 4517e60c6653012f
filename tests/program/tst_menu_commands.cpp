// The menu bar of the main window on the real program: every item reaches its handler,
// the glasses commands set the power and redraw, "No Glasses" takes the glass away.
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "model/state.h"
#include "platform/window.h"
#include "shell/layouts.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

using namespace menutest;

namespace {

const QString convex = QStringLiteral("Con&vex Lense");
const QString concave = QStringLiteral("Con&cav Lense");

// A point inside every glass (which spans y = -19 .. 19 around x = -7.5) that no ray and
// no axis crosses.
constexpr double glassX = -7.5;
constexpr double glassY = 10.0;

struct GlassesRow {
    const char* popup;
    const char* item;
    int number;
    double dpt;
    const char* box7;
};

// The two glasses menus: item text, item number, the power it sets, what box 7 shows.
const GlassesRow glassesRows[] = {
    {"Con&vex Lense", "0.5 dpt", 104, 0.5, "0.5"},   {"Con&vex Lense", "1.0 dpt", 106, 1.0, "1.0"},
    {"Con&vex Lense", "1.5 dpt", 107, 1.5, "1.5"},   {"Con&vex Lense", "2.0 dpt", 108, 2.0, "2.0"},
    {"Con&vex Lense", "2.5 dpt", 109, 2.5, "2.5"},   {"Con&vex Lense", "3.0 dpt", 110, 3.0, "3.0"},
    {"Con&vex Lense", "3.5 dpt", 111, 3.5, "3.5"},   {"Con&vex Lense", "4.0 dpt", 112, 4.0, "4.0"},
    {"Con&vex Lense", "4.5 dpt", 113, 4.5, "4.5"},   {"Con&vex Lense", "5.0 dpt", 124, 5.0, "5.0"},
    {"Con&vex Lense", "5.5 dpt", 114, 5.5, "5.5"},   {"Con&vex Lense", "6.0 dpt", 115, 6.0, "6.0"},
    {"Con&vex Lense", "6.5 dpt", 116, 6.5, "6.5"},   {"Con&vex Lense", "7.0 dpt", 117, 7.0, "7.0"},
    {"Con&vex Lense", "7.5 dpt", 118, 7.5, "7.5"},   {"Con&vex Lense", "8.0 dpt", 119, 8.0, "8.0"},
    {"Con&vex Lense", "8.5 dpt", 120, 8.5, "8.5"},   {"Con&vex Lense", "9.0 dpt", 121, 9.0, "9.0"},
    {"Con&vex Lense", "No Glasses", 123, 0.0, "0.0"},
    {"Con&cav Lense", "0.5 dpt", 105, -0.5, "-0.5"}, {"Con&cav Lense", "1.0 dpt", 126, -1.0, "-1.0"},
    {"Con&cav Lense", "1.5 dpt", 127, -1.5, "-1.5"}, {"Con&cav Lense", "2.0 dpt", 128, -2.0, "-2.0"},
    {"Con&cav Lense", "2.5 dpt", 129, -2.5, "-2.5"}, {"Con&cav Lense", "3.0 dpt", 130, -3.0, "-3.0"},
    {"Con&cav Lense", "3.5 dpt", 131, -3.5, "-3.5"}, {"Con&cav Lense", "4.0 dpt", 132, -4.0, "-4.0"},
    {"Con&cav Lense", "4.5 dpt", 122, -4.5, "-4.5"}, {"Con&cav Lense", "5.0 dpt", 125, -5.0, "-5.0"},
    {"Con&cav Lense", "5.5 dpt", 134, -5.5, "-5.5"}, {"Con&cav Lense", "6.0 dpt", 135, -6.0, "-6.0"},
    {"Con&cav Lense", "6.5 dpt", 136, -6.5, "-6.5"}, {"Con&cav Lense", "7.0 dpt", 137, -7.0, "-7.0"},
    {"Con&cav Lense", "7.5 dpt", 138, -7.5, "-7.5"}, {"Con&cav Lense", "8.0 dpt", 139, -8.0, "-8.0"},
    {"Con&cav Lense", "8.5 dpt", 140, -8.5, "-8.5"}, {"Con&cav Lense", "9.0 dpt", 141, -9.0, "-9.0"},
    {"Con&cav Lense", "No Glasses", 142, 0.0, "0.0"},
};

/// The item number the menu layout gives an item, or 0.
int layoutNumber(const QString& popup, const QString& item) {
    for (const CP::MenuPopupLayout& drop : ocul::layouts::eyeSimulation.popups)
        if (QString::fromUtf8(drop.text) == popup)
            for (const CP::MenuItemLayout& entry : drop.items)
                if (QString::fromUtf8(entry.text) == item) return entry.id;
    return 0;
}

void choose(const QString& popup, const QString& item) {
    QAction* action = menuAction(popup, item);
    QVERIFY2(action != nullptr, qPrintable(popup + " / " + item));
    QVERIFY(action->isEnabled());
    action->trigger();
}

struct View {
    double xleft, xright, ybottom, ytop;
    static View current() { return {ocul::xleft, ocul::xright, ocul::ybottom, ocul::ytop}; }
    bool operator==(const View&) const = default;
};

}  // namespace

class TestMenuCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(screenWidth, screenHeight); }
    void cleanup() { fixture_.stop(); }

    void menuBarHasTheThreeMenusWithAllItems();
    void glassesItemsReachTheirHandlers_data();
    void glassesItemsReachTheirHandlers();
    void setupItemOpensTheSetupDialogGreyedWhileOpen();
    void aboutItemOpensTheAboutBoxGreyedWhileOpen();
    void exitItemOnlySetsQuitting();
    void noGlassesFromEitherMenu_data();
    void noGlassesFromEitherMenu();
    void samePowerTwiceGivesTheSamePictureAndValues();
    void anotherPowerReplacesTheGlassCompletely();

private:
    ProgramFixture fixture_;
};

void TestMenuCommands::menuBarHasTheThreeMenusWithAllItems() {
    // Every item of the three menus is in the menu bar, enabled, without check mark; the
    // Explore menu follows them, its switches unchecked at start, the classic eye the eye model.
    const auto popups = ocul::layouts::eyeSimulation.popups;
    QCOMPARE(popups.size(), std::size_t(4));
    int items = 0;
    for (std::size_t p = 0; p < 3; ++p)
        for (const CP::MenuItemLayout& entry : popups[p].items) {
            QAction* action = menuAction(QString::fromUtf8(popups[p].text), QString::fromUtf8(entry.text));
            QVERIFY2(action != nullptr, entry.text);
            QVERIFY(action->isEnabled());
            QVERIFY(!action->isCheckable());
            ++items;
        }
    QCOMPARE(items, 41);
    QVERIFY(menuAction("&File", "&Setup ") != nullptr);  // with its trailing blank
    QVERIFY(menuAction("&File", "&About") != nullptr);
    QVERIFY(menuAction("&File", "E&xit") != nullptr);
    QCOMPARE(QString::fromUtf8(popups[3].text), QStringLiteral("&Explore"));
    for (const CP::MenuItemLayout& entry : popups[3].items) {
        if (entry.kind == CP::MenuItemKind::Separator) continue;
        QAction* action = menuAction(QStringLiteral("&Explore"), QString::fromUtf8(entry.text));
        QVERIFY2(action != nullptr, entry.text);
        QCOMPARE(action->isCheckable(), entry.kind == CP::MenuItemKind::Check);
        QCOMPARE(action->isChecked(), entry.id == ocul::layouts::classicEyeModelId);
    }
}

void TestMenuCommands::glassesItemsReachTheirHandlers_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("dpt");
    QTest::addColumn<QString>("box7");
    for (const GlassesRow& row : glassesRows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.number).arg(row.item)))
            << QString::fromUtf8(row.popup) << QString::fromUtf8(row.item) << row.number << row.dpt
            << QString::fromUtf8(row.box7);
}

void TestMenuCommands::glassesItemsReachTheirHandlers() {
    QFETCH(QString, popup);
    QFETCH(QString, item);
    QFETCH(int, number);
    QFETCH(double, dpt);
    QFETCH(QString, box7);
    QCOMPARE(layoutNumber(popup, item), number);

    // Start from a glass of another power, so that every item has something to change.
    ocul::dpt = 1.25;
    ocul::glCalcAndNewSit();
    const double ngBefore = ocul::ng;
    const double glDistBefore = ocul::glDist;
    const View viewBefore = View::current();

    BoxTexts boxes;
    choose(popup, item);
    COMPARE_EXACTLY(ocul::dpt, dpt);  // exactly, not up to rounding
    QCOMPARE(QString::fromStdString(boxes[7]), box7);
    QCOMPARE(boxes.writes(3), 1);  // the new area after the new trace
    COMPARE_EXACTLY(ocul::ng, ngBefore);
    COMPARE_EXACTLY(ocul::glDist, glDistBefore);
    QVERIFY(View::current() == viewBefore);
    const std::uint32_t expected = dpt != 0.0 ? ocul::glassesColor : ocul::backColor;
    QCOMPARE(ocul::pWnd1->pixelAt(glassX, glassY), expected);
}

void TestMenuCommands::setupItemOpensTheSetupDialogGreyedWhileOpen() {
    QAction* setup = menuAction("&File", "&Setup ");
    QVERIFY(setup != nullptr);
    bool greyed = false;
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr) title = dialog->windowTitle();
        greyed = !setup->isEnabled();
        ocul::cancelMenuSetup();
    });
    setup->trigger();
    QCOMPARE(title, QStringLiteral("Info Box"));
    QVERIFY(greyed);
    QVERIFY(!ocul::dlg.isOpen());
    QVERIFY(setup->isEnabled());
}

void TestMenuCommands::aboutItemOpensTheAboutBoxGreyedWhileOpen() {
    QAction* about = menuAction("&File", "&About");
    QVERIFY(about != nullptr);
    bool greyed = false;
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr) title = box->windowTitle();
        greyed = !about->isEnabled();
        ocul::shutAboutBox();
    });
    about->trigger();
    QCOMPARE(title, QStringLiteral("About This Program"));
    QVERIFY(greyed);
    QVERIFY(!ocul::aboutDialog.isOpen());
    QVERIFY(about->isEnabled());
}

void TestMenuCommands::exitItemOnlySetsQuitting() {
    QCOMPARE(ocul::state, ocul::running);
    choose("&File", "E&xit");
    QCOMPARE(ocul::state, ocul::quitting);
    // Exit closes nothing itself; the main loop ends and deletePointers closes the windows.
    QVERIFY(ocul::pWnd1->isWindow());
    QVERIFY(ocul::pWnd2->isWindow());
    ocul::state = ocul::running;
}

void TestMenuCommands::noGlassesFromEitherMenu_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<double>("glassBefore");
    for (const QString& popup : {convex, concave}) {
        const QString menu = popup == convex ? "convex" : "concave";
        QTest::newRow(qPrintable(menu + ", no glass before")) << popup << 0.0;
        QTest::newRow(qPrintable(menu + ", +3 dpt before")) << popup << 3.0;
        QTest::newRow(qPrintable(menu + ", -3 dpt before")) << popup << -3.0;
        QTest::newRow(qPrintable(menu + ", +9 dpt before")) << popup << 9.0;
    }
}

void TestMenuCommands::noGlassesFromEitherMenu() {
    QFETCH(QString, popup);
    QFETCH(double, glassBefore);
    const programtest::Picture withoutGlasses = picture();
    if (glassBefore != 0.0) {
        ocul::dpt = glassBefore;
        ocul::glCalcAndNewSit();
        QVERIFY(picture() != withoutGlasses);
    }
    const double rgBefore = ocul::rg;
    const double xg0Before = ocul::xg[0];
    const double xg1Before = ocul::xg[1];

    BoxTexts boxes;
    choose(popup, "No Glasses");
    COMPARE_EXACTLY(ocul::dpt, 0.0);
    // Box 7 is rewritten even when it showed 0.0 already, and the scene is redrawn.
    QCOMPARE(boxes.writes(7), 1);
    QCOMPARE(boxes[7], std::string("0.0"));
    QCOMPARE(boxes.writes(3), 1);
    QVERIFY(picture() == withoutGlasses);
    // The shape of the last glass stays; it is simply not used.
    COMPARE_EXACTLY(ocul::rg, rgBefore);
    COMPARE_EXACTLY(ocul::xg[0], xg0Before);
    COMPARE_EXACTLY(ocul::xg[1], xg1Before);
}

void TestMenuCommands::samePowerTwiceGivesTheSamePictureAndValues() {
    for (const QString& popup : {convex, concave}) {
        BoxTexts boxes;
        choose(popup, "2.0 dpt");
        const programtest::Picture once = picture();
        const std::string area = boxes[3];
        const std::string power = boxes[7];
        const double rg = ocul::rg;
        choose(popup, "2.0 dpt");
        QVERIFY(picture() == once);
        QCOMPARE(boxes[3], area);
        QCOMPARE(boxes[7], power);
        COMPARE_EXACTLY(ocul::rg, rg);
        QCOMPARE(boxes.writes(7), 2);
    }
}

void TestMenuCommands::anotherPowerReplacesTheGlassCompletely() {
    // A strong convex glass then a weak concave one must look exactly like the weak
    // concave one chosen alone: nothing of the first glass may remain on the screen.
    choose(concave, "1.0 dpt");
    const programtest::Picture alone = picture();
    const double rgAlone = ocul::rg;
    choose(convex, "9.0 dpt");
    QVERIFY(picture() != alone);
    choose(concave, "1.0 dpt");
    QVERIFY(picture() == alone);
    COMPARE_EXACTLY(ocul::rg, rgAlone);
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menu_commands.moc"

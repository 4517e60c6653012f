// Dialogs, panels and the menu in a real program window: the modal dialog over the
// window's drawing area with the window and its panels taking no input, the panels
// flush in the corners of the drawing area, and a menu item greyed while its handler runs.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/dialog.h"
#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/platform/modal_driver.h"

namespace {

const CP::ControlLayout dialogControls[] = {
    {CP::ControlKind::DefaultPushButton, 105, 99, 117, 41, 19, "&OK"},
    {CP::ControlKind::PushButton, 106, 151, 117, 39, 19, "&Cancel"},
    {CP::ControlKind::Edit, 101, 99, 14, 91, 12, nullptr},
};
const CP::DialogLayout dialogLayout = {"Dlg", "Dlg", "MS Sans Serif", 8, CP::DialogFrame::Caption, 5, 15, 197, 149, dialogControls};
const CP::ControlLayout barControls[] = {
    {CP::ControlKind::PushButton, 101, 1, 1, 40, 15, "Zoom &in"},
    {CP::ControlKind::PushButton, 102, 1, 17, 40, 15, "Zoom &out"},
};
const CP::DialogLayout barLayout = {"Bar", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 42, 33, barControls};
const CP::ControlLayout microControls[] = {{CP::ControlKind::PushButton, 101, 1, 1, 50, 15, "&max zoom"}};
const CP::DialogLayout microLayout = {"Micro", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 52, 17, microControls};

const CP::MenuItemLayout fileItems[] = {{"&Setup ", 101}, {"E&xit", 102}};
const CP::MenuPopupLayout popups[] = {{"&File", fileItems}};
const CP::MenuLayout menuLayout = {"M", popups};

int okCount = 0, inCount = 0, microCount = 0;
CPModalDialog dlg(dialogLayout);
CPPushButton okButton(dlg, 105, [] { ++okCount; dlg.close(1); });
CPEdit edit(dlg, 101);
CPModelessDialog bar(barLayout);
CPPushButton inButton(bar, 101, [] { ++inCount; });
CPPushButton outButton(bar, 102, nullptr);
CPModelessDialog micro(microLayout);
CPPushButton microButton(micro, 101, [] { ++microCount; });

QAction* setupAction = nullptr;
bool setupEnabledInside = true;
int setupCode = -1;

QPushButton* panelButton(CPDialog& d, int id) {
    return d.impl()->widget->findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

}  // namespace

class TestDialogWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<CPMenu> menu;
    std::unique_ptr<CPWindow> window;

private slots:
    void init() {
        okCount = inCount = microCount = 0;
        menu = std::make_unique<CPMenu>(CPResourceId(menuLayout));
        window = std::make_unique<CPWindow>("Eye Simulation", menu.get(), CPSize{576, 320}, CPPosition{0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(CP::internal::topLevelWidget(window.get())));
    }
    void cleanup() {
        window.reset();
        menu.reset();
    }

    void panelsFlushInTheDrawingAreasCorners() {
        bar.show(window.get(), CP::Corner::BottomRight, CPPosition{0, 0});
        micro.show(window.get(), CP::Corner::TopRight, CPPosition{0, 0});
        QWidget* area = CP::internal::drawingArea(window.get());
        QCOMPARE(area->size(), QSize(576, 320));
        QCOMPARE(bar.impl()->widget->parentWidget(), area);
        QCOMPARE(micro.impl()->widget->parentWidget(), area);
        QCOMPARE(bar.impl()->widget->geometry().bottomRight(), QPoint(575, 319));
        QCOMPARE(micro.impl()->widget->geometry().topRight(), QPoint(575, 0));
        QTest::mouseClick(panelButton(bar, 101), Qt::LeftButton);
        QTest::mouseClick(panelButton(micro, 101), Qt::LeftButton);
        QCOMPARE(inCount, 1);
        QCOMPARE(microCount, 1);
    }

    void panelsGoWithTheWindow() {
        bar.show(window.get(), CP::Corner::BottomRight, CPPosition{0, 0});
        QVERIFY(bar.isOpen());
        window.reset();
        QVERIFY(!bar.isOpen());
        QVERIFY(bar.impl()->widget == nullptr);
    }

    void modalDialogOverTheDrawingAreaBlocksWindowAndPanels() {
        bar.show(window.get(), CP::Corner::BottomRight, CPPosition{0, 0});
        QWidget* top = CP::internal::topLevelWidget(window.get());
        QWidget* area = CP::internal::drawingArea(window.get());
        QPushButton* in = panelButton(bar, 101);
        const QPoint inInWindow = in->mapTo(top, in->rect().center());
        QPoint pos, expected;
        bool panelBlocked = false;
        edit.setText("1.3360");
        QString shown;
        modal_driver::whenModal([&](QWidget* d) {
            pos = d->pos();
            const auto base = dlg.impl()->base;
            expected = area->mapToGlobal(QPoint(0, 0)) +
                       QPoint(CP::internal::unitsToPixelsX(5, base), CP::internal::unitsToPixelsY(15, base));
            shown = d->findChild<QLineEdit*>("control101")->text();
            QCOMPARE(d->parentWidget(), top);
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inInWindow);
            panelBlocked = inCount == 0;
            QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        });
        const int code = dlg.show(window.get());
        QCOMPARE(code, 1);
        QCOMPARE(okCount, 1);
        QCOMPARE(pos, expected);
        QCOMPARE(shown, QStringLiteral("1.3360"));
        QVERIFY(panelBlocked);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inInWindow);
        QCOMPARE(inCount, 1);  // the same click reaches the panel once the dialog is closed
    }

    void menuItemGreyedWhileItsHandlerRunsADialog() {
        auto* bar = CP::internal::topLevelWidget(window.get())->findChild<QMenuBar*>();
        QVERIFY(bar != nullptr);
        setupAction = bar->actions()[0]->menu()->actions()[0];
        QCOMPARE(setupAction->text(), QStringLiteral("&Setup "));
        static CPWindow* owner = nullptr;
        owner = window.get();
        menu->registerMenuItem(101, [] {
            setupEnabledInside = setupAction->isEnabled();
            modal_driver::whenModal([](QWidget* d) {
                setupEnabledInside = setupEnabledInside || setupAction->isEnabled();
                QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
            });
            setupCode = dlg.show(owner);
        }, true);
        setupAction->trigger();
        QVERIFY(!setupEnabledInside);  // greyed before and during the dialog
        QCOMPARE(setupCode, 0);
        QCOMPARE(okCount, 0);
        QVERIFY(setupAction->isEnabled());
    }
};

QTEST_MAIN(TestDialogWindow)
#include "tst_dialog_window.moc"

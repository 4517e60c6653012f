// Panels: modeless dialogs shown as children of a drawing area with a thin border, placed
// with a corner at the same corner of the area moved by an offset; their buttons call the
// program, once for every press of their underlined letter, change text at once, and Tab
// stays inside the panel.
#include <QFontInfo>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "platform/dialog.h"
#include "platform/internal/dialog_impl.h"

namespace {

const CP::ControlLayout twoButtons[] = {
    {CP::ControlKind::PushButton, 101, 1, 1, 40, 15, "Zoom &in"},
    {CP::ControlKind::PushButton, 102, 1, 17, 40, 15, "Zoom &out"},
};
const CP::DialogLayout barLayout = {"Bar", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 42, 33, twoButtons};
const CP::ControlLayout oneButton[] = {{CP::ControlKind::PushButton, 101, 1, 1, 50, 15, "&max zoom"}};
const CP::DialogLayout oneLayout = {"One", "", "Arial", 8, CP::DialogFrame::ThinBorder, 0, 0, 52, 17, oneButton};

int inCount = 0, outCount = 0, oneCount = 0;
void onIn() { ++inCount; }
void onOut() { ++outCount; }
void onOne() { ++oneCount; }

CPModelessDialog bar(barLayout);
CPPushButton inButton(bar, 101, onIn);
CPPushButton outButton(bar, 102, onOut);
CPModelessDialog one(oneLayout);
CPPushButton oneButtonObject(one, 101, onOne);

QFrame* panelOf(CPDialog& d) { return qobject_cast<QFrame*>(d.impl()->widget.data()); }
QPushButton* button(CPDialog& d, int id) { return panelOf(d)->findChild<QPushButton*>(QStringLiteral("control%1").arg(id)); }

}  // namespace

Q_DECLARE_METATYPE(CP::Corner)

class TestDialogPanel : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    QWidget* area = nullptr;

private slots:
    void init() {
        inCount = outCount = oneCount = 0;
        window = std::make_unique<QWidget>();
        window->setGeometry(30, 30, 520, 420);
        area = new QWidget(window.get());
        area->setGeometry(4, 24, 500, 380);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void placedWithItsCornerAtTheAreasCorner_data() {
        QTest::addColumn<CP::Corner>("corner");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("top-left") << CP::Corner::TopLeft << 0 << 0 << false << false;
        QTest::newRow("top-right") << CP::Corner::TopRight << 0 << 0 << true << false;
        QTest::newRow("bottom-left") << CP::Corner::BottomLeft << 0 << 0 << false << true;
        QTest::newRow("bottom-right") << CP::Corner::BottomRight << 0 << 0 << true << true;
        QTest::newRow("top-right moved by (-7, 5)") << CP::Corner::TopRight << -7 << 5 << true << false;
        QTest::newRow("bottom-right moved by (3, -11)") << CP::Corner::BottomRight << 3 << -11 << true << true;
    }
    void placedWithItsCornerAtTheAreasCorner() {
        QFETCH(CP::Corner, corner);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        CP::internal::showPanel(*bar.impl(), area, corner, CPPosition{dx, dy});
        QFrame* panel = panelOf(bar);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->parentWidget(), area);
        QVERIFY(!panel->isWindow());
        QVERIFY(panel->isVisible());
        const QSize s = panel->frameGeometry().size();  // the outer size
        const QPoint expected(dx + (right ? area->width() - s.width() : 0), dy + (bottom ? area->height() - s.height() : 0));
        QCOMPARE(panel->geometry().topLeft(), expected);
        if (dx == 0 && dy == 0) {  // flush with the area's edges
            const QRect r = panel->geometry();
            QCOMPARE(right ? r.right() : r.left(), right ? area->width() - 1 : 0);
            QCOMPARE(bottom ? r.bottom() : r.top(), bottom ? area->height() - 1 : 0);
        }
    }

    void outerSizeIsTheLayoutSizeInThePanelFontsUnits() {
        CP::internal::showPanel(*bar.impl(), area, CP::Corner::TopLeft, {});
        QFrame* panel = panelOf(bar);
        const QFontMetrics m(panel->font());
        const int cx = (m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
        const int cy = m.height();
        auto px = [cx](int u) { return static_cast<int>(std::lround(u * cx / 4.0)); };
        auto py = [cy](int u) { return static_cast<int>(std::lround(u * cy / 8.0)); };
        QCOMPARE(panel->size(), QSize(px(42), py(33)));
        QCOMPARE(button(bar, 101)->geometry(), QRect(px(1), py(1), px(40), py(15)));
        QCOMPARE(button(bar, 102)->geometry(), QRect(px(1), py(17), px(40), py(15)));
        QCOMPARE(QFontInfo(panel->font()).family(), QStringLiteral("Liberation Sans"));  // Arial's metric twin
        QCOMPARE(panel->frameShape(), QFrame::Box);
        QCOMPARE(panel->frameShadow(), QFrame::Plain);
        QCOMPARE(panel->lineWidth(), 1);
        QVERIFY(panel->autoFillBackground());  // covers the picture beneath it
    }

    void buttonsCallTheProgramAndChangeTextAtOnce() {
        CP::internal::showPanel(*bar.impl(), area, CP::Corner::BottomRight, {});
        QTest::mouseClick(button(bar, 102), Qt::LeftButton);
        QTest::mouseClick(button(bar, 102), Qt::LeftButton);
        QTest::mouseClick(button(bar, 101), Qt::LeftButton);
        QCOMPARE(inCount, 1);
        QCOMPARE(outCount, 2);
        outButton.setText("&last view");
        QCOMPARE(button(bar, 102)->text(), QStringLiteral("&last view"));
        QCOMPARE(outButton.text(), std::string("&last view"));
        outButton.setText("Zoom &out");
        QVERIFY(!button(bar, 101)->isDefault() && !button(bar, 102)->isDefault());
    }

    void tabStaysInsideThePanel_data() {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Backtab") << false;
    }
    void tabStaysInsideThePanel() {
        QFETCH(bool, forward);
        CP::internal::showPanel(*bar.impl(), area, CP::Corner::BottomRight, {});
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopRight, {});
        auto* outside = new QPushButton("outside", area);  // another focusable widget of the window
        outside->setGeometry(10, 10, 80, 25);
        outside->show();
        button(bar, 101)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), button(bar, 101));
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(window->windowHandle(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* f = QApplication::focusWidget();
            seen << (f != nullptr && f->parentWidget() == panelOf(bar) ? f->objectName() : QStringLiteral("elsewhere"));
        }
        QCOMPARE(seen, (QStringList{"control102", "control101", "control102", "control101"}));
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // Space presses the focused button
        QCOMPARE(inCount, 1);
        QCOMPARE(outCount + oneCount, 0);
    }

    void everyQuickPressOfAButtonsLetterPressesItOnce_data() {
        // Alt with the underlined letters, with no pause between the presses.
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("ins");
        QTest::addColumn<int>("outs");
        QTest::addColumn<int>("ones");
        QTest::newRow("O five times") << "ooooo" << 0 << 5 << 0;
        QTest::newRow("I twice") << "ii" << 2 << 0 << 0;
        QTest::newRow("O, I, O, I, O") << "oioio" << 2 << 3 << 0;
        QTest::newRow("M of the other panel three times, O between") << "momm" << 0 << 1 << 3;
    }
    void everyQuickPressOfAButtonsLetterPressesItOnce() {
        QFETCH(QString, letters);
        QFETCH(int, ins);
        QFETCH(int, outs);
        QFETCH(int, ones);
        CP::internal::showPanel(*bar.impl(), area, CP::Corner::BottomRight, {});
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopRight, {});
        for (QChar letter : letters)
            QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
        const QList<int> atOnce{inCount, outCount, oneCount};
        QTest::qWait(300);  // longer than any delayed release of a button
        QCOMPARE(atOnce, (QList<int>{ins, outs, ones}));
        QCOMPARE((QList<int>{inCount, outCount, oneCount}), atOnce);
        QVERIFY(!button(bar, 102)->isDown());
    }

    void showingAgainMovesTheSamePanel() {
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopLeft, {});
        QFrame* first = panelOf(one);
        CP::internal::showPanel(*one.impl(), area, CP::Corner::BottomRight, {});
        QCOMPARE(panelOf(one), first);
        QCOMPARE(first->geometry().bottomRight(), QPoint(area->width() - 1, area->height() - 1));
        QCOMPARE(area->findChildren<QFrame*>(QStringLiteral("One")).size(), 1);
    }

    void panelGoesWithItsWindowAndKeepsItsTexts() {
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopRight, {});
        QVERIFY(one.isOpen());
        window.reset();  // the panel's widgets go with the window
        QVERIFY(one.impl()->widget == nullptr);
        QVERIFY(!one.isOpen());
        oneButtonObject.setText("&last view");  // no widget now: kept for the next show
        init();
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopRight, {});
        QCOMPARE(button(one, 101)->text(), QStringLiteral("&last view"));
        QTest::mouseClick(button(one, 101), Qt::LeftButton);
        QCOMPARE(oneCount, 1);
        oneButtonObject.setText("&max zoom");
    }

    void closeHidesThePanel() {
        CP::internal::showPanel(*one.impl(), area, CP::Corner::TopRight, {});
        one.close(0);
        QVERIFY(!one.isOpen());
        QVERIFY(!panelOf(one)->isVisible());
    }
};

QTEST_MAIN(TestDialogPanel)
#include "tst_dialog_panel.moc"

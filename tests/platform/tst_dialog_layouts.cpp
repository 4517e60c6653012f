// The program's own layouts built as dialogs and panels: the setup dialog "InfoBox",
// the About box and the two panels. Their texts fit the controls in the fonts the
// layouts name, the focus starts on the first control, Tab follows the layout, Enter
// presses the default button and the panels sit flush in the corners of the drawing area.
#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/dialog.h"
#include "platform/internal/dialog_impl.h"
#include "shell/layouts.h"
#include "tests/platform/modal_driver.h"

namespace {

using ocul::layouts::aboutInfoBox;
using ocul::layouts::buttonBar;
using ocul::layouts::infoBox;
using ocul::layouts::microscope;

int shutCount = 0, cancelCount = 0, defaultCount = 0, aboutShutCount = 0;

CPModalDialog setupDialog(infoBox);
CPEdit field0(setupDialog, 101);
CPEdit field4(setupDialog, 108);
CPPushButton shutButton(setupDialog, 105, [] { ++shutCount; setupDialog.close(1); });
CPPushButton cancelButton(setupDialog, 106, [] { ++cancelCount; setupDialog.close(2); });
CPPushButton defaultButton(setupDialog, 107, [] { ++defaultCount; });

CPModalDialog aboutDialog(aboutInfoBox);
CPPushButton aboutOk(aboutDialog, 1, [] { ++aboutShutCount; aboutDialog.close(1); });

CPModelessDialog zoomPanel(buttonBar);
CPPushButton zoomIn(zoomPanel, 101, nullptr);
CPPushButton zoomOut(zoomPanel, 102, nullptr);
CPModelessDialog microPanel(microscope);
CPPushButton microButton(microPanel, 101, nullptr);

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f->objectName() : QString();
}

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// Every text fits inside its control in the control's own font: labels and buttons
// with all their lines, edit fields tall enough for a line of text.
void checkTextsFit(QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, 10000, 10000),
                                                                       Qt::AlignLeft | Qt::AlignTop, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QString("\"%1\" needs %2x%3, has %4x%5").arg(label->text()).arg(needed.width())
                                .arg(needed.height()).arg(label->width()).arg(label->height())));
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        const int needed = QFontMetrics(button->font()).horizontalAdvance(withoutMnemonic(button->text())) + 6;
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        QVERIFY2(QFontMetrics(button->font()).height() + 4 <= button->height(), qPrintable(button->text()));
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        QVERIFY2(QFontMetrics(edit->font()).height() + 2 * frame <= edit->height(), qPrintable(edit->objectName()));
    }
}

}  // namespace

class TestDialogLayouts : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    QWidget* area = nullptr;

    int run(CPModalDialog& d, std::function<void(QWidget*)> action) {
        modal_driver::whenModal(std::move(action));
        return CP::internal::runModal(*d.impl(), window.get(), area->mapToGlobal(QPoint(0, 0)));
    }

private slots:
    void init() {
        shutCount = cancelCount = defaultCount = aboutShutCount = 0;
        window = std::make_unique<QWidget>();
        window->setGeometry(0, 0, 720, 460);
        area = new QWidget(window.get());
        area->setGeometry(0, 40, 720, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void setupDialogFocusTabOrderAndEnter() {
        field0.setText("1.0000");
        field4.setText("1.5230");
        QString firstFocus;
        QStringList order;
        QString shown0, shown4;
        const int code = run(setupDialog, [&](QWidget* dlg) {
            firstFocus = focusName();
            shown0 = dlg->findChild<QLineEdit*>("control101")->text();
            shown4 = dlg->findChild<QLineEdit*>("control108")->text();
            order << focusName();
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(dlg->windowHandle(), Qt::Key_Tab);
                order << focusName();
            }
            // Focus is in the first field again after 4 more tabs; Enter there means OK.
            dlg->findChild<QWidget*>("control101")->setFocus();
            QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(firstFocus, QStringLiteral("control105"));  // the OK button
        QCOMPARE(order, (QStringList{"control105", "control106", "control107", "control101", "control102", "control103",
                                     "control104", "control108", "control105"}));
        QCOMPARE(shown0, QStringLiteral("1.0000"));
        QCOMPARE(shown4, QStringLiteral("1.5230"));
        QCOMPARE(code, 1);
        QCOMPARE(shutCount, 1);
        QCOMPARE(cancelCount + defaultCount, 0);
    }

    void setupDialogFieldsAreNamedByTheirLabels() {
        QStringList names;
        run(setupDialog, [&](QWidget* dlg) {
            for (int id : {101, 102, 103, 104, 108}) {
                QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dlg->findChild<QLineEdit*>(
                    QStringLiteral("control%1").arg(id)));
                names << (field != nullptr ? field->text(QAccessible::Name) : QStringLiteral("<none>"));
            }
            dlg->close();
        });
        QCOMPARE(names, (QStringList{"Brechzahl Aussenraum", "Brechz. Kammerwasser", "Brechzahl Linse",
                                     QString::fromUtf8("Brechzahl Glask\u00f6rper"), "Brechzahl Brillenglas"}));
    }

    void setupDialogEscapeCallsNothing() {
        const int code = run(setupDialog, [](QWidget* dlg) { QTest::keyClick(dlg->windowHandle(), Qt::Key_Escape); });
        QCOMPARE(code, 0);
        QCOMPARE(shutCount + cancelCount + defaultCount, 0);
    }

    void setupDialogLooks() {
        QList<int> buttonsLeftToRight;
        QString title;
        QPoint pos;
        QPoint expectedPos;
        run(setupDialog, [&](QWidget* dlg) {
            checkTextsFit(dlg);
            title = dlg->windowTitle();
            QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
            std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (QPushButton* b : buttons) buttonsLeftToRight << b->objectName().mid(7).toInt();
            pos = dlg->pos();
            const auto base = setupDialog.impl()->base;
            expectedPos = area->mapToGlobal(QPoint(0, 0)) +
                          QPoint(CP::internal::unitsToPixelsX(5, base), CP::internal::unitsToPixelsY(15, base));
            dlg->close();
        });
        QCOMPARE(title, QStringLiteral("Info Box"));
        QCOMPARE(buttonsLeftToRight, (QList<int>{107, 105, 106}));  // Default, OK, Cancel
        QCOMPARE(pos, expectedPos);
    }

    void aboutBoxLooksAndCloses_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expectedCode");
        QTest::addColumn<int>("expectedShut");
        QTest::newRow("Enter presses OK") << 0 << 1 << 1;
        QTest::newRow("click on OK") << 1 << 1 << 1;
        QTest::newRow("Escape") << 2 << 0 << 0;
        QTest::newRow("close button") << 3 << 0 << 0;
    }
    void aboutBoxLooksAndCloses() {
        QFETCH(int, how);
        QFETCH(int, expectedCode);
        QFETCH(int, expectedShut);
        QString okText, firstFocus, title;
        QStringList textLines;
        const int code = run(aboutDialog, [&](QWidget* dlg) {
            checkTextsFit(dlg);
            title = dlg->windowTitle();
            firstFocus = focusName();
            okText = dlg->findChild<QPushButton*>("control1")->text();
            for (QLabel* l : dlg->findChildren<QLabel*>()) textLines << l->text().split('\n');
            switch (how) {
            case 0: QTest::keyClick(dlg->windowHandle(), Qt::Key_Return); break;
            case 1: QTest::mouseClick(dlg->findChild<QPushButton*>("control1"), Qt::LeftButton); break;
            case 2: QTest::keyClick(dlg->windowHandle(), Qt::Key_Escape); break;
            case 3: dlg->close(); break;
            }
        });
        QCOMPARE(code, expectedCode);
        QCOMPARE(aboutShutCount, expectedShut);
        QCOMPARE(title, QStringLiteral("About This Program"));
        QCOMPARE(firstFocus, QStringLiteral("control1"));  // the only control that takes the focus
        QCOMPARE(okText, QString::fromUtf8("\xe2\x9c\x94 OK"));
        QVERIFY(textLines.contains(QStringLiteral("O C U L")));
        QVERIFY(textLines.contains(QStringLiteral("Version 2.2, Nov. 2000")));
    }

    void panelsSitFlushInTheirCorners() {
        CP::internal::showPanel(*zoomPanel.impl(), area, CP::Corner::BottomRight, {});
        CP::internal::showPanel(*microPanel.impl(), area, CP::Corner::TopRight, {});
        const QRect zoom = zoomPanel.impl()->widget->geometry();
        const QRect micro = microPanel.impl()->widget->geometry();
        QCOMPARE(zoom.bottomRight(), QPoint(area->width() - 1, area->height() - 1));
        QCOMPARE(micro.topRight(), QPoint(area->width() - 1, 0));
        QVERIFY(!zoom.intersects(micro));
        checkTextsFit(zoomPanel.impl()->widget);
        checkTextsFit(microPanel.impl()->widget);
    }
};

QTEST_MAIN(TestDialogLayouts)
#include "tst_dialog_layouts.moc"

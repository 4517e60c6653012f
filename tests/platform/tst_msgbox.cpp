// The message box: caption, text, one OK button, no icon, modal for the whole program;
// it returns when the user presses OK (or Enter, or Escape), and the keyboard focus goes
// back where it was, also inside a modal dialog that opened the box.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/internal/dialog_impl.h"
#include "platform/types.h"
#include "tests/platform/modal_driver.h"

namespace {

// The starting values of icon, buttons, okIsTheButton and modality differ from what the test
// expects, so a box that was never inspected cannot pass.
struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    int buttons = -1;
    bool okIsTheButton = false;
    Qt::WindowModality modality = Qt::NonModal;
};

// Copies the values out, because they are compared after msgBox() has returned. A widget that is
// no message box leaves the defaults, which then fail the comparison.
Seen inspect(QWidget* w) {
    Seen s;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr) return s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    s.buttons = static_cast<int>(box->buttons().size());
    // The count is tested first, so that an empty button list is never indexed.
    s.okIsTheButton = s.buttons == 1 && box->standardButton(box->buttons()[0]) == QMessageBox::Ok;
    s.modality = box->windowModality();
    return s;
}

// A dialog whose default button opens a message box, as the setup dialog does with
// fields it cannot read.
const CP::ControlLayout askControls[] = {
    {CP::ControlKind::Edit, 3, 4, 4, 60, 12, nullptr},
    {CP::ControlKind::Edit, 4, 4, 20, 60, 12, nullptr},
    {CP::ControlKind::DefaultPushButton, 1, 4, 40, 40, 15, "&OK"},
};
const CP::DialogLayout askLayout = {"Ask", "Ask", "MS Sans Serif", 8, CP::DialogFrame::Caption, 0, 0, 80, 60, askControls};
void complain();
CPModalDialog askDialog(askLayout);
// Ties complain() to control 1, the default button of the layout. It is declared ahead because its
// body closes askDialog, which has to be defined first.
CPPushButton askOk(askDialog, 1, complain);
QString focusAfterBox;
int boxResult = 0;
void complain() {
    // Must be set up before msgBox(), which does not return until the box is closed.
    modal_driver::whenModal([](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); });
    boxResult = CP::msgBox("Good Morning", CP::MB_OK, "Enter new values");
    // Read before the dialog closes, since closing moves the focus on to the window behind. An
    // empty name means that no widget had it.
    focusAfterBox = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    askDialog.close(1);
}

}  // namespace

class TestMsgBox : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->setGeometry(20, 20, 300, 200);
        first = new QLineEdit(window.get());
        first->setObjectName("first");
        first->setGeometry(5, 5, 100, 20);
        second = new QLineEdit(window.get());
        second->setObjectName("second");
        second->setGeometry(5, 35, 100, 20);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The second field is chosen because a window that merely focused its first field again
        // would then be noticed.
        second->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), second);
    }
    void cleanup() { window.reset(); }

    void showsCaptionTextAndOneOkButtonWithoutIcon_data() {
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("setup message") << QByteArray("Good Morning") << QByteArray("Enter floating point values");
        // The bytes c3 b6 are one character in UTF-8 and e2 89 a5 are another. Decoding byte by
        // byte would give two and three characters and fail the comparison.
        QTest::newRow("UTF-8 and markup-like text")
            << QByteArray("Glask\xc3\xb6rper") << QByteArray("<b>n</b> \xe2\x89\xa5 1\nsecond line");
    }
    void showsCaptionTextAndOneOkButtonWithoutIcon() {
        QFETCH(QByteArray, caption);
        QFETCH(QByteArray, text);
        Seen seen;
        modal_driver::whenModal([&](QWidget* box) {
            // Has to come before the key, which closes the box.
            seen = inspect(box);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        const int result = CP::msgBox(caption.constData(), CP::MB_OK, text.constData());
        QCOMPARE(result, 1);
        QCOMPARE(seen.title, QString::fromUtf8(caption));
        QCOMPARE(seen.text, QString::fromUtf8(text));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.okIsTheButton);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
    }

    void returnsOnEachWayOfPressingOk_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Return") << 0;
        QTest::newRow("keypad Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("click on OK") << 3;
        QTest::newRow("Space on the focused OK") << 4;
    }
    void returnsOnEachWayOfPressingOk() {
        QFETCH(int, way);
        // Starts as true so that the test fails if the driver never runs, or if the QVERIFY inside
        // the lambda fails, which leaves only the lambda.
        bool stillOpenAfter = true;
        modal_driver::whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            QWindow* win = box->windowHandle();
            switch (way) {
            case 0: QTest::keyClick(win, Qt::Key_Return); break;
            case 1: QTest::keyClick(win, Qt::Key_Enter, Qt::KeypadModifier); break;
            case 2: QTest::keyClick(win, Qt::Key_Escape); break;
            case 3: QTest::mouseClick(box->buttons()[0], Qt::LeftButton); break;
            // Space presses the button that has the focus, so this case also requires OK to be
            // focused when the box opens.
            case 4: QTest::keyClick(win, Qt::Key_Space); break;
            }
            stillOpenAfter = box->isVisible();
        });
        QCOMPARE(CP::msgBox("Good Morning", CP::MB_OK, "Enter new values"), 1);
        QVERIFY(!stillOpenAfter);  // closed by the key itself, not by the test's clean-up
    }

    void otherWindowsTakeNoInputMeanwhile() {
        bool typedIntoWindow = true;
        modal_driver::whenModal([&](QWidget* box) {
            for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C})  // keys for the window, not the box
                QTest::keyClick(window->windowHandle(), k);
            // init() put the focus into this field, so a key that got past the box would show up
            // here.
            typedIntoWindow = !second->text().isEmpty();
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        CP::msgBox("Good Morning", CP::MB_OK, "Enter new values");
        QVERIFY(!typedIntoWindow);
        // Expecting "abc" also rules out that the earlier keys were only delayed: in that case the
        // field would hold "abcabc".
        for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) QTest::keyClick(window->windowHandle(), k);
        QCOMPARE(second->text(), QStringLiteral("abc"));  // the same keys arrive once it is closed
    }

    void focusReturnsWhereItWas() {
        modal_driver::whenModal([](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); });
        CP::msgBox("Good Morning", CP::MB_OK, "Enter new values");
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(QApplication::activeWindow(), window.get());
    }

    void focusReturnsIntoTheDialogThatOpenedTheBox() {
        // Clears what an earlier run of complain() may have left, so that old results cannot
        // satisfy the checks.
        focusAfterBox.clear();
        boxResult = 0;
        modal_driver::whenModal([](QWidget* dlg) {
            // Control 4 is the second edit field, so focus falling back to the dialog's first
            // control would be seen as a different name.
            dlg->findChild<QWidget*>("control4")->setFocus();
            QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);  // default button: complain()
        });
        // Two modal loops are nested here: Return in the dialog runs complain(), which sets up its
        // own driver for the box. Its askDialog.close(1) then ends this call, and that 1 is the
        // code compared below.
        const int code = CP::internal::runModal(*askDialog.impl(), window.get(), window->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(boxResult, 1);
        QCOMPARE(focusAfterBox, QStringLiteral("control4"));
        QCOMPARE(code, 1);
        QTRY_COMPARE(QApplication::focusWidget(), second);  // and into the window after the dialog
    }
};

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"

// Modal dialogs built from a layout: callbacks by control number, the close code,
// Escape, the close button, Enter and Space, edit fields and button texts before and while the
// dialog is open, tab order, first focus, placement and sizes in dialog units, and the
// owner taking no input meanwhile. The dialog objects are globals, constructed before the
// application object exists and destroyed after it is gone, as in the program.
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

#include "platform/dialog.h"
#include "platform/internal/dialog_impl.h"
#include "tests/platform/modal_driver.h"

namespace {

using CP::ControlKind;

// Control numbers out of order and with gaps; focusable controls interleaved with
// static ones. Tab order: 31, 12, 27, 5, 40.
const CP::ControlLayout testControls[] = {
    {ControlKind::Label, 0, 4, 6, 60, 10, "Name:"},
    {ControlKind::DefaultPushButton, 31, 10, 80, 40, 15, "&Go"},
    {ControlKind::Edit, 12, 70, 4, 60, 12, nullptr},
    {ControlKind::PushButton, 27, 60, 80, 40, 15, "&Stop"},
    {ControlKind::Edit, 5, 70, 20, 60, 12, "start"},
    {ControlKind::RecessedFrame, 0, 2, 2, 140, 60, nullptr},
    {ControlKind::PushButton, 40, 110, 80, 41, 19, "&Hold"},
    {ControlKind::HorizontalLine, 0, 2, 70, 140, 5, nullptr},
    {ControlKind::VerticalLine, 0, 150, 2, 1, 70, nullptr},
    {ControlKind::Label, 0, 4, 30, 60, 20, "two\nlines"},
};
// After the frame kind come x, y, width and height in dialog units. sizesAndPlacesInDialogUnits
// repeats 7, 11, 160 and 100 and the title as literals, so a change here must be made there too.
const CP::DialogLayout testLayout = {
    "TestDialog", "Test Dialog", "MS Sans Serif", 8, CP::DialogFrame::Caption, 7, 11, 160, 100, testControls};

// The callbacks take no arguments, so what they did is kept in globals. init() clears them before
// every test row, and the tests can therefore compare absolute counts.
int goCount = 0, stopCount = 0, holdCount = 0;
int goCloseCode = -1;                // -1: the Go callback leaves the dialog open
// Stays false when Go's callback never runs, which is why the test compares it with expectedGo >
// 0.
bool openInsideCallback = false;
QString goTextInsideHold;            // what the Go button shows right after setText

// Declared ahead because the button objects below take their addresses, while the bodies in turn
// use dialog and goButton.
void onGo();
void onStop();
void onHold();

// Globals of one file are constructed in the order written and destroyed in reverse. The dialog
// must stay above its buttons and fields, since their constructors take a reference to it.
CPModalDialog dialog(testLayout);
CPPushButton goButton(dialog, 31, onGo);
CPPushButton stopButton(dialog, 27, onStop);
CPPushButton holdButton(dialog, 40, onHold);
CPEdit nameField(dialog, 12);
CPEdit startField(dialog, 5);

// A second dialog of the same layout whose texts are set during static initialisation,
// before any Qt object exists.
CPModalDialog earlyDialog(testLayout);
CPEdit earlyField(earlyDialog, 12);
// There is no callback here, so the test that opens earlyDialog closes it through the dialog
// object and not by a click.
CPPushButton earlyButton(earlyDialog, 27, nullptr);
// The lambda runs as part of this variable's initialisation, so it must stay below earlyField and
// earlyButton. The bytes c3 b6 are the UTF-8 form of one letter, o with two dots, and the r after
// them is no hex digit and so ends the escape.
const bool earlyTextsSet = [] {
    earlyField.setText("set before the application, Glask\xc3\xb6rper");
    earlyButton.setText("&Early");
    return true;
}();

// isOpen() is read before close(), so the flag holds the state during the callback and not the one
// after closing.
void onGo() {
    ++goCount;
    openInsideCallback = dialog.isOpen();
    if (goCloseCode >= 0) dialog.close(goCloseCode);
}
// Closes with the button's own number, so a result of 27 tells a test that Stop ended the dialog.
void onStop() {
    ++stopCount;
    dialog.close(27);
}
void onHold() {
    ++holdCount;
    goButton.setText("&Went");
    // Looks at the real widget while the callback is still running, which shows whether setText
    // took effect immediately. Without a push button there the string stays empty and the
    // comparison in buttonTextShowsAtOnce fails.
    if (auto* w = qobject_cast<QPushButton*>(dialog.impl()->controls[31].widget.data())) goTextInsideHold = w->text();
}

// Finds a control by its object name, "control" plus its number, and gives nullptr when no child
// has both that name and type T. Only non-zero numbers are unique: the labels, the frame and the
// lines of the layout all have number 0.
template <class T = QWidget>
T* control(QWidget* dlg, int id) {
    return dlg->findChild<T*>(QStringLiteral("control%1").arg(id));
}

void click(QWidget* dlg, int id) {
    auto* button = control<QPushButton>(dlg, id);
    // On failure QVERIFY records the error and returns from click() only; the calling action
    // carries on with its next statement.
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The key goes to the dialog's window, not to a chosen widget, so Qt routes it to whatever has the
// focus and handles Tab, Alt shortcuts and Escape as for a real key press.
void key(QWidget* dlg, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(dlg->windowHandle(), k, mods);
}

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f->objectName() : QStringLiteral("<none>");
}

// Dialog-unit size of the classic kind computed here from the font: the average width of
// the 52 letters and the line height.
struct Units {
    // Pixels per 4 horizontal and per 8 vertical dialog units, hence the divisions by 4 and 8
    // wherever these are used.
    int cx, cy;
};
Units unitsOf(const QFont& font) {
    QFontMetrics m(font);
    const int w = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // w / 26 is twice the average letter width, and adding 1 before halving rounds it to the
    // nearest pixel. With w = 338 the average is 6.5: 338 / 26 = 13, and (13 + 1) / 2 = 7.
    return {(w / 26 + 1) / 2, m.height()};
}
int roundDiv(int a, int b) { return static_cast<int>(std::lround(static_cast<double>(a) / b)); }

}  // namespace

class TestDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> owner;
    // Child of owner and deleted with it. Its top left corner on the screen is the origin for the
    // dialog's position.
    QWidget* area = nullptr;
    QPushButton* ownerButton = nullptr;
    int ownerClicks = 0;

    // The action has to be registered first, because runModal() comes back only with the close
    // code, once the dialog has been closed.
    int run(CPModalDialog& d, std::function<void(QWidget*)> action) {
        modal_driver::whenModal(std::move(action));
        return CP::internal::runModal(*d.impl(), owner.get(), area->mapToGlobal(QPoint(0, 0)));
    }

private slots:
    // QtTest calls this before every test function and every data row. The dialog objects are
    // globals and keep their texts from one opening to the next, so the layout's texts are put
    // back here; without that, "&Went" from one test would show up in later ones.
    void init() {
        goCount = stopCount = holdCount = 0;
        goCloseCode = -1;
        openInsideCallback = false;
        goTextInsideHold.clear();
        goButton.setText("&Go");
        nameField.setText("");
        startField.setText("start");
        owner = std::make_unique<QWidget>();
        owner->setGeometry(40, 30, 500, 400);
        area = new QWidget(owner.get());
        // The offset of (13, 21) keeps the area's corner apart from the owner's, so a dialog
        // placed relative to the owner window itself would fail the position check.
        area->setGeometry(13, 21, 470, 360);
        ownerButton = new QPushButton("owner", area);
        ownerButton->setGeometry(5, 5, 80, 30);
        ownerClicks = 0;
        connect(ownerButton, &QPushButton::clicked, this, [this] { ++ownerClicks; });
        owner->show();
        // Mapping to screen coordinates and sending clicks to the window handle need a window that
        // is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }
    // Deleting the owner deletes area and ownerButton too; both pointers are stale until the next
    // init().
    void cleanup() { owner.reset(); }

    void buttonCallbackRunsAndCloseReturnsItsCode_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("goCode");
        QTest::addColumn<int>("expectedCode");
        QTest::addColumn<int>("expectedGo");
        QTest::addColumn<int>("expectedStop");
        // Two different codes for the same button show that the result is the value given to
        // close(), not a fixed number or the button's own.
        QTest::newRow("default button closes with 5") << 31 << 5 << 5 << 1 << 0;
        QTest::newRow("default button closes with 1") << 31 << 1 << 1 << 1 << 0;
        // Go is not pressed in this row, so its code of -1 plays no part; 27 comes from onStop().
        QTest::newRow("other button closes with 27") << 27 << -1 << 27 << 0 << 1;
    }
    void buttonCallbackRunsAndCloseReturnsItsCode() {
        QFETCH(int, button);
        QFETCH(int, goCode);
        QFETCH(int, expectedCode);
        QFETCH(int, expectedGo);
        QFETCH(int, expectedStop);
        goCloseCode = goCode;
        QVERIFY(!dialog.isOpen());
        const int code = run(dialog, [button](QWidget* dlg) { click(dlg, button); });
        QCOMPARE(code, expectedCode);
        QCOMPARE(goCount, expectedGo);
        QCOMPARE(stopCount, expectedStop);
        QCOMPARE(openInsideCallback, expectedGo > 0);
        QVERIFY(!dialog.isOpen());
    }

    void callbackThatDoesNotCloseKeepsDialogOpen() {
        const int code = run(dialog, [](QWidget* dlg) {
            // goCloseCode is still -1 from init(), so onGo() counts the press but does not call
            // close().
            click(dlg, 31);  // Go leaves the dialog open
            QVERIFY(dialog.isOpen());
            QVERIFY(dlg->isVisible());
            click(dlg, 27);
        });
        QCOMPARE(goCount, 1);
        QCOMPARE(code, 27);
    }

    void escapeAndCloseButtonCloseWithoutCallback_data() {
        QTest::addColumn<bool>("useEscape");
        QTest::addColumn<int>("focusOn");
        QTest::newRow("Escape on the default button") << true << 31;
        QTest::newRow("Escape in an edit field") << true << 12;
        QTest::newRow("Escape on another button") << true << 27;
        QTest::newRow("close button") << false << 31;
    }
    void escapeAndCloseButtonCloseWithoutCallback() {
        QFETCH(bool, useEscape);
        QFETCH(int, focusOn);
        // If Escape or closing pressed the default button by mistake, the dialog would return 5
        // instead of 0, so the code alone gives it away.
        goCloseCode = 5;
        const int code = run(dialog, [useEscape, focusOn](QWidget* dlg) {
            control(dlg, focusOn)->setFocus();
            if (useEscape)
                key(dlg, Qt::Key_Escape);
            else
                dlg->close();  // what the window system's close button does
        });
        QCOMPARE(code, 0);
        QCOMPARE(goCount + stopCount + holdCount, 0);
    }

    void enterAndSpacePressTheFocusedButtonEnterInAFieldTheDefault_data() {
        // Go (31) is the default button and closes with 9, Stop (27) closes with 27, Hold
        // (40) leaves the dialog open (closed afterwards with 0). The focus is put on one
        // control, then moved on by Tab presses (order 31, 12, 27, 5, 40).
        QTest::addColumn<int>("focusOn");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("pressKey");
        QTest::addColumn<int>("pressed");  // the button whose callback ran, 0 for none
        QTest::addColumn<int>("expectedCode");
        const int ret = Qt::Key_Return, enter = Qt::Key_Enter, space = Qt::Key_Space;
        QTest::newRow("Return, focus on the default button") << 31 << 0 << ret << 31 << 9;
        QTest::newRow("Return, focus in an edit field") << 12 << 0 << ret << 31 << 9;
        QTest::newRow("Return, focus on another button") << 27 << 0 << ret << 27 << 27;
        QTest::newRow("keypad Enter, focus in the second field") << 5 << 0 << enter << 31 << 9;
        QTest::newRow("keypad Enter, focus on the last button") << 40 << 0 << enter << 40 << 0;
        // One Tab leads from 27 to field 5. Return in a field presses the default button, not the
        // button that had the focus before, so Go runs and the code is 9.
        QTest::newRow("Return, tabbed from another button to a field") << 27 << 1 << ret << 31 << 9;
        QTest::newRow("Return, tabbed from a field to another button") << 12 << 1 << ret << 27 << 27;
        // Tab after the last control wraps round to 31, so Return presses Go.
        QTest::newRow("Return, tabbed round from the last button to the default") << 40 << 1 << ret << 31 << 9;
        QTest::newRow("Space, focus on the default button") << 31 << 0 << space << 31 << 9;
        QTest::newRow("Space, focus on another button") << 27 << 0 << space << 27 << 27;
        QTest::newRow("Space, focus on the last button") << 40 << 0 << space << 40 << 0;
        QTest::newRow("Space, focus in an edit field: typed") << 12 << 0 << space << 0 << 0;
    }
    void enterAndSpacePressTheFocusedButtonEnterInAFieldTheDefault() {
        QFETCH(int, focusOn);
        QFETCH(int, tabs);
        QFETCH(int, pressKey);
        QFETCH(int, pressed);
        QFETCH(int, expectedCode);
        goCloseCode = 9;
        const int code = run(dialog, [&](QWidget* dlg) {
            control(dlg, focusOn)->setFocus();
            // Makes sure the focus arrived before any Tab is counted from it; otherwise a wrong
            // starting point would look like a wrong tab order.
            QCOMPARE(focusName(), QStringLiteral("control%1").arg(focusOn));
            for (int k = 0; k < tabs; ++k) key(dlg, Qt::Key_Tab);
            // A real keypad Enter carries the keypad modifier, so the simulated one gets it as
            // well.
            const Qt::KeyboardModifiers mods = pressKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            key(dlg, Qt::Key(pressKey), mods);
            if (dlg->isVisible()) dlg->close();  // the key left it open: code 0, no hang
        });
        QCOMPARE(goCount, pressed == 31 ? 1 : 0);
        QCOMPARE(stopCount, pressed == 27 ? 1 : 0);
        QCOMPARE(holdCount, pressed == 40 ? 1 : 0);
        QCOMPARE(code, expectedCode);
        // init() emptied field 12, so exactly one space shows that the key was typed into the
        // field once and pressed nothing.
        if (pressed == 0) QCOMPARE(QString::fromStdString(nameField.getText()), QStringLiteral(" "));
    }

    void everyQuickPressOfAButtonsLetterPressesIt() {
        // Alt+H three times with no pause: Hold's callback runs three times, each at once.
        QList<int> counts;
        run(dialog, [&](QWidget* dlg) {
            for (int k = 0; k < 3; ++k) {
                key(dlg, Qt::Key_H, Qt::AltModifier);
                // Read straight after each key with no event processing in between, so a press
                // that only takes effect after a delay would give a lower number here.
                counts << holdCount;
            }
            QTest::qWait(300);  // longer than any delayed release of a button
            counts << holdCount;
            dlg->close();
        });
        // The first three numbers show that each press counts immediately; the repeated 3 shows
        // that none fires a second time during the wait.
        QCOMPARE(counts, (QList<int>{1, 2, 3, 3}));
        QCOMPARE(goCount + stopCount, 0);
    }

    void theDefaultFrameFollowsTheFocusAmongPushButtons() {
        // Which buttons show as the default, with the focus on each control in turn.
        QStringList seen;
        run(dialog, [&](QWidget* dlg) {
            // Each field comes directly after a button other than Go, so the list shows the
            // default frame returning to Go when the focus enters a field, rather than staying on
            // the last button.
            for (int id : {31, 27, 12, 40, 5, 31}) {
                control(dlg, id)->setFocus();
                QString defaults;
                for (int button : {31, 27, 40})
                    if (control<QPushButton>(dlg, button)->isDefault()) defaults += QString::number(button) + ' ';
                seen << QStringLiteral("%1: %2").arg(id).arg(defaults.trimmed());
            }
            dlg->close();
        });
        // Each entry is the focused control followed by every button marked default, so two
        // defaults at once, or none, would also fail.
        QCOMPARE(seen, (QStringList{"31: 31", "27: 27", "12: 31", "40: 40", "5: 31", "31: 31"}));
    }

    void editTextSetBeforeOpenIsShownAndTypedTextIsRead() {
        nameField.setText("1.3360");
        QString shown, shownSecond;
        std::string readWhileOpen;
        const int code = run(dialog, [&](QWidget* dlg) {
            auto* edit = control<QLineEdit>(dlg, 12);
            shown = edit->text();
            shownSecond = control<QLineEdit>(dlg, 5)->text();
            edit->setFocus();
            // With everything selected, the first typed character replaces "1.3360"; otherwise the
            // new text would be added to it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("1,5e x"));
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Odiaeresis, QStringLiteral("\u00f6"), Qt::NoModifier);
            // Read while the line edit still exists, so this must come from what has been typed so
            // far. The same call after run() shows that the text outlives the widget.
            readWhileOpen = nameField.getText();
            click(dlg, 27);
        });
        QCOMPARE(code, 27);
        QCOMPARE(shown, QStringLiteral("1.3360"));
        QCOMPARE(shownSecond, QStringLiteral("start"));  // the layout's initial text
        // fromStdString() decodes UTF-8, so the last letter matches only if getText() returns
        // UTF-8 bytes.
        QCOMPARE(QString::fromStdString(readWhileOpen), QStringLiteral("1,5e x\u00f6"));
        QCOMPARE(QString::fromStdString(nameField.getText()), QStringLiteral("1,5e x\u00f6"));  // also after closing
        QCOMPARE(startField.getText(), std::string("start"));
    }

    void aReadOnlyFieldShowsItsTextAndTakesNoTyping() {
        // Read-only before the dialog opens: shown, but typing changes nothing; editable again
        // at the next opening once it is switched back.
        nameField.setText("1.3374");
        nameField.setReadOnly(true);
        bool readOnly = false;
        run(dialog, [&](QWidget* dlg) {
            auto* edit = control<QLineEdit>(dlg, 12);
            readOnly = edit->isReadOnly();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("99"));
            click(dlg, 27);
        });
        QVERIFY(readOnly);
        QCOMPARE(nameField.getText(), std::string("1.3374"));
        nameField.setReadOnly(false);
        run(dialog, [&](QWidget* dlg) {
            auto* edit = control<QLineEdit>(dlg, 12);
            readOnly = edit->isReadOnly();
            edit->setFocus();
            edit->end(false);
            QTest::keyClicks(edit, QStringLiteral("9"));
            click(dlg, 27);
        });
        QVERIFY(!readOnly);
        QCOMPARE(nameField.getText(), std::string("1.33749"));
    }

    void textsSetBeforeTheApplicationExistedAreShown() {
        QVERIFY(earlyTextsSet);
        QString field, button;
        run(earlyDialog, [&](QWidget* dlg) {
            field = control<QLineEdit>(dlg, 12)->text();
            button = control<QPushButton>(dlg, 27)->text();
            // Closes from outside any callback, through the dialog object; the two texts are
            // copied first because the widgets do not outlive the run.
            earlyDialog.close(3);
        });
        QCOMPARE(field, QString::fromUtf8("set before the application, Glask\xc3\xb6rper"));
        QCOMPARE(button, QStringLiteral("&Early"));
    }

    void editTakesAnyLength() {
        // QLineEdit limits its text to 32767 characters unless told otherwise, so 40000 would be
        // cut if the limit were left alone.
        const std::string longText(40000, '7');  // beyond the usual limit of a line edit
        nameField.setText(longText.c_str());
        int shownLength = 0;
        int maxLength = 0;
        run(dialog, [&](QWidget* dlg) {
            auto* edit = control<QLineEdit>(dlg, 12);
            shownLength = static_cast<int>(edit->text().size());
            maxLength = edit->maxLength();
            edit->setFocus();
            // Puts the cursor behind the last character without selecting, so that the "8" is
            // appended. It also shows that typing still works beyond the usual limit.
            edit->end(false);
            QTest::keyClicks(edit, QStringLiteral("8"));
            click(dlg, 27);
        });
        QCOMPARE(shownLength, 40000);
        QCOMPARE(maxLength, INT_MAX);
        QCOMPARE(nameField.getText(), longText + "8");
    }

    void buttonTextShowsAtOnce() {
        goButton.setText("&Start");  // before the dialog opens
        QString shownAtOpen, shownAfterHold;
        run(dialog, [&](QWidget* dlg) {
            shownAtOpen = control<QPushButton>(dlg, 31)->text();
            click(dlg, 40);  // its callback sets the Go button's text to "&Went"
            shownAfterHold = control<QPushButton>(dlg, 31)->text();
            click(dlg, 27);
        });
        QCOMPARE(shownAtOpen, QStringLiteral("&Start"));
        QCOMPARE(holdCount, 1);
        QCOMPARE(goTextInsideHold, QStringLiteral("&Went"));  // inside the callback, right after setText
        QCOMPARE(shownAfterHold, QStringLiteral("&Went"));
        QCOMPARE(goButton.text(), std::string("&Went"));
        QString shownNextTime;
        // The second opening builds its widgets anew, so the text set during the first one must
        // have been kept in the button object.
        run(dialog, [&](QWidget* dlg) {
            shownNextTime = control<QPushButton>(dlg, 31)->text();
            click(dlg, 27);
        });
        QCOMPARE(shownNextTime, QStringLiteral("&Went"));
    }

    void tabOrderFollowsLayout_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Tab") << true
                             << QStringList{"control31", "control12", "control27", "control5", "control40", "control31"};
        QTest::newRow("Backtab") << false
                                 << QStringList{"control31", "control40", "control5", "control27", "control12", "control31"};
    }
    // The first entry is the focus at opening, before any key. Six expected names therefore mean
    // five key presses, and the last one returns to 31 to show the wrap.
    void tabOrderFollowsLayout() {
        QFETCH(bool, forward);
        QFETCH(QStringList, expected);
        QStringList seen;
        run(dialog, [&](QWidget* dlg) {
            seen << focusName();
            for (int i = 1; i < expected.size(); ++i) {
                // Shift+Tab reaches Qt as Backtab with the Shift modifier, so both are sent
                // together.
                key(dlg, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
                seen << focusName();
            }
            dlg->close();
        });
        QCOMPARE(seen, expected);
    }

    void focusStartsOnFirstControlAtEveryShow() {
        QString first, second;
        run(dialog, [&](QWidget* dlg) {
            first = focusName();
            key(dlg, Qt::Key_Tab);
            // Two Tabs move from 31 over 12 to 27. The dialog is closed there, so a focus
            // remembered from the first showing would make the second start on 27.
            key(dlg, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("control27"));
            dlg->close();
        });
        run(dialog, [&](QWidget* dlg) {
            second = focusName();
            dlg->close();
        });
        QCOMPARE(first, QStringLiteral("control31"));
        QCOMPARE(second, QStringLiteral("control31"));
    }

    void sizesAndPlacesInDialogUnits() {
        QSize size, minSize, maxSize;
        QPoint pos;
        Qt::WindowFlags flags;
        QString title, family;
        Units u{};
        QList<QPair<QRect, QRect>> rects;  // (built, expected)
        run(dialog, [&](QWidget* dlg) {
            size = dlg->size();
            minSize = dlg->minimumSize();
            maxSize = dlg->maximumSize();
            pos = dlg->pos();
            flags = dlg->windowFlags();
            title = dlg->windowTitle();
            family = QFontInfo(dlg->font()).family();
            // Taken from the dialog's actual font while it exists, so the expected sizes hold for
            // whichever of the accepted faces is in use.
            u = unitsOf(dlg->font());
            for (const CP::ControlLayout& c : testControls) {
                QWidget* w = dlg->findChildren<QWidget*>(QStringLiteral("control%1").arg(c.id)).value(0);
                // Number 0 is shared by several static controls, so a lookup by name cannot tell
                // them apart; only the five numbered controls are measured.
                if (c.id == 0) continue;
                // Every edge length is rounded by itself. For units of 7 by 13 pixels, the 41 by
                // 19 Hold button is 71.75 by 30.875, so 72 by 31 pixels; cutting off would give 71
                // by 30.
                rects.append({w->geometry(), QRect(roundDiv(c.x * u.cx, 4), roundDiv(c.y * u.cy, 8),
                                                   roundDiv(c.w * u.cx, 4), roundDiv(c.h * u.cy, 8))});
            }
            dlg->close();
        });
        // The layout asks for "MS Sans Serif"; QFontInfo reports the face really used, which has
        // to be one of these two.
        QVERIFY2(family == "DejaVu Sans" || family == "Liberation Sans", qPrintable(family));
        QVERIFY(u.cx > 0 && u.cy > 0);
        QCOMPARE(size, QSize(roundDiv(160 * u.cx, 4), roundDiv(100 * u.cy, 8)));
        QCOMPARE(minSize, size);  // the user cannot resize it
        QCOMPARE(maxSize, size);
        const QPoint origin = area->mapToGlobal(QPoint(0, 0));
        // The position counts from the area's corner on the screen. With units of 7 by 13 pixels
        // the offset is 12.25 by 17.875, so 12 by 18.
        QCOMPARE(pos, origin + QPoint(roundDiv(7 * u.cx, 4), roundDiv(11 * u.cy, 8)));
        QCOMPARE(title, QStringLiteral("Test Dialog"));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        // The loop below would pass on an empty list, so the number of measured controls is
        // checked first.
        QCOMPARE(rects.size(), 5);
        for (const auto& r : rects) QCOMPARE(r.first, r.second);
    }

    void controlKinds() {
        run(dialog, [](QWidget* dlg) {
            auto* go = control<QPushButton>(dlg, 31);
            auto* stop = control<QPushButton>(dlg, 27);
            auto* hold = control<QPushButton>(dlg, 40);
            QVERIFY(go->isDefault());
            QVERIFY(!stop->isDefault() && !hold->isDefault());
            // autoDefault is what lets a QDialog move the default mark to the focused button, on
            // which Return and the default frame depend.
            QVERIFY(go->autoDefault() && stop->autoDefault() && hold->autoDefault());
            auto* edit = control<QLineEdit>(dlg, 12);
            QVERIFY(edit->hasFrame());
            QCOMPARE(edit->echoMode(), QLineEdit::Normal);
            QVERIFY(edit->validator() == nullptr && edit->inputMask().isEmpty());
            QLabel* twoLines = nullptr;
            // The labels have no number of their own, so this one is found by its text.
            for (QLabel* l : dlg->findChildren<QLabel*>())
                if (l->text() == "two\nlines") twoLines = l;
            QVERIFY(twoLines != nullptr);
            QVERIFY(!twoLines->wordWrap());
            QVERIFY(twoLines->alignment().testFlag(Qt::AlignLeft));
            QCOMPARE(twoLines->focusPolicy(), Qt::NoFocus);
            QList<int> shapes;
            // QLabel derives from QFrame, so this search also returns labels, and the cast leaves
            // them out. Children come in the order they were created, so the list also checks that
            // the frame and the lines follow the layout.
            for (QFrame* f : dlg->findChildren<QFrame*>(QStringLiteral("control0")))
                if (qobject_cast<QLabel*>(f) == nullptr) shapes << (f->frameShape() | f->frameShadow());
            QCOMPARE(shapes, (QList<int>{QFrame::Panel | QFrame::Sunken, QFrame::HLine | QFrame::Sunken,
                                         QFrame::VLine | QFrame::Sunken}));
            dlg->close();
        });
    }

    void ownerTakesNoInputWhileOpen() {
        // The click is sent to the owner's window and not to the button, so Qt's modal handling
        // decides whether it arrives. The button's centre must therefore be given in the owner's
        // coordinates.
        const QPoint inWindow = ownerButton->mapTo(owner.get(), ownerButton->rect().center());
        bool blocked = false;
        run(dialog, [&](QWidget* dlg) {
            QCOMPARE(QApplication::activeModalWidget(), dlg);
            QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
            // Noted while the dialog is still open; the same click is repeated after closing to
            // show that the position was right and only the dialog held it back.
            blocked = ownerClicks == 0;
            dlg->close();
        });
        QVERIFY(blocked);
        QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        // A total of exactly 1 also shows that the earlier click was dropped and not delivered
        // late.
        QCOMPARE(ownerClicks, 1);  // the same click reaches the owner once the dialog is closed
    }

    // The dialog object is a global and lives on, but its widgets must not: neither the object's
    // own pointer nor the owner's children may still hold a QDialog.
    void dialogWidgetsGoWithTheClose() {
        run(dialog, [](QWidget* dlg) { dlg->close(); });
        QVERIFY(dialog.impl()->widget == nullptr);
        QVERIFY(owner->findChildren<QDialog*>().isEmpty());
    }

    void closeOfAClosedDialogDoesNothing() {
        // If the 4 were stored for later, the next run could end early or return 4 instead of the
        // 27 from Stop.
        dialog.close(4);
        QVERIFY(!dialog.isOpen());
        const int code = run(dialog, [](QWidget* dlg) { click(dlg, 27); });
        QCOMPARE(code, 27);  // the earlier close left nothing behind
    }
};

// The application object is created inside the generated main() and is local to it, so it starts
// after the dialog globals above and ends before them.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"

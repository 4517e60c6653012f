// The setup dialog "Info Box" on the real program: what it shows, Default, Cancel and
// the other ways of closing it, the keyboard, the glass index and value box 7, locales,
// the decimal comma, huge values.
#include <QtTest>

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <locale>
#include <vector>

#include "menu_fixture.h"
#include "model/state.h"
#include "model/state_values.h"
#include "shell/explore_menu.h"
#include "shell/glasses_handlers.h"
#include "shell/ocul.h"

using namespace menutest;

namespace {

// Opens the setup dialog of a freshly started program and checks what its fields show and what
// reaches the optical model. The test methods pass runSetup a callback that works on the open
// dialog with clicks, keys or typed text and copies what it sees into captured locals; the main
// checks follow once runSetup has returned. Indices holds the five refractive indices and is
// stored or read around these runs to reveal unwanted changes. Two rules recur: OK stores what the
// fields show, and Default alone changes the fields but not the model.
const QStringList startTexts = {"1.0000", "1.3360", "1.3800", "1.3360", "1.5230"};
// The numbers behind startTexts in field order: four eye indices, then the glass. Change both
// lists together; the fields show four decimals, so 1.38 has to appear as 1.3800.
const Indices startIndices{1.0, 1.336, 1.38, 1.336, 1.523};

enum class Closing { Cancel, Escape, CloseButton };

/// What a key press in the dialog did: OK stored the fields, Cancel closed the dialog,
/// or Default filled in the start values and left it open.
enum class Pressed { Ok, Cancel, Default };

/// A numeric punctuation with a decimal comma, as a German user's locale has.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Grouping matters as much as the comma: with it 1234.5 is written as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

/// Makes a German number format the process-wide default while alive.
class GermanNumbers {
public:
    // std::locale::global returns the locale it replaces, so one call installs the new one and
    // saves the old. The Qt default is saved in the initializer list too, because setDefault in
    // the body would already have replaced it. The locale owns the DecimalComma and deletes it
    // with its last copy, so nothing is deleted here. Streams created earlier keep the locale they
    // had.
    GermanNumbers()
        : oldLocale_(std::locale::global(std::locale(std::locale::classic(), new DecimalComma))),
          oldQtLocale_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Runs even when a failing check returns early from the test, so the rows after it get the old
    // number format back.
    ~GermanNumbers() {
        std::locale::global(oldLocale_);
        QLocale::setDefault(oldQtLocale_);
    }
private:
    std::locale oldLocale_;
    QLocale oldQtLocale_;
};

}  // namespace

// QFETCH and addColumn carry these types through Qt's meta-type system. The macro must stand at
// global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Pressed)
Q_DECLARE_METATYPE(menutest::Indices)

class TestSetupDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, and cleanup after it even on
    // failure, so no row inherits indices or glasses from the one before.
    void init() { fixture_.start(screenWidth, screenHeight); }
    void cleanup() { fixture_.stop(); }

    void opensWithTheCurrentIndicesAndGermanLabels();
    void theRealisticEyeShowsItsMediaAndTakesOnlyTheOutsideAndTheGlass();
    void focusStartsOnOkAndTabFollowsTheLayout();
    void defaultThenCancelChangesNothing();
    void defaultThenOkRestoresTheStartValues();
    void closingWithoutOkLeavesTheModelAsItWas_data();
    void closingWithoutOkLeavesTheModelAsItWas();
    void enterPressesTheFocusedButtonOrFromAFieldOk_data();
    void enterPressesTheFocusedButtonOrFromAFieldOk();
    void newGlassIndexChangesThePowerOfTheGlassInPlace_data();
    void newGlassIndexChangesThePowerOfTheGlassInPlace();
    void okWithoutEditingStoresTheShownValues_data();
    void okWithoutEditingStoresTheShownValues();
    void decimalCommaIsStoredAndShownWithAPoint_data();
    void decimalCommaIsStoredAndShownWithAPoint();
    void hugeValuesAreShownShortAndReadBack_data();
    void hugeValuesAreShownShortAndReadBack();

private:
    ProgramFixture fixture_;
};

void TestSetupDialog::opensWithTheCurrentIndicesAndGermanLabels() {
    QStringList shown, labels;
    bool okIsDefault = false;
    // The callback just collects. QVERIFY and QCOMPARE leave the function they stand in with a
    // return, so inside the lambda a failure would end the lambda but not the test.
    const DialogRun first = runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
        if (auto* ok = control<QPushButton>(dialog, okButton)) okIsDefault = ok->isDefault();
        ocul::cancelMenuSetup();
    });
    QVERIFY(first.opened);
    QCOMPARE(first.title, QStringLiteral("Info Box"));
    QVERIFY(!first.leftOpen);
    QCOMPARE(shown, startTexts);
    // Both lists are sorted because the check is about which labels exist, not about the order in
    // which findChildren returns them.
    labels.sort();
    QStringList expected = {"Brechzahl Aussenraum:", "Brechz. Kammerwasser:", "Brechzahl Linse:",
                            QString::fromUtf8("Brechzahl Glask\u00f6rper:"), "Brechzahl Brillenglas:"};
    expected.sort();
    QCOMPARE(labels, expected);
    QVERIFY(okIsDefault);

    // The next opening shows the values then in force, not the start values.
    Indices{1.0, 1.33333333, 1.41, 1.3, 1.6}.store();
    runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        ocul::cancelMenuSetup();
    });
    QCOMPARE(shown, (QStringList{"1.0000", "1.3333", "1.4100", "1.3000", "1.6000"}));
}

void TestSetupDialog::theRealisticEyeShowsItsMediaAndTakesOnlyTheOutsideAndTheGlass() {
    // Its own media (Escudero-Sanz and Navarro 1999) are shown read-only; OK stores the outside
    // medium and the glass, Default leaves the media; the classic eye's indices stay as they were.
    ocul::chooseEyeModel(true);
    QStringList shown, afterDefault;
    QList<bool> readOnly;
    runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        for (QLineEdit* field : setupFields(dialog)) readOnly << field->isReadOnly();
        const auto fields = setupFields(dialog);
        typeInto(fields[0], QStringLiteral("1.333"));
        typeInto(fields[2], QStringLiteral("1.5"));
        typeInto(fields[4], QStringLiteral("1.7"));
        ocul::defaultMenuSetup();
        afterDefault = fieldTexts(dialog);
        typeInto(fields[0], QStringLiteral("1.333"));
        ocul::shutMenuSetup();
    });
    QCOMPARE(shown, (QStringList{"1.0000", "1.3374", "1.4200", "1.3360", "1.5230"}));
    QCOMPARE(readOnly, (QList<bool>{false, true, true, true, false}));
    QCOMPARE(afterDefault, (QStringList{"1.0000", "1.3374", "1.4200", "1.3360", "1.5230"}));
    QCOMPARE(Indices::current(), (Indices{1.333, 1.336, 1.38, 1.336, 1.523}));
    QCOMPARE(ocul::currentRealisticEye().outsideIndex, 1.333);
    // Back on the classic eye every field is the classic eye's and editable again.
    ocul::chooseEyeModel(false);
    readOnly.clear();
    runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        for (QLineEdit* field : setupFields(dialog)) readOnly << field->isReadOnly();
        ocul::cancelMenuSetup();
    });
    QCOMPARE(shown, (QStringList{"1.3330", "1.3360", "1.3800", "1.3360", "1.5230"}));
    QCOMPARE(readOnly, (QList<bool>{false, false, false, false, false}));
}

void TestSetupDialog::focusStartsOnOkAndTabFollowsTheLayout() {
    QStringList chain;
    QString focused;
    runSetup([&](QWidget* dialog) {
        // Asks the dialog for its focus widget, not the application, so the answer does not depend
        // on the window being active.
        if (QWidget* focus = dialog->focusWidget()) focused = focus->objectName();
        QWidget* start = control<QPushButton>(dialog, okButton);
        QWidget* w = start;
        // The focus chain is a ring that also holds labels and other widgets Tab skips, so the
        // condition keeps what Tab can reach in this window. The body runs before the test, which
        // puts OK itself into the list and lets the walk end on coming back to it. The limit of 20
        // names ends the walk if the ring never returns to OK.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->window() == dialog)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != nullptr && w != start && chain.size() < 20);
        ocul::cancelMenuSetup();
    });
    QCOMPARE(focused, QStringLiteral("control105"));
    QCOMPARE(chain, (QStringList{"control105", "control106", "control107", "control101", "control102",
                                 "control103", "control104", "control108"}));
}

void TestSetupDialog::defaultThenCancelChangesNothing() {
    // All five values differ from the start values, so a field that Default misses, or an index it
    // stores too early, shows up whichever one it is.
    const Indices edited{1.1, 1.2, 1.3, 1.4, 1.6};
    edited.store();
    QStringList afterDefault;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        clickButton(dialog, defaultButton);
        afterDefault = fieldTexts(dialog);
        clickButton(dialog, cancelButton);
    });
    QVERIFY(!run.leftOpen);
    QCOMPARE(afterDefault, startTexts);
    QVERIFY(Indices::current() == edited);
}

void TestSetupDialog::defaultThenOkRestoresTheStartValues() {
    const programtest::Picture startPicture = picture();
    // Odd indices that change the picture, stored through the dialog.
    runSetup([&](QWidget* dialog) {
        const std::vector<QLineEdit*> fields = setupFields(dialog);
        typeInto(fields[1], "1.0");
        typeInto(fields[2], "1.7");
        clickButton(dialog, okButton);
    });
    COMPARE_EXACTLY(ocul::n[2], 1.7);
    // Makes sure the odd indices really altered the picture; otherwise the later comparison with
    // startPicture would pass without proving that it was restored.
    QVERIFY(picture() != startPicture);

    // Created after the first run, so that the counts below concern Default and OK alone: one
    // write to box 3, and box 7 at 0.0 because no glass is in place.
    BoxTexts boxes;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        clickButton(dialog, defaultButton);
        clickButton(dialog, okButton);
    });
    QVERIFY(!run.leftOpen);
    QVERIFY(Indices::current() == startIndices);
    QVERIFY(picture() == startPicture);
    QCOMPARE(boxes.writes(3), 1);
    QCOMPARE(boxes[7], std::string("0.0"));
}

void TestSetupDialog::closingWithoutOkLeavesTheModelAsItWas_data() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("Cancel") << Closing::Cancel;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("close button") << Closing::CloseButton;
}

void TestSetupDialog::closingWithoutOkLeavesTheModelAsItWas() {
    QFETCH(Closing, how);
    // A glass is put in first, so that its power, dpt and rg have values that a wrongly accepted
    // dialog could disturb.
    ocul::insLense30();
    const Indices before = Indices::current();
    const double dptBefore = ocul::dpt;
    const double rgBefore = ocul::rg;
    const programtest::Picture pictureBefore = picture();
    BoxTexts boxes;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        // 2 differs from all the indices in force, so each field holds an edit that would be
        // noticed if it were stored.
        for (QLineEdit* field : setupFields(dialog)) typeInto(field, "2");
        switch (how) {
        case Closing::Cancel: clickButton(dialog, cancelButton); break;
        case Closing::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
        case Closing::CloseButton: dialog->close(); break;
        }
    });
    QVERIFY(run.opened);
    QVERIFY(!run.leftOpen);
    QVERIFY(Indices::current() == before);
    COMPARE_EXACTLY(ocul::dpt, dptBefore);
    COMPARE_EXACTLY(ocul::rg, rgBefore);
    QVERIFY(picture() == pictureBefore);
    // Box 3 is written when an OK redraws the picture, so zero writes mean that closing did not
    // redraw.
    QCOMPARE(boxes.writes(3), 0);
    QCOMPARE(boxes.writes(7), 1);  // rewritten with the same power once the dialog is gone
    QCOMPARE(boxes[7], std::string("3.0"));
}

void TestSetupDialog::enterPressesTheFocusedButtonOrFromAFieldOk_data() {
    // The focus starts on OK; the tab order is OK, Cancel, Default, the four eye fields,
    // the glass field.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<Pressed>("pressed");
    // The column type is int, and the values streamed into a row must have exactly the column's
    // type, so the key enumerators are converted here.
    const int enter = Qt::Key_Return, keypadEnter = Qt::Key_Enter, space = Qt::Key_Space;
    QTest::newRow("Return on OK") << 0 << enter << Pressed::Ok;
    QTest::newRow("Space on OK") << 0 << space << Pressed::Ok;
    QTest::newRow("Return on Cancel") << 1 << enter << Pressed::Cancel;
    QTest::newRow("keypad Enter on Cancel") << 1 << keypadEnter << Pressed::Cancel;
    QTest::newRow("Space on Cancel") << 1 << space << Pressed::Cancel;
    QTest::newRow("Return on Default") << 2 << enter << Pressed::Default;
    QTest::newRow("Space on Default") << 2 << space << Pressed::Default;
    // Tabbing has just given the focus to Cancel and Default in turn; neither may stay the button
    // that Enter presses once a text field has the focus.
    QTest::newRow("Return in the first field, past Cancel and Default") << 3 << enter << Pressed::Ok;
    QTest::newRow("keypad Enter in the lens field") << 5 << keypadEnter << Pressed::Ok;
    QTest::newRow("Return in the glass field") << 7 << enter << Pressed::Ok;
    // There are eight tab stops, so 8 tabs lead back to OK and 9 to Cancel.
    QTest::newRow("Return on OK again, round the whole chain") << 8 << enter << Pressed::Ok;
    QTest::newRow("Return on Cancel, round the whole chain") << 9 << enter << Pressed::Cancel;
}

void TestSetupDialog::enterPressesTheFocusedButtonOrFromAFieldOk() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(Pressed, pressed);
    const Indices before{1.1, 1.2, 1.3, 1.4, 1.6};
    before.store();
    QStringList afterKey;
    QString focused;
    bool active = false;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        active = QTest::qWaitForWindowActive(dialog);  // the keys go where the user's would
        // This edit tells the three outcomes apart: OK stores 1.7, Cancel drops it, and Default
        // replaces it in the field with 1.3800. setText does not move the focus, so the tabs still
        // count from OK.
        setupFields(dialog)[2]->setText(QStringLiteral("1.7"));  // an edit that only OK stores
        // The keys go to the window, not to a widget, so Qt passes them to whatever has the focus.
        // Sent to a fixed widget, they would not test the tab order.
        for (int k = 0; k < tabs; ++k) QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget()) focused = focus->objectName();
        const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key), mods);
        // Read while the dialog is still open, which is the Default case; after OK or Cancel the
        // list stays empty and is not compared.
        if (ocul::dlg.isOpen()) afterKey = fieldTexts(dialog);
    });
    QVERIFY(run.opened);
    QVERIFY(active);
    QVERIFY2(!focused.isEmpty(), "no keyboard focus in the dialog");
    switch (pressed) {
    case Pressed::Ok:
        QVERIFY2(!run.leftOpen, qPrintable(focused));
        COMPARE_EXACTLY(ocul::n[2], 1.7);
        QVERIFY((Indices{before.n0, before.n1, 1.7, before.n3, before.ng}) == Indices::current());
        break;
    case Pressed::Cancel:
        QVERIFY2(!run.leftOpen, qPrintable(focused));
        QVERIFY(Indices::current() == before);
        break;
    case Pressed::Default:
        QVERIFY2(run.leftOpen, qPrintable(focused));
        QCOMPARE(afterKey, startTexts);
        QVERIFY(Indices::current() == before);
        break;
    }
}

// The row -2, 1.6 gives -2 * 0.6 / 0.523 = -2.2945, shown as -2.3 with one decimal. Index 1 makes
// the power 0, and an index below 1 turns its sign round.
void TestSetupDialog::newGlassIndexChangesThePowerOfTheGlassInPlace_data() {
    // Box 7 shows dpt * (g' - 1) / (g - 1) for a glass chosen with index g = 1.523.
    QTest::addColumn<double>("dpt");
    QTest::addColumn<QString>("newIndex");
    QTest::addColumn<QString>("box7");
    QTest::newRow("+2, 1.6") << 2.0 << "1.6" << "2.3";    // 2.2945
    QTest::newRow("+2, 1.8") << 2.0 << "1.8" << "3.1";    // 3.0593
    QTest::newRow("+2, 1.3") << 2.0 << "1.3" << "1.1";    // 1.1472
    QTest::newRow("+2, 2.5") << 2.0 << "2.5" << "5.7";    // 5.7361
    QTest::newRow("+2, same") << 2.0 << "1.523" << "2.0";
    QTest::newRow("+2, 1") << 2.0 << "1" << "0.0";
    QTest::newRow("+2, 0.5") << 2.0 << "0.5" << "-1.9";   // -1.9120
    QTest::newRow("-2, 1.6") << -2.0 << "1.6" << "-2.3";
    QTest::newRow("+3, 1.6") << 3.0 << "1.6" << "3.4";    // 3.4417
}

void TestSetupDialog::newGlassIndexChangesThePowerOfTheGlassInPlace() {
    QFETCH(double, dpt);
    QFETCH(QString, newIndex);
    QFETCH(QString, box7);
    (dpt == 2.0 ? ocul::insLense20 : dpt == -2.0 ? ocul::insLenseM20 : ocul::insLense30)();
    // The glass was chosen just above by its power: 2 and -2 have their own branch and any other
    // value gets the +3 glass, so a row with a new power needs a new branch. Radius and position
    // are kept to show that the glass is not computed anew.
    const double rgBefore = ocul::rg;
    const double xg0Before = ocul::xg[0];
    BoxTexts boxes;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        typeInto(setupFields(dialog)[4], newIndex);
        clickButton(dialog, okButton);
    });
    QVERIFY(!run.leftOpen);
    // streamRead turns the typed text into a double independently of the dialog, which allows an
    // exact comparison.
    COMPARE_EXACTLY(ocul::ng, *streamRead(newIndex.toStdString()));
    COMPARE_EXACTLY(ocul::dpt, dpt);  // the glass is the same, only its power differs
    COMPARE_EXACTLY(ocul::rg, rgBefore);
    COMPARE_EXACTLY(ocul::xg[0], xg0Before);
    QCOMPARE(QString::fromStdString(boxes[7]), box7);
}

void TestSetupDialog::okWithoutEditingStoresTheShownValues_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<Indices>("model");
    QTest::addColumn<Indices>("stored");
    const Indices fourDecimals{1.0, 1.3333, 1.41, 1.2, 1.6};
    const Indices longer{1.00004, 1.33333333, 1.41006, 0.99994, 1.52349999};
    // OK stores the text, not the number behind it, so digits past the fourth decimal are lost:
    // 1.41006 is shown as 1.4101 and stored as 1.4101, and 1.52349999 becomes 1.5235.
    const Indices rounded{1.0, 1.3333, 1.4101, 0.9999, 1.5235};  // what four decimals show of them
    for (bool german : {false, true}) {
        const char* numbers = german ? "German numbers" : "C numbers";
        QTest::newRow(qPrintable(QStringLiteral("%1, start values").arg(numbers))) << german << startIndices << startIndices;
        QTest::newRow(qPrintable(QStringLiteral("%1, four decimals").arg(numbers))) << german << fourDecimals << fourDecimals;
        QTest::newRow(qPrintable(QStringLiteral("%1, rounded to four").arg(numbers))) << german << longer << rounded;
    }
}

void TestSetupDialog::okWithoutEditingStoresTheShownValues() {
    QFETCH(bool, german);
    QFETCH(Indices, model);
    QFETCH(Indices, stored);
    // Declared outside the if so that the German format lasts for the whole test. The program was
    // started by init before that, so the format changes while it is running.
    std::optional<GermanNumbers> numbers;
    if (german) numbers.emplace();
    model.store();
    MessageCloser closer;
    QStringList shown;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        clickButton(dialog, okButton);
    });
    QVERIFY(!run.leftOpen);
    QVERIFY(closer.messages.empty());
    for (const QString& text : shown) QVERIFY2(!text.contains(','), qPrintable(text));
    for (int k = 0; k < 5; ++k) COMPARE_EXACTLY(Indices::current().at(k), stored.at(k));
}

void TestSetupDialog::decimalCommaIsStoredAndShownWithAPoint_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("C numbers") << false;
    QTest::newRow("German numbers") << true;
}

void TestSetupDialog::decimalCommaIsStoredAndShownWithAPoint() {
    QFETCH(bool, german);
    std::optional<GermanNumbers> numbers;
    if (german) numbers.emplace();
    // Each text has a reading with a point: " 1,3 " is 1.3 despite the blanks, and "-0,16e1" is
    // -0.16 * 10 = -1.6. The result must be the same under both number formats.
    const QStringList typed = {"1", "1,336", "1,45", " 1,3 ", "-0,16e1"};
    MessageCloser closer;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        const std::vector<QLineEdit*> fields = setupFields(dialog);
        for (int k = 0; k < 5; ++k) typeInto(fields[k], typed[k]);
        clickButton(dialog, okButton);
    });
    QVERIFY(!run.leftOpen);
    QVERIFY(closer.messages.empty());
    QVERIFY(Indices::current() == (Indices{1.0, 1.336, 1.45, 1.3, -1.6}));
    QStringList shown;
    runSetup([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        ocul::cancelMenuSetup();
    });
    QCOMPARE(shown, (QStringList{"1.0000", "1.3360", "1.4500", "1.3000", "-1.6000"}));
}

void TestSetupDialog::hugeValuesAreShownShortAndReadBack_data() {
    // The lens index set to a value, the text the field shows for it, and how close what
    // OK stores from that text must be (relative; 0 = exactly the value).
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("relativeError");
    // At most 19 characters may be shown. 1e13 with four decimals takes 14 + 1 + 4 = 19 and just
    // fits; 1e14, or the sign of -1e13, makes it 20 and needs another form.
    QTest::newRow("1e13, fixed") << 1e13 << 0.0;
    QTest::newRow("just under 1e14, fixed") << 99999999999999.5 << 0.0;
    QTest::newRow("1e14") << 1e14 << 0.0;
    QTest::newRow("-1e13") << -1e13 << 0.0;
    QTest::newRow("1.5e14") << 1.5e14 << 0.0;
    QTest::newRow("17 digits, 1e16") << 12345678901234568.0 << 0.0;
    QTest::newRow("1e300") << 1e300 << 0.0;
    QTest::newRow("-1e300") << -1e300 << 0.0;
    // Written out as 1.7976931348623157e+308 this takes 23 characters, so digits must go and an
    // error is allowed. Rounding up too far, say to 1.8e308, would leave the range of a double and
    // OK would refuse it.
    QTest::newRow("largest, 17 digits") << 1.7976931348623157e308 << 1e-11;
    QTest::newRow("most negative, 17 digits") << -1.7976931348623157e308 << 1e-11;
    QTest::newRow("long mantissa, e+300") << -1.2345678901234567e300 << 1e-11;
    QTest::newRow("0.1 * 2^60, whole number") << 0.1 * 1152921504606846976.0 << 0.0;
    // 2^62 has exactly 19 digits and fits as a whole number. The minus sign in the next row makes
    // it 20, so that row allows an error.
    QTest::newRow("2^62, whole number") << 4611686018427387904.0 << 0.0;
    QTest::newRow("-2^62, 20 digits") << -4611686018427387904.0 << 1e-12;
    QTest::newRow("long mantissa, e+25") << 1.2345678901234567e25 << 1e-13;
}

void TestSetupDialog::hugeValuesAreShownShortAndReadBack() {
    QFETCH(double, value);
    QFETCH(double, relativeError);
    // Set directly in the model, because the test is about how the dialog writes a number it was
    // not given as text.
    ocul::n[2] = value;
    QString shown;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        shown = setupFields(dialog)[2]->text();
        clickButton(dialog, okButton);
    });
    QVERIFY(!run.leftOpen);
    QVERIFY2(!shown.isEmpty() && shown.size() <= 19, qPrintable(shown));
    const std::optional<double> read = streamRead(shown.toStdString());
    QVERIFY2(read.has_value(), qPrintable(shown));
    // With relativeError 0 the bound is 0, so the text must read back as exactly the value.
    QVERIFY2(std::fabs(*read - value) <= relativeError * std::fabs(value), qPrintable(shown));
    COMPARE_EXACTLY(ocul::n[2], *read);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that the program does not link.
QTEST_MAIN(TestSetupDialog)
#include "tst_setup_dialog.moc"

// How the setup dialog's OK reads the five fields: a stream's reading of a double in the
// classic locale that also takes a decimal comma, the empty test first, the two messages,
// and odd values that are stored.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

#include "menu_fixture.h"
#include "model/state.h"
#include "shell/glasses_handlers.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

using namespace menutest;

namespace {

// Types texts into the five index fields, presses OK and checks whether the numbers are stored or
// a message refuses them. The expected outcome decides the checks: a stored value must be in the
// model exactly and the dialog closed, while a refusal must leave model, typed texts and dialog as
// they were and show one message. The tables cover single texts, mixtures of faults across fields,
// and extreme numbers that are accepted. modelIndex links a field's position to its variable in
// the model, so the same checks serve all five.
enum class Outcome { Stored, EnterNewValues, EnterFloatingPointValues };

const QString caption = QStringLiteral("Good Morning");
const QString newValues = QStringLiteral("Enter new values");
const QString floatingPointValues = QStringLiteral("Enter floating point values");

// Fields 0 to 3 are the eye's indices and field 4 is the glass. It returns a reference so that a
// test can also put a value back through it.
double& modelIndex(int field) { return field < 4 ? ocul::n[field] : ocul::ng; }

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class TestSetupReading : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(screenWidth, screenHeight); }
    void cleanup() { fixture_.stop(); }

    void oneFieldIsReadLikeAStream_data();
    void oneFieldIsReadLikeAStream();
    void emptyFieldsAreFoundBeforeAnyNumberIsRead_data();
    void emptyFieldsAreFoundBeforeAnyNumberIsRead();
    void refusedAnyNumberOfTimesThenStored();
    void oddValuesAreStoredAndTheNextValidOkRestoresThePicture_data();
    void oddValuesAreStoredAndTheNextValidOkRestoresThePicture();

private:
    ProgramFixture fixture_;
};

// Reading takes the longest start of the text that can belong to a number and ignores what
// follows, so "1.5x" gives 1.5. A refusal carries 0.0 in the value column, which is then not
// compared.
void TestSetupReading::oneFieldIsReadLikeAStream_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<double>("value");
    const auto stored = Outcome::Stored;
    const auto refused = Outcome::EnterFloatingPointValues;
    QTest::newRow("leading blank") << " 1.5" << stored << 1.5;
    QTest::newRow("leading tab") << "\t1.25" << stored << 1.25;
    QTest::newRow("point first") << ".5" << stored << 0.5;
    QTest::newRow("point last") << "2." << stored << 2.0;
    QTest::newRow("plus sign") << "+2" << stored << 2.0;
    QTest::newRow("minus zero") << "-0" << stored << -0.0;
    QTest::newRow("exponent") << "1.5E+2" << stored << 150.0;
    QTest::newRow("negative exponent") << "25e-1" << stored << 2.5;
    QTest::newRow("unit after number") << "1.5x" << stored << 1.5;
    QTest::newRow("second number") << "1.5 2" << stored << 1.5;
    QTest::newRow("decimal comma") << "1,45" << stored << 1.45;
    QTest::newRow("decimal comma between blanks") << " 1,5 " << stored << 1.5;
    QTest::newRow("decimal comma, sign and exponent") << "-0,5e1" << stored << -5.0;
    QTest::newRow("decimal comma, unit after") << "1,336x" << stored << 1.336;
    // A comma counts as the decimal sign directly after the whole digits. After a point, an
    // exponent or a blank it ends the number, so "1.4,5" gives 1.4 and "1e1,5" gives 10.
    QTest::newRow("comma after a point") << "1.4,5" << stored << 1.4;
    QTest::newRow("comma in the exponent") << "1e1,5" << stored << 10.0;
    QTest::newRow("comma after a blank") << "1 ,5" << stored << 1.0;
    QTest::newRow("decimal comma, e without digits") << "1,5e" << refused << 0.0;
    // The 0 is read and the x ends the number; hexadecimal is not understood.
    QTest::newRow("hexadecimal") << "0x10" << stored << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << stored << 1.7976931348623157e308;
    // A stream takes the e as part of the number and then fails for lack of digits, unlike the x
    // in "1.5x", which it leaves unread. strtod would accept 1.5 here, so it cannot simply replace
    // the stream's reading.
    QTest::newRow("e without digits") << "1.5e" << refused << 0.0;
    QTest::newRow("e and sign without digits") << "1.5e+" << refused << 0.0;
    QTest::newRow("only blanks") << "   " << refused << 0.0;
    QTest::newRow("letters") << "abc" << refused << 0.0;
    // A comma needs a digit before it, whereas the point in ".5" does not.
    QTest::newRow("comma first") << ",5" << refused << 0.0;
    QTest::newRow("sign and comma") << "-,5" << refused << 0.0;
    QTest::newRow("point alone") << "." << refused << 0.0;
    QTest::newRow("sign alone") << "-" << refused << 0.0;
    QTest::newRow("out of range") << "1e400" << refused << 0.0;
    QTest::newRow("negative out of range") << "-1e400" << refused << 0.0;
    QTest::newRow("infinity") << "inf" << refused << 0.0;
    QTest::newRow("not a number") << "nan" << refused << 0.0;
    QTest::newRow("empty") << "" << Outcome::EnterNewValues << 0.0;
}

void TestSetupReading::oneFieldIsReadLikeAStream() {
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(double, value);
    // The indices in force before any typing; both branches below compare with them.
    const Indices start = Indices::current();
    // The same text in each of the five fields in turn; the other four keep the texts
    // the dialog opened with.
    for (int field = 0; field < 5; ++field) {
        MessageCloser closer;
        QStringList shown, afterOk;
        bool openAfterOk = false;
        const DialogRun run = runSetup([&](QWidget* dialog) {
            shown = fieldTexts(dialog);
            typeInto(setupFields(dialog)[field], text);
            clickButton(dialog, okButton);
            openAfterOk = ocul::dlg.isOpen();
            afterOk = fieldTexts(dialog);
        });
        QVERIFY(run.opened);
        QStringList typed = shown;
        // What the fields must still show after a refusal: the opening texts with the one typed
        // text in its place.
        typed[field] = text;
        if (outcome == Outcome::Stored) {
            QVERIFY2(!openAfterOk, qPrintable(QStringLiteral("field %1").arg(field)));
            QVERIFY(closer.messages.empty());
            COMPARE_EXACTLY(modelIndex(field), value);
            // -0.0 and 0.0 compare equal, so the sign has to be checked separately for the text
            // "-0".
            QCOMPARE(std::signbit(modelIndex(field)), std::signbit(value));
            // Puts the tested index back, so that the comparison covers the other four and the
            // next round starts from the same model. It holds because the start values have no
            // more than four decimals; an index such as 1.33333333 would come back as 1.3333.
            modelIndex(field) = start.at(field);
            QVERIFY(Indices::current() == start);  // the other four read back unchanged
        } else {
            QVERIFY2(openAfterOk, qPrintable(QStringLiteral("field %1").arg(field)));
            QCOMPARE(closer.messages.size(), std::size_t(1));
            QCOMPARE(closer.messages[0].caption, caption);
            QCOMPARE(closer.messages[0].text, outcome == Outcome::EnterNewValues ? newValues : floatingPointValues);
            QCOMPARE(afterOk, typed);  // the texts as typed stay for correction
            QVERIFY(Indices::current() == start);
        }
    }
}

void TestSetupReading::emptyFieldsAreFoundBeforeAnyNumberIsRead_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // The bad text stands in the first field and the empty one in the last, yet the message is the
    // one for empty fields. Reading field by field and stopping at the first fault would give the
    // other message.
    QTest::newRow("letters, then empty") << QStringList{"abc", "1", "1", "1", ""} << newValues;
    QTest::newRow("empty, then letters") << QStringList{"", "x", "1", "1", "1"} << newValues;
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << newValues;
    QTest::newRow("blank is not empty") << QStringList{" ", "1", "1", "1", "1"} << floatingPointValues;
    QTest::newRow("one bad among good") << QStringList{"1", "1", "1", "1e", "1"} << floatingPointValues;
    // Five bad fields still produce one message, not five.
    QTest::newRow("all bad") << QStringList{"a", "b", "c", "d", "e"} << floatingPointValues;
}

void TestSetupReading::emptyFieldsAreFoundBeforeAnyNumberIsRead() {
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    const Indices start = Indices::current();
    MessageCloser closer;
    QStringList afterOk;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        const std::vector<QLineEdit*> fields = setupFields(dialog);
        for (int k = 0; k < 5; ++k) typeInto(fields[k], texts[k]);
        clickButton(dialog, okButton);
        afterOk = fieldTexts(dialog);
    });
    QVERIFY(run.opened);
    // The dialog stays open and the model untouched, so even the good numbers next to a bad one
    // are not stored.
    QVERIFY(run.leftOpen);
    QCOMPARE(closer.messages.size(), std::size_t(1));
    QCOMPARE(closer.messages[0].caption, caption);
    QCOMPARE(closer.messages[0].text, message);
    QCOMPARE(afterOk, texts);
    QVERIFY(Indices::current() == start);
}

void TestSetupReading::refusedAnyNumberOfTimesThenStored() {
    MessageCloser closer;
    BoxTexts boxes;
    const DialogRun run = runSetup([&](QWidget* dialog) {
        QLineEdit* lens = setupFields(dialog)[2];
        // All four attempts happen in the same open dialog, alternating empty and unreadable text,
        // so the two messages must alternate as well and an earlier refusal must not affect the
        // next.
        for (const char* wrong : {"", "1.4e", "", "eins"}) {
            typeInto(lens, wrong);
            clickButton(dialog, okButton);
        }
        typeInto(lens, "1.41");
        QTest::keyClick(lens, Qt::Key_Return);  // Enter presses OK
    });
    QVERIFY(run.opened);
    QVERIFY(!run.leftOpen);
    QCOMPARE(closer.messages.size(), std::size_t(4));
    QCOMPARE(closer.messages[0].text, newValues);
    QCOMPARE(closer.messages[1].text, floatingPointValues);
    QCOMPARE(closer.messages[2].text, newValues);
    QCOMPARE(closer.messages[3].text, floatingPointValues);
    COMPARE_EXACTLY(ocul::n[2], 1.41);
    QCOMPARE(boxes.writes(3), 1);  // one redraw, after the accepted OK only
    QCOMPARE(boxes.writes(7), 1);  // once the dialog has closed
}

// All these texts are finite numbers and are therefore accepted, however little sense they make as
// indices; what counts is that the program gets through them and recovers.
void TestSetupReading::oddValuesAreStoredAndTheNextValidOkRestoresThePicture_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("lens index 0") << QStringList{"1", "1.336", "0", "1.336", "1.523"};
    QTest::newRow("all indices 0") << QStringList{"0", "0", "0", "0", "0"};
    QTest::newRow("negative indices") << QStringList{"-1", "-1.336", "-1.38", "-1.336", "-1.523"};
    QTest::newRow("huge indices") << QStringList{"1e300", "1e300", "1e300", "1e300", "1e300"};
    // Opposite signs next to each other make a difference of two indices overflow to infinity.
    QTest::newRow("largest doubles") << QStringList{"1.7976931348623157e308", "-1.7976931348623157e308",
                                                    "1.7976931348623157e308", "1", "1.7976931348623157e308"};
    QTest::newRow("tiny indices") << QStringList{"1e-300", "1e-300", "1e-300", "1e-300", "1e-300"};
    // With index 1 the term g - 1 becomes 0, and it is the divisor when the power of a glass
    // chosen with index g is converted to a new index.
    QTest::newRow("glass index 1") << QStringList{"1", "1.336", "1.38", "1.336", "1"};
    QTest::newRow("glass index 0") << QStringList{"1", "1.336", "1.38", "1.336", "0"};
    QTest::newRow("glass index just above 1") << QStringList{"1", "1.336", "1.38", "1.336", "1.0000001"};
    // Light going from index 3 to index 1 is totally reflected once the sine of its angle exceeds
    // 1/3, so no refracted ray exists.
    QTest::newRow("total reflection") << QStringList{"3", "1", "1", "1", "1.523"};
}

void TestSetupReading::oddValuesAreStoredAndTheNextValidOkRestoresThePicture() {
    QFETCH(QStringList, texts);
    const programtest::Picture startPicture = picture();
    BoxTexts boxes;
    // With a glass in place, store the odd values; then choose glasses with them, open
    // the dialog again, and store the defaults.
    ocul::insLense20();
    // The +2 glass is already in place, so the odd glass index has to be applied to an existing
    // glass as well as to those chosen afterwards.
    const DialogRun odd = runSetup([&](QWidget* dialog) {
        const std::vector<QLineEdit*> fields = setupFields(dialog);
        for (int k = 0; k < 5; ++k) fields[k]->setText(texts[k]);
        clickButton(dialog, okButton);
    });
    QVERIFY(!odd.leftOpen);
    for (int k = 0; k < 5; ++k) COMPARE_EXACTLY(modelIndex(k), *streamRead(texts[k].toStdString()));
    // Three glasses are chosen while the odd indices are in force, so whatever they compute from
    // them must not outlast the return to the defaults.
    ocul::insLense90();
    ocul::insLenseM90();
    ocul::insLenseM05();
    QStringList reopened;
    const DialogRun back = runSetup([&](QWidget* dialog) {
        reopened = fieldTexts(dialog);
        clickButton(dialog, defaultButton);
        clickButton(dialog, okButton);
    });
    QVERIFY(!back.leftOpen);
    // Odd numbers must not make the texts overlong: 19 characters at most in a field, and 14 in
    // each of the seven boxes.
    for (const QString& shown : reopened) QVERIFY2(shown.size() <= 19, qPrintable(shown));
    for (int box = 1; box <= 7; ++box) QVERIFY(boxes[box].size() <= 14);
    // The glass has to go before the pictures are compared, since startPicture was taken without
    // one.
    ocul::noGlasses();
    QVERIFY(ocul::pWnd1->isWindow());
    QVERIFY(ocul::pWnd2->isWindow());
    QVERIFY(picture() == startPicture);
    QCOMPARE(boxes[7], std::string("0.0"));
}

// Supplies a main of its own, so this file must be built as a separate executable.
QTEST_MAIN(TestSetupReading)
#include "tst_setup_reading.moc"

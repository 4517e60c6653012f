// 100 000 random field texts through the setup dialog's OK and the full redraw: every
// set of five texts either gets one of the two messages and changes nothing, or is
// stored exactly as a stream reads it and redraws the scene. Odd stored values (zero,
// negative, huge) meet the glasses commands and the dialog's own formatting, and the
// start values stored again always give back the start-up picture.
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "model/state.h"
#include "shell/glasses_handlers.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

using namespace menutest;

namespace {

constexpr std::uint32_t seed = 20001122;
constexpr int fieldsPerOk = 5;
constexpr int okPresses = 100000 / fieldsPerOk;
constexpr int glassesEvery = 37;    // a glasses command between OKs now and then
constexpr int reopenEvery = 101;    // the dialog opened on the stored values, OK unedited
constexpr int restoreEvery = 2000;  // the start values stored: the start picture again

CPEdit* const fields[fieldsPerOk] = {&ocul::infoField0, &ocul::infoField1, &ocul::infoField2,
                                     &ocul::infoField3, &ocul::infoField4};

/// Random field texts: mostly numbers in every written form (signs, decimal points and
/// commas, exponents
/// up to far out of range, long digit strings, blanks before, junk after), and some
/// empty texts, blanks, letters, commas and long soups of all of these.
class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t s) : rng_(s) {}

    std::string next() {
        const int kind = pick(100);
        if (kind < 3) return std::string();
        if (kind < 70) return number();
        if (kind < 95) return soup(pick(13));
        return soup(100 + pick(3000));
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    char digit() { return char('0' + pick(10)); }
    std::string digits(int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += digit();
        return s;
    }
    std::string blanks() { return std::string(std::size_t(pick(4) == 0 ? pick(4) : 0), pick(2) ? ' ' : '\t'); }

    std::string number() {
        std::string s = blanks();
        if (const int sign = pick(6); sign == 0) s += '-';
        else if (sign == 1) s += '+';
        const int shape = pick(10);
        if (shape < 6) {
            s += digit();  // an index-like value: 1.336, or 1,336 with a decimal comma
            s += pick(4) == 0 ? ',' : '.';
            s += digits(pick(6));
        } else if (shape < 7) {
            s += '.';
            s += digits(1 + pick(4));
        } else if (shape < 8) {
            s += digits(1 + pick(400));  // many digits, maybe beyond any double
        } else {
            s += digits(1 + pick(3));
            if (pick(2)) s += '.';
        }
        if (pick(5) == 0) {
            s += pick(2) ? 'e' : 'E';
            if (const int sign = pick(3); sign == 0) s += '-';
            else if (sign == 1) s += '+';
            const int exponent = pick(8) == 0 ? pick(100000) : pick(40) * 10;
            if (pick(20) != 0) s += std::to_string(exponent);  // sometimes no exponent digits
        }
        if (pick(8) == 0) s += soup(1 + pick(5));
        return s;
    }

    std::string soup(int length) {
        static const char alphabet[] = "0123456789+-.,eE \tabcxyzinfaINFNAN";
        std::string s;
        for (int i = 0; i < length; ++i) s += alphabet[pick(int(sizeof alphabet) - 1)];
        return s;
    }

    std::mt19937 rng_;
};

/// What OK must do with five texts: the message it shows, or "" and the values stored.
struct Expected {
    QString message;
    std::array<double, fieldsPerOk> values{};
};

Expected expectedFor(const std::array<std::string, fieldsPerOk>& texts) {
    for (const std::string& text : texts)
        if (text.empty()) return {QStringLiteral("Enter new values"), {}};
    Expected expected;
    for (int k = 0; k < fieldsPerOk; ++k) {
        const std::optional<double> read = fieldRead(texts[k]);
        if (!read) return {QStringLiteral("Enter floating point values"), {}};
        expected.values[k] = *read;
    }
    return expected;
}

bool sameValue(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

class TestFuzzSetup : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(screenWidth, screenHeight); }
    void cleanup() { fixture_.stop(); }
    void randomTextsThroughOk();

private:
    ProgramFixture fixture_;
};

void TestFuzzSetup::randomTextsThroughOk() {
    const programtest::Picture startPicture = picture();
    TextGenerator generator(seed);
    std::mt19937 commands(seed + 1);
    MessageCloser closer;
    BoxTexts boxes;
    int stored = 0;

    for (int press = 1; press <= okPresses; ++press) {
        std::array<std::string, fieldsPerOk> texts;
        for (int k = 0; k < fieldsPerOk; ++k) {
            texts[k] = generator.next();
            fields[k]->setText(texts[k].c_str());
        }
        const Expected expected = expectedFor(texts);
        const Indices before = Indices::current();
        const std::size_t messagesBefore = closer.messages.size();
        const int redrawsBefore = boxes.writes(3);

        ocul::shutMenuSetup();

        const QString where = QStringLiteral("OK %1: [%2] [%3] [%4] [%5] [%6]")
                                  .arg(press)
                                  .arg(QString::fromStdString(texts[0].substr(0, 40)),
                                       QString::fromStdString(texts[1].substr(0, 40)),
                                       QString::fromStdString(texts[2].substr(0, 40)),
                                       QString::fromStdString(texts[3].substr(0, 40)),
                                       QString::fromStdString(texts[4].substr(0, 40)));
        if (!expected.message.isEmpty()) {
            QVERIFY2(closer.messages.size() == messagesBefore + 1, qPrintable(where));
            QVERIFY2(closer.messages.back().text == expected.message, qPrintable(where));
            QVERIFY2(closer.messages.back().caption == QStringLiteral("Good Morning"), qPrintable(where));
            QVERIFY2(Indices::current() == before, qPrintable(where));
            QVERIFY2(boxes.writes(3) == redrawsBefore, qPrintable(where));
        } else {
            ++stored;
            QVERIFY2(closer.messages.size() == messagesBefore, qPrintable(where));
            const Indices now = Indices::current();
            for (int k = 0; k < fieldsPerOk; ++k)
                QVERIFY2(sameValue(now.at(k), expected.values[k]), qPrintable(where));
            QVERIFY2(boxes.writes(3) == redrawsBefore + 1, qPrintable(where));
            QVERIFY2(boxes[3].size() <= 14, qPrintable(where));
        }

        if (press % glassesEvery == 0) {
            // Any power, convex or concave, or none, with whatever indices are stored.
            const int row = int(commands() % (ocul::glassesRows + 1));
            const bool convexGlass = commands() % 2 == 0;
            if (row == int(ocul::glassesRows))
                (convexGlass ? ocul::noGlasses : ocul::noGlassesM)();
            else
                (convexGlass ? ocul::convexCommands : ocul::concaveCommands)[std::size_t(row)]();
            QVERIFY2(boxes[7].size() <= 14, qPrintable(where));
        }
        if (press % reopenEvery == 0) {
            // The stored values as the dialog shows them; OK without editing stores
            // exactly what the fields show.
            QStringList shown;
            const DialogRun run = runSetup([&](QWidget* dialog) {
                shown = fieldTexts(dialog);
                clickButton(dialog, okButton);
            });
            QVERIFY2(run.opened && !run.leftOpen, qPrintable(where));
            for (int k = 0; k < fieldsPerOk; ++k) {
                QVERIFY2(!shown[k].isEmpty() && shown[k].size() <= 19, qPrintable(where + " " + shown[k]));
                const std::optional<double> read = streamRead(shown[k].toStdString());
                QVERIFY2(read && sameValue(Indices::current().at(k), *read), qPrintable(where + " " + shown[k]));
            }
        }
        if (press % restoreEvery == 0) {
            ocul::defaultMenuSetup();
            ocul::shutMenuSetup();
            ocul::noGlasses();
            QVERIFY2(ocul::pWnd1->isWindow() && ocul::pWnd2->isWindow(), qPrintable(where));
            QVERIFY2(picture() == startPicture, qPrintable(where));
        }
    }
    // The generator must exercise both halves: stored values and both messages.
    QVERIFY(stored > okPresses / 10);
    int emptyMessages = 0;
    for (const Message& m : closer.messages) emptyMessages += m.text == QStringLiteral("Enter new values");
    QVERIFY(emptyMessages > okPresses / 20);
    QVERIFY(int(closer.messages.size()) - emptyMessages > okPresses / 10);
}

QTEST_MAIN(TestFuzzSetup)
#include "tst_fuzz_setup.moc"

// Number <-> text in the classic C locale, whatever the process locale is.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "model/text.h"

namespace ocul::testing {
namespace {

/// printf in the "C" locale, the behaviour our formatting must reproduce.
std::string cPrintf(const char* format, double value) {
    // setlocale returns a pointer into storage that a later setlocale call may overwrite, so the
    // old name is copied into a string before the switch and handed back once the number is
    // printed.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    // The longest text the tests ask for is the largest double in fixed form with six decimals:
    // 309 digits, the point and 6 more, 316 characters plus the terminator.
    char buf[512];
    std::snprintf(buf, sizeof buf, format, value);
    std::setlocale(LC_NUMERIC, old.c_str());
    return buf;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions return without a value and
// so cannot stand in a function that returns a string.
std::string fixed(double value, int width, int decimals) {
    char buf[512];
    EXPECT_TRUE(formatFixed(buf, sizeof buf, value, width, decimals));
    return buf;
}

// Includes exact ties for zero decimals (0.5, 1.5 and 2.5 print as 0, 2 and 2), a carry into a new
// digit (999.99995 with three decimals gives 1000.000), signed zero, the smallest subnormal and
// both signs of NaN.
const double kValues[] = {
    0.0,   -0.0,    1.0,     1.336,   1.38,    1.523,   -40.0,  0.8352,   4.99,
    0.00005, 0.00015, 0.00025, 2.5,   -2.5,    0.5,     1.5,    999.99995, 1e-300,
    123456789.123456789, -1e15, 1e300, 5e-324, 2091.9999999999995, 348.66666666666669,
    std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::nan(""), -std::nan(""),
};

TEST(Text, FixedMatchesCPrintf) {
    struct Conversion {
        int width, decimals;
    };
    const Conversion conversions[] = {{3, 4}, {3, 3}, {3, 1}, {0, 0}, {10, 2}, {1, 6}, {12, 0}};
    for (const auto& conv : conversions) {
        // The pair {10, 2} becomes "%10.2f". For {0, 0} the result is "%0.0f", where printf takes
        // the first 0 as the zero-padding flag with no width; nothing is padded, which is also
        // what width 0 means.
        const std::string format = "%" + std::to_string(conv.width) + "." + std::to_string(conv.decimals) + "f";
        for (double value : kValues)
            EXPECT_EQ(fixed(value, conv.width, conv.decimals), cPrintf(format.c_str(), value))
                << format << " of " << value;
    }
}

TEST(Text, FixedExamples) {
    struct Row {
        double value;
        int width, decimals;
        const char* expected;
    };
    // Width is a minimum for the whole text and never cuts it: 0.8352 with three decimals keeps
    // its five characters at width 3, while 5.0 at width 6 gets three leading blanks. A negative
    // width pads on the right instead.
    const Row rows[] = {
        {1.336, 3, 4, "1.3360"}, {1.0, 3, 4, "1.0000"}, {0.8352, 3, 3, "0.835"},
        {-40.0, 3, 1, "-40.0"},  {5.0, 6, 1, "   5.0"}, {3.0, -6, 1, "3.0   "},
        {-0.0, 3, 1, "-0.0"},    {std::nan(""), 5, 1, "  nan"}, {-INFINITY, 3, 1, "-inf"},
    };
    for (const auto& row : rows) EXPECT_EQ(fixed(row.value, row.width, row.decimals), row.expected);
}

TEST(Text, FixedNeverOverrunsAndReportsWhatDoesNotFit) {
    struct Row {
        double value;
        int width, decimals;
        std::size_t size;
        bool fits;
    };
    // The size column counts the terminator: "1.3360" needs 6 + 1 = 7 bytes, and a text padded to
    // 20 characters needs 21.
    const Row rows[] = {
        {1.3360, 3, 4, 7, true},     // "1.3360" + terminator
        {1.3360, 3, 4, 6, false},    // one short
        {1e300, 3, 4, 10, false},    // 301 digits
        {5.0, 20, 1, 20, false},     // the padding does not fit
        {5.0, 20, 1, 21, true},
        {5.0, 3, 1, 1, false},       // room for the terminator only
    };
    for (const auto& row : rows) {
        char buf[64];
        // The function is told a size smaller than the real buffer, so a write past that size
        // lands in the '#' filling and is found by the loop below instead of corrupting the stack.
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(formatFixed(buf, row.size, row.value, row.width, row.decimals), row.fits) << row.size;
        if (!row.fits) {
            EXPECT_STREQ(buf, "") << row.size;
        } else {
            // Holds only because each fitting row gives exactly the bytes it needs; a new row with
            // room to spare would fail here.
            EXPECT_EQ(std::strlen(buf) + 1, row.size);
        }
        for (std::size_t k = row.size; k < sizeof buf; ++k) ASSERT_EQ(buf[k], '#') << "overrun at " << k;
    }
    // With size 0 there is no room even for the terminator, so the call has to report failure
    // without touching the null pointer.
    EXPECT_FALSE(formatFixed(nullptr, 0, 1.0, 3, 4));
}

TEST(Text, GeneralMatchesCPrintf) {
    for (int digits : {1, 3, 6, 10, 17}) {
        const std::string format = "%." + std::to_string(digits) + "g";
        for (double value : kValues) {
            char buf[512];
            ASSERT_TRUE(formatGeneral(buf, sizeof buf, value, digits));
            EXPECT_EQ(std::string(buf), cPrintf(format.c_str(), value)) << format << " of " << value;
        }
    }
    // Random values across the whole range, including the switch to exponent form.
    std::mt19937_64 gen(20240601);
    // The exponent is a power of two: magnitudes go up to about 10 * 2^20, roughly 1e7. That
    // crosses both points where %.6g changes to exponent form, below 1e-4 and from 1e6 upwards.
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-20, 20);
    for (int k = 0; k < 2000; ++k) {
        const double value = std::ldexp(mantissa(gen), exponent(gen));
        char buf[64];
        ASSERT_TRUE(formatGeneral(buf, sizeof buf, value, 6));
        EXPECT_EQ(std::string(buf), cPrintf("%.6g", value)) << value;
    }
    // "123" takes four bytes with its terminator, one more than there is.
    char small[3];
    EXPECT_FALSE(formatGeneral(small, sizeof small, 123.0, 6));
    EXPECT_STREQ(small, "");
}

TEST(Text, ShortestReadsBackToTheSameBits) {
    struct Row {
        double value;
        const char* text;
    } rows[] = {{0.1, "0.1"},       {-25.0, "-25"},         {1e-7, "1e-07"},
                {0.2 * 3, "0.6000000000000001"}, {1e300, "1e+300"}, {INFINITY, "inf"},
                {-INFINITY, "-inf"}, {5e-324, "5e-324"}};
    for (const Row& row : rows) {
        char buf[32];
        ASSERT_TRUE(formatShortest(buf, sizeof buf, row.value));
        EXPECT_STREQ(buf, row.text);
    }
    char nan[8];
    ASSERT_TRUE(formatShortest(nan, sizeof nan, NAN));
    EXPECT_STREQ(nan, "nan");
    // Random values of every size read back exactly, and no text is longer than %.17g's.
    std::mt19937_64 gen(20261223);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int k = 0; k < 2000; ++k) {
        const double value = std::ldexp(mantissa(gen), exponent(gen));
        char buf[40];
        ASSERT_TRUE(formatShortest(buf, sizeof buf, value));
        // An empty optional never equals a number, so a text that readDouble rejects fails here
        // too.
        EXPECT_EQ(readDouble(buf), value) << buf;
        // Seventeen significant digits are enough to identify any double, so %.17g gives an upper
        // bound for the shortest text.
        EXPECT_LE(std::strlen(buf), cPrintf("%.17g", value).size()) << buf;
    }
    char small[4];
    EXPECT_FALSE(formatShortest(small, sizeof small, 0.125));
    EXPECT_STREQ(small, "");
}

/// The stream read our function must match.
std::optional<double> streamRead(const std::string& text) {
    std::istringstream is(text);
    // A new stream takes the global locale; without this line the reference itself would change
    // with the process locale.
    is.imbue(std::locale::classic());
    double d = 0;
    is >> d;
    // Tests fail() and not the end of input: reading "1.5" reaches the end and sets eofbit, yet
    // succeeds. An overflow such as "1e400" does set failbit, and the value stored in d is
    // dropped.
    if (is.fail()) return std::nullopt;
    return d;
}

/// The text the stream must see for a field written with a decimal comma: the comma right
/// after the leading blanks, sign and digits becomes a point; every other text as it is.
std::string withDecimalPoint(const std::string& text) {
    // At least one digit must come directly before the comma, so ",5" and "1.4,5" do not match and
    // stay unchanged.
    static const std::regex leadingDigitsAndComma("^[ \t\n\v\f\r]*[+-]?[0-9]+,");
    std::smatch match;
    if (!std::regex_search(text, match, leadingDigitsAndComma)) return text;
    std::string pointed = text;
    // The match starts at index 0 and ends with the comma, so its length minus one is the comma's
    // index: "-0,5e1" matches "-0,", length 3, and index 2 is replaced. Later commas stay, so
    // "1,5,3" becomes "1.5,3".
    pointed[std::size_t(match.length(0)) - 1] = '.';
    return pointed;
}

TEST(Text, ReadDoubleTable) {
    // What libstdc++'s istringstream >> double does with each text, and the decimal comma.
    struct Row {
        const char* text;
        bool reads;
        double value;
    };
    const Row rows[] = {
        // as the stream reads them
        {" 1.5", true, 1.5},   {".5", true, 0.5},     {"1.5e", false, 0},   {"1.5x", true, 1.5},
        {"1.5 2", true, 1.5},  {"   ", false, 0},     {"", false, 0},
        {"abc", false, 0},     {"1e400", false, 0},   {"-2", true, -2.0},   {"0x10", true, 0.0},
        {"inf", false, 0},     {"nan", false, 0},     {"+3", true, 3.0},    {"1.", true, 1.0},
        {".", false, 0},       {"-", false, 0},       {"e5", false, 0},     {"\t\n7", true, 7.0},
        {"1e-400", true, 0.0}, {"1.523", true, 1.523}, {"-1e308", true, -1e308},
        // a comma after the leading digits is the decimal point
        {"1,45", true, 1.45},  {" 1,5 ", true, 1.5},  {"-0,5e1", true, -5.0}, {"+1,336", true, 1.336},
        {"\t01,25x", true, 1.25}, {"1,", true, 1.0},  {"2,e1", true, 20.0},  {"1,5 2,5", true, 1.5},
        {"1,5,3", true, 1.5},  {"1,5.3", true, 1.5},  {"1,5e", false, 0},    {"1,5e400", false, 0},
        // any other comma ends the number, or leaves none
        {"1.4,5", true, 1.4},  {"1e1,5", true, 10.0}, {"1 ,5", true, 1.0},   {"1x,5", true, 1.0},
        {",5", false, 0},      {" ,5", false, 0},     {"-,5", false, 0},    {",", false, 0},
        {".,5", false, 0},     {"1,,5", true, 1.0},
    };
    for (const auto& row : rows) {
        const std::optional<double> got = readDouble(row.text);
        EXPECT_EQ(got.has_value(), row.reads) << "[" << row.text << "]";
        if (row.reads && got) {
            EXPECT_EQ(*got, row.value) << "[" << row.text << "]";
        }
        // Rows without a comma are also checked against the real stream, which confirms the table
        // itself. Rows with one are left out because the classic stream stops at the comma and
        // would read "1,45" as 1.
        if (std::strchr(row.text, ',') == nullptr) {
            EXPECT_EQ(got, streamRead(row.text)) << "[" << row.text << "]";
        }
    }
}

TEST(Text, ReadDoubleMatchesTheStreamOnRandomTexts) {
    const char alphabet[] = "0123456789.,+-eExX inf\t";
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<int> length(0, 8);
    // sizeof counts the terminating zero, so the last index is sizeof minus 2 and no NUL character
    // gets into a text.
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    int commasAsPoints = 0;
    for (int k = 0; k < 5000; ++k) {
        std::string text;
        for (int c = length(gen); c > 0; --c) text += alphabet[pick(gen)];
        const std::string pointed = withDecimalPoint(text);
        commasAsPoints += pointed != text;
        const auto ours = readDouble(text);
        const auto stream = streamRead(pointed);
        // Must be fatal: the comparison below dereferences both optionals after testing only ours.
        ASSERT_EQ(ours.has_value(), stream.has_value()) << "[" << text << "]";
        if (ours) {
            // Compares bytes because == treats 0.0 and -0.0 as equal, and "-0" has to keep its
            // sign.
            ASSERT_EQ(std::memcmp(&*ours, &*stream, sizeof(double)), 0) << "[" << text << "]";
        }
    }
    EXPECT_GT(commasAsPoints, 100);  // the decimal comma is among the texts tried
}

/// A numeric punctuation that writes and reads the decimal comma, like a German locale.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Text, IndependentOfTheGlobalLocale) {
    // The new locale owns the facet and deletes it with the last locale that uses it, so there is
    // no delete here. The call returns the previous global locale, needed for the restore.
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    char buf[16];
    const bool formatted = formatFixed(buf, sizeof buf, 1.336, 3, 4);
    const auto read = readDouble("1.5");
    const auto readComma = readDouble("1,5");
    const auto readPointThenComma = readDouble("1.4,5");  // not 14.5 with the comma as point and '.' as grouping
    // The results are collected first and checked only after this restore, so neither a failing
    // check nor its message leaves the comma locale active for later tests.
    std::locale::global(old);
    EXPECT_TRUE(formatted);
    EXPECT_STREQ(buf, "1.3360");
    EXPECT_EQ(read, std::optional<double>(1.5));
    EXPECT_EQ(readComma, std::optional<double>(1.5));
    EXPECT_EQ(readPointThenComma, std::optional<double>(1.4));
}

}  // namespace
}  // namespace ocul::testing

/*
 * Checks the tolerant comparison of floating-point numbers and the reading of numbers from text.
 * ParseDouble has three forms: one takes plain characters, one also turns commas into points in
 * the caller's string, and one returns only the value. The first two report validity separately
 * from the value, which is set even when the text is refused.
 */
#include "FEMInterfaceNumberUtils.h"

#include "OrvCore.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct EqualCase
{
    double a;
    double b;
    bool equal;
};

// The limit is one epsilon, about 2.2e-16, for magnitudes up to one and grows with the magnitude
// above that. A difference of exactly the limit is equal. NaN counts as equal to anything here, so
// callers cannot use this comparison to detect it.
TEST(IsEqualTest, AbsoluteUpToOneRelativeAbove)
{
    const EqualCase cases[] = {
        {1.0, std::nextafter(1.0, 2.0), true},
        {0.5, 0.5 + 3e-16, false},           // absolute: 3e-16 is above one epsilon
        {0.5, 0.5 + 1e-16, true},
        {1e10, 1e10 + 1e-6, true},           // relative
        {1e10, 1e10 + 1e-5, false},
        {0.0, 1e-17, true},
        {0.0, 2.220446049250313e-16, true},  // exactly one epsilon
        {0.0, 3e-16, false},
        {-1e10, -1e10 - 1e-6, true},
        {-2.0, 2.0, false},
        {1.0, 1.0 + 4.5e-16, false},
        {1.0, NaN, true},
        {NaN, 1.0, true},
        {NaN, NaN, true},
    };
    for (const EqualCase& c : cases)
        EXPECT_EQ(c.equal, IsEqual(c.a, c.b)) << c.a << " " << c.b;
}

// The same rule with the float epsilon, about 1.19e-7. Floats just above 0.5 lie 6e-8 apart, so
// two steps are still equal and three are not. Near 1e10 the step is 1024 and the limit about
// 1192.
TEST(IsEqualTest, FloatsUseTheFloatEpsilonOnUnroundedDifferences)
{
    struct FloatCase
    {
        float a;
        float b;
        bool equal;
    };
    const FloatCase cases[] = {
        {1.0f, std::nextafter(1.0f, 2.0f), true},
        {0.5f, std::nextafter(0.5f, 1.0f), true},                                        // 6e-8
        {0.5f, std::nextafter(std::nextafter(0.5f, 1.0f), 1.0f), true},                  // 1.19e-7
        {0.5f, std::nextafter(std::nextafter(std::nextafter(0.5f, 1.0f), 1.0f), 1.0f), false},
        {1e10f, std::nextafter(1e10f, 2e10f), true},
        {1e10f, 1.0001e10f, false},
        {0.0f, 1e-8f, true},
        {0.0f, 2e-7f, false},
        {1.0f, std::numeric_limits<float>::quiet_NaN(), true},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(c.equal, IsEqualF(c.a, c.b)) << c.a << " " << c.b;
}

struct ParseCase
{
    const char* text;
    int valid;
    double value;
};

// Valid means that the whole text is a number, apart from blanks and tabs around it. Otherwise the
// value is the part read before the fault, as 12 for "12 34", or 0 if there is none. Zero is
// accepted when written with a leading 0 digit, but not as "-0", "+0" or ".0".
TEST(ParseDoubleTest, TextForm)
{
    const ParseCase cases[] = {
        {" \t3.25\t ", 1, 3.25},
        {"1e3", 1, 1000.0},
        {"1E+3", 1, 1000.0},
        {"-2.5e-3", 1, -2.5e-3},
        {"+7", 1, 7.0},
        {"5.", 1, 5.0},
        {".5", 1, 0.5},
        {"0", 1, 0.0},
        {"0.0", 1, 0.0},
        {"0e5", 1, 0.0},
        {"000", 1, 0.0},
        {"1.5 ", 1, 1.5},
        {"\n1.5", 1, 1.5},        // the C reader's own white-space skip
        {"1.5x", 0, 1.5},
        {"1.5 mm", 0, 1.5},
        {"1.5;2", 0, 1.5},
        {"1.5\n", 0, 1.5},        // only blanks and tabs may follow
        {"12 34", 0, 12.0},
        {"1,5", 0, 1.0},          // no comma replacement in this form
        {"1e", 0, 1.0},
        {"1e+", 0, 1.0},
        {"-0", 0, 0.0},
        {"+0", 0, 0.0},
        {".0", 0, 0.0},
        {"", 0, 0.0},
        {" \t ", 0, 0.0},
        {"abc", 0, 0.0},
        {"-", 0, 0.0},
        {".", 0, 0.0},
        {"e5", 0, 0.0},
        // Locale-free, decimal only, finite only.
        {"0x10", 0, 0.0},
        {"nan", 0, 0.0},
        {"inf", 0, 0.0},
        {"-infinity", 0, 0.0},
        {"1e999", 0, 0.0},
        {"1e-400", 0, 0.0},
        {"0.0e-400", 1, 0.0},
        {"4e-320", 1, 4e-320},
        {"1.7976931348623157e308", 1, 1.7976931348623157e308},
        {"0.1", 1, 0.1},
        {"123456789012345678901234567890", 1, 1.2345678901234568e29},
    };
    for (const ParseCase& c : cases)
    {
        // No case expects -99, so a path that failed to set the value would be noticed.
        double value = -99.0;
        EXPECT_EQ(c.valid, ParseDouble(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(c.value, value) << '"' << c.text << '"';
    }
}

TEST(ParseDoubleTest, NullTextIsInvalid)
{
    double value = 5.0;
    EXPECT_EQ(0, ParseDouble(static_cast<const char*>(nullptr), value));
    EXPECT_EQ(0.0, value);
}

// The replacement stays in the caller's string, even when the result is refused: "1,5,2" becomes
// "1.5.2" and reading stops at the second point with 1.5.
TEST(ParseDoubleTest, StringFormTurnsCommasIntoPointsInTheCallersString)
{
    struct StringCase
    {
        const char* text;
        const char* changed;
        int valid;
        double value;
    };
    const StringCase cases[] = {
        {"1,5", "1.5", 1, 1.5},
        {" 2,5 ", " 2.5 ", 1, 2.5},
        {"1,5,2", "1.5.2", 0, 1.5},
        {"abc", "abc", 0, 0.0},
    };
    for (const StringCase& c : cases)
    {
        CString text(c.text);
        double value = -1.0;
        EXPECT_EQ(c.valid, ParseDouble(text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
        EXPECT_STREQ(c.changed, static_cast<const char*>(text));
    }
}

// Callers cannot tell "abc" from a real zero, nor "1.5 mm" from 1.5. The valid column of the table
// is not used here.
TEST(ParseDoubleTest, ValueFormDropsTheVerdict)
{
    const ParseCase cases[] = {
        {"1.5 mm", 0, 1.5},
        {"abc", 0, 0.0},
        {"2,25", 1, 2.25},
        {"-0", 0, 0.0},
    };
    for (const ParseCase& c : cases)
    {
        CString text(c.text);
        EXPECT_EQ(c.value, ParseDouble(text)) << c.text;
    }
}

TEST(ParseDoubleTest, ReadsTheSameUnderAnyProcessLocale)
{
    // A locale with a decimal comma, where the machine has one, must not change what is read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text behind the returned
    // pointer.
    std::string saved = previous ? previous : "C";
    const char* commaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "Russian", "German"};
    for (const char* name : commaLocales)
    {
        // A null result means the locale is not installed and nothing changed. If none is found,
        // the checks run under the current locale.
        if (std::setlocale(LC_NUMERIC, name))
            break;
    }
    double value = 0.0;
    EXPECT_EQ(1, ParseDouble("3.25", value));
    EXPECT_EQ(3.25, value);
    // A reader that followed a comma locale would accept this as 3.25; here it stops at the comma.
    EXPECT_EQ(0, ParseDouble("3,25", value));
    EXPECT_EQ(3.0, value);
    // The locale belongs to the whole process. The checks above use EXPECT, so a failure still
    // reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}
}

/*
 * Checks the text that a double turns into, first through CNumberFormat::Format and then through
 * CString::Format with printf-style flags, widths and star arguments. Both table tests put the
 * current row into a trace and use non-fatal checks, so one wrong row does not hide the next. The
 * last test changes the numeric locale of the whole process while it formats, and puts it back
 * before it checks the text.
 */
#include "OrvCore.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct NumberCase
{
    double value;
    char conversion;
    // The rows with -1 leave the precision open and get the printf default of six, so 123456789.0
    // with 'g' gives 1.23457e+08.
    int precision;
    // Works as the '#' flag of printf: 1.0 with 'g' keeps its trailing zeros as 1.00000, and 3.0
    // with 'f' and precision 0 keeps the point as "3.".
    bool alternate;
    const char* text;
};

} // namespace

TEST(NumberFormat, GivesTheExactCLocaleTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rounding goes by the exact binary value. 2.5 is a true tie and goes to the even 2, while
    // 1.005 is stored slightly below its decimal text and so gives 1.00 instead of 1.01. A carry
    // can also raise the exponent: 9.5 with 'e' and precision 0 becomes 1e+01.
    const NumberCase cases[] = {
        {0.0, 'g', -1, false, "0"},
        {-0.0, 'g', -1, false, "-0"},
        {0.0, 'e', -1, false, "0.000000e+00"},
        {0.0, 'f', 2, false, "0.00"},
        {1.0, 'g', -1, false, "1"},
        {0.1, 'g', 15, false, "0.1"},
        {0.1, 'g', 17, false, "0.10000000000000001"},
        {1.0 / 3.0, 'g', 15, false, "0.333333333333333"},
        {100000.0, 'g', -1, false, "100000"},
        {1000000.0, 'g', -1, false, "1e+06"},
        {123456789.0, 'g', -1, false, "1.23457e+08"},
        {0.0001, 'g', -1, false, "0.0001"},
        {0.00001, 'g', -1, false, "1e-05"},
        {1e-10, 'G', -1, false, "1E-10"},
        {1e100, 'g', -1, false, "1e+100"},
        {5e-324, 'g', -1, false, "4.94066e-324"},
        {1.5, 'g', 0, false, "2"},
        {2.5, 'g', 1, false, "2"},
        {0.5, 'f', 0, false, "0"},
        {1.5, 'f', 0, false, "2"},
        {2.5, 'f', 0, false, "2"},
        {1.005, 'f', 2, false, "1.00"},
        {2.675, 'f', 2, false, "2.67"},
        {9.9995, 'e', 3, false, "9.999e+00"},
        {9.5, 'e', 0, false, "1e+01"},
        {-1234.5678, 'e', 2, false, "-1.23e+03"},
        {1e-300, 'e', 3, false, "1.000e-300"},
        {12345.678, 'E', 4, false, "1.2346E+04"},
        {1e21, 'f', 0, false, "1000000000000000000000"},
        {1e300, 'f', 0, false,
         "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043"
         "7044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349"
         "70799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {0.125, 'f', 20, false, "0.12500000000000000000"},
        {1.0, 'g', -1, true, "1.00000"},
        {1e6, 'g', -1, true, "1.00000e+06"},
        {1.0, 'e', 0, true, "1.e+00"},
        {3.0, 'f', 0, true, "3."},
        {inf, 'g', -1, false, "inf"},
        {-inf, 'f', -1, false, "-inf"},
        {inf, 'E', -1, false, "INF"},
        {nan, 'g', -1, false, "nan"},
        {-nan, 'G', -1, false, "-NAN"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.conversion) + " " + std::to_string(c.precision) + " " + c.text);
        EXPECT_STREQ(CNumberFormat::Format(c.value, c.conversion, c.precision, c.alternate), c.text);
    }
}

TEST(NumberFormat, StringFormatUsesItWithFlagsAndWidths)
{
    struct FormatCase
    {
        const char* format;
        double value;
        const char* text;
    };
    // Zero padding goes between the sign and the digits, so -1.5 in %08.3f is -001.500. Infinity
    // is padded with blanks even under the 0 flag: %010g puts six blanks before -inf.
    const FormatCase cases[] = {
        {"%g", 2.5, "2.5"},
        {"%.15g", 0.1, "0.1"},
        {"%08.3f", -1.5, "-001.500"},
        {"%-8.2f|", 1.5, "1.50    |"},
        {"%+.1e", 1.0, "+1.0e+00"},
        {"% g", 1.0, " 1"},
        {"%10g|", 1e-5, "     1e-05|"},
        {"%010g", -std::numeric_limits<double>::infinity(), "      -inf"},
        {"%e", 0.5, "5.000000e-01"},
        {"%f", 3.0, "3.000000"},
        {"%G", 1e-20, "1E-20"},
        {"%.0f", 1e15, "1000000000000000"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        CString text;
        text.Format(c.format, c.value);
        EXPECT_STREQ(text, c.text);
    }
    CString precision;
    // Each star takes an int ahead of the value: 15 is the precision of the first number, then 7
    // and 2 are the width and precision of the second, giving three blanks and 3.14.
    precision.Format("%.*g|%*.*f", 15, 1.0 / 3.0, 7, 2, 3.14159);
    EXPECT_STREQ(precision, "0.333333333333333|   3.14");
}

TEST(NumberFormat, DoesNotFollowTheCLocale)
{
    // A locale with a comma as decimal point, where the machine has one.
    const char* names[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "Russian_Russia.1251", "German_Germany.1252"};
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool changed = false;
    // A name the machine lacks makes setlocale return null and leaves the locale as it was, so the
    // loop can simply try the next one.
    for (const char* name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            changed = true;
            break;
        }
    CString text;
    text.Format("%.3f %g %e", 2.5, 0.25, 1.5);
    // Restored before the check, so that a failure cannot leave the comma locale to the tests that
    // follow.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_STREQ(text, "2.500 0.25 1.500000e+00");
    if (!changed)
        GTEST_LOG_(INFO) << "no comma locale on this machine; checked in the C locale only";
}

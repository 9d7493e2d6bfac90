/*
 * Builds printf-style text for a double from std::to_chars, which ignores the locale. Format works
 * out the sign apart, formats the magnitude in lower case, and raises the letters at the end for
 * E, F and G. A conversion other than e or f, in either case, takes the g path.
 */
#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Exact digits of |value| in the form d.ddde±XX with the given precision.
std::string Scientific(double value, int precision)
{
    // The spare 32 bytes hold the first digit, the point and the exponent.
    std::string text(static_cast<size_t>(precision) + 32, '\0');
    std::to_chars_result result =
        std::to_chars(&text[0], &text[0] + text.size(), value, std::chars_format::scientific, precision);
    text.resize(static_cast<size_t>(result.ptr - text.data()));
    return text;
}

// Exact digits of |value| with the given number of decimals.
std::string Fixed(double value, int precision)
{
    // The largest double has 309 digits before the point, so 330 extra bytes leave room for them
    // and the point.
    std::string text(static_cast<size_t>(precision) + 330, '\0');
    std::to_chars_result result =
        std::to_chars(&text[0], &text[0] + text.size(), value, std::chars_format::fixed, precision);
    text.resize(static_cast<size_t>(result.ptr - text.data()));
    return text;
}

int DecimalExponent(const std::string& scientific)
{
    size_t e = scientific.find('e');
    return std::atoi(scientific.c_str() + e + 1);
}

// Turns 1.500e+10 into 1.5e+10 and 2.000 into 2, dropping a point left bare. Text without a point
// is left alone, so 100 keeps its zeros.
void StripTrailingZeros(std::string& text)
{
    size_t point = text.find('.');
    if (point == std::string::npos)
        return;
    size_t e = text.find('e');
    size_t end = e == std::string::npos ? text.size() : e;
    size_t last = end;
    while (last > point + 1 && text[last - 1] == '0')
        --last;
    if (last == point + 1)
        --last;
    text.erase(last, end - last);
}

} // namespace

CString CNumberFormat::Format(double value, char conversion, int precision, BOOL bAlternate, BOOL bPlus,
                              BOOL bSpace)
{
    bool upper = conversion == 'E' || conversion == 'F' || conversion == 'G';
    char kind = static_cast<char>(upper ? conversion - 'A' + 'a' : conversion);
    if (precision < 0)
        precision = 6;
    std::string sign;
    // signbit also sees the minus of -0.0, which a comparison with 0 would miss.
    if (std::signbit(value))
        sign = "-";
    else if (bPlus)
        sign = "+";
    else if (bSpace)
        sign = " ";
    double magnitude = std::fabs(value);
    std::string body;
    if (std::isnan(value)) {
        body = "nan";
    } else if (std::isinf(value)) {
        body = "inf";
    } else if (kind == 'e') {
        body = Scientific(magnitude, precision);
        if (bAlternate && precision == 0)
            body.insert(1, ".");
    } else if (kind == 'f') {
        body = Fixed(magnitude, precision);
        if (bAlternate && precision == 0)
            body += '.';
    } else {
        // g: the shorter of e and f by the exponent of the rounded value.
        int significant = precision == 0 ? 1 : precision;
        // The exponent is read after rounding, since rounding can raise it. For 9.9996 with 4
        // significant digits the text is 1.000e+01, so the exponent is 1, Fixed gets 2 decimals
        // and gives 10.00, and stripping leaves 10.
        int exponent = DecimalExponent(Scientific(magnitude, significant - 1));
        if (exponent < significant && exponent >= -4)
            body = Fixed(magnitude, significant - 1 - exponent);
        else
            body = Scientific(magnitude, significant - 1);
        if (!bAlternate)
            StripTrailingZeros(body);
        else if (body.find('.') == std::string::npos) {
            size_t e = body.find('e');
            body.insert(e == std::string::npos ? body.size() : e, ".");
        }
    }
    std::string text = sign + body;
    // This covers the exponent letter as well as INF and NAN.
    if (upper)
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    return CString(text.c_str(), static_cast<int>(text.size()));
}

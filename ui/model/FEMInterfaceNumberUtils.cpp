#include "FEMInterfaceNumberUtils.h"

#include "OrvCore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
const double DoubleEpsilon = 2.220446049250313e-16;
const double FloatEpsilon = 1.1920928955078125e-07;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a plain decimal number (sign, digits, point, exponent) at text; no hexadecimal,
// infinity or NaN forms. Returns the first character after it (text when none). A number
// beyond the largest double sets overflow; one below the smallest reads as 0.0.
const char* ReadDecimal(const char* text, double& value, bool& overflow)
{
    value = 0.0;
    overflow = false;
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    const char* mantissa = p;
    int intDigits = 0;
    while (IsDigit(p[intDigits]))
        ++intDigits;
    p += intDigits;
    int fracDigits = 0;
    if (*p == '.')
    {
        while (IsDigit(p[1 + fracDigits]))
            ++fracDigits;
        if (intDigits == 0 && fracDigits == 0)
            return text;
        p += 1 + fracDigits;
    }
    else if (intDigits == 0)
    {
        return text;
    }
    // The exponent belongs to the number only when digits follow it.
    const char* exponent = p;
    if (*p == 'e' || *p == 'E')
    {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (IsDigit(*q))
        {
            while (IsDigit(*q))
                ++q;
            p = q;
        }
    }
    std::string digits(mantissa, p);
    double magnitude = 0.0;
    std::from_chars_result r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                               std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
    {
        // Beyond the range of a double. The power of ten of the first significant digit
        // tells a number too large (read as none) from one too small (read as 0.0).
        long long power = 0;
        bool found = false;
        for (int i = 0; i < intDigits && !found; ++i)
        {
            if (mantissa[i] != '0')
            {
                power = intDigits - 1 - i;
                found = true;
            }
        }
        for (int j = 0; j < fracDigits && !found; ++j)
        {
            if (mantissa[intDigits + 1 + j] != '0')
            {
                power = -(j + 1);
                found = true;
            }
        }
        if (exponent < p)
        {
            const char* e = exponent + 1;
            bool negativeExponent = *e == '-';
            if (*e == '+' || *e == '-')
                ++e;
            long long exp = 0;
            while (e < p && exp < 1000000)
                exp = exp * 10 + (*e++ - '0');
            power += negativeExponent ? -exp : exp;
        }
        overflow = power >= 0;
        magnitude = 0.0;
    }
    value = negative ? -magnitude : magnitude;
    return p;
}
}

bool IsEqual(double a, double b)
{
    double d = std::fabs(b - a);
    double m = std::fmax(std::fabs(a), std::fabs(b));
    if (m > 1.0)
        d /= m;
    return !(d > DoubleEpsilon);
}

bool IsEqualF(float a, float b)
{
    double da = a;
    double db = b;
    double d = std::fabs(db - da);
    double m = std::fmax(std::fabs(da), std::fabs(db));
    if (m > 1.0)
        d /= m;
    return !(d > FloatEpsilon);
}

int ParseDouble(const char* text, double& value)
{
    value = 0.0;
    if (!text)
        return 0;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    char first = *p;
    // The C library's reader skips every white-space character before the number itself.
    while (*p == '\n' || *p == '\v' || *p == '\f' || *p == '\r' || IsBlank(*p))
        ++p;
    bool overflow = false;
    const char* end = ReadDecimal(p, value, overflow);
    if (overflow)
        return 0;
    if (value == 0.0 && first != '0')
        return 0;
    while (IsBlank(*end))
        ++end;
    return *end == '\0' ? 1 : 0;
}

int ParseDouble(CString& text, double& value)
{
    text.Replace(',', '.');
    return ParseDouble(static_cast<const char*>(text), value);
}

double ParseDouble(CString& text)
{
    double value = 0.0;
    ParseDouble(text, value);
    return value;
}

/*
 * Implements a cell that accepts only text reading as a finite number. SetText and GetNumber share
 * ParseNumber, so what was accepted can be read back.
 */
#include "grid/GridCellNumeric.h"

#include <cmath>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNCREATE(CGridCellNumeric, CGridCell)

CGridCellNumeric::CGridCellNumeric() {}

CGridCellNumeric::~CGridCellNumeric() {}

BOOL CGridCellNumeric::IsCharAllowed(UINT nChar) const
{
    if (nChar < 0x20)
        return TRUE; // backspace and the other editing keys
    if (nChar >= '0' && nChar <= '9')
        return TRUE;
    switch (nChar)
    {
    case '.': case ',': case '-': case '+': case 'e': case 'E':
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CGridCellNumeric::ParseNumber(LPCSTR pszText, double& value)
{
    std::string text = pszText ? pszText : "";
    // "1,5" reads as 1.5, whereas "1,234.5" becomes "1.234.5" and is refused below, because the
    // second point is left unread.
    for (char& c : text)
        if (c == ',')
            c = '.';
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return FALSE;
    const char* begin = text.c_str() + start;
    // Only the characters a user may type: strtod would also read hexadecimal, "inf" and "nan".
    for (const char* c = begin; *c; ++c)
        if (!(*c == ' ' || *c == '\t' || (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+' ||
              *c == 'e' || *c == 'E'))
            return FALSE;
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin)
        return FALSE;
    // Blanks may follow the number but nothing else: "12 3" stops at the 3 and fails. "1e999"
    // overflows to infinity and fails too.
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || !std::isfinite(number))
        return FALSE;
    // Written on success only, so a failed parse leaves the caller's value alone.
    value = number;
    return TRUE;
}

CString CGridCellNumeric::FormatNumber(double value)
{
    CString text;
    text.Format("%.*g", (int)Digits, value);
    return text;
}

BOOL CGridCellNumeric::SetText(LPCSTR pszText)
{
    CString text = pszText ? pszText : "";
    text.TrimLeft();
    text.TrimRight();
    // An empty text clears the cell, although ParseNumber would refuse it.
    if (text.IsEmpty())
        return CGridCell::SetText("");
    double value = 0.0;
    if (!ParseNumber(text, value))
        return FALSE;
    // Kept as written, with the decimal point every reader of the cell expects.
    text.Replace(',', '.');
    return CGridCell::SetText(text);
}

void CGridCellNumeric::SetNumber(double value)
{
    // Infinity and NaN are ignored and the old text stays. The base SetText is enough, as the
    // formatted number needs no check.
    if (std::isfinite(value))
        CGridCell::SetText(FormatNumber(value));
}

double CGridCellNumeric::GetNumber() const
{
    double value = 0.0;
    return ParseNumber(m_strText, value) ? value : 0.0;
}

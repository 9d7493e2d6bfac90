/*
 * Implements CString as a wrapper around the std::string m_str, counting lengths in bytes and
 * reading null text arguments as empty. Texts with a numeric ID come from one provider shared by
 * the whole process, which LoadString calls and which construction or assignment from a small
 * pointer value reaches too. FormatV parses formats itself, leaves integers to snprintf and
 * floating-point values to CNumberFormat, and does the padding in Pad. The archive operators store
 * a length of variable size before the bytes. Code that writes through GetBuffer must call
 * ReleaseBuffer afterwards to set the real length.
 */
#include "FrameString.h"

#include "Archive.h"
#include "ArchiveException.h"
#include "NumberFormat.h"
#include "SerializeElements.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// Null until SetStringProvider is called, and LoadString returns FALSE until then. It is atomic so
// that one thread can set it while another loads a string.
std::atomic<CString::StringProvider> g_stringProvider{nullptr};

const char kBlanks[] = " \t\r\n\v\f";

// Changes A to Z and nothing else, whatever the locale, so bytes above 0x7F stay as they are.
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Narrows the result of strcmp, whose size is unspecified, to -1, 0 or 1. The comparison ends at
// the first NUL, so text after an embedded NUL has no influence.
int CompareBytes(const char* a, const char* b)
{
    int result = std::strcmp(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Windows passes resource IDs as pointers whose value fits in 16 bits. Null is excluded because it
// means no text rather than ID 0.
bool IsResourceId(LPCTSTR lpsz)
{
    return lpsz != nullptr && reinterpret_cast<UINT_PTR>(lpsz) < 0x10000;
}

LPCTSTR NotNull(LPCTSTR lpsz)
{
    return lpsz ? lpsz : "";
}

} // namespace

CString::CString() = default;

CString::CString(const CString& stringSrc) = default;

CString::CString(CString&& stringSrc) noexcept : m_str(std::move(stringSrc.m_str)) {}

// A repeat count of zero or less gives an empty string; without the test a negative count would
// turn into a huge size_t.
CString::CString(TCHAR ch, int nRepeat) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}

CString::CString(LPCTSTR lpsz)
{
    // The ID test must come before the pointer is read, since an ID is not a readable address. If
    // the ID cannot be loaded, the string stays empty.
    if (IsResourceId(lpsz))
        LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpsz)));
    else if (lpsz)
        m_str = lpsz;
}

CString::CString(LPCTSTR lpch, int nLength)
{
    // Copies by count and not up to a NUL, so embedded NULs survive; Mid, and through it Left and
    // Right, relies on this.
    if (lpch && nLength > 0)
        m_str.assign(lpch, static_cast<size_t>(nLength));
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCTSTR>(psz)) {}

CString::~CString() = default;

int CString::GetLength() const
{
    return static_cast<int>(m_str.size());
}

BOOL CString::IsEmpty() const
{
    return m_str.empty();
}

void CString::Empty()
{
    m_str.clear();
    // clear() alone may keep the memory; this asks for it to be given back as well.
    m_str.shrink_to_fit();
}

TCHAR CString::GetAt(int nIndex) const
{
    // nIndex must lie between 0 and the length; at the length itself std::string yields the
    // terminating NUL.
    return m_str[static_cast<size_t>(nIndex)];
}

TCHAR CString::operator[](int nIndex) const
{
    return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    m_str[static_cast<size_t>(nIndex)] = ch;
}

CString::operator LPCTSTR() const
{
    return m_str.c_str();
}

const CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc)
        m_str = stringSrc.m_str;
    return *this;
}

const CString& CString::operator=(CString&& stringSrc) noexcept
{
    if (this != &stringSrc)
        m_str = std::move(stringSrc.m_str);
    return *this;
}

const CString& CString::operator=(TCHAR ch)
{
    m_str.assign(1, ch);
    return *this;
}

const CString& CString::operator=(LPCTSTR lpsz)
{
    if (IsResourceId(lpsz)) {
        // The constructor does the loading. If it fails, this string becomes empty, whereas a
        // failed LoadString leaves the old text in place.
        CString loaded(lpsz);
        m_str = loaded.m_str;
    } else {
        // The source may point into this string.
        std::string copy(NotNull(lpsz));
        m_str.swap(copy);
    }
    return *this;
}

const CString& CString::operator=(const unsigned char* psz)
{
    return *this = reinterpret_cast<LPCTSTR>(psz);
}

const CString& CString::operator+=(const CString& string)
{
    m_str += string.m_str;
    return *this;
}

const CString& CString::operator+=(TCHAR ch)
{
    m_str += ch;
    return *this;
}

const CString& CString::operator+=(LPCTSTR lpsz)
{
    // Copied first, so lpsz may point into this very string, whose buffer can move when it grows.
    std::string copy(NotNull(lpsz));
    m_str += copy;
    return *this;
}

CString operator+(const CString& string1, const CString& string2)
{
    CString result(string1);
    result += string2;
    return result;
}

CString operator+(const CString& string, TCHAR ch)
{
    CString result(string);
    result += ch;
    return result;
}

CString operator+(TCHAR ch, const CString& string)
{
    CString result(ch);
    result += string;
    return result;
}

CString operator+(const CString& string, LPCTSTR lpsz)
{
    CString result(string);
    result += lpsz;
    return result;
}

CString operator+(LPCTSTR lpsz, const CString& string)
{
    CString result(lpsz);
    result += string;
    return result;
}

int CString::Compare(LPCTSTR lpsz) const
{
    return CompareBytes(m_str.c_str(), NotNull(lpsz));
}

// Compares in lower case and as unsigned bytes, which puts bytes above 0x7F after ASCII. Folding
// changes the order of signs between the two cases: "_" (0x5F) sorts before "A" here, as that
// becomes 0x61, but after "A" (0x41) in Compare.
int CString::CompareNoCase(LPCTSTR lpsz) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(NotNull(lpsz));
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        unsigned char cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both bytes are equal at this point, so a zero means that both strings have ended.
        if (ca == 0)
            return 0;
    }
}

// Uses the plain byte order of Compare, so sorting does not depend on the user's locale.
int CString::Collate(LPCTSTR lpsz) const
{
    return Compare(lpsz);
}

int CString::CollateNoCase(LPCTSTR lpsz) const
{
    return CompareNoCase(lpsz);
}

// Out-of-range arguments are clamped instead of rejected: "abcdef".Mid(4, 10) has 2 characters
// left and gives "ef", and a start past the end gives an empty string.
CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    int nLength = GetLength();
    if (nFirst > nLength)
        nFirst = nLength;
    // Compared by subtraction because nFirst + nCount could overflow an int.
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    return CString(m_str.c_str() + nFirst, nCount);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    // Clamped to the range 0 to nLength before the subtraction below, so the start passed to Mid
    // is not negative.
    if (nCount < 0)
        nCount = 0;
    int nLength = GetLength();
    if (nCount > nLength)
        nCount = nLength;
    return Mid(nLength - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strspn(m_str.c_str(), NotNull(lpszCharSet))));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strcspn(m_str.c_str(), NotNull(lpszCharSet))));
}

void CString::MakeUpper()
{
    for (char& c : m_str)
        c = AsciiUpper(c);
}

void CString::MakeLower()
{
    for (char& c : m_str)
        c = AsciiLower(c);
}

void CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
}

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    int nCount = 0;
    if (chOld == chNew)
        return 0;
    for (char& c : m_str)
        if (c == chOld) {
            c = chNew;
            ++nCount;
        }
    return nCount;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    std::string oldText(NotNull(lpszOld));
    std::string newText(NotNull(lpszNew));
    // An empty search text would be found at each position without moving on, and the loop would
    // not end.
    if (oldText.empty())
        return 0;
    std::string result;
    int nCount = 0;
    size_t start = 0;
    // The search goes on behind the match in the old text, so inserted text is not searched again.
    // Replacing "aa" by "b" in "aaa" finds index 0, resumes at 2 and gives "ba" with a count of 1.
    for (size_t found; (found = m_str.find(oldText, start)) != std::string::npos; start = found + oldText.size()) {
        result.append(m_str, start, found - start);
        result += newText;
        ++nCount;
    }
    // Without a match the string is left untouched; otherwise the tail after the last match has
    // yet to be added.
    if (nCount) {
        result.append(m_str, start, std::string::npos);
        m_str.swap(result);
    }
    return nCount;
}

int CString::Remove(TCHAR chRemove)
{
    size_t nOld = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), chRemove), m_str.end());
    return static_cast<int>(nOld - m_str.size());
}

int CString::Insert(int nIndex, TCHAR ch)
{
    // A position outside the string is moved to the nearer end, so a large index appends.
    nIndex = std::max(0, std::min(nIndex, GetLength()));
    m_str.insert(static_cast<size_t>(nIndex), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR pstr)
{
    nIndex = std::max(0, std::min(nIndex, GetLength()));
    // Copied first, so pstr may point into this string.
    std::string copy(NotNull(pstr));
    m_str.insert(static_cast<size_t>(nIndex), copy);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    // Only the start is moved; the count is not shortened, so Delete(-2, 3) removes the first 3
    // characters. erase itself stops at the end of the string.
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < GetLength())
        m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
    return GetLength();
}

void CString::TrimRight()
{
    TrimRight(kBlanks);
}

void CString::TrimRight(TCHAR chTarget)
{
    size_t end = m_str.size();
    while (end > 0 && m_str[end - 1] == chTarget)
        --end;
    m_str.erase(end);
}

void CString::TrimRight(LPCTSTR lpszTargets)
{
    size_t last = m_str.find_last_not_of(NotNull(lpszTargets));
    // If no other character remains, the string becomes empty; otherwise the cut comes right
    // behind the last one to keep.
    m_str.erase(last == std::string::npos ? 0 : last + 1);
}

void CString::TrimLeft()
{
    TrimLeft(kBlanks);
}

void CString::TrimLeft(TCHAR chTarget)
{
    size_t first = 0;
    while (first < m_str.size() && m_str[first] == chTarget)
        ++first;
    m_str.erase(0, first);
}

void CString::TrimLeft(LPCTSTR lpszTargets)
{
    size_t first = m_str.find_first_not_of(NotNull(lpszTargets));
    m_str.erase(0, first == std::string::npos ? m_str.size() : first);
}

void CString::Trim()
{
    TrimRight();
    TrimLeft();
}

int CString::Find(TCHAR ch) const
{
    return Find(ch, 0);
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // A NUL is reported as not found, even if the string holds one inside.
    if (nStart >= GetLength() || ch == '\0')
        return -1;
    size_t found = m_str.find(ch, static_cast<size_t>(nStart));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCTSTR lpszSub) const
{
    return Find(lpszSub, 0);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // A start equal to the length is allowed, unlike in the search for a character: an empty
    // lpszSub is found there.
    if (nStart > GetLength())
        return -1;
    size_t found = m_str.find(NotNull(lpszSub), static_cast<size_t>(nStart));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(TCHAR ch) const
{
    if (ch == '\0')
        return -1;
    size_t found = m_str.rfind(ch);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    size_t found = m_str.find_first_of(NotNull(lpszCharSet));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

void CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

void CString::Format(UINT nFormatID, ...)
{
    CString format;
    // If the ID cannot be loaded, the format stays empty and so does the result.
    format.LoadString(nFormatID);
    va_list argList;
    va_start(argList, nFormatID);
    FormatV(format, argList);
    va_end(argList);
}

namespace {

// One conversion of a format.
struct FormatSpec
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    int width = 0;
    // -1 means that no precision was given, which differs from an explicit 0.
    int precision = -1;
    int size = 0; // 0 int, 1 short, 2 char, 3 64-bit
};

// Brings body up to spec.width; a body that is already as wide or wider is added uncut. The '-'
// flag wins over '0', and text that is not numeric is filled with blanks even if '0' was given.
void Pad(std::string& out, const std::string& body, const FormatSpec& spec, bool numeric)
{
    int nPad = spec.width - static_cast<int>(body.size());
    if (nPad <= 0) {
        out += body;
        return;
    }
    if (spec.left) {
        out += body;
        out.append(static_cast<size_t>(nPad), ' ');
    } else if (spec.zero && numeric) {
        // Zeros go after the sign and any 0x prefix.
        size_t prefix = 0;
        if (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' '))
            prefix = 1;
        if (body.size() >= prefix + 2 && body[prefix] == '0' && (body[prefix + 1] == 'x' || body[prefix + 1] == 'X'))
            prefix += 2;
        // For "%05d" and -42 the body is "-42" and nPad is 2: the sign goes out first, then "00",
        // then "42", giving "-0042". In the same way "%#06x" turns 255 into "0x00ff".
        out.append(body, 0, prefix);
        out.append(static_cast<size_t>(nPad), '0');
        out.append(body, prefix, std::string::npos);
    } else {
        out.append(static_cast<size_t>(nPad), ' ');
        out += body;
    }
}

// Takes the list by reference so that the argument read here is also consumed for the caller.
// Width, '-' and '0' are left out of the built conversion because Pad applies them afterwards.
std::string FormatInteger(const FormatSpec& spec, char conversion, va_list& args)
{
    // The C runtimes agree on integers; build one conversion with the same
    // flags and let snprintf write it.
    char spec64[32];
    char* p = spec64;
    *p++ = '%';
    if (spec.plus)
        *p++ = '+';
    if (spec.space)
        *p++ = ' ';
    if (spec.alternate)
        *p++ = '#';
    if (spec.precision >= 0)
        p += std::snprintf(p, 12, ".%d", spec.precision);
    *p++ = 'l';
    *p++ = 'l';
    *p++ = conversion;
    *p = '\0';
    bool isSigned = conversion == 'd' || conversion == 'i';
    char buffer[128];
    if (isSigned) {
        long long value;
        if (spec.size == 3)
            value = va_arg(args, long long);
        else {
            // Variadic calls pass short and char as int, so an int is read and then narrowed:
            // "%hd" prints 70000 as 4464 (70000 - 65536).
            value = va_arg(args, int);
            if (spec.size == 1)
                value = static_cast<short>(value);
            else if (spec.size == 2)
                value = static_cast<signed char>(value);
        }
        std::snprintf(buffer, sizeof(buffer), spec64, value);
    } else {
        unsigned long long value;
        if (spec.size == 3)
            value = va_arg(args, unsigned long long);
        else {
            value = va_arg(args, unsigned int);
            if (spec.size == 1)
                value = static_cast<unsigned short>(value);
            else if (spec.size == 2)
                value = static_cast<unsigned char>(value);
        }
        std::snprintf(buffer, sizeof(buffer), spec64, value);
    }
    return buffer;
}

} // namespace

// Builds the result in a separate string and swaps it in at the end, so the format and the
// arguments may point into this string.
void CString::FormatV(LPCTSTR lpszFormat, va_list argList)
{
    va_list args;
    // Works on a copy, which leaves the caller's list alone. It is also a true va_list object that
    // can be passed by reference, which a parameter is not where va_list is an array type.
    va_copy(args, argList);
    std::string out;
    const char* f = NotNull(lpszFormat);
    while (*f) {
        if (*f != '%') {
            out += *f++;
            continue;
        }
        // Remembers the '%' so that an incomplete or unknown conversion can be copied to the
        // output as written.
        const char* start = f++;
        if (*f == '%') {
            out += '%';
            ++f;
            continue;
        }
        FormatSpec spec;
        // Flags may come in any order and may repeat; the first other character ends them.
        for (;; ++f) {
            if (*f == '-')
                spec.left = true;
            else if (*f == '+')
                spec.plus = true;
            else if (*f == ' ')
                spec.space = true;
            else if (*f == '#')
                spec.alternate = true;
            else if (*f == '0')
                spec.zero = true;
            else
                break;
        }
        if (*f == '*') {
            spec.width = va_arg(args, int);
            // As in C, a negative width from an argument means left alignment with the positive
            // width.
            if (spec.width < 0) {
                spec.left = true;
                spec.width = -spec.width;
            }
            ++f;
        } else {
            while (*f >= '0' && *f <= '9')
                spec.width = std::min(spec.width * 10 + (*f++ - '0'), 100000);
        }
        if (*f == '.') {
            ++f;
            // A dot without digits means precision 0.
            spec.precision = 0;
            if (*f == '*') {
                spec.precision = va_arg(args, int);
                // As in C, a negative precision from an argument counts as none given.
                if (spec.precision < 0)
                    spec.precision = -1;
                ++f;
            } else {
                while (*f >= '0' && *f <= '9')
                    spec.precision = std::min(spec.precision * 10 + (*f++ - '0'), 100000);
            }
        }
        bool longDouble = false;
        // Longer prefixes are tested before shorter ones; otherwise "ll" would be taken for "l"
        // followed by an unknown conversion, and "hh" likewise.
        if (f[0] == 'I' && f[1] == '6' && f[2] == '4') {
            spec.size = 3;
            f += 3;
        } else if (f[0] == 'l' && f[1] == 'l') {
            spec.size = 3;
            f += 2;
        } else if (f[0] == 'h' && f[1] == 'h') {
            spec.size = 2;
            f += 2;
        } else if (*f == 'h') {
            spec.size = 1;
            ++f;
        } else if (*f == 'l') {
            ++f; // 32 bits, as on Windows
        } else if (*f == 'L') {
            longDouble = true;
            ++f;
        }
        char conversion = *f;
        // The format ended in the middle of a conversion: its text is copied as it stands and the
        // loop ends.
        if (conversion == '\0') {
            out.append(start);
            break;
        }
        ++f;
        switch (conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            // As in C, an explicit precision switches off the '0' flag for integers, so "%05.3d"
            // with 7 gives "  007".
            Pad(out, FormatInteger(spec, conversion, args), spec, spec.precision < 0);
            break;
        case 'c': {
            char ch = static_cast<char>(va_arg(args, int));
            Pad(out, std::string(1, ch), spec, false);
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            if (!s)
                s = "(null)";
            // The whole text is measured before it is cut, so it must end in a NUL even when a
            // precision limits it.
            size_t n = std::strlen(s);
            if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < n)
                n = static_cast<size_t>(spec.precision);
            Pad(out, std::string(s, n), spec, false);
            break;
        }
        case 'p': {
            void* pointer = va_arg(args, void*);
            char buffer[32];
            // Upper-case hex digits without a prefix, filled with zeros to the full pointer size:
            // 16 digits in a 64-bit program. Doing it here keeps the form the same across C
            // runtimes, whose own %p output differs.
            std::snprintf(buffer, sizeof(buffer), "%0*llX", static_cast<int>(2 * sizeof(void*)),
                          static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(pointer)));
            Pad(out, buffer, spec, false);
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G': {
            double value = longDouble ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            CString text = CNumberFormat::Format(value, conversion, spec.precision, spec.alternate, spec.plus,
                                                 spec.space);
            // Infinity minus infinity and NaN minus NaN are both NaN, so the test fails for them
            // and they are filled with blanks, not zeros.
            bool finite = value - value == 0.0;
            Pad(out, text.m_str, spec, finite);
            break;
        }
        case 'n':
            // Writing through an argument is not supported; the pointer is skipped.
            (void)va_arg(args, void*);
            break;
        default:
            // An unknown conversion is copied unchanged and takes no argument of its own, so "%5%"
            // comes out as "%5%".
            out.append(start, f);
            break;
        }
    }
    va_end(args);
    m_str.swap(out);
}

BOOL CString::LoadString(UINT nID)
{
    StringProvider pfnProvider = g_stringProvider.load();
    if (!pfnProvider)
        return FALSE;
    // The provider fills a temporary string, so this one keeps its text when the ID is unknown.
    CString loaded;
    if (!pfnProvider(nID, loaded))
        return FALSE;
    m_str.swap(loaded.m_str);
    return TRUE;
}

// Growing adds NULs and changes the length to nMinBufLength until ReleaseBuffer is called. After
// GetBuffer(260) and writing "abc", ReleaseBuffer() finds the NUL at 3 and cuts the length to 3.
LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinBufLength));
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    // The length can shrink but not grow here, so characters beyond the buffer that was requested
    // are not taken in.
    if (nNewLength > GetLength())
        nNewLength = GetLength();
    m_str.resize(static_cast<size_t>(nNewLength));
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    // Sets the exact length, cutting longer text or adding NULs, so a buffer that gets filled
    // completely needs no ReleaseBuffer.
    m_str.resize(nNewLength > 0 ? static_cast<size_t>(nNewLength) : 0);
    return &m_str[0];
}

void CString::FreeExtra()
{
    m_str.shrink_to_fit();
}

LPTSTR CString::LockBuffer()
{
    return &m_str[0];
}

void CString::UnlockBuffer() {}

void CString::SetStringProvider(StringProvider pfnProvider)
{
    g_stringProvider.store(pfnProvider);
}

CString::StringProvider CString::GetStringProvider()
{
    return g_stringProvider.load();
}

// The length takes 1, 3 or 7 bytes: 5 is written as 05, 300 as FF and the word 0x012C, and 70000
// as FF, the word 0xFFFF and a double word. The limits must match the reading operator below.
CArchive& operator<<(CArchive& ar, const CString& string)
{
    DWORD nLength = static_cast<DWORD>(string.m_str.size());
    if (nLength < 0xFF) {
        ar << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << nLength;
    }
    ar.Write(string.m_str.data(), nLength);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    BYTE bLength = 0;
    ar >> bLength;
    DWORD nLength = bLength;
    if (bLength == 0xFF) {
        WORD wLength = 0;
        ar >> wLength;
        nLength = wLength;
        if (wLength == 0xFFFE) {
            // A wide-character string: never written by an ANSI program.
            ar.ThrowArchiveException(CArchiveException::generic);
        }
        if (wLength == 0xFFFF)
            ar >> nLength;
    }
    // Checked before the allocation below, so a length that is refused here does not cost a buffer
    // of that size.
    ar.CheckBytesLeft(nLength);
    std::string text(nLength, '\0');
    if (nLength)
        ar.ReadExact(&text[0], nLength);
    // Swapped in after the read has succeeded, so an exception leaves the old text in place.
    string.m_str.swap(text);
    return ar;
}

// The comparisons below rest on Compare and so share its byte order and its stop at the first NUL.
// With the plain pointer on the left the operands are exchanged and the sign is turned round: s1 <
// s2 becomes s2.Compare(s1) > 0.
bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
bool operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
bool operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
bool operator!=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) != 0; }
bool operator!=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
bool operator<(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) < 0; }
bool operator<(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
bool operator>(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) > 0; }
bool operator>(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
bool operator<=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) <= 0; }
bool operator<=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
bool operator>=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) >= 0; }
bool operator>=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

// Stores strings through their own archive operators, so that text is written and not the bytes of
// the objects. The count is not written here, so the caller must supply the same one when loading.
template <>
void SerializeElements<CString>(CArchive& ar, CString* pElements, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        if (ar.IsStoring())
            ar << pElements[i];
        else
            ar >> pElements[i];
    }
}

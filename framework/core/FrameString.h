#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"

#include <cstdarg>
#include <string>

class CArchive;

// A string of ANSI bytes. Comparison is by unsigned bytes; case changes and
// case-blind comparison touch only the ASCII letters (as the "C" locale does).
// Format follows printf with the Windows sizes (l is 32 bits, ll and I64 are
// 64 bits) and writes floating-point numbers with the framework's own
// locale-free formatter, so the texts are the same on every build.
class ORVFRAME_API CString
{
public:
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    CString(TCHAR ch, int nRepeat = 1);
    // A value below 0x10000 is taken as a string id and loaded (LoadString).
    CString(LPCTSTR lpsz);
    CString(LPCTSTR lpch, int nLength);
    CString(const unsigned char* psz);
    ~CString();

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();

    TCHAR GetAt(int nIndex) const;
    TCHAR operator[](int nIndex) const;
    void SetAt(int nIndex, TCHAR ch);
    operator LPCTSTR() const;

    const CString& operator=(const CString& stringSrc);
    const CString& operator=(CString&& stringSrc) noexcept;
    const CString& operator=(TCHAR ch);
    const CString& operator=(LPCTSTR lpsz);
    const CString& operator=(const unsigned char* psz);

    const CString& operator+=(const CString& string);
    const CString& operator+=(TCHAR ch);
    const CString& operator+=(LPCTSTR lpsz);

    friend ORVFRAME_API CString operator+(const CString& string1, const CString& string2);
    friend ORVFRAME_API CString operator+(const CString& string, TCHAR ch);
    friend ORVFRAME_API CString operator+(TCHAR ch, const CString& string);
    friend ORVFRAME_API CString operator+(const CString& string, LPCTSTR lpsz);
    friend ORVFRAME_API CString operator+(LPCTSTR lpsz, const CString& string);

    // <0, 0, >0 as strcmp (unsigned bytes); NoCase folds ASCII letters only.
    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const;
    int CollateNoCase(LPCTSTR lpsz) const;

    CString Mid(int nFirst, int nCount) const;
    CString Mid(int nFirst) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Number of replacements or removals made.
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR chRemove);
    // New length.
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR pstr);
    int Delete(int nIndex, int nCount = 1);

    // Blanks are space, tab, CR, LF, VT and FF.
    void TrimRight();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR lpszTargets);
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR lpszTargets);
    void Trim();

    // Zero-based index, -1 when not found.
    int Find(TCHAR ch) const;
    int Find(TCHAR ch, int nStart) const;
    int Find(LPCTSTR lpszSub) const;
    int Find(LPCTSTR lpszSub, int nStart) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    void Format(LPCTSTR lpszFormat, ...);
    void Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR lpszFormat, va_list argList);

    // The text of a string id from the string provider; FALSE (string
    // unchanged) when there is no provider or it has no such string.
    BOOL LoadString(UINT nID);

    // Writable buffer of at least nMinBufLength characters plus a terminator;
    // ReleaseBuffer ends the writing (-1: up to the first terminator).
    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPTSTR GetBufferSetLength(int nNewLength);
    void FreeExtra();
    LPTSTR LockBuffer();
    void UnlockBuffer();

    // String provider: the Windows layer fills it with the resource loader.
    // It sets rString and returns TRUE when it has the id.
    typedef BOOL (*StringProvider)(UINT nID, CString& rString);
    static void SetStringProvider(StringProvider pfnProvider);
    static StringProvider GetStringProvider();

    // Archive: length prefix (1, 3 or 7 bytes) and the bytes.
    friend ORVFRAME_API CArchive& operator<<(CArchive& ar, const CString& string);
    friend ORVFRAME_API CArchive& operator>>(CArchive& ar, CString& string);

private:
    std::string m_str;
};

ORVFRAME_API bool operator==(const CString& s1, const CString& s2);
ORVFRAME_API bool operator==(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator==(LPCTSTR s1, const CString& s2);
ORVFRAME_API bool operator!=(const CString& s1, const CString& s2);
ORVFRAME_API bool operator!=(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator!=(LPCTSTR s1, const CString& s2);
ORVFRAME_API bool operator<(const CString& s1, const CString& s2);
ORVFRAME_API bool operator<(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator<(LPCTSTR s1, const CString& s2);
ORVFRAME_API bool operator>(const CString& s1, const CString& s2);
ORVFRAME_API bool operator>(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator>(LPCTSTR s1, const CString& s2);
ORVFRAME_API bool operator<=(const CString& s1, const CString& s2);
ORVFRAME_API bool operator<=(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator<=(LPCTSTR s1, const CString& s2);
ORVFRAME_API bool operator>=(const CString& s1, const CString& s2);
ORVFRAME_API bool operator>=(const CString& s1, LPCTSTR s2);
ORVFRAME_API bool operator>=(LPCTSTR s1, const CString& s2);

/*
 * Tests CString from slicing, searching and editing to comparison, raw buffer access, formatting
 * and loading by number. Most tests build their own strings and are independent, but loading goes
 * through a provider function that is set for the whole process. A small scope object installs the
 * test provider and puts the earlier one back. Much of the checking concerns edges: positions
 * outside the text, empty arguments, null pointers and bytes above 127.
 */
#include "OrvCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

TEST(String, SlicesClampToTheString)
{
    CString s("Hello, world");
    EXPECT_STREQ(s.Mid(7), "world");
    EXPECT_STREQ(s.Mid(7, 3), "wor");
    // A negative start moves to 0 and the count stays 3, so the result is Hel and not just the one
    // character that overlaps.
    EXPECT_STREQ(s.Mid(-2, 3), "Hel");
    EXPECT_STREQ(s.Mid(20), "");
    EXPECT_STREQ(s.Mid(10, 100), "ld");
    EXPECT_STREQ(s.Left(5), "Hello");
    EXPECT_STREQ(s.Left(-1), "");
    EXPECT_STREQ(s.Left(99), "Hello, world");
    EXPECT_STREQ(s.Right(5), "world");
    EXPECT_STREQ(s.Right(99), "Hello, world");
    EXPECT_STREQ(s.SpanIncluding("HeloH"), "Hello");
    EXPECT_STREQ(s.SpanExcluding(",;"), "Hello");
}

TEST(String, FindsFromTheFrontAndTheBack)
{
    CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    // The search starts at index 2, but the result still counts from the front of the string.
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 4), -1);
    EXPECT_EQ(s.Find('.', 50), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("b.c", 3), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    // The earliest position in the string wins, not the order of the set: b stands at 2, before c
    // at 4.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(String, EditsInPlace)
{
    CString s(" \t x,y,,z \r\n");
    s.Trim();
    EXPECT_STREQ(s, "x,y,,z");
    EXPECT_EQ(s.Replace(',', '.'), 3);
    EXPECT_STREQ(s, "x.y..z");
    EXPECT_EQ(s.Replace("..", "::"), 1);
    EXPECT_STREQ(s, "x.y::z");
    EXPECT_EQ(s.Replace("x", "xx"), 1); // the new text is not searched again
    EXPECT_STREQ(s, "xx.y::z");
    // An empty search text matches nothing. Treated as a match, it would be found at each position
    // without moving forward.
    EXPECT_EQ(s.Replace("", "q"), 0);
    EXPECT_EQ(s.Remove(':'), 2);
    EXPECT_STREQ(s, "xx.yz");
    // Insert and Delete return the new length, here 5 plus 1.
    EXPECT_EQ(s.Insert(2, "-"), 6);
    // A position past the end appends.
    EXPECT_EQ(s.Insert(100, '!'), 7);
    EXPECT_STREQ(s, "xx-.yz!");
    EXPECT_EQ(s.Delete(2, 2), 5);
    EXPECT_STREQ(s, "xxyz!");
    s.MakeReverse();
    EXPECT_STREQ(s, "!zyxx");

    CString t("xxabcxx");
    t.TrimLeft('x');
    EXPECT_STREQ(t, "abcxx");
    // The argument is a set, not a suffix: from abcxx both x and then c are dropped, and b stops
    // the trimming.
    t.TrimRight("xc");
    EXPECT_STREQ(t, "ab");
    CString blanks("   ");
    blanks.TrimLeft();
    EXPECT_TRUE(blanks.IsEmpty());

    // Assigning a part of itself.
    CString self("abcdef");
    // The source lies inside the string's own buffer, so that buffer must not be freed or
    // overwritten before the text is taken from it. The += below has the same need when it grows
    // the buffer.
    self = static_cast<LPCTSTR>(self) + 2;
    EXPECT_STREQ(self, "cdef");
    self += static_cast<LPCTSTR>(self);
    EXPECT_STREQ(self, "cdefcdef");
}

TEST(String, ComparesUnsignedBytesAndFoldsOnlyAscii)
{
    // As an unsigned byte this is 224 and sorts after a, which is 97; as a signed char it would be
    // -32 and sort before it.
    CString high("\xE0");  // a Cyrillic letter in CP1251
    EXPECT_GT(high.Compare("a"), 0);
    EXPECT_TRUE(CString("a") < high);
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE("abd" > CString("abc"));
    EXPECT_TRUE(CString("ab") <= CString("ab"));
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("ABC").CompareNoCase("abd"), 0);
    // Upper and lower Cyrillic letters stay different: only ASCII folds.
    EXPECT_NE(CString("\xC0").CompareNoCase("\xE0"), 0);

    CString mixed("Ab\xC0z");
    mixed.MakeUpper();
    EXPECT_STREQ(mixed, "AB\xC0Z");
    mixed.MakeLower();
    EXPECT_STREQ(mixed, "ab\xC0z");
}

TEST(String, BufferAccess)
{
    CString s("abc");
    char* p = s.GetBuffer(20);
    std::strcpy(p, "longer text");
    // Without an argument the length comes from the terminating null that was written into the
    // buffer, here 11.
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "longer text");
    EXPECT_EQ(s.GetLength(), 11);

    p = s.GetBuffer(0);
    p[3] = '\0';
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "lon");

    p = s.GetBuffer(8);
    std::memcpy(p, "12345678", 8);
    // memcpy wrote no terminating null, so the length has to be given; the rest of the eight bytes
    // is cut off.
    s.ReleaseBuffer(4);
    EXPECT_STREQ(s, "1234");

    p = s.GetBufferSetLength(2);
    // GetBufferSetLength sets the length at once, so no ReleaseBuffer is needed here.
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(p[0], '1');
    s.SetAt(1, 'x');
    EXPECT_EQ(s.GetAt(1), 'x');
    EXPECT_EQ(s[0], '1');
}

TEST(String, FormatsIntegersStringsAndCharacters)
{
    struct IntCase
    {
        const char* format;
        int value;
        const char* text;
    };
    // %hd keeps only the low 16 bits, so 70000 less 65536 gives 4464. The %u row shows -1 as the
    // unsigned 32-bit value, and the 100%% row ignores its argument.
    const IntCase cases[] = {
        {"%d", -42, "-42"},      {"%5d|", 42, "   42|"}, {"%-5d|", 42, "42   |"}, {"%05d", -42, "-0042"},
        {"%+d", 7, "+7"},        {"%x", 255, "ff"},     {"%#X", 255, "0XFF"},     {"%08x", 0xABC, "00000abc"},
        {"%u", -1, "4294967295"}, {"%ld", -5, "-5"},    {"%.3d", 7, "007"},       {"%c", 'Q', "Q"},
        {"%hd", 70000, "4464"},  {"%o", 8, "10"},      {"%3c|", 'z', "  z|"},    {"100%%", 0, "100%"},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.format);
        CString text;
        text.Format(c.format, c.value);
        EXPECT_STREQ(text, c.text);
    }
    CString s;
    s.Format("%s=%-4s|%.2s|%5s", "key", "ab", "xyz", "r");
    EXPECT_STREQ(s, "key=ab  |xy|    r");
    // Both spellings of the 64-bit size must work. The second value, 2 to the power 40, would not
    // survive being cut to 32 bits.
    s.Format("%I64d %lld", static_cast<long long>(-1234567890123LL), static_cast<long long>(1) << 40);
    EXPECT_STREQ(s, "-1234567890123 1099511627776");
    CString arg("text");
    s.Format("[%s]", static_cast<LPCTSTR>(arg));
    EXPECT_STREQ(s, "[text]");
    s.Format("%s", static_cast<const char*>(nullptr));
    EXPECT_STREQ(s, "(null)");
    s.Format("end %");
    // A lone percent sign at the end is kept as text.
    EXPECT_STREQ(s, "end %");
}

namespace {

std::map<UINT, CString>& ProvidedStrings()
{
    // Built on first use and kept until the program ends, so entries added by one test are still
    // there for later ones.
    static std::map<UINT, CString> strings;
    return strings;
}

BOOL ProvideString(UINT nID, CString& rString)
{
    auto found = ProvidedStrings().find(nID);
    if (found == ProvidedStrings().end())
        return FALSE;
    // The caller's string is written only when the number is known, which is why a failed
    // LoadString leaves the old text in place.
    rString = found->second;
    return TRUE;
}

// Installs the test provider for one test.
class StringProviderScope
{
public:
    // The initializer reads the earlier provider before the body replaces it; the other way round,
    // the destructor would restore the test provider itself.
    StringProviderScope() : m_previous(CString::GetStringProvider()) { CString::SetStringProvider(&ProvideString); }
    ~StringProviderScope() { CString::SetStringProvider(m_previous); }

private:
    CString::StringProvider m_previous;
};

} // namespace

TEST(String, LoadsThroughTheStringProvider)
{
    CString::StringProvider previous = CString::GetStringProvider();
    CString::SetStringProvider(nullptr);
    CString s("kept");
    EXPECT_FALSE(s.LoadString(100));
    EXPECT_STREQ(s, "kept");
    CString::SetStringProvider(previous);

    StringProviderScope scope;
    ProvidedStrings()[100] = "Units %d";
    ProvidedStrings()[101] = "\xC5\xE4\xE8\xED\xE8\xF6\xFB"; // CP1251 bytes pass unchanged
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_STREQ(s, "\xC5\xE4\xE8\xED\xE8\xF6\xFB");
    EXPECT_FALSE(s.LoadString(102));
    EXPECT_STREQ(s, "\xC5\xE4\xE8\xED\xE8\xF6\xFB");
    // A small number in place of a pointer is the Windows way to pass a resource ID. The
    // constructor has to recognise it and load the string instead of reading memory at address
    // 101.
    CString fromId(reinterpret_cast<LPCTSTR>(static_cast<UINT_PTR>(101)));
    EXPECT_STREQ(fromId, s);
    CString formatted;
    // The unsigned argument picks the overload that loads its format by number: entry 100 is Units
    // %d, which gives Units 11.
    formatted.Format(100u, 11);
    EXPECT_STREQ(formatted, "Units 11");
}

TEST(String, ConstructsAndConcatenates)
{
    EXPECT_STREQ(CString('-', 3), "---");
    EXPECT_STREQ(CString('-', 0), "");
    EXPECT_STREQ(CString("abcdef", 3), "abc");
    EXPECT_STREQ(CString(static_cast<LPCTSTR>(nullptr)), "");
    CString a("a");
    CString b = a + "b" + 'c' + CString("d");
    EXPECT_STREQ(b, "abcd");
    EXPECT_STREQ('x' + b, "xabcd");
    EXPECT_STREQ("y" + b, "yabcd");
    CString moved(std::move(b));
    EXPECT_STREQ(moved, "abcd");
    // A string that was moved from must still accept a new value.
    b = 'z';
    EXPECT_STREQ(b, "z");
    b.Empty();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.GetLength(), 0);
}

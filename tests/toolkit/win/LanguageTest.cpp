// Language-aware loading: strings, dialogs, bitmaps and cursors in Russian and
// English, from the toolkit library and from the program's own resources.
#include "FenwrightResource.h"
#include "ToolkitTestResource.h"
#include "ToolkitWinSupport.h"
#include "ZeltResource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const WORD kRussian = 1049;
const WORD kEnglish = 1033;
const WORD kGerman = 1031;

// Entry nID of a string block, as UTF-16.
std::wstring BlockEntry(const void* pBlock, UINT nID)
{
    if (!pBlock)
        return L"<no block>";
    const WCHAR* p = static_cast<const WCHAR*>(pBlock);
    for (UINT i = 0; i < (nID & 15); ++i)
        p += 1 + *p;
    return std::wstring(p + 1, *p);
}

std::wstring String(UINT nID, WORD wLangID)
{
    return BlockEntry(ZeltLoadResource(RT_STRING, static_cast<WORD>((nID >> 4) + 1), wLangID), nID);
}

// Caption of a DIALOG template (no menu, no class).
std::wstring DialogCaption(WORD nID, WORD wLangID)
{
    const BYTE* p = static_cast<const BYTE*>(ZeltLoadResource(RT_DIALOG, nID, wLangID));
    if (!p)
        return L"<no dialog>";
    const WCHAR* w = reinterpret_cast<const WCHAR*>(p + 18);
    if (w[0] != 0 || w[1] != 0)
        return L"<menu or class>";
    return std::wstring(w + 2);
}

// Colour of the first pixel of a 24-bit bitmap resource (blue, green, red).
COLORREF BitmapColour(WORD nID, WORD wLangID)
{
    const BYTE* p = static_cast<const BYTE*>(ZeltLoadResource(RT_BITMAP, nID, wLangID));
    if (!p)
        return 0xFFFFFFFF;
    return RGB(p[42], p[41], p[40]);
}

std::string Ansi(const std::wstring& text)
{
    char buffer[512] = {};
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, buffer, sizeof(buffer), nullptr, nullptr);
    return buffer;
}

} // namespace

TEST(Language, ToolkitResourcesInBothLanguages)
{
    EXPECT_EQ(String(64000, kRussian), L"\x0427\x0435\x0440\x043D\x044B\x0439"); // "Черный"
    EXPECT_EQ(String(64000, kEnglish), L"Black");
    EXPECT_EQ(String(2, kRussian), L"\x041E\x0442\x043C\x0435\x043D\x0430"); // "Отмена"
    EXPECT_EQ(String(12325, kEnglish), L"Finish");
    EXPECT_EQ(String(64043, kEnglish), L"More Colors...");
    EXPECT_EQ(DialogCaption(IDD_ZELT_COLOR_STANDARD, kRussian), L"\x041E\x0431\x044B\x0447\x043D\x044B\x0435");
    EXPECT_EQ(DialogCaption(IDD_ZELT_COLOR_STANDARD, kEnglish), L"Standard");
    EXPECT_EQ(DialogCaption(IDD_ZELT_COLOR_DIALOG, kEnglish), L"Colors");
    EXPECT_EQ(DialogCaption(IDD_ZELT_COLOR_CUSTOM, kRussian), L"\x0421\x043F\x0435\x043A\x0442\x0440");

    CString text;
    EXPECT_TRUE(ZeltLoadString(text, 64039, kEnglish));
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "White");
    EXPECT_TRUE(ZeltLoadString(text, 64039, kRussian));
    EXPECT_EQ(std::string(text), Ansi(L"\x0411\x0435\x043B\x044B\x0439")); // "Белый" in the ANSI code page
}

TEST(Language, ProgramResourcesAndTheEnglishFallBack)
{
    EXPECT_EQ(String(IDS_TEST_BOTH, kRussian), L"\x041E\x0431\x0430 \x044F\x0437\x044B\x043A\x0430");
    EXPECT_EQ(String(IDS_TEST_BOTH, kEnglish), L"Both languages");
    EXPECT_EQ(DialogCaption(IDD_TEST_BOTH, kRussian), L"\x041F\x0440\x043E\x0431\x0430");
    EXPECT_EQ(DialogCaption(IDD_TEST_BOTH, kEnglish), L"Probe");
    EXPECT_EQ(BitmapColour(IDB_TEST_BOTH, kRussian), RGB(255, 0, 0));
    EXPECT_EQ(BitmapColour(IDB_TEST_BOTH, kEnglish), RGB(0, 0, 255));

    // Present only in English: the fall-back finds it.
    EXPECT_EQ(DialogCaption(IDD_TEST_ENGLISH_ONLY, kRussian), L"English dialog");
    EXPECT_EQ(BitmapColour(IDB_TEST_ENGLISH_ONLY, kRussian), RGB(0, 0, 255));
    CString text;
    // The Russian block exists without this entry; the English block has it.
    EXPECT_TRUE(ZeltLoadString(text, IDS_TEST_ENGLISH_ONLY, kRussian));
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "English only");
}

TEST(Language, FallBackSearchesTheWholeChain)
{
    // German is in no module: the walk ends at the program's module, which has
    // no such string; English is then looked for in every module.
    EXPECT_EQ(ZeltFindResourceHandle(MAKEINTRESOURCEA(64000 / 16 + 1), RT_STRING, kGerman), AfxGetResourceHandle());
    EXPECT_NE(ZeltFindResourceHandle(MAKEINTRESOURCEA(64000 / 16 + 1), RT_STRING, kEnglish), AfxGetResourceHandle());
    CString text;
    EXPECT_TRUE(ZeltLoadString(text, 64000, kGerman));
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "Black");
    EXPECT_EQ(DialogCaption(IDD_ZELT_COLOR_STANDARD, kGerman), L"Standard");
    EXPECT_EQ(DialogCaption(IDD_TEST_BOTH, kGerman), L"Probe");
}

TEST(Language, MissingAndEmptyStringsAndLongOnes)
{
    CString text("unchanged");
    EXPECT_FALSE(ZeltLoadString(text, 40000, kEnglish)); // no such block anywhere
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "unchanged");
    EXPECT_FALSE(ZeltLoadString(text, 3, kEnglish)); // block of 1, 2 and 9 without 3
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(ZeltLoadResource(RT_DIALOG, 7999, kEnglish), nullptr);

    EXPECT_TRUE(ZeltLoadString(text, IDS_TEST_LONG, kRussian));
    EXPECT_EQ(text.GetLength(), 300);
    EXPECT_EQ(std::string(text).substr(0, 10), "Long text ");
}

TEST(Language, CursorsWithoutFallBack)
{
    HICON russian = ZeltLoadIcon(IDC_ZELT_LINK_CURSOR, kRussian, FALSE, 16, 16, LR_DEFAULTCOLOR);
    HICON english = ZeltLoadIcon(IDC_ZELT_LINK_CURSOR, kEnglish, FALSE, 16, 16, LR_DEFAULTCOLOR);
    EXPECT_NE(russian, nullptr);
    EXPECT_NE(english, nullptr);
    EXPECT_EQ(ZeltLoadIcon(IDC_ZELT_LINK_CURSOR, kGerman, FALSE, 16, 16, LR_DEFAULTCOLOR), nullptr);
    EXPECT_EQ(ZeltLoadIcon(IDC_ZELT_LINK_CURSOR, kEnglish, TRUE, 16, 16, LR_DEFAULTCOLOR), nullptr); // not an icon
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(english, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 0u);
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    ::DestroyCursor(russian);
    ::DestroyCursor(english);
}

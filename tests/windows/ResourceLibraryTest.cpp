// Language resource libraries load by name and give their strings by id.
#include <windows.h>

#include "OrvantaResource.h"
#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads one string from a library given by name and turns both kinds of failure into marker texts,
// so a test can compare a single return value in every case. The library is mapped as data, so
// none of its code runs. It can be freed before the return because the text has been copied into
// the local buffer.
std::wstring LoadFrom(const char* library, UINT id)
{
    HMODULE module = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return L"<no library>";
    wchar_t text[512];
    const int length = LoadStringW(module, id, text, 512);
    FreeLibrary(module);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : L"<no string>";
}

// A text without a line break comes back whole, because find then returns npos and substr takes
// everything.
std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }

} // namespace

TEST(ResourceLibrary, EnglishAndRussianStringsById)
{
    EXPECT_EQ(FirstLine(LoadFrom("OrvantaResENG.dll", IDR_MAINFRAME)), L"Orvanta");
    EXPECT_EQ(FirstLine(LoadFrom("OrvantaResRUS.dll", IDR_MAINFRAME)), L"Orvanta");
    EXPECT_NE(LoadFrom("OrvantaResENG.dll", IDR_MAINFRAME).find(L"Orvanta Project"), std::wstring::npos);
    // The Russian texts arrive as Cyrillic, not as replacement characters.
    EXPECT_NE(LoadFrom("OrvantaResRUS.dll", IDR_MAINFRAME).find(L"\x041F\x0440\x043E\x0435\x043A\x0442"),
              std::wstring::npos);

    EXPECT_EQ(LoadFrom("PellwickResENG.dll", IDS_PELLWICK_LIBRARY), L"Pellwick user-interface library");
    EXPECT_EQ(LoadFrom("PellwickResRUS.dll", IDS_PELLWICK_LIBRARY).substr(0, 10),
              L"\x0411\x0438\x0431\x043B\x0438\x043E\x0442\x0435\x043A\x0430");
}

TEST(ResourceLibrary, MissingIdAndMissingLibrary)
{
    EXPECT_EQ(LoadFrom("OrvantaResENG.dll", 65000), L"<no string>");
    EXPECT_EQ(LoadFrom("OrvantaResXYZ.dll", IDR_MAINFRAME), L"<no library>");
}

// The editor's prompts, menu texts, captions, filters and messages in both of Pellwick's languages.
#include "LanguageModule.h"
#include "OrvWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<UINT> EditorStringIds()
{
    std::vector<UINT> ids;
    auto range = [&](UINT first, UINT last) {
        for (UINT id = first; id <= last; ++id)
            ids.push_back(id);
    };
    range(62007u, 62014u); // shape names of the add-shape wizard
    range(62097u, 62098u); // corner caption, zero delta
    range(62158u, 62220u); // tool prompts, menu texts, point-dialog titles, property texts, fillet, trim
    range(62248u, 62262u); // DXF failures, DXF file dialogs, axes and wizard captions, image failures
    // zero radius, tolerance, extend, reference, a drawing without entities
    for (UINT id : {62264u, 62315u, 62328u, 62345u, 62485u})
        ids.push_back(id);
    return ids;
}

// A language library read as data: its texts in their own characters.
class LanguageLibrary : public harness::LanguageModule
{
public:
    using harness::LanguageModule::LanguageModule;
    std::wstring Text(UINT id) const
    {
        wchar_t buffer[512] = {};
        const int length = ::LoadStringW(Handle(), id, buffer, 512);
        return std::wstring(buffer, length > 0 ? length : 0);
    }
};

bool HasCyrillic(const std::wstring& text)
{
    for (wchar_t c : text)
        if (c >= 0x0410 && c <= 0x044F)
            return true;
    return false;
}

// A file-dialog filter: description|pattern pairs closed by "||", the first pattern the DXF one.
void ExpectDxfFilter(const std::wstring& filter, const char* language)
{
    SCOPED_TRACE(language);
    ASSERT_GE(filter.size(), 2u);
    EXPECT_EQ(filter.substr(filter.size() - 2), L"||");
    std::vector<std::wstring> parts;
    std::wstring part;
    for (wchar_t c : filter.substr(0, filter.size() - 2))
        if (c == L'|')
        {
            parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    parts.push_back(part);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1], L"*.dxf");
    EXPECT_EQ(parts[3], L"*.*");
    EXPECT_NE(parts[0].find(L"(*.dxf)"), std::wstring::npos);
}
} // namespace

TEST(EditorStringsTest, EveryEditorTextIsInBothLanguages)
{
    LanguageLibrary english("PellwickResENG.dll"), russian("PellwickResRUS.dll");
    ASSERT_TRUE(english.Loaded());
    ASSERT_TRUE(russian.Loaded());
    for (UINT id : EditorStringIds())
    {
        SCOPED_TRACE(id);
        const std::wstring eng = english.Text(id), rus = russian.Text(id);
        EXPECT_FALSE(eng.empty());
        EXPECT_FALSE(rus.empty());
        EXPECT_FALSE(HasCyrillic(eng));
        EXPECT_TRUE(HasCyrillic(rus)) << "the Russian text is Russian";
        EXPECT_NE(eng, rus);
        // None of these texts is formatted by the code.
        EXPECT_EQ(eng.find(L'%'), std::wstring::npos);
        EXPECT_EQ(rus.find(L'%'), std::wstring::npos);
    }
    for (UINT id : {62255u, 62257u})
    {
        SCOPED_TRACE(id);
        ExpectDxfFilter(english.Text(id), "English");
        ExpectDxfFilter(russian.Text(id), "Russian");
    }
    // The wizard appends the shape's name and the corner's number to these prefixes.
    EXPECT_EQ(english.Text(62007u).back(), L' ');
    EXPECT_EQ(english.Text(62097u).back(), L' ');
    EXPECT_EQ(russian.Text(62007u).back(), L' ');
    EXPECT_EQ(russian.Text(62097u).back(), L' ');
}

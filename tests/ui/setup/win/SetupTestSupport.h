#pragma once
// What the set-up dialog tests share: Pellwick's language library as the
// resource module, and Russian texts as the CP1251 bytes the library holds.
#include "LanguageLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace setuptest {

// The UTF-8 text as CP1251 bytes, as the Russian library keeps it.
inline std::string Cp1251(const char* utf8)
{
    wchar_t wide[512] = {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
    char bytes[512] = {};
    ::WideCharToMultiByte(1251, 0, wide, n, bytes, sizeof bytes, nullptr, nullptr);
    return bytes;
}

// The language library that is the resource module while the object lives.
using Language = harness::LanguageLibrary;

// Tests with the English library in force.
class EnglishFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_english.Loaded()); }
    Language m_english{"PellwickResENG.dll"};
};

} // namespace setuptest

// Cyrillic texts survive the ANSI window calls only under the Russian code page.
#define SKIP_UNLESS_RUSSIAN_CODE_PAGE()                                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        if (::GetACP() != 1251)                                                                                        \
            GTEST_SKIP() << "needs the Russian ANSI code page (LANG=ru_RU.UTF-8)";                                     \
    } while (0)

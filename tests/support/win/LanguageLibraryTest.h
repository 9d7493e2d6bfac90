#pragma once
// A test with one of Pellwick's language libraries as the resource module: the
// English one unless the test chooses another.
#include "LanguageLibrary.h"

#include <gtest/gtest.h>

namespace harness {

class LanguageLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { UseLanguage("PellwickResENG.dll"); }
    void TearDown() override { m_language.Release(); }
    // The library as the resource module in place of the one in force.
    void UseLanguage(const char* file) { ASSERT_TRUE(m_language.Install(file)) << file; }

    LanguageLibrary m_language;
};

} // namespace harness

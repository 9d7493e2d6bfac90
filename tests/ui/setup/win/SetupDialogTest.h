#pragma once
// The set-up dialogs with templates and texts from one of Pellwick's language libraries.
#include "DialogHarness.h"
#include "SetupTestSupport.h"

#include <cstdlib>
#include <memory>
#include <string>

class SetupDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { UseLanguage("PellwickResENG.dll"); }
    void TearDown() override { m_language.reset(); }
    void UseLanguage(const char* library)
    {
        m_language.reset();
        m_language.reset(new setuptest::Language(library));
        ASSERT_TRUE(m_language->Loaded()) << library;
    }
    // A string of the library in force, as the dialogs load it.
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return (LPCSTR)text;
    }
    static double Number(const harness::DialogDriver& d, int id) { return std::atof(d.Text(id).c_str()); }

    std::unique_ptr<setuptest::Language> m_language;
};

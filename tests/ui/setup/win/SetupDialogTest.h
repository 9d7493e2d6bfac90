#pragma once
// The set-up dialogs with templates and texts from one of Pellwick's language libraries.
#include "DialogHarness.h"
#include "SetupTestSupport.h"
#include "win/FEMInterfacePropertySheet.h"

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
    // One page in the library's sheet, run with the script.
    static INT_PTR RunSheet(CPropertyPage& page, UINT nCaption, harness::ModalScript::Script script)
    {
        CFEMInterfacePropertySheet sheet(nCaption);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        harness::ModalScript run(script);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(run.LeftOpen(), 0);
        return result;
    }
    static double Number(const harness::DialogDriver& d, int id) { return std::atof(d.Text(id).c_str()); }

    std::unique_ptr<setuptest::Language> m_language;
};

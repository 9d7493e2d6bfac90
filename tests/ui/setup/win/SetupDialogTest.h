#pragma once
// The set-up dialogs with templates and texts from one of Pellwick's language libraries.
#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class SetupDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { UseLanguage("PellwickResENG.dll"); }
    void TearDown() override { Release(); }
    void UseLanguage(const char* library)
    {
        Release();
        m_language = ::LoadLibraryExA(library, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_language, nullptr) << library;
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_language);
    }
    void Release()
    {
        if (m_language == nullptr)
            return;
        AfxSetResourceHandle(m_previous);
        ::FreeLibrary(m_language);
        m_language = nullptr;
    }
    // A string of the library in force, as the dialogs load it.
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return (LPCSTR)text;
    }
    static double Number(const harness::DialogDriver& d, int id) { return std::atof(d.Text(id).c_str()); }

    HMODULE m_language = nullptr;
    HINSTANCE m_previous = nullptr;
};

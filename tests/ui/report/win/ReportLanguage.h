#pragma once
// Pellwick's English language library as the resource module of a test.
#include "OrvWinDlg.h"

#include <gtest/gtest.h>

class ReportLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_language = ::LoadLibraryExA("PellwickResENG.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_language, nullptr);
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_language);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(m_previous);
        if (m_language != nullptr)
            ::FreeLibrary(m_language);
    }
    HMODULE m_language = nullptr;
    HINSTANCE m_previous = nullptr;
};

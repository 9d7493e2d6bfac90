#pragma once

#include "OrvWinDlg.h"

// Pellwick's English language library as its resource module while it lives, as the
// program chains it: the editor's texts, pages and sheets.
class PellwickEnglish
{
public:
    PellwickEnglish() : m_language(::LoadLibraryExA("PellwickResENG.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
        for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library; library = library->m_pNextDLL)
            if (library->m_hModule == ::GetModuleHandleA("Pellwick.dll"))
                m_pellwick = library;
        if (m_pellwick && m_language)
        {
            m_own = m_pellwick->m_hResource;
            m_pellwick->m_hResource = m_language;
        }
    }
    ~PellwickEnglish()
    {
        if (m_pellwick && m_language)
            m_pellwick->m_hResource = m_own;
        if (m_language)
            ::FreeLibrary(m_language);
    }
    bool Loaded() const { return m_pellwick && m_language; }
    PellwickEnglish(const PellwickEnglish&) = delete;
    PellwickEnglish& operator=(const PellwickEnglish&) = delete;

private:
    HMODULE m_language;
    CDynLinkLibrary* m_pellwick = nullptr;
    HINSTANCE m_own = nullptr;
};

#include "app/RecentFileList.h"

#include "app/WinApp.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_section(lpszSection), m_entryFormat(lpszEntryFormat), m_nSize(nSize > 0 ? nSize : 0)
{
}

CRecentFileList::~CRecentFileList() = default;

void CRecentFileList::Add(LPCSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName || m_nSize == 0)
        return;
    for (size_t i = 0; i < m_names.size(); ++i)
    {
        if (lstrcmpiA(m_names[i].c_str(), lpszPathName) == 0)
        {
            m_names.erase(m_names.begin() + static_cast<long>(i));
            break;
        }
    }
    m_names.insert(m_names.begin(), lpszPathName);
    if (static_cast<int>(m_names.size()) > m_nSize)
        m_names.resize(m_nSize);
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_names.erase(m_names.begin() + nIndex);
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    m_names.clear();
    for (int i = 0; i < m_nSize; ++i)
    {
        char entry[64];
        wsprintfA(entry, m_entryFormat.c_str(), i + 1);
        CString name = app->GetProfileString(m_section.c_str(), entry);
        if (!name.IsEmpty())
            m_names.push_back(static_cast<LPCSTR>(name));
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i)
    {
        char entry[64];
        wsprintfA(entry, m_entryFormat.c_str(), i + 1);
        app->WriteProfileString(m_section.c_str(), entry, i < GetCount() ? m_names[i].c_str() : nullptr);
    }
}

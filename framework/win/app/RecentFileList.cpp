/*
 * Keeps a list of paths, newest first and at most m_nSize long, and moves it between memory, the
 * application's profile and a menu. ReadList fills it from numbered profile entries, Add and
 * Remove change it in memory only, and WriteList stores it, so changes last only once WriteList
 * has run. UpdateMenu shows the entries under the names that GetDisplayName gives them.
 */
#include "app/RecentFileList.h"

#include "app/WinApp.h"
#include "ctrl/Menu.h"
#include "wnd/CmdUI.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_section(lpszSection), m_entryFormat(lpszEntryFormat), m_nSize(nSize > 0 ? nSize : 0)
{
}

CRecentFileList::~CRecentFileList() = default;

void CRecentFileList::Add(LPCSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName || m_nSize == 0)
        return;
    // The comparison ignores case, so a known file moves to the front instead of being listed
    // twice: A, B, C with b added becomes b, A, C.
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
        // Empty slots are skipped and the list closes up: if only slots 1 and 3 are filled, they
        // become indexes 0 and 1.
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
        // Slots past the count are written as null, which deletes them; otherwise names from an
        // earlier, longer list would return at the next read.
        app->WriteProfileString(m_section.c_str(), entry, i < GetCount() ? m_names[i].c_str() : nullptr);
    }
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir, BOOL) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    const std::string& path = m_names[nIndex];
    // Only files directly in the directory match. With C:\Work (7 characters), C:\Work\a.txt gives
    // a.txt here, while C:\Work\Sub\b.txt has a further backslash and goes on to the plain file
    // name below.
    if (lpszCurDir && nCurDir > 0 && static_cast<int>(path.size()) > nCurDir &&
        _strnicmp(path.c_str(), lpszCurDir, nCurDir) == 0 && path.find('\\', nCurDir + 1) == std::string::npos)
    {
        strName = path.c_str() + nCurDir + (path[nCurDir] == '\\' ? 1 : 0);
        return TRUE;
    }
    const size_t slash = path.find_last_of("\\/:");
    strName = slash == std::string::npos ? path.c_str() : path.c_str() + slash + 1;
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu)
    {
        pCmdUI->Enable(GetCount() > 0);
        return;
    }
    const UINT first = pCmdUI->m_nID;
    // The entries of the last update go; the first item keeps its place.
    for (int i = 1; i < m_nSize; ++i)
        ::DeleteMenu(menu->m_hMenu, first + i, MF_BYCOMMAND);
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    const UINT position = pCmdUI->m_nIndex;
    // The text is taken once, before the first entry replaces the item, and is put back when the
    // list is empty.
    if (m_original.empty())
    {
        char text[256] = "";
        ::GetMenuStringA(menu->m_hMenu, position, text, sizeof text, MF_BYPOSITION);
        m_original = text;
    }
    if (GetCount() == 0)
    {
        ::ModifyMenuA(menu->m_hMenu, position, MF_BYPOSITION | MF_STRING, first, m_original.c_str());
        pCmdUI->Enable(FALSE);
        return;
    }
    ::DeleteMenu(menu->m_hMenu, position, MF_BYPOSITION);
    for (int i = 0; i < GetCount(); ++i)
    {
        CString name;
        GetDisplayName(name, i, nullptr, 0);
        // Ampersands of the name are shown, not taken as mnemonics.
        name.Replace("&", "&&");
        CString text;
        // The tenth entry gets the mnemonic 0, as (9 + 1) % 10 is 0. Command ids follow the index,
        // so entry i answers to first + i.
        text.Format("&%d %s", (i + 1) % 10, static_cast<LPCSTR>(name));
        ::InsertMenuA(menu->m_hMenu, position + i, MF_STRING | MF_BYPOSITION, first + i, text);
    }
    // The index is left on the last entry inserted: position 4 with 3 entries gives 6.
    pCmdUI->m_nIndex = position + GetCount() - 1;
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

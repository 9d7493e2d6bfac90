#pragma once
#include <string>
#include <vector>

#include "app/AfxCore.h"
#include "app/AfxDefs.h"

// The most recently used files, newest first, kept in the application's profile.
class CCmdUI;

class ORVFRAME_API CRecentFileList
{
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_names.size()); }
    LPCSTR operator[](int nIndex) const { return nIndex >= 0 && nIndex < GetCount() ? m_names[nIndex].c_str() : ""; }
    virtual void Add(LPCSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();
    // The menu text of an entry: its file name, or its path relative to
    // lpszCurDir (nCurDir characters long) when it lies there.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir, BOOL bAtLeastName = TRUE) const;
    // Puts the entries into the menu in place of the item being updated
    // ("&1 name", ...); with no entries the item stays and is disabled.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    UINT m_nStart;

private:
    std::string m_section;
    std::string m_entryFormat;
    int m_nSize;
    std::vector<std::string> m_names;
    // The menu item's text before entries replaced it.
    std::string m_original;
};

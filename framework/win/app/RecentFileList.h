#pragma once
#include <string>
#include <vector>

#include "app/AfxCore.h"
#include "app/AfxDefs.h"

// The most recently used files, newest first, kept in the application's profile.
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

    UINT m_nStart;

private:
    std::string m_section;
    std::string m_entryFormat;
    int m_nSize;
    std::vector<std::string> m_names;
};

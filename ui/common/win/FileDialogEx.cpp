/*
 * Runs the system open and save dialogs on m_ofnEx, a second record in the larger layout, and
 * keeps the classic m_ofn in step with it. RunSystemDialog copies m_ofn over, runs the dialog and
 * copies the result back. OnNotify copies back on each notification too, so handlers such as
 * OnTypeChange read current values. What a handler writes into m_ofn is therefore overwritten by
 * the next refresh.
 */
#include "FileDialogEx.h"

#include <cstring>
#include <string>

namespace
{
// The part both layouts share, up to and including lpTemplateName, and so the number of bytes
// copied either way.
const DWORD kClassicSize = OPENFILENAME_SIZE_VERSION_400A;
const DWORD kLargeSize = sizeof(OPENFILENAMEA);

// Windows NT of major version 5 or later.
bool HasLargeDialog()
{
    OSVERSIONINFOEXA extended = {};
    extended.dwOSVersionInfoSize = sizeof(extended);
    if (::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&extended)))
        return extended.dwPlatformId == VER_PLATFORM_WIN32_NT && extended.dwMajorVersion >= 5;
    // Systems that know only the shorter structure refuse the extended size, so ask again with the
    // plain one.
    OSVERSIONINFOA plain = {};
    plain.dwOSVersionInfoSize = sizeof(plain);
    if (::GetVersionExA(&plain))
        return plain.dwPlatformId == VER_PLATFORM_WIN32_NT && plain.dwMajorVersion >= 5;
    return false;
}
} // namespace

IMPLEMENT_DYNAMIC(CFileDialogEx, CFileDialog)

CFileDialogEx::CFileDialogEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                             LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
{
    std::memset(&m_ofnEx, 0, sizeof(m_ofnEx));
}

CFileDialogEx::~CFileDialogEx() {}

CString CFileDialogEx::GetExtension(const char* path)
{
    std::string text = path != nullptr ? path : "";
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    const size_t separator = text.find_last_of("\\/:");
    const size_t dot = text.find_last_of('.');
    // A dot before the last separator belongs to a folder: "C:\a.b\name" has no extension, while
    // "*.txt" gives ".txt".
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return CString();
    return CString(text.c_str() + dot);
}

int CFileDialogEx::FindFilterIndex(const CString& extension) const
{
    if (extension.IsEmpty())
        return 0;
    for (int pair = 1;; ++pair)
    {
        const CString pattern = GetFilterPattern(pair);
        if (pattern.IsEmpty())
        {
            // An empty pattern ends the list unless a description follows it.
            if (GetFilterPattern(pair + 1).IsEmpty())
                return 0;
            continue;
        }
        const std::string text = static_cast<const char*>(pattern);
        // A catch-all such as "*.*" would otherwise count as the extension ".*".
        if (text.back() == '*')
            continue;
        if (std::strcmp(GetExtension(text.c_str()), extension) == 0)
            return pair;
    }
}

INT_PTR CFileDialogEx::DoModal() { return CFileDialog::DoModal() == IDOK ? 1 : 2; }

BOOL CFileDialogEx::RunSystemDialog()
{
    // Must come before the copy below, which carries the index to the dialog; 0 leaves the index
    // as it was.
    const int index = FindFilterIndex(GetExtension(m_szFileName));
    if (index > 0)
        m_ofn.nFilterIndex = index;
    std::memset(&m_ofnEx, 0, sizeof(m_ofnEx));
    std::memcpy(&m_ofnEx, &m_ofn, kClassicSize);
    // The copy brought the classic size along, so the size is set after it; the fields beyond that
    // size stay zero.
    m_ofnEx.lStructSize = HasLargeDialog() ? kLargeSize : kClassicSize;
    const BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofnEx) : ::GetSaveFileNameA(&m_ofnEx);
    RefreshClassicRecord();
    return ok;
}

void CFileDialogEx::RefreshClassicRecord()
{
    std::memcpy(&m_ofn, &m_ofnEx, kClassicSize);
    m_ofn.lStructSize = kClassicSize;
}

BOOL CFileDialogEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    RefreshClassicRecord();
    return CFileDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CFileDialogEx::OnFileNameOK() { return CFileDialog::OnFileNameOK(); }
void CFileDialogEx::OnInitDone() { CFileDialog::OnInitDone(); }
void CFileDialogEx::OnFileNameChange() { CFileDialog::OnFileNameChange(); }
void CFileDialogEx::OnFolderChange() { CFileDialog::OnFolderChange(); }

void CFileDialogEx::OnTypeChange()
{
    if (!m_bOpenFileDialog)
    {
        const CString pattern = GetFilterPattern(static_cast<int>(m_ofn.nFilterIndex));
        const std::string text = static_cast<const char*>(pattern);
        // With the title "part" and the pattern "*.dat" the box gets "part.dat"; a pattern ending
        // in "*" leaves the name alone.
        if (!text.empty() && text.back() != '*')
        {
            CString name = GetFileTitle();
            name += GetExtension(text.c_str());
            // The name box is edit 1152; dialogs that show it as a combo box name that 1148.
            const int box = ::GetDlgItem(m_hWnd, 1152) != nullptr || ::GetDlgItem(m_hWnd, 1148) == nullptr ? 1152 : 1148;
            SetControlText(box, name);
        }
    }
    CFileDialog::OnTypeChange();
}

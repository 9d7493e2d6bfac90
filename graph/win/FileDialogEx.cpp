/*
 * Replaces the shown name's extension when the user picks another file type in a save dialog.
 */
#include "FileDialogEx.h"

CFileDialogEx::CFileDialogEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                             LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
{
}

CFileDialogEx::~CFileDialogEx() = default;

CString CFileDialogEx::NameForPattern(CString strTitle, CString strPattern)
{
    if (strPattern.IsEmpty() || strPattern[strPattern.GetLength() - 1] == '*')
        return CString();
    // The part from the last dot on is appended: title "plot" and pattern "*.png" give "plot.png".
    // A pattern without a dot gets one put before it.
    const int dot = strPattern.ReverseFind('.');
    return strTitle + (dot >= 0 ? strPattern.Mid(dot) : CString("." + strPattern));
}

void CFileDialogEx::OnTypeChange()
{
    if (!m_bOpenFileDialog && m_hWnd) {
        const CString name = NameForPattern(GetFileTitle(), GetFilterPattern((int)m_ofn.nFilterIndex));
        if (!name.IsEmpty())
            SetControlText(1152, name);
    }
    CFileDialog::OnTypeChange();
}

/*
 * Presents the system's open and save dialogs as a CDialog. The constructor fills m_ofn with
 * pointers to the object's own buffers and strings, so the structure depends on the object staying
 * where it is. DoModal disables the owner and runs the system dialog; the hook attaches the object
 * to that window on WM_INITDIALOG, and later notifications pass through OnNotify to the
 * overridables. The getters for names and folder ask the dialog while it is up and read m_ofn
 * otherwise.
 */
#include "dlg/FileDialog.h"

#include "app/ResourceChain.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// Fallback for a hook call whose structure names no object; kept per thread so that dialogs on two
// threads do not mix.
thread_local CFileDialog* t_pendingDialog = nullptr;

CString AskDialog(HWND hWnd, UINT message)
{
    CString text;
    // The first call passes no buffer and only asks for the size; an error or a zero size gives an
    // empty string.
    const int length = static_cast<int>(::SendMessageA(hWnd, message, 0, 0));
    if (length <= 0)
        return text;
    ::SendMessageA(hWnd, message, length + 1, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
    text.ReleaseBuffer();
    return text;
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(0), pParentWnd)
{
    m_lpszTemplateName = nullptr;
    m_nIDHelp = 0;
    std::memset(&m_ofn, 0, sizeof m_ofn);
    std::memset(m_szFileTitle, 0, sizeof m_szFileTitle);
    std::memset(m_szFileName, 0, sizeof m_szFileName);
    m_bOpenFileDialog = bOpenFileDialog;
    m_ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    // The hook flag makes the system call HookProc; the explorer flag makes it send the CDN_
    // notifications that OnNotify handles.
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    if (lpszDefExt)
    {
        m_strDefExt = lpszDefExt;
        // Points at the member's copy, since the caller's text may be gone when DoModal runs.
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName)
        lstrcpynA(m_szFileName, lpszFileName, sizeof m_szFileName);
    if (lpszFilter)
    {
        // The system wants the pairs ended by zeros instead of bars.
        m_strFilter = lpszFilter;
        // "Text|*.txt||" becomes "Text", zero, "*.txt", zero, zero.
        char* p = m_strFilter.GetBuffer(m_strFilter.GetLength() + 1);
        const int length = m_strFilter.GetLength();
        for (int i = 0; i < length; ++i)
            if (p[i] == '|')
                p[i] = '\0';
        // The length is given explicitly; measured anew, the string would end at the first of the
        // zeros just written.
        m_strFilter.ReleaseBuffer(length);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog()
{
}

void CFileDialog::SetPendingDialog(CFileDialog* pDialog)
{
    t_pendingDialog = pDialog;
}

INT_PTR CFileDialog::DoModal()
{
    // Nothing of an earlier name stays behind the new one.
    const size_t used = std::strlen(m_szFileName) + 1;
    // For "a.txt" used is 6, so clearing starts just behind the terminator.
    std::memset(m_szFileName + used, 0, sizeof m_szFileName - used);
    HWND hWndFocus = ::GetFocus();
    m_ofn.hwndOwner = PreModal();
    const BOOL enableParent = m_ofn.hwndOwner && ::IsWindowEnabled(m_ofn.hwndOwner);
    if (enableParent)
        ::EnableWindow(m_ofn.hwndOwner, FALSE);
    SetPendingDialog(this);
    const BOOL ok = RunSystemDialog();
    SetPendingDialog(nullptr);
    // The window belongs to the system dialog. Letting go of it keeps the destructor from
    // destroying it and lets the hook attach again on the next run.
    if (m_hWnd)
        Detach();
    if (enableParent)
        ::EnableWindow(m_ofn.hwndOwner, TRUE);
    if (hWndFocus && ::IsWindow(hWndFocus))
        ::SetFocus(hWndFocus);
    PostModal();
    // The system call returns zero for a cancel and for an error alike, so both give IDCANCEL.
    return ok ? IDOK : IDCANCEL;
}

BOOL CFileDialog::RunSystemDialog()
{
    return m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        const OPENFILENAMEA* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        CFileDialog* dialog = ofn && ofn->lCustData ? reinterpret_cast<CFileDialog*>(ofn->lCustData) : t_pendingDialog;
        if (dialog && !dialog->m_hWnd)
        {
            // The object stands for the system dialog, the parent of the hook's child.
            ::SetPropA(hWnd, "OrvFileDialog", dialog);
            dialog->SubclassWindow(::GetParent(hWnd));
        }
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        // Later messages do not carry the OPENFILENAME structure, so the object is found through
        // the property set at WM_INITDIALOG.
        CFileDialog* dialog = static_cast<CFileDialog*>(::GetPropA(hWnd, "OrvFileDialog"));
        if (!dialog)
            return FALSE;
        // Laid out: centred on its owner, as a modal dialog is.
        if (reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE && dialog->m_hWnd)
            dialog->CenterWindow();
        LRESULT result = 0;
        BOOL handled = FALSE;
        try
        {
            handled = dialog->OnNotify(wParam, lParam, &result);
        }
        catch (CException* e)
        {
            // The exception must not unwind through the system's dialog code. Both handled and
            // result keep their zero values.
            e->Delete();
        }
        ::SetWindowLongPtr(hWnd, DWLP_MSGRESULT, result);
        return handled;
    }
    if (message == WM_DESTROY)
        ::RemovePropA(hWnd, "OrvFileDialog");
    return FALSE;
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Answers put in pResult reach the system through DWLP_MSGRESULT, which HookProc sets; the
    // TRUE returned only says that there is an answer.
    const OFNOTIFYA* notify = reinterpret_cast<const OFNOTIFYA*>(lParam);
    switch (notify->hdr.code)
    {
    case CDN_INITDONE:
        OnInitDone();
        return TRUE;
    case CDN_SELCHANGE:
        OnFileNameChange();
        return TRUE;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        return TRUE;
    case CDN_SHAREVIOLATION:
        *pResult = OnShareViolation(notify->pszFile);
        return TRUE;
    case CDN_HELP:
        ::SendMessageA(m_hWnd, WM_COMMAND, ID_HELP, 0);
        return TRUE;
    case CDN_FILEOK:
        *pResult = OnFileNameOK();
        return TRUE;
    case CDN_TYPECHANGE:
        OnTypeChange();
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

void CFileDialog::OnOK()
{
    // The system closes its own dialog; CDialog's version would run the data exchange and
    // EndDialog on it.
    Default();
}

void CFileDialog::OnCancel()
{
    Default();
}

BOOL CFileDialog::OnFileNameOK()
{
    // Zero accepts the chosen name; an override returning nonzero keeps the dialog open.
    return FALSE;
}

void CFileDialog::OnInitDone()
{
    // The loop runs inside the system call, so this notification is the point where the window is
    // ready and the seam can be called.
    AfxCallModalSeam(this);
}

void CFileDialog::OnFileNameChange()
{
}

void CFileDialog::OnFolderChange()
{
}

void CFileDialog::OnTypeChange()
{
}

UINT CFileDialog::OnShareViolation(LPCSTR)
{
    // Asks the system to show its standard sharing warning.
    return OFN_SHAREWARN;
}

CString CFileDialog::GetPathName() const
{
    if (IsExplorerRunning())
        return AskDialog(m_hWnd, CDM_GETFILEPATH);
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const
{
    if (IsExplorerRunning())
    {
        CString path = AskDialog(m_hWnd, CDM_GETSPEC);
        return path;
    }
    if (m_ofn.lpstrFileTitle && *m_ofn.lpstrFileTitle)
        return m_ofn.lpstrFileTitle;
    CString path = m_ofn.lpstrFile;
    // In "C:\docs\a.txt" the last separator is at 7 and the name starts at 8; with no separator -1
    // + 1 takes the whole text. The colon covers "C:a.txt".
    const int slash = std::max(std::max(path.ReverseFind('\\'), path.ReverseFind('/')), path.ReverseFind(':'));
    return path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    // The last dot counts: "a.tar.gz" has the extension "gz" and, in GetFileTitle, the title
    // "a.tar".
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    if (IsExplorerRunning())
        return AskDialog(m_hWnd, CDM_GETFOLDERPATH);
    CString path = m_ofn.lpstrFile;
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash >= 0 ? path.Left(slash) : CString();
}

CString CFileDialog::GetFilterPattern(int nIndex) const
{
    const char* p = m_ofn.lpstrFilter;
    // Pairs count from 1. With "Text", "*.txt", "All", "*.*" index 2 skips the first pair and
    // returns "*.*"; 0 or an index past the last pair gives an empty string.
    for (int pair = 1; p && *p; ++pair)
    {
        const char* pattern = p + std::strlen(p) + 1;
        if (pair == nIndex)
            return pattern;
        if (!*pattern)
            break;
        p = pattern + std::strlen(pattern) + 1;
    }
    return CString();
}

void CFileDialog::SetControlText(int nID, LPCSTR lpsz)
{
    ::SendMessageA(m_hWnd, CDM_SETCONTROLTEXT, nID, reinterpret_cast<LPARAM>(lpsz));
}

void CFileDialog::HideControl(int nID)
{
    ::SendMessageA(m_hWnd, CDM_HIDECONTROL, nID, 0);
}

// Changes the running dialog only; m_strDefExt and m_ofn keep the extension for the next run.
void CFileDialog::SetDefExt(LPCSTR lpsz)
{
    ::SendMessageA(m_hWnd, CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(lpsz));
}

/*
 * Runs dialogs from templates, modeless or under the framework's own modal loop. Both ways end in
 * CreateDlgIndirect, which hooks the window's creation so that WM_INITDIALOG arrives in the
 * object's WindowProc; from there the DLGINIT data runs and the members are loaded into the
 * controls. DoModal disables the owner, creates the window, loops and then undoes it all, while
 * EndDialog reaches it through the modal flags and m_nModalResult. OnOK saves the controls first
 * and closes only when that succeeds.
 */
#include "dlg/Dialog.h"

#include "app/ResourceChain.h"
#include "app/WinThread.h"
#include "app/ThreadState.h"
#include "dlg/DataExchange.h"
#include "dlg/DlgInit.h"
#include "app/MessageBox.h"
#include "gdi/Font.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

AFX_MODAL_SEAM g_modalSeam = nullptr;
void* g_modalSeamContext = nullptr;

} // namespace

AFX_MODAL_SEAM AfxSetModalSeam(AFX_MODAL_SEAM pfnSeam, void* pContext)
{
    // Only the previous function is handed back, not its context; whoever restores it must pass
    // the context again.
    AFX_MODAL_SEAM previous = g_modalSeam;
    g_modalSeam = pfnSeam;
    g_modalSeamContext = pContext;
    return previous;
}

void AfxCallModalSeam(CWnd* pWnd)
{
    if (g_modalSeam)
        g_modalSeam(pWnd, g_modalSeamContext);
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        // Reached only when the window escaped the creation hook.
        if (CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd)))
            return dialog->OnInitDialog();
        return TRUE;
    }
    return FALSE;
}

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_hDialogTemplate(nullptr), m_lpDialogTemplate(nullptr),
      m_lpDialogInit(nullptr), m_pParentWnd(nullptr), m_hWndTop(nullptr)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog()
{
    // The id travels inside the name pointer, so LoadTemplate handles ids and names alike.
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog()
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    m_pParentWnd = pParentWnd;
}

CDialog::~CDialog()
{
    // By now the derived parts are gone: messages sent during this destruction reach no override
    // of a derived class.
    if (m_hWnd)
        DestroyWindow();
}

LPCDLGTEMPLATEA CDialog::LoadTemplate(HINSTANCE* phInst) const
{
    if (!m_lpszTemplateName)
        return nullptr;
    // The module that holds the template is reported through phInst, so that the window is created
    // against that same module.
    HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC hResource = ::FindResourceA(hInst, m_lpszTemplateName, RT_DIALOG);
    if (!hResource)
        return nullptr;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    if (phInst)
        *phInst = hInst;
    return hTemplate ? static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate)) : nullptr;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && !m_nIDHelp)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    HINSTANCE hInst = nullptr;
    LPCDLGTEMPLATEA lpTemplate = LoadTemplate(&hInst);
    if (!lpTemplate)
        return FALSE;
    if (!pParentWnd)
        pParentWnd = CWnd::FromHandle(CWnd::GetSafeOwner_(nullptr, nullptr));
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, nullptr);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    LPCDLGTEMPLATEA lpTemplate = static_cast<LPCDLGTEMPLATEA>(::GlobalLock(hDialogTemplate));
    // The pointer overload runs with its default null init data, which also clears m_lpDialogInit.
    // The lock is held just for the creation.
    BOOL result = lpTemplate && CreateIndirect(lpTemplate, pParentWnd);
    ::GlobalUnlock(hDialogTemplate);
    return result;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    // Only the pointer is kept, so the template and the init data must stay valid until DoModal
    // has returned.
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpDialogInit = lpDialogInit;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    // DoModal looks at m_lpDialogTemplate first; the handle counts only while that pointer is
    // null.
    m_hDialogTemplate = hDialogTemplate;
    m_pParentWnd = pParentWnd;
    return hDialogTemplate != nullptr;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (!lpDialogTemplate)
        return FALSE;
    if (!hInst)
        hInst = AfxGetResourceHandle();
    // The hook ties this object to the window while it is being created, early enough for
    // WM_INITDIALOG to reach WindowProc.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, AfxGetSafeHwnd(pParentWnd), AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (!hWnd)
    {
        if (m_hWnd)
            Detach();
        return FALSE;
    }
    if (!m_hWnd)
    {
        // The hook missed the window (created on another path): take it now.
        SubclassWindow(hWnd);
    }
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    // The template comes from the pointer, else the global handle, else the named resource; only
    // the last may change hInst. With none of them the call returns -1 before the owner is
    // touched.
    LPCDLGTEMPLATEA lpTemplate = m_lpDialogTemplate;
    if (!lpTemplate && m_hDialogTemplate)
        lpTemplate = static_cast<LPCDLGTEMPLATEA>(::GlobalLock(m_hDialogTemplate));
    if (!lpTemplate)
        lpTemplate = LoadTemplate(&hInst);
    if (!lpTemplate)
        return -1;

    HWND hWndParent = PreModal();
    BOOL enableParent = FALSE;
    if (hWndParent && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        // Remembered so that an owner that was disabled beforehand is not enabled at the end.
        enableParent = TRUE;
    }

    m_nModalResult = -1;
    // Set before the creation because OnInitDialog may already call EndDialog, which clears the
    // flag; seam and loop are then skipped and the result given there is returned. If the creation
    // fails, the -1 set above remains.
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst))
    {
        if (m_nFlags & WF_CONTINUEMODAL)
            AfxCallModalSeam(this);
        // Tested again, since the seam may have ended the dialog.
        if (m_nFlags & WF_CONTINUEMODAL)
        {
            DWORD flags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG)
                flags |= MLF_NOIDLEMSG;
            RunModalLoop(flags);
        }
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    // The owner must be enabled before the dialog is destroyed; the system cannot activate a
    // disabled window and would pick another one.
    if (enableParent)
        ::EnableWindow(hWndParent, TRUE);
    // The owner is active again before the window goes (hiding it first would
    // only wait for the display).
    if (hWndParent && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd)
        DestroyWindow();
    PostModal();
    if (m_hDialogTemplate)
        ::GlobalUnlock(m_hDialogTemplate);
    return m_nModalResult;
}

HWND CDialog::PreModal()
{
    return CWnd::GetSafeOwner_(AfxGetSafeHwnd(m_pParentWnd), &m_hWndTop);
}

void CDialog::PostModal()
{
    if (m_hWndTop)
    {
        ::EnableWindow(m_hWndTop, TRUE);
        m_hWndTop = nullptr;
    }
}

void CDialog::EndDialog(int nResult)
{
    // With the loop running, EndModalLoop stops it. Before the loop, in OnInitDialog or the seam,
    // clearing the continue flag keeps DoModal from starting it. A modeless dialog has neither
    // flag, so only the system call below runs, which hides the window but does not destroy it.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
    {
        m_nModalResult = nResult;
        if (m_nFlags & WF_MODALLOOP)
            EndModalLoop(nResult);
        else
            m_nFlags &= ~WF_CONTINUEMODAL;
    }
    ::EndDialog(m_hWnd, nResult);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(AfxGetSafeHwnd(pWndCtrl)), 1);
}

CWnd* CDialog::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return CWnd::FromHandle(::GetNextDlgGroupItem(m_hWnd, AfxGetSafeHwnd(pWndCtl), bPrevious));
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return CWnd::FromHandle(::GetNextDlgTabItem(m_hWnd, AfxGetSafeHwnd(pWndCtl), bPrevious));
}

BOOL CDialog::ExecuteDlgInit(LPCSTR lpszResourceName)
{
    if (!lpszResourceName)
        return TRUE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
    HRSRC hResource = ::FindResourceA(hInst, lpszResourceName, RT_DLGINIT);
    if (!hResource)
        return TRUE;
    HGLOBAL hData = ::LoadResource(hInst, hResource);
    void* data = hData ? ::LockResource(hData) : nullptr;
    if (!data)
        return FALSE;
    return AfxExecuteDlgInit(m_hWnd, data, ::SizeofResource(hInst, hResource));
}

BOOL CDialog::ExecuteDlgInit(void* lpResource)
{
    // The size is unknown here, so the walk relies on the zero id that ends the records.
    return lpResource ? AfxExecuteDlgInit(m_hWnd, lpResource, 0) : TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // Fail leaves DoDataExchange by a CUserException, which becomes FALSE here; other exceptions
    // pass through. Nothing is rolled back: members saved before the refused one keep their new
    // values.
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException* e)
    {
        // The failing exchange has told the user already.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    // Init data in memory goes before the named resource. It must run ahead of UpdateData, so that
    // lists already hold their strings when the members select among them.
    BOOL ok = m_lpDialogInit ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
    if (!ok)
        return FALSE;
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnSetFont(CFont*)
{
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::PreInitDialog()
{
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd)
        return FALSE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        // A dialog inside another window leaves the keys to its parent.
        if ((GetStyle() & (WS_CHILD | DS_CONTROL)) == WS_CHILD)
            return FALSE;
    }
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Handles Tab, arrows, Enter and Escape; TRUE means the message has been processed and must
    // not be dispatched again.
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only commands and their UI updates with ids 1 to 0xEFFF go on to the thread; other
    // notification codes stop here.
    if ((nCode != CN_COMMAND && nCode != (int)CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
        return FALSE;
    // Commands of a dialog reach the application last.
    CWinThread* thread = AfxGetThread();
    return thread && thread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    PreInitDialog();
    RECT before = {};
    ::GetWindowRect(m_hWnd, &before);
    const LRESULT result = OnInitDialog();
    // A modal dialog that did not place itself opens centred on its owner.
    RECT after = {};
    ::GetWindowRect(m_hWnd, &after);
    // Only the corner is compared. A dialog created at (100, 80) and moved to (100, 120) by
    // OnInitDialog stays there, while one that only changed its size is still centred. One that
    // ended itself in OnInitDialog has lost the flag and is left alone.
    if ((m_nFlags & WF_CONTINUEMODAL) && !(GetStyle() & WS_CHILD) && before.left == after.left &&
        before.top == after.top)
        CenterWindow();
    return result;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        // The dialog procedure is ours and decides nothing: initialise here.
        try
        {
            return HandleInitDialog(wParam, lParam);
        }
        catch (CException* e)
        {
            // Reported and ended here, because the caller is the system's dialog creation, which
            // an exception must not cross.
            AfxReportException(e);
            e->Delete();
            return FALSE;
        }
    }
    if (message == WM_SETFONT)
        OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return CWnd::WindowProc(message, wParam, lParam);
}

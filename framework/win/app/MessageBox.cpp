/*
 * Brings message boxes down to one call: a text or string id comes in, its prompt id is recorded
 * while the box is up, and the application's DoMessageBox, or the default when there is no
 * application, settles owner, caption and icon. AfxShowMessageBox then shows the box or passes it
 * to the installed seam. The two scope classes save the outer values when they start and put them
 * back when they end, so a box may open while another is still up.
 */
#include "app/MessageBox.h"

#include "app/ResourceChain.h"
#include "app/WinApp.h"
#include "wnd/Wnd.h"

#include <algorithm>

namespace {

AFX_MESSAGEBOX_SEAM g_seam = nullptr;
UINT g_promptId = 0;

// Sets the prompt id for the boxes shown while it lives, and puts the outer one back.
class PromptIdScope
{
public:
    explicit PromptIdScope(UINT nID) : m_outer(g_promptId) { g_promptId = nID; }
    ~PromptIdScope() { g_promptId = m_outer; }
    PromptIdScope(const PromptIdScope&) = delete;
    PromptIdScope& operator=(const PromptIdScope&) = delete;

private:
    UINT m_outer;
};

// Centres the box the system makes on its owner, as dialogs are, kept on the work area.
class CentreOnOwnerScope
{
public:
    // No hook is set for a missing, hidden or minimized owner; the box then opens where the system
    // puts it.
    explicit CentreOnOwnerScope(HWND owner) : m_outer(s_owner), m_outerHook(s_hook)
    {
        s_owner = owner && ::IsWindowVisible(owner) && !::IsIconic(owner) ? owner : nullptr;
        s_hook = s_owner ? ::SetWindowsHookExA(WH_CBT, &CentreOnOwnerScope::Hook, nullptr, ::GetCurrentThreadId())
                         : nullptr;
    }
    ~CentreOnOwnerScope()
    {
        // At this point s_hook is still this scope's own hook. It must be removed before the outer
        // handle is put back, or the outer box would lose its hook instead.
        if (s_hook)
            ::UnhookWindowsHookEx(s_hook);
        s_owner = m_outer;
        s_hook = m_outerHook;
    }
    CentreOnOwnerScope(const CentreOnOwnerScope&) = delete;
    CentreOnOwnerScope& operator=(const CentreOnOwnerScope&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const HHOOK hook = s_hook;
        // Activation is the moment used because the box already has its final size then, which
        // Centre needs.
        if (code == HCBT_ACTIVATE && s_owner)
        {
            HWND box = reinterpret_cast<HWND>(wParam);
            char name[16] = {};
            ::GetClassNameA(box, name, sizeof name);
            // This is the system's window class for dialog boxes, message boxes included; other
            // windows activated in the meantime are passed over.
            if (lstrcmpA(name, "#32770") == 0)
            {
                Centre(box, s_owner);
                s_owner = nullptr; // the box's own dialogs stay where they open
            }
        }
        return ::CallNextHookEx(hook, code, wParam, lParam);
    }
    static void Centre(HWND box, HWND owner)
    {
        RECT self, area, work;
        ::GetWindowRect(box, &self);
        ::GetWindowRect(owner, &area);
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        const int width = self.right - self.left, height = self.bottom - self.top;
        // An owner from 100 to 900 and a box 300 wide give x = (100 + 900 - 300) / 2 = 350.
        int x = (area.left + area.right - width) / 2, y = (area.top + area.bottom - height) / 2;
        // The right edge is applied first and the left edge last, so a box wider than the work
        // area still starts at its left edge. With a work area of 0 to 1920, x = 1800 and width
        // 300 become 1620.
        x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
        y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
        ::SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The hook is set for one thread only, so each thread keeps its own owner and hook.
    static thread_local HWND s_owner;
    static thread_local HHOOK s_hook;
    HWND m_outer;
    HHOOK m_outerHook;
};

thread_local HWND CentreOnOwnerScope::s_owner = nullptr;
thread_local HHOOK CentreOnOwnerScope::s_hook = nullptr;

} // namespace

AFX_MESSAGEBOX_SEAM AfxSetMessageBoxSeam(AFX_MESSAGEBOX_SEAM pfnSeam)
{
    AFX_MESSAGEBOX_SEAM previous = g_seam;
    g_seam = pfnSeam;
    return previous;
}

UINT AfxGetMessageBoxPromptId()
{
    return g_promptId;
}

// With a seam installed no window appears and no hook is set; the seam's return value is the
// answer, and it receives empty strings in place of null.
int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (AFX_MESSAGEBOX_SEAM seam = g_seam)
        return seam(hOwner, lpszText ? lpszText : "", lpszCaption ? lpszCaption : "", nType);
    CentreOnOwnerScope centre(hOwner);
    return ::MessageBoxA(hOwner, lpszText, lpszCaption, nType);
}

UINT AfxDefaultMessageBoxType(UINT nType)
{
    // An icon chosen by the caller is kept. MB_YESNO without one (0x04) becomes 0x34, while button
    // sets not listed here, such as MB_RETRYCANCEL, stay without an icon.
    if ((nType & MB_ICONMASK) == 0)
    {
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_YESNO:
            nType |= MB_ICONEXCLAMATION;
            break;
        default:
            break;
        }
    }
    return nType;
}

int AfxDefaultMessageBox(LPCSTR lpszText, UINT nType, LPCSTR lpszCaption)
{
    HWND top = nullptr;
    HWND owner = CWnd::GetSafeOwner_(nullptr, &top);
    const int result = AfxShowMessageBox(owner, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(),
                                         AfxDefaultMessageBoxType(nType));
    // A window that GetSafeOwner_ reported through top is enabled again once the box has closed.
    if (top)
        ::EnableWindow(top, TRUE);
    return result;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    PromptIdScope scope(nIDHelp);
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxDefaultMessageBox(lpszText, nType, nullptr);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    // A missing string gives a box with empty text, not a missing box, so the caller still gets an
    // answer.
    if (!text.LoadString(nIDPrompt))
        text = "";
    // The default of -1 means that the prompt's own id serves as its help id too.
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    // The prompt id is recorded here even when the help id differs; the overload above has only
    // the help id to record.
    PromptIdScope scope(nIDPrompt);
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(text, nType, nIDHelp);
    return AfxDefaultMessageBox(text, nType, nullptr);
}

// Falls back to the text of nMessageID, or the internal failure prompt when that is 0, if the
// exception is null or gives no message. The exception is not deleted here.
int AfxReportException(CException* e, UINT nType, UINT nMessageID)
{
    char text[512] = "";
    if (e && e->GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, nType);
    if (nMessageID == 0)
        nMessageID = AFX_IDP_INTERNAL_FAILURE;
    return AfxMessageBox(nMessageID, nType);
}

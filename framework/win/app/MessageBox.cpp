#include "app/MessageBox.h"

#include "app/ResourceChain.h"
#include "app/WinApp.h"
#include "wnd/Wnd.h"

namespace {

AFX_MESSAGEBOX_SEAM g_seam = nullptr;

} // namespace

AFX_MESSAGEBOX_SEAM AfxSetMessageBoxSeam(AFX_MESSAGEBOX_SEAM pfnSeam)
{
    AFX_MESSAGEBOX_SEAM previous = g_seam;
    g_seam = pfnSeam;
    return previous;
}

int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (AFX_MESSAGEBOX_SEAM seam = g_seam)
        return seam(hOwner, lpszText ? lpszText : "", lpszCaption ? lpszCaption : "", nType);
    return ::MessageBoxA(hOwner, lpszText, lpszCaption, nType);
}

UINT AfxDefaultMessageBoxType(UINT nType)
{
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
    if (top)
        ::EnableWindow(top, TRUE);
    return result;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxDefaultMessageBox(lpszText, nType, nullptr);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    if (!text.LoadString(nIDPrompt))
        text = "";
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}

int AfxReportException(CException* e, UINT nType, UINT nMessageID)
{
    char text[512] = "";
    if (e && e->GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, nType);
    if (nMessageID == 0)
        nMessageID = AFX_IDP_INTERNAL_FAILURE;
    return AfxMessageBox(nMessageID, nType);
}

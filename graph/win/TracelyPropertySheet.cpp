/*
 * Runs the graph's property pages with button texts in the library's language and remembers the
 * page that was open last. Both jobs hang on WindowProc: the first message with a window handle
 * sets the texts, and WM_DESTROY saves the active page in m_psh.nStartPage, where
 * GetLastActiveIndex finds it after the window is gone.
 */
#include "TracelyPropertySheet.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"

IMPLEMENT_DYNAMIC(CTracelyPropertySheet, CPropertySheet)

CTracelyPropertySheet::CTracelyPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_bTextsSet(FALSE)
{
}

CTracelyPropertySheet::~CTracelyPropertySheet() = default;

void CTracelyPropertySheet::SetButtonTexts()
{
    // Set first, so that a message reaching WindowProc while the texts change does not start this
    // again.
    m_bTextsSet = TRUE;
    static const struct
    {
        int button;
        UINT text;
    } buttons[] = {{IDOK, IDS_TRACELY_OK}, {IDCANCEL, IDS_TRACELY_CANCEL}, {IDHELP, IDS_TRACELY_HELP},
                   {ID_APPLY_NOW, IDS_TRACELY_APPLY}};
    // Buttons that the sheet does not have are skipped.
    for (const auto& b : buttons)
        if (HWND hButton = ::GetDlgItem(m_hWnd, b.button))
            ::SetWindowTextA(hButton, CTracelyLanguage::LoadString(b.text));
}

LRESULT CTracelyPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The first message after the sheet window was taken over.
    if (!m_bTextsSet && m_hWnd)
        SetButtonTexts();
    // The tab control can still be asked here, before the base handles the destruction. A negative
    // index means no active page and keeps the old start page.
    if (message == WM_DESTROY) {
        const int active = GetActiveIndex();
        if (active >= 0)
            m_psh.nStartPage = (UINT)active;
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

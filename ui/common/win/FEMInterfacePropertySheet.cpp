/*
 * Adjusts a property sheet once its window exists. OnInitDialog lets the base class build the
 * sheet, swaps in the tab icons, and then either sets button texts and the Cancel state or, in
 * compact mode, shrinks the sheet around the active page. Compact fitting measures how much larger
 * the page is than its template and applies that one difference to page, tab control, sheet and
 * buttons alike. While the sheet is open, idle messages are passed on to its child windows.
 */
#include "FEMInterfacePropertySheet.h"
#include "pellwick/SetupResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfacePropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CFEMInterfacePropertySheet, CPropertySheet)
    ON_MESSAGE(WM_KICKIDLE, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
// The sheet's own buttons and the texts they take from the language library.
struct SheetButton
{
    int nID;
    UINT nText;
};
// Buttons that a sheet does not have are skipped in SetButtonTexts, so wizard and ordinary sheets
// share the table.
const SheetButton kButtons[] = {
    {IDOK, IDS_SETUP_SHEET_OK},         {IDCANCEL, IDS_SETUP_SHEET_CANCEL}, {IDHELP, IDS_SETUP_SHEET_HELP},
    {ID_WIZBACK, IDS_SETUP_SHEET_BACK}, {ID_WIZNEXT, IDS_SETUP_SHEET_NEXT}, {ID_WIZFINISH, IDS_SETUP_SHEET_FINISH},
};

HWND TabControlOf(HWND hSheet)
{
    return reinterpret_cast<HWND>(::SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0));
}

// The window's rectangle in the client coordinates of hParent.
CRect RectIn(HWND hWnd, HWND hParent)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

// Keeps the top left corner in place; a negative difference enlarges the window.
void Shrink(HWND hWnd, int dw, int dh)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::SetWindowPos(hWnd, nullptr, 0, 0, rect.Width() - dw, rect.Height() - dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

CFEMInterfacePropertySheet::CFEMInterfacePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_bEnableCancel(1), m_bCompact(0)
{
}

CFEMInterfacePropertySheet::CFEMInterfacePropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_bEnableCancel(1), m_bCompact(0)
{
}

CFEMInterfacePropertySheet::~CFEMInterfacePropertySheet()
{
    // The window (and its tab control) is gone before the list.
    if (m_hWnd)
        DestroyWindow();
    m_TabImages.DeleteImageList();
}

// Only records the choice; OnInitDialog applies it to the button.
void CFEMInterfacePropertySheet::EnableCancel() { m_bEnableCancel = 1; }

void CFEMInterfacePropertySheet::DisableCancel() { m_bEnableCancel = 0; }

BOOL CFEMInterfacePropertySheet::OnInitDialog()
{
    // The base call comes first because the tab control and buttons are looked up afterwards.
    const BOOL result = CPropertySheet::OnInitDialog();
    SetTabImages();
    if (!m_bCompact)
    {
        SetButtonTexts(0, 0);
        if (HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL))
            ::EnableWindow(hCancel, m_bEnableCancel ? TRUE : FALSE);
        return result;
    }
    ModifyStyleEx(0, WS_EX_TOOLWINDOW);
    FitToActivePage();
    return result;
}

// Replaces the icons only if each icon a page names can be loaded and added; one failure leaves
// the system's list in place. Pages that name no icon add no image and do not stop the swap.
void CFEMInterfacePropertySheet::SetTabImages()
{
    HWND hTab = TabControlOf(m_hWnd);
    if (!hTab)
        return;
    CImageList fresh;
    BOOL bAll = fresh.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (int i = 0; bAll && i < GetPageCount(); ++i)
    {
        const PROPSHEETPAGEA& psp = GetPage(i)->m_psp;
        if (psp.dwFlags & PSP_USEHICON)
        {
            // This icon belongs to the page, so it is not destroyed here.
            bAll = psp.hIcon && fresh.Add(psp.hIcon) >= 0;
        }
        else if ((psp.dwFlags & PSP_USEICONID) && psp.pszIcon)
        {
            HINSTANCE hInst = AfxFindResourceHandle(psp.pszIcon, RT_GROUP_ICON);
            // Loaded without LR_SHARED, so it has to be destroyed below; the image list keeps its
            // own copy.
            HICON hIcon = static_cast<HICON>(::LoadImageA(hInst, psp.pszIcon, IMAGE_ICON, 16, 16, 0));
            bAll = hIcon && fresh.Add(hIcon) >= 0;
            if (hIcon)
                ::DestroyIcon(hIcon);
        }
    }
    if (!bAll)
    {
        fresh.DeleteImageList();
        return;
    }
    // The system sheet frees the list it made itself when it closes; this one is ours.
    ::SendMessageA(hTab, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(fresh.GetSafeHandle()));
    // The old list goes only after the tab control has received the new one, so the control never
    // refers to a deleted list.
    m_TabImages.DeleteImageList();
    // Detach hands the handle over, otherwise the local list would free it on return.
    m_TabImages.Attach(fresh.Detach());
    ::InvalidateRect(hTab, nullptr, TRUE);
}

// Moves each button left by dx and up by dy; zero for both changes the texts alone.
void CFEMInterfacePropertySheet::SetButtonTexts(int dx, int dy)
{
    for (const SheetButton& button : kButtons)
    {
        HWND hButton = ::GetDlgItem(m_hWnd, button.nID);
        if (!hButton)
            continue;
        CString text;
        // When the text is missing the button keeps the system's own.
        if (text.LoadString(button.nText))
            ::SetWindowTextA(hButton, text);
        if (dx == 0 && dy == 0)
            continue;
        const CRect rect = RectIn(hButton, m_hWnd);
        ::SetWindowPos(hButton, nullptr, rect.left - dx, rect.top - dy, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::InvalidateRect(hButton, nullptr, TRUE);
    }
}

// Returns without resizing when the page has no window or its template cannot be read.
void CFEMInterfacePropertySheet::FitToActivePage()
{
    CPropertyPage* pPage = GetActivePage();
    if (!pPage || !pPage->m_hWnd)
    {
        // The system makes the first page only after the sheet's initialisation; choosing it makes it now.
        const int index = GetActiveIndex();
        ::SendMessageA(m_hWnd, PSM_SETCURSEL, index, 0);
        pPage = GetPage(index);
    }
    if (!pPage || !pPage->m_hWnd || !pPage->m_lpszTemplateName)
        return;
    LPCSTR name = pPage->m_lpszTemplateName;
    HINSTANCE hInst = AfxFindResourceHandle(name, RT_DIALOG);
    HRSRC hResource = ::FindResourceA(hInst, name, RT_DIALOG);
    HGLOBAL hTemplate = hResource ? ::LoadResource(hInst, hResource) : nullptr;
    const WORD* words = hTemplate ? static_cast<const WORD*>(::LockResource(hTemplate)) : nullptr;
    // 26 bytes reach the end of cy in the extended layout: offset 18 plus four 2-byte values.
    if (!words || ::SizeofResource(hInst, hResource) < 26)
        return;
    // DLGTEMPLATEEX keeps x, y, cx, cy at bytes 18..24, DLGTEMPLATE at bytes 10..16.
    const short* geometry = reinterpret_cast<const short*>(words + (words[1] == 0xFFFF ? 9 : 5));
    // The template is in dialog units, which the page's font turns into pixels below.
    CRect templateRect(geometry[0], geometry[1], geometry[0] + geometry[2], geometry[1] + geometry[3]);
    ::MapDialogRect(pPage->m_hWnd, &templateRect);
    CRect client;
    ::GetClientRect(pPage->m_hWnd, &client);
    // A page of 400 by 300 pixels with a template of 320 by 260 gives 80 and 40.
    const int dw = client.Width() - templateRect.Width();
    const int dh = client.Height() - templateRect.Height();
    if (dw != 0 || dh != 0)
    {
        // Taking the same amounts off all three windows keeps the margins between them.
        Shrink(pPage->m_hWnd, dw, dh);
        if (HWND hTab = TabControlOf(m_hWnd))
            Shrink(hTab, dw, dh);
        Shrink(m_hWnd, dw, dh);
        // The buttons follow the sheet's right and bottom edges, and get their texts on the way.
        SetButtonTexts(dw, dh);
    }
    ::FreeResource(hTemplate);
}

LRESULT CFEMInterfacePropertySheet::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // The modal loop sends the idle message to the sheet alone, so the pages get it only through
    // this loop.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::SendMessageA(hChild, WM_KICKIDLE, 0, 0);
    // Zero tells the modal loop that no further idle work is wanted for now.
    return 0;
}

/*
 * Wraps the system toolbar control, which itself holds the buttons; the class keeps the sizes, the
 * bitmap and the resource handles. LoadToolBar reads ids and image size from the resource, fills
 * the control through SetButtons and SetSizes, then loads the bitmap, whose image count depends on
 * that size. Later changes read a TBBUTTON, edit it and hand it to SetButton. Styles seen by
 * callers pack the button style in the low word and the state in the high word, with the enabled
 * bit inverted.
 */
#include "bars/ToolBar.h"

#include "app/ResourceChain.h"
#include "bars/ToolCmdUI.h"
#include "dlg/DlgInit.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::CToolBar()
    : m_sizeButton(23, 22), m_sizeImage(16, 15), m_hbmImageWell(nullptr), m_hInstImageWell(nullptr),
      m_hRsrcImageWell(nullptr), m_lpszResourceName(nullptr)
{
    m_cyTopBorder = 3;
    m_cyBottomBorder = 3;
}

CToolBar::~CToolBar()
{
    // The window goes before the bitmap, because the control draws from m_hbmImageWell as long as
    // it lives.
    if (m_hWnd)
        DestroyWindow();
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // CreateEx overwrites the borders with the ones it is given, so the current ones are passed on
    // to survive.
    return CreateEx(pParentWnd, 0, dwStyle, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    SetBorders(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    m_dwStyle = dwStyle & CBRS_ALL;
    // Control styles need their own parameter because CBRS_ALL clears the low word of dwStyle.
    // TBSTYLE_FLAT given in dwStyle would be taken for CBRS_BORDER_BOTTOM, which has the same
    // value 0x0800.
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER |
                              CCS_NORESIZE | ((m_dwStyle & CBRS_TOOLTIPS) ? TBSTYLE_TOOLTIPS : 0);
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEA, nullptr, windowStyle, CRect(0, 0, 100, 30), pParentWnd, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before it gets a bitmap or a button.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    return LoadToolBar(MAKEINTRESOURCEA(nIDResource));
}

BOOL CToolBar::LoadToolBar(LPCSTR lpszResourceName)
{
    // The buttons come first, as they set the image size by which the bitmap is divided. If the
    // bitmap then fails, the new buttons stay.
    return SetButtonsFromResource(lpszResourceName, TRUE) && LoadBitmap(lpszResourceName);
}

BOOL CToolBar::SetButtonsFromResource(LPCSTR lpszResourceName, BOOL bCheckVersion)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
    HRSRC hResource = ::FindResourceA(hInst, lpszResourceName, RT_TOOLBAR);
    if (!hResource)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hResource);
    const WORD* data = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    // The test for 8 bytes has to stand before data[3] is read. After it the count sets the least
    // size: 3 ids need 8 + 2 * 3 = 14 bytes.
    const DWORD size = ::SizeofResource(hInst, hResource);
    // Words: version (1), image width, height, count, then the ids.
    if (!data || size < 8 || (bCheckVersion && data[0] != 1) || size < 8u + 2u * data[3])
        return FALSE;
    std::vector<UINT> ids(data + 4, data + 4 + data[3]);
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    // A button is 7 pixels larger than its image each way, so 16 by 15 gives 23 by 22, the same as
    // the constructor's defaults.
    SetSizes(CSize(data[1] + 7, data[2] + 7), CSize(data[1], data[2]));
    // Only the pointer is kept, so a name given as a string has to outlive its use here.
    m_lpszResourceName = lpszResourceName;
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCEA(nIDResource));
}

namespace {

// The images' background grey becomes the button face, whatever the colour
// depth: the toolbar's mask and its disabled (etched) images are taken from
// the face colour. The loader maps it only in colour tables.
void MapImageBackground(HBITMAP hBitmap)
{
    BITMAP info = {};
    if (!::GetObjectA(hBitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return;
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for rows from the top down. The same header serves the reading and
    // the writing, so the rows go back where they came from.
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel is one DWORD and rows need no padding, so width times height elements
    // hold the whole image.
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    HDC hDC = ::GetDC(nullptr);
    const UINT lines = static_cast<UINT>(info.bmHeight);
    if (::GetDIBits(hDC, hBitmap, 0, lines, pixels.data(), &header, DIB_RGB_COLORS) == static_cast<int>(lines))
    {
        const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        // A COLORREF has red in its lowest byte, a DIB pixel has blue there, so the two are
        // swapped: RGB(212, 208, 200) is 0x00C8D0D4 as a COLORREF and becomes 0x00D4D0C8.
        const DWORD mapped = (static_cast<DWORD>(GetRValue(face)) << 16) | (static_cast<DWORD>(GetGValue(face)) << 8) |
                             GetBValue(face);
        bool changed = false;
        // The top byte of a pixel carries no colour and is masked out of the comparison. If the
        // face is this same grey, nothing changes and the bitmap is not written back.
        for (DWORD& pixel : pixels)
            if ((pixel & 0xFFFFFFu) == 0xC0C0C0u && mapped != 0xC0C0C0u)
            {
                pixel = mapped;
                changed = true;
            }
        if (changed)
            ::SetDIBits(hDC, hBitmap, 0, lines, pixels.data(), &header, DIB_RGB_COLORS);
    }
    ::ReleaseDC(nullptr, hDC);
}

} // namespace

BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    // Zero width and height without LR_DEFAULTSIZE keep the resource's real size, from which the
    // number of images is worked out.
    HBITMAP hBitmap = static_cast<HBITMAP>(::LoadImageA(hInst, lpszResourceName, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (!hBitmap)
        return FALSE;
    // The recolouring has to be done before the control receives the bitmap.
    MapImageBackground(hBitmap);
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = ::FindResourceA(hInst, lpszResourceName, RT_BITMAP);
    return AddReplaceBitmap(hBitmap);
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    // The bitmap is used as it is, without the background mapping of LoadBitmap.
    return AddReplaceBitmap(hbmImageWell);
}

BOOL CToolBar::AddReplaceBitmap(HBITMAP hbmImageWell)
{
    BITMAP info = {};
    if (!::GetObjectA(hbmImageWell, sizeof info, &info))
        return FALSE;
    // An 80 pixel wide bitmap with 16 pixel images holds 5; a partial image at the end is not
    // counted. The test keeps a zero image width from dividing.
    const int images = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    BOOL ok;
    if (m_hbmImageWell)
    {
        // With null instances the id fields carry bitmap handles. The old handle tells the control
        // which bitmap to swap, so it is deleted only after the message.
        TBREPLACEBITMAP replace = {nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell), nullptr,
                                   reinterpret_cast<UINT_PTR>(hbmImageWell), images};
        ok = static_cast<BOOL>(SendMessage(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)));
        ::DeleteObject(m_hbmImageWell);
    }
    else
    {
        TBADDBITMAP add = {nullptr, reinterpret_cast<UINT_PTR>(hbmImageWell)};
        // The message returns the index of the first new image, so 0 is a success and only -1 a
        // failure.
        ok = SendMessage(TB_ADDBITMAP, images, reinterpret_cast<LPARAM>(&add)) != -1;
    }
    // From here the bar owns the bitmap, even when ok is FALSE. Only the early return above leaves
    // it with the caller.
    m_hbmImageWell = hbmImageWell;
    return ok;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // Deleting at index 0 moves the rest down, so the loop runs until the control is empty.
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    int image = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        std::memset(&button, 0, sizeof button);
        // Without an id array the buttons stay at this: enabled, with command 0 and image 0, ready
        // for SetButtonInfo.
        button.fsState = TBSTATE_ENABLED;
        if (!lpIDArray)
            continue;
        button.idCommand = static_cast<int>(lpIDArray[i]);
        if (lpIDArray[i] == 0)
        {
            button.fsStyle = TBSTYLE_SEP;
            // For a separator the control reads iBitmap as a width in pixels.
            button.iBitmap = 6;
        }
        else
        {
            button.fsStyle = TBSTYLE_BUTTON;
            // Separators use up no image: the ids 100, 0, 101 give image 0, a gap and image 1.
            button.iBitmap = image++;
        }
    }
    // This serves the base class's GetCount(), which is not virtual; the toolbar's own asks the
    // control.
    m_nCount = nIDCount;
    return nIDCount == 0 || static_cast<BOOL>(SendMessage(TB_ADDBUTTONSA, nIDCount, reinterpret_cast<LPARAM>(buttons.data())));
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    // Before the window exists the sizes are only stored; CreateEx calls again to send them.
    if (!m_hWnd)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
    Invalidate();
}

void CToolBar::SetHeight(int cyHeight)
{
    // The spare height is split evenly: 32 with a 22 pixel button gives 5 above and below. An odd
    // pixel is dropped, so 31 gives 4 and 4.
    m_cyTopBorder = m_cyBottomBorder = (cyHeight - m_sizeButton.cy) / 2;
}

int CToolBar::GetCount() const
{
    return static_cast<int>(SendMessage(TB_BUTTONCOUNT));
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON* pButton) const
{
    // Clearing first gives callers that ignore the result a defined button: id 0, no state, image
    // 0.
    std::memset(pButton, 0, sizeof *pButton);
    return static_cast<BOOL>(SendMessage(TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(pButton)));
}

void CToolBar::SetButton(int nIndex, const TBBUTTON* pButton)
{
    TBBUTTON old;
    if (!GetButton(nIndex, &old))
        return;
    // TB_SETSTATE can change nothing but the state, so a new id, image or style takes the longer
    // way of deleting the button and inserting it at the same index.
    if (old.idCommand == pButton->idCommand && old.iBitmap == pButton->iBitmap && old.fsStyle == pButton->fsStyle)
    {
        // Only the state moves: the button keeps its place.
        if (old.fsState != pButton->fsState)
            SendMessage(TB_SETSTATE, pButton->idCommand, MAKELONG(pButton->fsState, 0));
        return;
    }
    SendMessage(TB_DELETEBUTTON, nIndex);
    SendMessage(TB_INSERTBUTTONA, nIndex, reinterpret_cast<LPARAM>(pButton));
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // The control answers -1 for an id it does not have.
    return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nIDFind));
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    return static_cast<UINT>(button.idCommand);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SendMessage(TB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(lpRect));
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button;
    // The XOR turns the enabled bit round. An enabled plain button reads 0x00040000 and gives 0,
    // which is TBBS_BUTTON; enabled and checked, 0x00050000, gives TBBS_CHECKED. An index without
    // a button comes out as TBBS_DISABLED.
    GetButton(nIndex, &button);
    // Set bits mean disabled, as the button styles read.
    return static_cast<UINT>(MAKELONG(button.fsStyle, button.fsState)) ^ TBBS_DISABLED;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return;
    // The same XOR undoes the inversion: TBBS_CHECKED alone becomes checked and enabled. A caller
    // changing one bit should start from GetButtonStyle, as the whole style and state are
    // replaced.
    nStyle ^= TBBS_DISABLED;
    button.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    button.fsState = static_cast<BYTE>(HIWORD(nStyle));
    SetButton(nIndex, &button);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    nID = static_cast<UINT>(button.idCommand);
    nStyle = static_cast<UINT>(MAKELONG(button.fsStyle, button.fsState)) ^ TBBS_DISABLED;
    iImage = button.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return;
    nStyle ^= TBBS_DISABLED;
    button.idCommand = static_cast<int>(nID);
    button.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    button.fsState = static_cast<BYTE>(HIWORD(nStyle));
    // For a separator iImage is its width, as in SetButtons.
    button.iBitmap = iImage;
    SetButton(nIndex, &button);
}

BOOL CToolBar::SetButtonText(int nIndex, LPCSTR lpszText)
{
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_TEXT;
    info.pszText = const_cast<LPSTR>(lpszText);
    // The message finds the button by command id, not by index, hence GetItemID.
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONINFOA, GetItemID(nIndex), reinterpret_cast<LPARAM>(&info)));
}

CString CToolBar::GetButtonText(int nIndex) const
{
    // The zeroed buffer makes a button without text come back as an empty string. Text beyond 255
    // characters does not fit.
    char text[256] = {};
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_TEXT;
    info.pszText = text;
    info.cchText = sizeof text;
    SendMessage(TB_GETBUTTONINFOA, GetItemID(nIndex), reinterpret_cast<LPARAM>(&info));
    return text;
}

void CToolBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    const int count = GetCount();
    state.m_nIndexMax = static_cast<UINT>(count);
    for (int i = 0; i < count; ++i)
    {
        TBBUTTON button;
        GetButton(i, &button);
        // Separators have no command to update. They still count in m_nIndex, which has to be the
        // button's real place in the control.
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    SIZE size = {};
    // The control reports the extent of its visible buttons, and the borders are added around it:
    // 200 by 22 with borders of 3 above and below makes 200 by 28 before stretching.
    SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    return Stretched(CSize(size.cx + m_cxLeftBorder + m_cxRightBorder, size.cy + m_cyTopBorder + m_cyBottomBorder),
                     bStretch, bHorz);
}

INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const
{
    const int index = static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
    // A negative answer means that the point is on no button.
    if (index < 0 || index >= GetCount())
        return -1;
    TBBUTTON button;
    GetButton(index, &button);
    if (button.fsStyle & TBSTYLE_SEP)
        return -1;
    if (pTI)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(button.idCommand);
        GetItemRect(index, &pTI->rect);
        // The tooltip asks for the text when it is about to show, so none has to be looked up
        // during the hit test.
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
    }
    return button.idCommand;
}

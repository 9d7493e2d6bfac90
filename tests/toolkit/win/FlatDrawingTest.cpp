// The flat look of buttons, radio buttons, the colour picker's swatch and the
// list control's header, read back by pixels.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitWinSupport.h"
#include "ZeltButton.h"
#include "ZeltColorPicker.h"
#include "ZeltControlDraw.h"
#include "ZeltGlobalData.h"
#include "ZeltListCtrl.h"
#include "ZeltRadioButton.h"

#include <gtest/gtest.h>

using harness::DialogTemplate;

namespace {

// Paints buttons, a radio button, a colour picker and a list header in the flat look and compares
// single pixels with the toolkit's own colours. The fixture opens one dialog holding plain
// controls; each test attaches a local toolkit object to the one it needs, changes its state by
// messages or calls, and paints it again into a canvas of the client's size. Expected colours come
// from the shared global data or the system colours, so the tests follow the user's colour scheme.
enum
{
    IDC_PUSH = 1600,
    IDC_RADIO = 1601,
    IDC_PICKER = 1602,
    IDC_LIST = 1603,
};

class FlatDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        DialogTemplate tmpl("Flat", 240, 140, WS_POPUP | WS_CAPTION);
        // The controls are created plain here and attached only inside the tests, after the flat
        // style has been set.
        tmpl.Button(IDC_PUSH, "Push", 10, 10)
            .Radio(IDC_RADIO, "Radio", 10, 30, true)
            .Button(IDC_PICKER, "", 10, 50, 60, 12)
            .Add(WC_LISTVIEWA, "", IDC_LIST, LVS_REPORT | WS_BORDER, 90, 10, 140, 100);
        ASSERT_TRUE(m_dlg.Open(tmpl));
        // Kept for the expected colours; valid only until TearDown destroys the global data.
        m_g = CZeltGlobalData::GetInstance();
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }

    RecordingDialog m_dlg;
    CZeltGlobalData* m_g = nullptr;
};

TEST_F(FlatDrawing, ButtonStates)
{
    CZeltButton push;
    ASSERT_TRUE(push.SubclassDlgItem(IDC_PUSH, &m_dlg));
    ::SetFocus(m_dlg.GetDlgItem(IDC_RADIO)->m_hWnd);
    CRect client;
    push.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    // Three pixels in is past the frame but still left of the centred caption, so the fill itself
    // is read.
    const CPoint inside(3, client.Height() / 2);
    PaintItem(push, canvas.DC()->m_hDC);
    // The resting fill isn't stored in the global data; it is the button face colour, darkened by
    // 10.
    EXPECT_EQ(canvas.Pixel(inside.x, inside.y), CZeltControlDraw::HLSTransform(m_g->m_clrBtnFace, -10, 0));
    EXPECT_EQ(canvas.Pixel(0, inside.y), m_g->m_clrBtnShadow);
    // Under the mouse: the highlight frame and the hot fill.
    ::SendMessageA(push.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The message only changes the button's state. The canvas keeps the old picture until the
    // button is painted into it again.
    PaintItem(push, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(inside.x, inside.y), m_g->m_clrXPHotFill);
    EXPECT_EQ(canvas.Pixel(0, inside.y), m_g->m_clrHilight);
    // Pressed.
    ::SendMessageA(push.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PaintItem(push, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(inside.x, inside.y), m_g->m_clrXPPressedFill);
    ::SendMessageA(push.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
    ::SendMessageA(push.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(500, 500));
    // The button was released at (500, 500), outside its area, and must not hold on to the mouse
    // afterwards.
    EXPECT_NE(::GetCapture(), push.m_hWnd);
}

TEST_F(FlatDrawing, RadioCircleAndDot)
{
    CZeltRadioButton radio;
    ASSERT_TRUE(radio.SubclassDlgItem(IDC_RADIO, &m_dlg));
    CRect client;
    radio.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    // Top of an 11-pixel circle and, below, of a 5-pixel dot, both centred vertically. With a
    // height of 20, t is 4 and u is 7, so the centre rows t + 5 and u + 2 are both 9.
    const int t = (client.top + client.bottom - 11) / 2;
    const int u = (client.top + client.bottom - 5) / 2;
    PaintItem(radio, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(1 + 5, t + 5), m_g->m_clrBtnHilight);
    EXPECT_EQ(canvas.Pixel(0, 0), m_g->m_clrBtnFace);
    radio.SendMessage(BM_SETCHECK, BST_CHECKED);
    PaintItem(radio, canvas.DC()->m_hDC);
    // x 6 is the same centre column as 1 + 5 above: background before the check, dot after it.
    EXPECT_EQ(canvas.Pixel(6, u + 2), m_g->m_clrBtnText);
    radio.EnableWindow(FALSE);
    PaintItem(radio, canvas.DC()->m_hDC);
    // The button stays checked while disabled, so the dot is still drawn, only in the shadow
    // colour.
    EXPECT_EQ(canvas.Pixel(6, u + 2), m_g->m_clrBtnShadow);
    EXPECT_EQ(canvas.Pixel(1 + 5, t + 1), m_g->m_clrBtnFace);
}

TEST_F(FlatDrawing, ColourPickerSwatch)
{
    CZeltColorPicker picker;
    ASSERT_TRUE(picker.SubclassDlgItem(IDC_PICKER, &m_dlg));
    CRect client;
    picker.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    picker.SetColor(RGB(12, 200, 34));
    PaintItem(picker, canvas.DC()->m_hDC);
    // With an edge of 2, the row reads from the left: outer frame at 0, white ring at 2, shadow
    // frame at 4, swatch at 6.
    const int x = ::GetSystemMetrics(SM_CXEDGE) + 4;
    const int y = client.Height() / 2;
    EXPECT_EQ(canvas.Pixel(x, y), RGB(12, 200, 34));
    // The white ring around the swatch and its shadow frame.
    EXPECT_EQ(canvas.Pixel(::GetSystemMetrics(SM_CXEDGE), y), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(::GetSystemMetrics(SM_CXEDGE) + 2, y), ::GetSysColor(COLOR_BTNSHADOW));
    // The outer frame of the flat look.
    EXPECT_EQ(canvas.Pixel(0, y), ::GetSysColor(COLOR_BTNSHADOW));
    // A value with its high byte set isn't an RGB colour; the swatch then shows the button face.
    picker.SetColor(0xFF000000);
    PaintItem(picker, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(x, y), ::GetSysColor(COLOR_BTNFACE));
    // A real colour is set again, so that the face colour read next can only come from the
    // disabled state.
    picker.SetColor(RGB(12, 200, 34));
    picker.EnableWindow(FALSE);
    PaintItem(picker, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(x, y), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(FlatDrawing, HeaderItemsHotUnderTheMouse)
{
    CZeltListCtrl list;
    HWND hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_LIST);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 60;
    // The cast is needed because the structure is shared with calls that write text; inserting a
    // column only reads it.
    col.pszText = const_cast<LPSTR>("A");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    col.pszText = const_cast<LPSTR>("B");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    ASSERT_TRUE(list.SubclassWindow(hList));
    CZeltHeaderCtrl& header = list.GetZeltHeader();
    // The list attaches its header object when it is subclassed itself, so this must come after
    // SubclassWindow.
    ASSERT_NE(header.m_hWnd, nullptr);
    CRect item;
    header.GetItemRect(1, &item);
    CRect client;
    header.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    header.Paint(canvas.DC());
    EXPECT_EQ(canvas.Pixel(item.left, item.CenterPoint().y), ::GetSysColor(COLOR_BTNSHADOW));
    // Three pixels from the right edge keeps clear of both the text "B" and the divider.
    EXPECT_EQ(canvas.Pixel(item.right - 3, item.CenterPoint().y), ::GetSysColor(COLOR_BTNFACE));
    ::SendMessageA(header.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(header.GetHotItem(), 1);
    header.Paint(canvas.DC());
    EXPECT_EQ(canvas.Pixel(item.left, item.CenterPoint().y), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(canvas.Pixel(item.right - 3, item.CenterPoint().y), m_g->m_clrXPHotFill);
    ::SendMessageA(header.m_hWnd, WM_MOUSELEAVE, 0, 0);
    // -1 means that no item is hot. The leave message is sent directly, so the result doesn't
    // depend on where the real mouse is.
    EXPECT_EQ(header.GetHotItem(), -1);
}

} // namespace

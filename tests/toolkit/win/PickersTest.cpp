// Colour and palette pickers: their popups driven by keys and mouse, the
// messages the parent receives in order, screen fitting, exchange.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitWinSupport.h"
#include "ZeltColorGrid.h"
#include "ZeltColorPicker.h"
#include "ZeltDDX.h"
#include "ZeltGlobalData.h"
#include "ZeltPalettePicker.h"

#include <gtest/gtest.h>

#include <vector>

using harness::DialogDriver;
using harness::DialogTemplate;

namespace {

// Drives the colour and palette pickers inside a real dialog: a click opens the popup, keys or
// mouse messages go straight to it, and the dialog records what the pickers report. The popup is
// found through the mouse capture, which it holds while open. Each opening starts a new record, so
// the expected message lists cover one drop-down at a time. The tests then compare message order,
// the values carried and the picker's final state.
enum
{
    IDC_COLOR = 1400,
    IDC_PALETTE = 1401,
};

class Pickers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stored settings are read when the settings object is created, so the registry is emptied
        // before the first GetInstance.
        ClearToolkitRegistry();
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        DialogTemplate tmpl("Pickers", 200, 100, WS_POPUP | WS_CAPTION);
        tmpl.Button(IDC_COLOR, "", 10, 10, 60, 12).Button(IDC_PALETTE, "", 10, 40, 100, 12);
        ASSERT_TRUE(m_dlg.Open(tmpl));
        ASSERT_TRUE(m_color.SubclassDlgItem(IDC_COLOR, &m_dlg));
        ASSERT_TRUE(m_palette.SubclassDlgItem(IDC_PALETTE, &m_dlg));
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion can leave its popup open; Escape closes it while
        // the dialog and the picker behind it still exist.
        if (::GetCapture())
            ::SendMessageA(::GetCapture(), WM_KEYDOWN, VK_ESCAPE, 0);
        m_dlg.DestroyWindow();
        // Destroying the settings object writes its values, so the registry is cleared after it,
        // not before.
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    // Opens a picker's popup by a click; the popup holds the capture.
    HWND Open(int nID)
    {
        // Messages from an earlier opening would otherwise show up in the lists compared after
        // this one.
        m_dlg.m_received.clear();
        DialogDriver(&m_dlg).Click(nID);
        return ::GetCapture();
    }
    void Key(HWND hPopup, UINT vk)
    {
        ::SendMessageA(hPopup, WM_KEYDOWN, vk, 0);
        harness::Pump();
    }
    // Collects the wParam of every recorded message of one kind, in order of arrival; empty if
    // none came.
    std::vector<WPARAM> Values(UINT message)
    {
        std::vector<WPARAM> values;
        for (const Received& r : m_dlg.m_received)
            if (r.message == message)
                values.push_back(r.wParam);
        return values;
    }

    RecordingDialog m_dlg;
    CZeltColorPicker m_color;
    CZeltPalettePicker m_palette;
};

TEST_F(Pickers, PickerHeightAndArrow)
{
    // The arrow is as wide as the largest of these metrics. With 2-pixel edges and 17-pixel thumbs
    // that is max(10, 17) = 17, and the picker below is 17 + 2 * 2 + 4 = 25 pixels high.
    const int arrow = std::max({5 * ::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CXHTHUMB),
                                5 * ::GetSystemMetrics(SM_CYEDGE), ::GetSystemMetrics(SM_CYVTHUMB)});
    CRect window;
    m_color.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), arrow + 2 * ::GetSystemMetrics(SM_CYEDGE) + 4);
    EXPECT_EQ(m_color.GetArrowRect().Width(), arrow);
    EXPECT_EQ(m_color.GetArrowRect().right, window.Width() - ::GetSystemMetrics(SM_CXEDGE));
    EXPECT_EQ(m_color.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
}

TEST_F(Pickers, ColourKeysAndEnterSendTheMessagesInOrder)
{
    m_color.SetColor(RGB(255, 0, 0));  // cell 16
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    // A pressed button captures the mouse too, so the capture window must be shown to be the popup
    // and not the picker itself.
    ASSERT_NE(hPopup, m_color.m_hWnd);
    ASSERT_EQ(m_dlg.PickerMessages(), (std::vector<UINT>{COLORPICKER_DROPDOWN}));
    EXPECT_EQ(Values(COLORPICKER_DROPDOWN), (std::vector<WPARAM>{RGB(255, 0, 0)}));
    // No hot cell: Down reaches the custom row first, Down again the automatic row, then cell 0.
    Key(hPopup, VK_DOWN);
    Key(hPopup, VK_DOWN);
    Key(hPopup, VK_DOWN);
    Key(hPopup, VK_RIGHT);  // cell 1, brown
    Key(hPopup, VK_RETURN);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(::IsWindow(hPopup));
    // Four key moves give four selection changes, even without selection tracking. The close-up
    // comes before the final OK.
    EXPECT_EQ(m_dlg.PickerMessages(),
              (std::vector<UINT>{COLORPICKER_DROPDOWN, COLORPICKER_SELCHANGE, COLORPICKER_SELCHANGE,
                                 COLORPICKER_SELCHANGE, COLORPICKER_SELCHANGE, COLORPICKER_CLOSEUP,
                                 COLORPICKER_SELENDOK}));
    // The custom row announces the initial colour, the automatic row the default colour.
    const std::vector<WPARAM> changes = Values(COLORPICKER_SELCHANGE);
    EXPECT_EQ(changes[0], (WPARAM)RGB(255, 0, 0));
    EXPECT_EQ(changes[1], (WPARAM)m_color.GetDefaultColor());
    // The third and fourth moves land on real cells: black in cell 0, then brown in cell 1, which
    // Enter accepts.
    EXPECT_EQ(changes[2], (WPARAM)RGB(0, 0, 0));
    EXPECT_EQ(changes[3], (WPARAM)RGB(153, 51, 0));
    EXPECT_EQ(m_color.GetColor(), RGB(153, 51, 0));
    EXPECT_EQ(Values(COLORPICKER_SELENDOK), (std::vector<WPARAM>{RGB(153, 51, 0)}));
    // Whatever the message, lParam holds the control's ID, which lets a parent tell several
    // pickers apart.
    for (const Received& r : m_dlg.m_received)
        if (r.message != WM_COMMAND)
        {
            EXPECT_EQ(r.lParam, IDC_COLOR);
        }
}

TEST_F(Pickers, EscapeRestoresTheColourTheTrackingPickerHadBefore)
{
    m_color.SetColor(RGB(0, 0, 255));
    m_color.SetTrackSelection(TRUE);
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    // With no hot cell, Left goes to the automatic row where Down would go to the custom row. From
    // cell 0, Down moves a whole row of eight, hence cell 8.
    Key(hPopup, VK_LEFT);  // the automatic row
    Key(hPopup, VK_DOWN);  // cell 0
    Key(hPopup, VK_DOWN);  // cell 8
    // With tracking on, the picker takes the hot colour before anything is accepted; this is what
    // Escape has to undo.
    EXPECT_EQ(m_color.GetColor(), RGB(128, 0, 0));
    Key(hPopup, VK_ESCAPE);
    EXPECT_EQ(m_color.GetColor(), RGB(0, 0, 255));
    const std::vector<UINT> messages = m_dlg.PickerMessages();
    // Guards the index arithmetic below, which reads the last two entries.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], (UINT)COLORPICKER_CLOSEUP);
    EXPECT_EQ(messages.back(), (UINT)COLORPICKER_SELENDCANCEL);
    EXPECT_EQ(Values(COLORPICKER_SELENDCANCEL), (std::vector<WPARAM>{RGB(0, 0, 255)}));
}

TEST_F(Pickers, MouseOverACellAndReleaseChoosesIt)
{
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    RECT client;
    ::GetClientRect(hPopup, &client);
    CZeltColorGrid grid(TRUE, TRUE, TRUE);
    // The popup lays itself out like the grid; the centre of cell 13 (blue).
    HDC hDC = ::GetDC(hPopup);
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // The text sizes feed the grid's layout, so the labels must be measured in the message font
    // and not in the device context's default one.
    HFONT hFont = ::CreateFontIndirectA(&metrics.lfMessageFont);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE a, b;
    ::GetTextExtentPoint32A(hDC, "Automatic", 9, &a);
    ::GetTextExtentPoint32A(hDC, "More Colors...", 14, &b);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(hPopup, hDC);
    grid.Compute(std::max(a.cx, b.cx), std::max(a.cy, b.cy));
    // If the computed size matches the popup's client area, the grid's cell rectangles can serve
    // as mouse positions in the popup.
    EXPECT_EQ(client.right, grid.m_size.cx);
    EXPECT_EQ(client.bottom, grid.m_size.cy);
    const CPoint centre = grid.GetCellRect(13).CenterPoint();
    ::SendMessageA(hPopup, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    ::SendMessageA(hPopup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    ::SendMessageA(hPopup, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    harness::Pump();
    EXPECT_EQ(m_color.GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(m_dlg.PickerMessages().back(), (UINT)COLORPICKER_SELENDOK);
}

TEST_F(Pickers, ReleaseOutsideCancels)
{
    m_color.SetColor(RGB(0, 128, 0));
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    ::SendMessageA(hPopup, WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    // The negative position above travels as 16-bit values (-50 becomes 0xFFCE) and has to be read
    // back as signed to count as outside.
    harness::Pump();
    EXPECT_EQ(m_dlg.PickerMessages().back(), (UINT)COLORPICKER_SELENDCANCEL);
    EXPECT_EQ(m_color.GetColor(), RGB(0, 128, 0));
}

TEST_F(Pickers, PopupNearTheScreensEdgesStaysOnScreen)
{
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Leaves only 60 pixels to the right of and below the dialog's corner, too little for the
    // popup in its usual place.
    m_dlg.SetWindowPos(nullptr, screenWidth - 60, screenHeight - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect picker;
    m_color.GetWindowRect(&picker);
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    CRect popup;
    ::GetWindowRect(hPopup, &popup);
    // The popup is shifted left until its right edge meets the screen's.
    EXPECT_EQ(popup.right, screenWidth);
    // It opens above the picker.
    EXPECT_EQ(popup.bottom, picker.top);
    Key(hPopup, VK_ESCAPE);
}

TEST_F(Pickers, ColourExchange)
{
    COLORREF value = RGB(1, 2, 3);
    {
        // FALSE copies the variable into the control; the TRUE exchange further down copies the
        // control's colour back.
        CDataExchange dx(&m_dlg, FALSE);
        DDX_ColorPickerZelt(&dx, IDC_COLOR, value);
    }
    EXPECT_EQ(m_color.GetColor(), RGB(1, 2, 3));
    m_color.SetColor(RGB(9, 8, 7));
    CDataExchange dx(&m_dlg, TRUE);
    DDX_ColorPickerZelt(&dx, IDC_COLOR, value);
    EXPECT_EQ(value, RGB(9, 8, 7));
}

TEST_F(Pickers, ClassicPopupCellsStartSixPixelsIn)
{
    // The style is set on this picker alone and before the popup opens, since the fixture has
    // switched the flat style on for all.
    m_color.SetXPStyle(0);
    HWND hPopup = Open(IDC_COLOR);
    ASSERT_NE(hPopup, nullptr);
    RECT client;
    ::GetClientRect(hPopup, &client);
    // Eight columns of 18 pixels and a 6-pixel margin on either side: 144 + 12 = 156.
    EXPECT_EQ(client.right, 8 * 18 + 2 * 6);
    Key(hPopup, VK_ESCAPE);
}

TEST_F(Pickers, PaletteChoiceAndCancel)
{
    const int count = CZeltGlobalData::GetInstance()->GetPaletteManager()->GetPaletteCount();
    // Two Down presses from palette 0 must be able to reach index 2.
    ASSERT_GE(count, 3);
    HWND hList = Open(IDC_PALETTE);
    ASSERT_NE(hList, nullptr);
    EXPECT_TRUE(m_palette.IsDroppedDown());
    Key(hList, VK_DOWN);
    Key(hList, VK_DOWN);
    Key(hList, VK_RETURN);
    EXPECT_FALSE(m_palette.IsDroppedDown());
    EXPECT_EQ(m_palette.GetPalette(), 2);
    // The change message comes last, after the OK, and the moves within the list announce nothing.
    EXPECT_EQ(m_dlg.PickerMessages(), (std::vector<UINT>{PALETTEPICKER_DROPDOWN, PALETTEPICKER_CLOSEUP,
                                                         PALETTEPICKER_SELENDOK, PALETTEPICKER_SELCHANGE}));
    // The drop-down message is left out because it is sent before the new palette is chosen.
    for (const Received& r : m_dlg.m_received)
        if (r.message != WM_COMMAND && r.message != PALETTEPICKER_DROPDOWN) {
            EXPECT_EQ(r.wParam, 2u);
            EXPECT_EQ(r.lParam, IDC_PALETTE);
        }
    // The palette that is already current: close-up and OK, no change.
    hList = Open(IDC_PALETTE);
    // Space accepts the current entry just as Enter does.
    Key(hList, VK_SPACE);
    EXPECT_EQ(m_dlg.PickerMessages(),
              (std::vector<UINT>{PALETTEPICKER_DROPDOWN, PALETTEPICKER_CLOSEUP, PALETTEPICKER_SELENDOK}));
    // Esc after moving restores the palette it opened with.
    hList = Open(IDC_PALETTE);
    Key(hList, VK_UP);
    Key(hList, VK_ESCAPE);
    EXPECT_EQ(m_palette.GetPalette(), 2);
    EXPECT_EQ(m_dlg.PickerMessages(),
              (std::vector<UINT>{PALETTEPICKER_DROPDOWN, PALETTEPICKER_CLOSEUP, PALETTEPICKER_SELENDCANCEL}));
    // The cancel message carries the restored index 2, not the 1 that Up had moved to.
    EXPECT_EQ(Values(PALETTEPICKER_SELENDCANCEL), (std::vector<WPARAM>{2}));
    // A release outside the list cancels; Up stops at the first palette.
    hList = Open(IDC_PALETTE);
    // More presses than there are palettes, so the list is pushed against its top wherever it
    // opened.
    for (int i = 0; i < count + 2; ++i)
        Key(hList, VK_UP);
    ::SendMessageA(hList, WM_LBUTTONUP, 0, MAKELPARAM(-40, -40));
    harness::Pump();
    EXPECT_EQ(m_dlg.PickerMessages().back(), (UINT)PALETTEPICKER_SELENDCANCEL);
    EXPECT_EQ(m_palette.GetPalette(), 2);
    UINT index = 0;
    // TRUE reads the control into the variable, replacing the 0 with the palette that survived the
    // cancels.
    CDataExchange dx(&m_dlg, TRUE);
    DDX_PalettePickerZelt(&dx, IDC_PALETTE, index);
    EXPECT_EQ(index, 2u);
}

TEST_F(Pickers, PaletteListLosingTheFocusClosesUp)
{
    HWND hList = Open(IDC_PALETTE);
    ASSERT_NE(hList, nullptr);
    ::SendMessageA(hList, WM_KILLFOCUS, 0, 0);
    harness::Pump();
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_FALSE(m_palette.IsDroppedDown());
    // Losing the focus ends with the close-up alone: neither an OK nor a cancel follows, and the
    // palette stays at 0.
    EXPECT_EQ(m_dlg.PickerMessages(), (std::vector<UINT>{PALETTEPICKER_DROPDOWN, PALETTEPICKER_CLOSEUP}));
    EXPECT_EQ(m_palette.GetPalette(), 0);
}

} // namespace

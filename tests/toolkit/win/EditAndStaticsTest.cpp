// Number exchange with the locale's decimal separator, the flat edit, group box,
// static text and spin button.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitWinSupport.h"
#include "ZeltDDX.h"
#include "ZeltEdit.h"
#include "ZeltGlobalData.h"
#include "ZeltGroupBox.h"
#include "ZeltSpinButtonCtrl.h"
#include "ZeltStatic.h"
#include "ZeltGlyphButton.h"

#include <gtest/gtest.h>

#include <string>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::DialogTemplate;

namespace {

// Runs the toolkit's edit, group box, static and spin classes, and its number exchange, on real
// child windows of one dialog. The fixture builds that dialog from a template in memory and
// attaches a toolkit object to the controls; the tests then send messages, run an exchange or
// paint into a pixel canvas and read back text, styles, state or colours. The toolkit's global
// data is shared state: the flat look is switched on before the controls are attached, and the
// data is destroyed only after the dialog window is gone. Two tests also change the user's decimal
// separator for as long as a scope object lives.
enum
{
    IDC_NUMBER = 1200,
    IDC_GROUP = 1201,
    IDC_LINE = 1202,
    IDC_SPIN_EDIT = 1203,
    IDC_SPIN = 1204,
    IDC_READONLY = 1205,
};

// Sets the user's decimal separator for the test and restores it afterwards.
class DecimalSeparator
{
public:
    // The old value has to be read before the new one is set. Objects may be nested: destructors
    // run in reverse order, so an inner one puts back the outer one's separator and the outer one
    // the user's own.
    explicit DecimalSeparator(const char* separator)
    {
        ::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_saved, sizeof(m_saved));
        ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    }
    // Also runs when an ASSERT leaves the test early, because that is an ordinary return from the
    // test function.
    ~DecimalSeparator() { ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_saved); }

private:
    char m_saved[8] = {};
};

class EditAndStatics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        // Set before the controls are attached: FlatEditBorder expects the flat border without
        // having called SetXPStyle itself.
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        DialogTemplate tmpl("Numbers", 220, 140, WS_POPUP | WS_CAPTION);
        // IDC_SPIN_EDIT must stay directly before the spin button, since UDS_AUTOBUDDY takes the
        // preceding window as the buddy and UDS_SETBUDDYINT writes the position into it. The
        // etched line is given height 0 on purpose; its test depends on that.
        tmpl.Edit(IDC_NUMBER, 10, 10, 150)
            .Add("BUTTON", "", IDC_GROUP, BS_GROUPBOX, 10, 30, 100, 50)
            .Add("STATIC", "", IDC_LINE, SS_ETCHEDHORZ, 10, 90, 100, 0)
            .Edit(IDC_SPIN_EDIT, 120, 30, 40)
            .Add(UPDOWN_CLASSA, "", IDC_SPIN, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 160, 30, 11,
                 14)
            .Edit(IDC_READONLY, 120, 60, 40, ES_READONLY);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_dlg.Open(tmpl));
        ASSERT_TRUE(m_edit.SubclassDlgItem(IDC_NUMBER, &m_dlg));
        ASSERT_TRUE(m_group.SubclassDlgItem(IDC_GROUP, &m_dlg));
        ASSERT_TRUE(m_line.SubclassDlgItem(IDC_LINE, &m_dlg));
        m_spin.SubclassDlgItem(IDC_SPIN, &m_dlg);
    }
    void TearDown() override
    {
        // The window goes first, so no control is still on screen when the global data is
        // destroyed.
        m_dlg.DestroyWindow();
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    // Runs the saving direction for the number field alone. A conversion that fails leaves the
    // exchange by an exception, which becomes false here; MFC exceptions are caught by pointer and
    // must be released with Delete.
    bool Save(double& value)
    {
        try {
            CDataExchange dx(&m_dlg, TRUE);
            DDX_TextZelt(&dx, IDC_NUMBER, value);
            return true;
        } catch (CException* e) {
            e->Delete();
            return false;
        }
    }

    RecordingDialog m_dlg;
    CZeltEdit m_edit;
    CZeltGroupBox m_group;
    CZeltStatic m_line;
    CZeltSpinButtonCtrl m_spin;
};

TEST_F(EditAndStatics, CommaSeparatorIsTurnedIntoAPoint)
{
    DecimalSeparator comma(",");
    DialogDriver d(&m_dlg);
    d.SetText(IDC_NUMBER, "1,5");
    double value = 0;
    ASSERT_TRUE(Save(value));
    EXPECT_EQ(value, 1.5);
    // Saving also rewrites the control's own text, not just the value it reads.
    EXPECT_EQ(d.Text(IDC_NUMBER), "1.5");
    // Loading shows the point whatever the locale says.
    value = 2.25;
    CDataExchange dx(&m_dlg, FALSE);
    DDX_TextZelt(&dx, IDC_NUMBER, value);
    EXPECT_EQ(d.Text(IDC_NUMBER), "2.25");
    float f = 0;
    d.SetText(IDC_NUMBER, "-0,125");
    CDataExchange save(&m_dlg, TRUE);
    DDX_TextZelt(&save, IDC_NUMBER, f);
    // An exact comparison is possible because 0.125 is a power of two, as 1.5 and 2.25 above are
    // also exact in binary.
    EXPECT_EQ(f, -0.125f);
}

TEST_F(EditAndStatics, PointSeparatorLeavesTheTextAndALongNumberKeepsItsExponent)
{
    DecimalSeparator point(".");
    DialogDriver d(&m_dlg);
    d.SetText(IDC_NUMBER, "1.5");
    double value = 0;
    ASSERT_TRUE(Save(value));
    EXPECT_EQ(value, 1.5);
    // 40 characters: the whole text is read, so the exponent survives.
    const std::string longNumber = "1.234567890123456789012345678901234e-100";
    // Guards the length the test relies on: text cut off before "e-100" would still parse, but as
    // about 1.23.
    ASSERT_EQ(longNumber.size(), 40u);
    {
        // Nested inside the point separator, which comes back at the end of this block.
        DecimalSeparator comma(",");
        d.SetText(IDC_NUMBER, "1,234567890123456789012345678901234e-100");
        ASSERT_TRUE(Save(value));
        EXPECT_EQ(d.Text(IDC_NUMBER), longNumber);
        // The literal has fewer digits than the text, but more than a double can hold, so both
        // agree within the few units of rounding this check allows.
        EXPECT_DOUBLE_EQ(value, 1.234567890123456789e-100);
    }
}

TEST_F(EditAndStatics, NotANumberFailsTheExchangeWithTheFrameworksMessage)
{
    // Must exist before the exchange: the framework reports the bad number in a modal box, which
    // would otherwise wait for a user.
    BoxCapture boxes;
    DialogDriver(&m_dlg).SetText(IDC_NUMBER, "abc");
    double value = 3;
    EXPECT_FALSE(Save(value));
    // The failed exchange leaves the caller's variable as it was.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(EditAndStatics, FlatEditBorder)
{
    EXPECT_FALSE(m_edit.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(m_edit.GetStyle() & WS_BORDER);
    m_edit.SetXPStyle(FALSE);
    EXPECT_TRUE(m_edit.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(m_edit.GetStyle() & WS_BORDER);
    m_edit.SetXPStyle(TRUE);
    EXPECT_FALSE(m_edit.GetExStyle() & WS_EX_CLIENTEDGE);
    // A read-only flat edit keeps the shadow border under the mouse.
    CZeltEdit readOnly;
    ASSERT_TRUE(readOnly.SubclassDlgItem(IDC_READONLY, &m_dlg));
    ::SendMessageA(readOnly.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ::RedrawWindow(readOnly.m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    // The border lies outside the client area, so the pixel is read through a window context,
    // where x 0 is the left border.
    HDC hDC = ::GetWindowDC(readOnly.m_hWnd);
    EXPECT_EQ(::GetPixel(hDC, 0, 5), ::GetSysColor(COLOR_BTNSHADOW));
    ::ReleaseDC(readOnly.m_hWnd, hDC);
}

TEST_F(EditAndStatics, GroupBoxFlatFrames)
{
    EXPECT_TRUE(m_group.GetStyle() & BS_ICON);
    CRect client;
    m_group.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    m_group.SetBorderColor(RGB(255, 0, 0)).SetBackgroundColor(RGB(0, 255, 0), RGB(0, 0, 255));
    // An empty caption: the rectangle style's top edge runs unbroken at h/2.
    m_group.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_group.Paint(canvas.DC(), client);
    CSize space;
    {
        // The space is measured in the group box's own font, because the position of the top edge
        // follows from the text height.
        HGDIOBJ old = ::SelectObject(canvas.DC()->m_hDC, m_group.m_font.GetSafeHandle());
        ::GetTextExtentPoint32A(canvas.DC()->m_hDC, " ", 1, &space);
        ::SelectObject(canvas.DC()->m_hDC, old);
    }
    // With a space 13 pixels high, the edge is at 1 + 6 = 7.
    const int edge = 1 + space.cy / 2;
    // Two pixels are left out at each end, so the corners don't affect the count.
    CRect topEdge(2, edge, client.Width() - 2, edge + 1);
    EXPECT_EQ(canvas.CountPixels(RGB(255, 0, 0), topEdge), topEdge.Width());
    // With a caption the gap is filled with the second background colour from left + 10.
    m_group.SetWindowText("Caption");
    m_group.Paint(canvas.DC(), client);
    // x 13 is inside the caption gap, while x 6 below is still on the frame before it.
    EXPECT_EQ(canvas.Pixel(1 + 12, edge), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(1 + 5, edge), RGB(255, 0, 0));
    // Alignment 7 is refused, 2 moves the caption to the right.
    m_group.SetAlignment(7);
    // The refused value leaves the earlier alignment, 0, in place.
    EXPECT_EQ(m_group.m_dwAlignment, 0u);
    m_group.SetAlignment(2);
    m_group.Paint(canvas.DC(), client);
    EXPECT_EQ(canvas.Pixel(client.Width() - 1 - 12, edge), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(1 + 12, edge), RGB(255, 0, 0));
}

TEST_F(EditAndStatics, EtchedStaticDrawsOneGreyLineOnePixelLonger)
{
    CRect client;
    m_line.GetClientRect(&client);
    ASSERT_EQ(client.Height(), 0);
    PixelCanvas canvas(client.Width() + 10, 10);
    // Moves the control's origin to (4, 4), so that drawing just outside its client area still
    // lands on the canvas.
    canvas.DC()->SetViewportOrg(4, 4);
    m_line.Paint(canvas.DC(), client);
    canvas.DC()->SetViewportOrg(0, 0);
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    // A client 150 wide gives 151 grey pixels, from x 4 to x 154.
    EXPECT_EQ(canvas.CountPixels(grey, CRect(0, 0, client.Width() + 10, 10)), client.Width() + 1);
    EXPECT_EQ(canvas.Pixel(4 + client.Width(), 4), grey);
    EXPECT_EQ(canvas.Pixel(3, 3), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(EditAndStatics, FlatSpinGreysTheArrowAtItsLimit)
{
    m_spin.SendMessage(UDM_SETRANGE32, 0, 10);
    m_spin.SendMessage(UDM_SETPOS32, 0, 0);
    m_spin.SendMessage(UDM_SETPOS, 0, MAKELPARAM(0, 0));
    EXPECT_TRUE(m_spin.GetHalfFlags(0) & GLYPH_DISABLED);   // down at 0
    EXPECT_FALSE(m_spin.GetHalfFlags(1) & GLYPH_DISABLED);
    m_spin.SendMessage(UDM_SETPOS, 0, MAKELPARAM(10, 0));
    EXPECT_FALSE(m_spin.GetHalfFlags(0) & GLYPH_DISABLED);
    EXPECT_TRUE(m_spin.GetHalfFlags(1) & GLYPH_DISABLED);   // up at 10
    // An inverted range turns the halves round.
    m_spin.SendMessage(UDM_SETRANGE32, 10, 0);
    // With the range set from 10 to 0, the up arrow moves towards 0, so it is the up half that has
    // reached its limit here.
    m_spin.SendMessage(UDM_SETPOS, 0, MAKELPARAM(0, 0));
    EXPECT_TRUE(m_spin.m_bInverted);
    EXPECT_TRUE(m_spin.GetHalfFlags(1) & GLYPH_DISABLED);   // up greyed at 0
    m_spin.SendMessage(UDM_SETPOS, 0, MAKELPARAM(10, 0));
    EXPECT_TRUE(m_spin.GetHalfFlags(0) & GLYPH_DISABLED);   // down greyed at 10
}

TEST_F(EditAndStatics, SpinAtItsUpperLimitChangesNothing)
{
    m_spin.SendMessage(UDM_SETRANGE32, 0, 10);
    m_spin.SendMessage(UDM_SETPOS, 0, MAKELPARAM(10, 0));
    DialogDriver d(&m_dlg);
    const std::string before = d.Text(IDC_SPIN_EDIT);
    // The up arrow: the second (upper) half.
    CRect upper = m_spin.m_rcHalf[1];
    ::SendMessageA(m_spin.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(upper.CenterPoint().x, upper.CenterPoint().y));
    ::SendMessageA(m_spin.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(upper.CenterPoint().x, upper.CenterPoint().y));
    // Lets messages posted by the click run before the text is compared.
    harness::Pump();
    EXPECT_EQ(d.Text(IDC_SPIN_EDIT), before);
    EXPECT_EQ(m_spin.m_nPos, 10);
    // The down arrow moves it.
    CRect lower = m_spin.m_rcHalf[0];
    ::SendMessageA(m_spin.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(lower.CenterPoint().x, lower.CenterPoint().y));
    ::SendMessageA(m_spin.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(lower.CenterPoint().x, lower.CenterPoint().y));
    harness::Pump();
    // Button up follows button down at once, so the click counts as one step, from 10 to 9.
    EXPECT_EQ(m_spin.m_nPos, 9);
    EXPECT_EQ(d.Text(IDC_SPIN_EDIT), "9");
}

} // namespace

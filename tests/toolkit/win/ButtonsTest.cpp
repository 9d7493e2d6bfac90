// Buttons, check boxes and radio buttons driven by mouse and keys; their exchange
// and their flat drawing read back by pixels.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitTestResource.h"
#include "ToolkitWinSupport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltDDX.h"
#include "ZeltGlobalData.h"
#include "ZeltRadioButton.h"

#include <gtest/gtest.h>

#include <memory>

using harness::DialogDriver;
using harness::DialogTemplate;

namespace {

// The three radio ids must stay consecutive: SetUp reaches them as IDC_RADIO1 + i.
enum
{
    IDC_PUSH = 1100,
    IDC_CHECK = 1101,
    IDC_RADIO1 = 1102,
    IDC_RADIO2 = 1103,
    IDC_RADIO3 = 1104,
    IDC_AFTER = 1105,
};

// Gives each test a fresh dialog whose push button, check box and three radio buttons are
// subclassed by the toolkit classes. IDC_AFTER stays a plain system button, a place to put the
// focus.
class Buttons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        // Set before the controls are subclassed, since the style is taken over at that moment;
        // ClassicCheckBoxKeepsTheSystemsDrawing shows the other case.
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        DialogTemplate tmpl("Buttons", 200, 120, WS_POPUP | WS_CAPTION);
        // WS_GROUP on the last button ends the radio group, so arrow keys do not walk from the
        // radio buttons into it.
        tmpl.Button(IDC_PUSH, "Push", 10, 10)
            .Check(IDC_CHECK, "Check", 10, 30)
            .Radio(IDC_RADIO1, "One", 10, 50, true)
            .Radio(IDC_RADIO2, "Two", 10, 62, false)
            .Radio(IDC_RADIO3, "Three", 10, 74, false)
            .Button(IDC_AFTER, "After", 100, 10, 50, 14, BS_PUSHBUTTON | WS_GROUP);
        ASSERT_TRUE(m_dlg.Open(tmpl));
        ASSERT_TRUE(m_push.SubclassDlgItem(IDC_PUSH, &m_dlg));
        ASSERT_TRUE(m_check.SubclassDlgItem(IDC_CHECK, &m_dlg));
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m_radio[i].SubclassDlgItem(IDC_RADIO1 + i, &m_dlg));
            // Numbers the group from 0; GetRadioCheck and DDX_RadioZelt speak in these numbers,
            // not in control ids.
            m_radio[i].SetRadioNumber(i);
        }
    }
    void TearDown() override
    {
        // The window goes first, while the global data its controls draw with still exists.
        m_dlg.DestroyWindow();
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    DialogDriver Driver() { return DialogDriver(&m_dlg); }

    RecordingDialog m_dlg;
    CZeltButton m_push;
    CZeltCheckBox m_check;
    CZeltRadioButton m_radio[3];
};

TEST_F(Buttons, SubclassingMakesThemOwnerDrawnAndReadsTheirTypes)
{
    // The type bits of the style hold one value only. Once they say BS_OWNERDRAW, the original
    // type can no longer be read from them, so the flags checked below have to carry it.
    EXPECT_EQ(m_push.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
    EXPECT_EQ(m_check.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
    EXPECT_TRUE(m_check.m_bCheckBox && m_check.m_bAuto && !m_check.m_bRadio);
    EXPECT_TRUE(m_radio[0].m_bRadio && m_radio[0].m_bAuto && !m_radio[0].m_bCheckBox);
    EXPECT_FALSE(m_push.m_bCheckBox || m_push.m_bRadio);
}

TEST_F(Buttons, ClicksToggleTheOwnCheckState)
{
    DialogDriver d = Driver();
    EXPECT_EQ(d.Checked(IDC_CHECK), 0);
    d.Click(IDC_CHECK);
    // Checked both in the member and through the driver, so the state the control keeps for itself
    // and the one it reports cannot drift apart unnoticed.
    EXPECT_EQ(m_check.m_bChecked, 1);
    EXPECT_EQ(d.Checked(IDC_CHECK), 1);
    EXPECT_EQ(m_dlg.Commands(IDC_CHECK), 1);
    d.Click(IDC_CHECK);
    EXPECT_EQ(d.Checked(IDC_CHECK), 0);
    // The capture is given back after the click.
    EXPECT_EQ(m_check.m_bCaptured, 0);
    EXPECT_NE(::GetCapture(), m_check.m_hWnd);
}

TEST_F(Buttons, PressAndReleaseOutsideIsNoClick)
{
    ::SendMessageA(m_check.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(m_check.m_bPressed, 1);
    // The capture is what lets the control see the mouse move and the release far outside its own
    // area.
    EXPECT_EQ(::GetCapture(), m_check.m_hWnd);
    // Leaving with the button held clears the press but keeps the hover.
    ::SendMessageA(m_check.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 3));
    EXPECT_EQ(m_check.m_bPressed, 0);
    EXPECT_EQ(m_check.m_bMouseInside, 0);
    ::SendMessageA(m_check.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(500, 3));
    // The release came while the press was cleared, so the state must not flip, yet the
    // button-down flag and the capture must still be given up.
    EXPECT_EQ(m_check.m_bChecked, 0);
    EXPECT_EQ(m_check.m_bLButtonDown, 0);
    EXPECT_NE(::GetCapture(), m_check.m_hWnd);
}

TEST_F(Buttons, EnterOnAFocusedCheckBoxClicksItWithoutClosingTheDialog)
{
    DialogDriver d = Driver();
    d.Focus(IDC_CHECK);
    d.PressEnter();
    // Enter sends the command but does not toggle the box, and the dialog's OK handler must not
    // run, although Enter in a dialog normally ends there.
    EXPECT_EQ(m_dlg.Commands(IDC_CHECK), 1);
    EXPECT_EQ(m_dlg.m_nOK, 0);
    EXPECT_EQ(m_check.m_bChecked, 0);
    // Space toggles it and tells the parent.
    d.Key(VK_SPACE);
    EXPECT_EQ(m_check.m_bChecked, 1);
    // The count adds up over the test: one command from Enter and one from Space.
    EXPECT_EQ(m_dlg.Commands(IDC_CHECK), 2);
}

TEST_F(Buttons, ArrowKeysWalkTheRadioGroup)
{
    DialogDriver d = Driver();
    d.Click(IDC_RADIO1);
    EXPECT_EQ(m_radio[0].GetRadioCheck(), 0);
    d.Focus(IDC_RADIO1);
    d.Key(VK_DOWN);
    // An arrow key moves focus and check mark together and counts as a click: the old button is
    // cleared and the new one sends its command.
    EXPECT_EQ(d.FocusedId(), IDC_RADIO2);
    EXPECT_EQ(m_radio[1].m_bChecked, 1);
    EXPECT_EQ(m_radio[0].m_bChecked, 0);
    EXPECT_EQ(m_dlg.Commands(IDC_RADIO2), 1);
    d.Key(VK_RIGHT);
    EXPECT_EQ(d.FocusedId(), IDC_RADIO3);
    // Every button of the group reports the same checked number.
    for (CZeltRadioButton& radio : m_radio)
        EXPECT_EQ(radio.GetRadioCheck(), 2);
    // Up on the first with the others disabled does nothing.
    d.Click(IDC_RADIO1);
    // With both neighbours disabled, the walk upwards from the first button finds no other button
    // to stop at and must leave focus and check where they are.
    m_radio[1].EnableWindow(FALSE);
    m_radio[2].EnableWindow(FALSE);
    d.Focus(IDC_RADIO1);
    d.Key(VK_UP);
    EXPECT_EQ(d.FocusedId(), IDC_RADIO1);
    EXPECT_EQ(m_radio[0].m_bChecked, 1);
}

TEST_F(Buttons, RadioAndCheckExchange)
{
    int value = 2;
    {
        // FALSE carries the variable to the controls and TRUE carries the controls to the
        // variable. The braces end each exchange before the next one starts.
        CDataExchange dx(&m_dlg, FALSE);
        DDX_RadioZelt(&dx, IDC_RADIO1, value);
    }
    EXPECT_EQ(m_radio[2].m_bChecked, 1);
    EXPECT_EQ(m_radio[0].m_bChecked, 0);
    // A negative number clears the whole group, whichever button is told. It reads back as -1, not
    // as the -5 passed in.
    m_radio[2].SetRadioCheck(-5);
    {
        CDataExchange dx(&m_dlg, TRUE);
        DDX_RadioZelt(&dx, IDC_RADIO1, value);
    }
    EXPECT_EQ(value, -1);
    // Called on button 0 with number 1, this checks button 1: the number names a place in the
    // group, not the button it is called on.
    m_radio[0].SetRadioCheck(1);
    {
        CDataExchange dx(&m_dlg, TRUE);
        DDX_RadioZelt(&dx, IDC_RADIO1, value);
    }
    EXPECT_EQ(value, 1);
    int check = 5;
    {
        CDataExchange dx(&m_dlg, FALSE);
        DDX_CheckZelt(&dx, IDC_CHECK, check);
    }
    // Loading corrects the variable as well: 5 is neither 0 nor 1, so it becomes 0 and the box is
    // left unchecked.
    EXPECT_EQ(check, 0);
    EXPECT_EQ(m_check.m_bChecked, 0);
    check = 1;
    {
        CDataExchange dx(&m_dlg, FALSE);
        DDX_CheckZelt(&dx, IDC_CHECK, check);
    }
    // A value the control cannot return, so reading back 1 proves that the exchange wrote the
    // variable.
    check = 7;
    {
        CDataExchange dx(&m_dlg, TRUE);
        DDX_CheckZelt(&dx, IDC_CHECK, check);
    }
    EXPECT_EQ(check, 1);
}

TEST_F(Buttons, FlatCheckBoxDrawsItsMark)
{
    PixelCanvas canvas(120, 24);
    CRect client;
    m_check.GetClientRect(&client);
    PaintItem(m_check, canvas.DC()->m_hDC);
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    // The box is 13 pixels high and centred: a client height of 20 puts its top at 3.
    const int top = (client.top + client.bottom - 13) / 2;
    // Box frame in the shadow colour, filled with the highlight colour, no mark yet.
    EXPECT_EQ(canvas.Pixel(1, top), g->m_clrBtnShadow);
    // Column 7 just below the mark, whose pixels there end at top + 9, so this point shows the
    // fill.
    EXPECT_EQ(canvas.Pixel(7, top + 10), g->m_clrBtnHilight);
    m_check.SetCheck(1);
    PaintItem(m_check, canvas.DC()->m_hDC);
    // The middle of the mark: (left + 6, top + 7 + k) for k = 0..2.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(canvas.Pixel(1 + 6, top + 7 + k), g->m_clrBtnText) << k;
    m_check.EnableWindow(FALSE);
    PaintItem(m_check, canvas.DC()->m_hDC);
    // Disabled, the mark takes the shadow colour and the fill turns from highlight to button face.
    EXPECT_EQ(canvas.Pixel(1 + 6, top + 8), g->m_clrBtnShadow);
    EXPECT_EQ(canvas.Pixel(7, top + 11), g->m_clrBtnFace);
}

TEST_F(Buttons, ImagesAndTheirGreyedCopies)
{
    // No bitmap has the id 4711. The failed load must not switch on the image style either.
    EXPECT_FALSE(m_push.SetImage(4711, RGB(255, 0, 255)));
    EXPECT_EQ(m_push.GetAlignStyle() & ZBS_IMAGE, 0u);
    ASSERT_TRUE(m_push.SetImage(IDB_TEST_GLYPH, RGB(255, 0, 255)));
    // One bitmap yields two images: the normal one and the greyed copy used when the button is
    // disabled.
    EXPECT_EQ(m_push.GetImageList()->GetImageCount(), 2);
    // A missing bitmap keeps the images there are.
    EXPECT_FALSE(m_push.SetImage(4711, RGB(255, 0, 255)));
    EXPECT_EQ(m_push.GetImageList()->GetImageCount(), 2);
    m_push.SetAlignStyle(ZBS_IMAGE | ZBS_IMAGE_CENTER);
    CRect client;
    m_push.GetClientRect(&client);
    // The glyph is 8 by 8 pixels and centred: a client width of 50 puts its left edge at 21. The
    // points below are offsets from this corner.
    const CPoint origin(client.left + (client.Width() - 8) / 2, client.top + (client.Height() - 8) / 2);
    PixelCanvas canvas(client.Width(), client.Height());
    PaintItem(m_push, canvas.DC()->m_hDC);
    EXPECT_EQ(canvas.Pixel(origin.x + 3, origin.y + 3), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(origin.x + 2, origin.y + 2), RGB(255, 0, 0));
    // Taken while enabled, at a point where the glyph lets the button through, to compare with the
    // disabled drawing.
    const COLORREF face = canvas.Pixel(origin.x, origin.y + 3);
    m_push.EnableWindow(FALSE);
    PaintItem(m_push, canvas.DC()->m_hDC);
    // Disabled: image 1, coloured pixels in the grey text colour, the rest shows through.
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    EXPECT_EQ(canvas.Pixel(origin.x + 3, origin.y + 3), g->m_clrGrayText);
    EXPECT_EQ(canvas.Pixel(origin.x + 2, origin.y + 2), g->m_clrGrayText);
    EXPECT_EQ(canvas.Pixel(origin.x, origin.y + 3), face);
    EXPECT_EQ(canvas.Pixel(origin.x + 7, origin.y), face);
}

TEST_F(Buttons, AlignStyleZeroHidesImageAndCaption)
{
    ASSERT_TRUE(m_push.SetImage(IDB_TEST_GLYPH, RGB(255, 0, 255)));
    m_push.SetAlignStyle(0);
    // Moves the focus away from the push button, so that no focus mark can disturb the even fill.
    Driver().Focus(IDC_AFTER);
    CRect client;
    m_push.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    PaintItem(m_push, canvas.DC()->m_hDC);
    const COLORREF fill = canvas.Pixel(client.Width() / 2, client.Height() / 2);
    CRect inside = client;
    // Leaves out two pixels on each side for the border. In a client of 100 by 28 the remaining 96
    // by 24 make 2304 pixels, and all must match the one in the centre.
    inside.DeflateRect(2, 2);
    EXPECT_EQ(canvas.CountPixels(fill, inside), inside.Width() * inside.Height());
}

TEST_F(Buttons, ClassicCheckBoxKeepsTheSystemsDrawing)
{
    // Must precede SubclassWindow, which decides there whether the button becomes owner-drawn.
    CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 0;
    CZeltCheckBox classic;
    // For a child window the menu argument carries the control id, here 1200, which the click
    // below uses.
    HWND hWnd = ::CreateWindowExA(0, "BUTTON", "Classic", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 90, 80, 14,
                                  m_dlg.m_hWnd, reinterpret_cast<HMENU>(1200), nullptr, nullptr);
    ASSERT_TRUE(classic.SubclassWindow(hWnd));
    EXPECT_EQ(classic.GetStyle() & BS_TYPEMASK, (DWORD)BS_AUTOCHECKBOX);
    Driver().Click(1200);
    EXPECT_EQ(classic.m_bChecked, 1);
    // Goes past the class's own handlers to the system button, to show that both hold the same
    // state.
    EXPECT_EQ(classic.DefWindowProc(BM_GETCHECK, 0, 0), BST_CHECKED);
    // Switched to flat, it keeps its state and becomes owner-drawn.
    classic.SetXPStyle(TRUE);
    EXPECT_EQ(classic.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
    EXPECT_EQ(classic.GetCheck(), 1);
    // Destroyed while the local object is still alive, as the window is attached to it.
    classic.DestroyWindow();
}

} // namespace

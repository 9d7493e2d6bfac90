// The colour dialog opened from a picker's "More Colors..." row: honeycomb hits,
// double clicks, the fields of the Custom page and both pages kept in step.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitWinSupport.h"
#include "ZeltColorHexagon.h"
#include "ZeltColorPicker.h"
#include "ZeltControlDraw.h"
#include "ZeltGlobalData.h"
#include "ZeltResource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::DialogTemplate;
using harness::ModalScript;

namespace {

const int IDC_PICKER = 1500;
const int IDC_HEXAGON = 8013;
const int IDC_SPECTRUM = 8014;
const int IDC_RED = 8022;
const int IDC_GREEN = 8024;
const int IDC_BLUE = 8026;
const int IDC_HUE = 8016;

// Searches depth first, since GetDlgItem looks only at direct children and the controls wanted
// here sit on pages inside a sheet. A child is tested before its own children, and the first match
// wins if an id occurs twice.
HWND FindDescendant(HWND hParent, int nID)
{
    for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(h) == nID)
            return h;
        if (HWND found = FindDescendant(h, nID))
            return found;
    }
    return nullptr;
}

// Hosts one colour picker in a small dialog. The tests reach the colour dialog the way a user
// does, through the picker's popup, and judge the outcome by the picker's colour and the last
// message its parent recorded.
class ColorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        // Fixes the language, so that texts such as the caption "Colors" do not depend on the
        // machine; the last test overrides it.
        CZeltGlobalData::GetInstance()->SetCurrentLangID(1033);
        DialogTemplate tmpl("Host", 150, 60, WS_POPUP | WS_CAPTION);
        tmpl.Button(IDC_PICKER, "", 10, 10, 60, 12);
        ASSERT_TRUE(m_dlg.Open(tmpl));
        ASSERT_TRUE(m_picker.SubclassDlgItem(IDC_PICKER, &m_dlg));
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    // Opens the picker's popup, goes to "More Colors..." and presses Enter: the
    // colour dialog runs the script.
    void RunDialog(COLORREF initial, std::function<void(CWnd*)> body)
    {
        m_picker.SetColor(initial);
        // Has to exist before Enter is sent: the dialog is modal, so that SendMessage returns only
        // after the dialog has closed, and the body runs meanwhile.
        ModalScript script(body);
        DialogDriver(&m_dlg).Click(IDC_PICKER);
        // The open popup holds the mouse capture, which gives its window without a search by class
        // or title.
        HWND hPopup = ::GetCapture();
        ASSERT_NE(hPopup, nullptr);
        ::SendMessageA(hPopup, WM_KEYDOWN, VK_DOWN, 0);  // the custom row
        ::SendMessageA(hPopup, WM_KEYDOWN, VK_RETURN, 0);
        harness::Pump();
        // A body that never ran would leave its results at their defaults, so the opening itself
        // is checked, and that nothing stayed open.
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    // Builds a second honeycomb from the same client rectangle, so its centres and colours match
    // those on screen. The cells are allocated for the caller, who passes them to Free when done.
    static std::vector<CZeltColorHexagon*> Cells(HWND hHexagon)
    {
        RECT client;
        ::GetClientRect(hHexagon, &client);
        std::vector<CZeltColorHexagon*> cells;
        CZeltColorHexagon::BuildHoneycomb(CRect(client), cells);
        return cells;
    }
    static void Free(std::vector<CZeltColorHexagon*>& cells)
    {
        for (CZeltColorHexagon* cell : cells)
            delete cell;
        cells.clear();
    }
    static void ClickAt(HWND hWnd, int x, int y)
    {
        ::SendMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageA(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        harness::Pump();
    }
    // Needs at least one recorded message; back() on an empty vector is undefined.
    UINT LastPickerMessage() const { return m_dlg.PickerMessages().back(); }

    RecordingDialog m_dlg;
    CZeltColorPicker m_picker;
};

TEST_F(ColorDialog, CaptionAndLayout)
{
    std::string caption;
    bool sheet = false;
    // The window exists only while the script runs, so the body copies out what the checks after
    // RunDialog need.
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        char text[64] = {};
        wnd->GetWindowText(text, 64);
        caption = text;
        sheet = FindDescendant(wnd->m_hWnd, IDC_HEXAGON) != nullptr;
        DialogDriver(wnd).Click(IDCANCEL);
    });
    EXPECT_EQ(caption, "Colors");
    EXPECT_TRUE(sheet);
    // Cancel there ends the popup with cancel and the initial colour.
    EXPECT_EQ(LastPickerMessage(), (UINT)COLORPICKER_SELENDCANCEL);
    EXPECT_EQ(m_picker.GetColor(), RGB(10, 20, 30));
}

TEST_F(ColorDialog, ClickingHexagonCentresChoosesTheirColours)
{
    COLORREF expected = 0;
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        HWND hHexagon = FindDescendant(wnd->m_hWnd, IDC_HEXAGON);
        // Inside a lambda this leaves only the lambda, so the clicks below are skipped but the
        // test itself goes on.
        ASSERT_NE(hHexagon, nullptr);
        std::vector<CZeltColorHexagon*> cells = Cells(hHexagon);
        // The fixed indexes used in these tests, up to 143, rely on this number of cells and on
        // their order.
        ASSERT_EQ(cells.size(), 144u);
        // A grey of the strip, then a ring cell; the last click decides.
        ClickAt(hHexagon, cells[130]->m_nX, cells[130]->m_nY);
        ClickAt(hHexagon, cells[20]->m_nX, cells[20]->m_nY);
        // Copied now, since Free deletes the cells before the colour is compared.
        expected = cells[20]->m_crColor;
        // A point outside every cell changes nothing.
        ClickAt(hHexagon, 1, 1);
        Free(cells);
        DialogDriver(wnd).Click(IDOK);
    });
    EXPECT_EQ(LastPickerMessage(), (UINT)COLORPICKER_SELENDOK);
    EXPECT_EQ(m_picker.GetColor(), expected);
}

TEST_F(ColorDialog, HexagonEdgesBelongToOneCell)
{
    COLORREF expected = 0;
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        HWND hHexagon = FindDescendant(wnd->m_hWnd, IDC_HEXAGON);
        std::vector<CZeltColorHexagon*> cells = Cells(hHexagon);
        // Just inside the left edge of the black large cell, level with its centre.
        CZeltColorHexagon* black = cells[143];
        // One pixel inside the edge is about as far from the centre as the cell reaches at this
        // height, so a hit test with too small a radius or a neighbour claiming the edge would
        // show up here.
        ClickAt(hHexagon, black->m_Vertices[0].x + 1, black->m_nY);
        expected = black->m_crColor;
        Free(cells);
        DialogDriver(wnd).Click(IDOK);
    });
    EXPECT_EQ(m_picker.GetColor(), expected);
    EXPECT_EQ(expected, RGB(0, 0, 0));
}

TEST_F(ColorDialog, DoubleClickOnACellClosesWithThatColour)
{
    COLORREF expected = 0;
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        HWND hHexagon = FindDescendant(wnd->m_hWnd, IDC_HEXAGON);
        std::vector<CZeltColorHexagon*> cells = Cells(hHexagon);
        // Read before the double click, which ends the dialog. After that only the test's own
        // cells are touched, not the dialog's windows.
        expected = cells[127]->m_crColor;
        ::SendMessageA(hHexagon, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cells[127]->m_nX, cells[127]->m_nY));
        harness::Pump();
        Free(cells);
    });
    // The body never clicks OK, so the double click alone must have both chosen the colour and
    // closed the dialog.
    EXPECT_EQ(m_picker.GetColor(), expected);
    EXPECT_EQ(expected, RGB(240, 240, 240));
    EXPECT_EQ(LastPickerMessage(), (UINT)COLORPICKER_SELENDOK);
}

TEST_F(ColorDialog, CustomPageFieldsFollowTheStandardPageAndBack)
{
    std::string red, green, blue;
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        HWND hHexagon = FindDescendant(wnd->m_hWnd, IDC_HEXAGON);
        std::vector<CZeltColorHexagon*> cells = Cells(hHexagon);
        // Black on the Standard page, then the Custom page shows it.
        ClickAt(hHexagon, cells[143]->m_nX, cells[143]->m_nY);
        Free(cells);
        // The hexagon's parent is its page and the page's parent is the sheet, hence two steps up.
        HWND hSheet = ::GetParent(::GetParent(hHexagon));
        ::SendMessageA(hSheet, PSM_SETCURSEL, 1, 0);
        harness::Pump();
        // A property page is created when it is first shown, so its fields can be looked up only
        // after the switch to page 1, the second one.
        HWND hPage = ::GetParent(FindDescendant(wnd->m_hWnd, IDC_RED));
        ASSERT_NE(hPage, nullptr);
        DialogDriver page(hPage);
        red = page.Text(IDC_RED);
        green = page.Text(IDC_GREEN);
        // Typing on the Custom page sets the new colour.
        page.SetText(IDC_BLUE, "200");
        blue = page.Text(IDC_BLUE);
        DialogDriver(wnd).Click(IDOK);
    });
    EXPECT_EQ(red, "0");
    EXPECT_EQ(green, "0");
    EXPECT_EQ(blue, "200");
    // Black from the first page with only blue replaced: had the Custom page not taken over the
    // click, red and green would still be 10 and 20.
    EXPECT_EQ(m_picker.GetColor(), RGB(0, 0, 200));
}

TEST_F(ColorDialog, OutOfRangeFieldIsRefusedAndTheColourStays)
{
    size_t boxes = 0;
    RunDialog(RGB(10, 20, 30), [&](CWnd* wnd) {
        HWND hSheet = ::GetParent(::GetParent(FindDescendant(wnd->m_hWnd, IDC_HEXAGON)));
        ::SendMessageA(hSheet, PSM_SETCURSEL, 1, 0);
        harness::Pump();
        DialogDriver page(::GetParent(FindDescendant(wnd->m_hWnd, IDC_RED)));
        // Placed before the text is set, so that a message box raised by the refusal is caught and
        // counted instead of waiting for a user.
        BoxCapture capture;
        // One above the largest value a colour component can have.
        page.SetText(IDC_RED, "256");
        boxes = capture.Count();
        DialogDriver(wnd).Click(IDOK);
    });
    // At least one box rather than exactly one, as the field may be validated again when OK is
    // clicked.
    EXPECT_GE(boxes, 1u);
    EXPECT_EQ(m_picker.GetColor(), RGB(10, 20, 30));
}

TEST_F(ColorDialog, DraggingOnTheSpectrumSetsHueAndSaturationButNotLuminance)
{
    std::string hue, luminance, red;
    // Starts from a grey, which has no saturation, so that a jump to full saturation is plain to
    // see.
    RunDialog(RGB(128, 128, 128), [&](CWnd* wnd) {
        HWND hSheet = ::GetParent(::GetParent(FindDescendant(wnd->m_hWnd, IDC_HEXAGON)));
        ::SendMessageA(hSheet, PSM_SETCURSEL, 1, 0);
        harness::Pump();
        HWND hSpectrum = FindDescendant(wnd->m_hWnd, IDC_SPECTRUM);
        ASSERT_NE(hSpectrum, nullptr);
        DialogDriver page(::GetParent(hSpectrum));
        // 8020 is the luminance field; its text is kept to show that the drag leaves it alone.
        const std::string lumBefore = page.Text(8020);
        RECT client;
        ::GetClientRect(hSpectrum, &client);
        // The top-left corner: hue 0, full saturation.
        ::SendMessageA(hSpectrum, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
        ::SendMessageA(hSpectrum, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, 0));
        ::SendMessageA(hSpectrum, WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
        harness::Pump();
        hue = page.Text(IDC_HUE);
        luminance = page.Text(8020);
        red = page.Text(IDC_RED);
        EXPECT_EQ(luminance, lumBefore);
        DialogDriver(wnd).Click(IDOK);
    });
    EXPECT_EQ(hue, "0");
    const DWORD hls = CZeltControlDraw::RGBtoHLS(RGB(128, 128, 128));
    // The packed value holds hue in the lowest byte, luminance in the next and saturation in the
    // third. The mask keeps the luminance, the zero is the hue and 255 the saturation: a luminance
    // byte of 128 gives 0xFF8000.
    const COLORREF expected = CZeltControlDraw::HLStoRGB((hls & 0xFF00) | 0 | (255u << 16));
    EXPECT_EQ(red, std::to_string(GetRValue(expected)));
    EXPECT_EQ(m_picker.GetColor(), expected);
}

TEST_F(ColorDialog, RussianRowsOfThePopup)
{
    // Set after the host dialog is built but before the popup opens, so the popup comes up in the
    // new language.
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1049);
    DialogDriver(&m_dlg).Click(IDC_PICKER);
    HWND hPopup = ::GetCapture();
    ASSERT_NE(hPopup, nullptr);
    // The rows are as wide as their texts need; the Russian "More Colors..." row
    // is measured from its own text.
    char ansi[64] = {};
    ::WideCharToMultiByte(CP_ACP, 0, L"\u0414\u0440\u0443\u0433\u0438\u0435 \u0446\u0432\u0435\u0442\u0430...", -1, ansi,
                          sizeof(ansi), nullptr, nullptr);
    CString loaded;
    // The loaded text is narrow, so the expected one was converted to the system's ANSI code page
    // to compare byte by byte.
    ZeltLoadString(loaded, 64043, 1049);
    EXPECT_EQ(std::string(loaded), std::string(ansi));
    ::SendMessageA(hPopup, WM_KEYDOWN, VK_ESCAPE, 0);
    harness::Pump();
}

} // namespace

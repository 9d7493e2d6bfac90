// Combo box heights, the pickers' samples by pixels, the sortable list control.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitWinSupport.h"
#include "ZeltComboBox.h"
#include "ZeltGlobalData.h"
#include "ZeltLineTypePicker.h"
#include "ZeltLineWidthPicker.h"
#include "ZeltListCtrl.h"
#include "ZeltMarkerSizePicker.h"
#include "ZeltMarkerTypePicker.h"
#include "ZeltTextHeightPicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using harness::DialogDriver;
using harness::DialogTemplate;

namespace {

enum
{
    IDC_COMBO = 1300,
    IDC_LINETYPE = 1301,
    IDC_LINEWIDTH = 1302,
    IDC_MARKER = 1303,
    IDC_MARKERSIZE = 1304,
    IDC_TEXTHEIGHT = 1305,
    IDC_LIST = 1306,
};

// Gives each test a dialog of plain combo boxes and one report list. The tests subclass what they
// need, some after reading or preparing the plain control first.
class CombosAndLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
        // Owner-drawn, so that the items are painted by the picker's DrawItem, which
        // SampleItemsByPixels calls directly.
        const DWORD sample = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
        DialogTemplate tmpl("Lists", 300, 200, WS_POPUP | WS_CAPTION);
        tmpl.Combo(IDC_COMBO, 10, 10, 80, CBS_DROPDOWN)
            .Combo(IDC_LINETYPE, 10, 30, 80, sample)
            .Combo(IDC_LINEWIDTH, 10, 50, 80, sample)
            .Combo(IDC_MARKER, 10, 70, 80, sample)
            .Combo(IDC_MARKERSIZE, 10, 90, 80, CBS_DROPDOWN)
            .Combo(IDC_TEXTHEIGHT, 10, 110, 80, CBS_DROPDOWN)
            .Add(WC_LISTVIEWA, "", IDC_LIST, LVS_REPORT | WS_BORDER, 110, 10, 180, 120);
        ASSERT_TRUE(m_dlg.Open(tmpl));
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    int WindowHeight(HWND hWnd)
    {
        RECT r;
        ::GetWindowRect(hWnd, &r);
        return r.bottom - r.top;
    }
    // Makes every row traceable after a sort: column 0 holds the given text, column 1 the original
    // row number and the item data 100 plus that number. Three cells give the data 100, 101 and
    // 102. The list needs its two columns beforehand.
    void FillList(CZeltListCtrl& list, const std::vector<std::string>& cells)
    {
        list.DeleteAllItems();
        for (size_t i = 0; i < cells.size(); ++i) {
            list.InsertItem((int)i, cells[i].c_str());
            list.SetItemText((int)i, 1, std::to_string(i).c_str());
            list.SetItemData((int)i, 100 + i);
        }
    }
    std::vector<std::string> Column(CZeltListCtrl& list, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < list.GetItemCount(); ++i)
            cells.push_back((const char*)list.GetItemText(i, column));
        return cells;
    }
    // Imitates the notification a list view sends when a header is clicked. It goes to the dialog
    // as parent, and the list gets its turn by message reflection, so the real route is tested
    // without any mouse position. The item is -1 because a column click concerns no row.
    void ClickHeader(CZeltListCtrl& list, int column)
    {
        NMLISTVIEW nm = {};
        nm.hdr.hwndFrom = list.m_hWnd;
        nm.hdr.idFrom = IDC_LIST;
        nm.hdr.code = LVN_COLUMNCLICK;
        nm.iItem = -1;
        nm.iSubItem = column;
        m_dlg.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&nm));
    }

    RecordingDialog m_dlg;
};

TEST_F(CombosAndLists, ComboHeightRule)
{
    CZeltComboBox combo;
    HWND hCombo = ::GetDlgItem(m_dlg.m_hWnd, IDC_COMBO);
    // Both heights are read from the plain combo box before subclassing, as the values the class
    // is expected to start from.
    const int itemHeight = (int)::SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0);
    const int fieldHeight = (int)::SendMessageA(hCombo, CB_GETITEMHEIGHT, (WPARAM)-1, 0);
    ASSERT_TRUE(combo.SubclassWindow(hCombo));
    // Thirteen visible lines, seven border widths and the selection field: with items and field of
    // 16 pixels and a border of 1 this is 208 + 7 + 16 = 231.
    const int listHeight = itemHeight * 13 + 7 * ::GetSystemMetrics(SM_CYBORDER) + fieldHeight;
    EXPECT_EQ(combo.m_nSelFieldHeight, fieldHeight);
    // A later move with a height of 30 sets the selection field to 24 and keeps the list height.
    combo.SetWindowPos(nullptr, 0, 0, 100, 30, SWP_NOMOVE | SWP_NOZORDER);
    // What the system reports for a field set to 24 (Wine may add its own border).
    HWND hPlain = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWN, 0, 0, 80, 100, m_dlg.m_hWnd, nullptr,
                                    nullptr, nullptr);
    ::SendMessageA(hPlain, CB_SETITEMHEIGHT, (WPARAM)-1, 24);
    const LRESULT reported = ::SendMessageA(hPlain, CB_GETITEMHEIGHT, (WPARAM)-1, 0);
    ::DestroyWindow(hPlain);
    EXPECT_EQ(combo.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1), reported);
    // Six pixels of the requested 30 are left for the frame around the field.
    EXPECT_EQ(combo.m_nSelFieldHeight, 24);
    // Only the field's share changes in the formula; the thirteen lines and the borders stay.
    const int listHeight24 = itemHeight * 13 + 7 * ::GetSystemMetrics(SM_CYBORDER) + 24;
    EXPECT_EQ(combo.GetListHeight(), listHeight24);
    EXPECT_NE(listHeight, 0);
    // Five visible lines take effect at the next resize.
    combo.SetVisibleLines(5);
    // With 16 pixel items and a border of 1 this is 80 + 7 + 24 = 111.
    EXPECT_EQ(combo.GetListHeight(), itemHeight * 5 + 7 * ::GetSystemMetrics(SM_CYBORDER) + 24);
    // A CBS_DROPDOWN box has an edit child, and subclassing the box must attach m_Edit to it.
    EXPECT_TRUE(combo.m_Edit.m_hWnd != nullptr);
}

TEST_F(CombosAndLists, FlatComboFrame)
{
    CZeltComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(IDC_COMBO, &m_dlg));
    CRect client;
    combo.GetClientRect(&client);
    PixelCanvas canvas(client.Width(), client.Height());
    // Painted straight into the canvas, so the result does not depend on the window being visible
    // or uncovered.
    combo.PaintFlat(canvas.DC());
    // Half way down, the row crosses only the left frame, clear of the corners: x = 0 is the outer
    // line and x = 1 the one inside it.
    const int y = client.Height() / 2;
    EXPECT_EQ(canvas.Pixel(0, y), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.Pixel(1, y), ::GetSysColor(COLOR_WINDOW));
    // Under the mouse the frame is the highlight colour.
    ::SendMessageA(combo.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    combo.PaintFlat(canvas.DC());
    EXPECT_EQ(canvas.Pixel(0, y), ::GetSysColor(COLOR_HIGHLIGHT));
    // Disabled while still marked as under the mouse; the leave message then ends the hover before
    // the last painting.
    combo.EnableWindow(FALSE);
    ::SendMessageA(combo.m_hWnd, WM_MOUSELEAVE, 0, 0);
    combo.PaintFlat(canvas.DC());
    EXPECT_EQ(canvas.Pixel(1, y), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(CombosAndLists, PickersFillThemselvesOnce)
{
    CZeltLineTypePicker type;
    CZeltMarkerTypePicker marker;
    CZeltMarkerSizePicker size;
    CZeltTextHeightPicker height;
    ASSERT_TRUE(type.SubclassDlgItem(IDC_LINETYPE, &m_dlg));
    ASSERT_TRUE(marker.SubclassDlgItem(IDC_MARKER, &m_dlg));
    ASSERT_TRUE(size.SubclassDlgItem(IDC_MARKERSIZE, &m_dlg));
    ASSERT_TRUE(height.SubclassDlgItem(IDC_TEXTHEIGHT, &m_dlg));
    DialogDriver d(&m_dlg);
    // The template adds no items, so these come from subclassing alone, and a second filling would
    // double the count.
    EXPECT_EQ(type.GetCount(), 5);
    EXPECT_EQ(type.GetCurSel(), 0);
    EXPECT_EQ(marker.GetCount(), 7);
    EXPECT_EQ(d.ComboItems(IDC_MARKERSIZE),
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24"}));
    EXPECT_EQ(d.ComboItems(IDC_TEXTHEIGHT).size(), 12u);
    EXPECT_EQ(d.ComboItems(IDC_TEXTHEIGHT).front(), "7");
    // A typed size that is not in the list.
    d.SetText(IDC_MARKERSIZE, "11");
    EXPECT_EQ(d.Text(IDC_MARKERSIZE), "11");
}

TEST_F(CombosAndLists, SampleItemsByPixels)
{
    CZeltLineTypePicker type;
    CZeltLineWidthPicker width;
    CZeltMarkerTypePicker marker;
    ASSERT_TRUE(type.SubclassDlgItem(IDC_LINETYPE, &m_dlg));
    ASSERT_TRUE(width.SubclassDlgItem(IDC_LINEWIDTH, &m_dlg));
    ASSERT_TRUE(marker.SubclassDlgItem(IDC_MARKER, &m_dlg));
    // Has the picker draw one item into a 60 by 16 canvas through a hand-made request, without
    // opening a list. The centre of the item is (30, 8), from which the sample positions below are
    // counted.
    const auto paint = [](CZeltComboBox& picker, PixelCanvas& canvas, UINT item) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = item;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = picker.m_hWnd;
        dis.hDC = canvas.DC()->m_hDC;
        dis.rcItem = CRect(0, 0, 60, 16);
        picker.DrawItem(&dis);
    };
    const COLORREF back = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    {
        // White samples are drawn black; solid line across the middle from 5 to 55.
        PixelCanvas canvas(60, 16);
        type.SetColor(RGB(255, 255, 255));
        paint(type, canvas, 0);
        // The rectangle covers row 8 alone. A line from 5 to 55 sets 50 pixels, as its end point
        // is not drawn.
        EXPECT_EQ(canvas.CountPixels(RGB(0, 0, 0), CRect(0, 8, 60, 9)), 50);
        EXPECT_EQ(canvas.Pixel(2, 8), back);
        EXPECT_EQ(canvas.Pixel(30, 3), back);
        // A dash line leaves gaps.
        paint(type, canvas, 1);
        // The bounds are loose on purpose: more than a few pixels and fewer than the solid 50
        // prove a broken line, whatever the exact dash lengths are.
        const int dashed = canvas.CountPixels(RGB(0, 0, 0), CRect(0, 8, 60, 9));
        EXPECT_GT(dashed, 10);
        EXPECT_LT(dashed, 50);
    }
    {
        PixelCanvas canvas(60, 16);
        width.SetColor(RGB(0, 0, 255));
        // Item 2 stands for a width of three. Counting a single column, x = 30, gives the
        // thickness of the line and not its area.
        paint(width, canvas, 2);
        // Three pixels wide.
        EXPECT_EQ(canvas.CountPixels(RGB(0, 0, 255), CRect(30, 0, 31, 16)), 3);
    }
    {
        PixelCanvas canvas(60, 16);
        marker.SetColor(RGB(255, 0, 0));
        // Square: outline through (x-5, y-5) .. (x+5, y+5) around (30, 8).
        paint(marker, canvas, 0);
        // The corners of the outline: 30 - 5 and 8 - 5 give (25, 3), 30 + 5 and 8 + 5 give (35,
        // 13).
        EXPECT_EQ(canvas.Pixel(25, 3), RGB(255, 0, 0));
        EXPECT_EQ(canvas.Pixel(35, 13), RGB(255, 0, 0));
        EXPECT_EQ(canvas.Pixel(25, 8), RGB(255, 0, 0));
        // The square is hollow, so its centre keeps the background.
        EXPECT_EQ(canvas.Pixel(30, 8), back);
        // Plus: the centre is drawn, the corners are not.
        paint(marker, canvas, 4);
        EXPECT_EQ(canvas.Pixel(30, 8), RGB(255, 0, 0));
        EXPECT_EQ(canvas.Pixel(26, 4), back);
        // Cross: the corners are, the centre's neighbours on the axes are not.
        paint(marker, canvas, 5);
        EXPECT_EQ(canvas.Pixel(26, 4), RGB(255, 0, 0));
        EXPECT_EQ(canvas.Pixel(30, 5), back);
        // An index above 6 draws the square.
        paint(marker, canvas, 9);
        // Index 9 is past the seven markers and must fall back to the square, whose corner is
        // tested again.
        EXPECT_EQ(canvas.Pixel(25, 3), RGB(255, 0, 0));
    }
}

TEST_F(CombosAndLists, ListSortsByClickedColumn)
{
    CZeltListCtrl list;
    HWND hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_LIST);
    ::SendMessageA(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, 0);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 80;
    col.pszText = const_cast<LPSTR>("Value");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    col.pszText = const_cast<LPSTR>("Row");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    ASSERT_TRUE(list.SubclassWindow(hList));
    // -1 means that no column has been sorted yet.
    EXPECT_EQ(list.GetSortColumn(), -1);
    // Chosen so that number order and text order differ: as numbers 9, 10, 100, as text 10, 1e2,
    // 9.
    FillList(list, {"10", "9", "1e2"});
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"9", "10", "1e2"}));
    // The rows move whole: their other cells and item data with them.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1", "0", "2"}));
    // Row 0 now holds "9", which FillList put in as row 1 with the data 101.
    EXPECT_EQ(list.GetItemData(0), 101u);
    // The same header again: descending; the arrow follows.
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1e2", "10", "9"}));
    // The sort arrow is an image on the header item; image 0 is the one for descending order.
    HDITEMA item = {};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    list.GetZeltHeader().GetItem(0, &item);
    EXPECT_TRUE(item.fmt & HDF_IMAGE);
    EXPECT_EQ(item.iImage, 0);
    // A text cell makes the column alphabetical.
    FillList(list, {"10", "9", "1e2", "n/a"});
    // Setting the column by itself only records column and direction; the call after it does the
    // sorting.
    list.SetSortColumn(0, TRUE);
    list.SortListItems();
    // One cell that is no number, "n/a", turns the whole column to text order, where "1e2" comes
    // before "9".
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"10", "1e2", "9", "n/a"}));
    // Another header sorts ascending.
    ClickHeader(list, 1);
    EXPECT_TRUE(list.IsSortAscending());
    EXPECT_EQ(list.GetSortColumn(), 1);
    // The arrow must have left column 0, as it marks only the column sorted last.
    item = {};
    item.mask = HDI_FORMAT;
    list.GetZeltHeader().GetItem(0, &item);
    EXPECT_FALSE(item.fmt & HDF_IMAGE);
    // The parent never saw the header clicks.
    EXPECT_TRUE(m_dlg.PickerMessages().empty());
}

TEST_F(CombosAndLists, SortColumnIsShadedUnlessTheParentDraws)
{
    CZeltListCtrl list;
    HWND hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_LIST);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 60;
    col.pszText = const_cast<LPSTR>("A");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    ASSERT_TRUE(list.SubclassWindow(hList));
    list.InsertItem(0, "x");
    // Makes column 1 the sort column, the one to be shaded.
    ClickHeader(list, 1);
    // Asks for the colours of one cell the way a list view does while painting, by a custom draw
    // notification to its parent. The background starts as RGB(1, 2, 3), a colour the list does
    // not use, so getting it back means that the list left the request alone.
    const auto subItemBack = [&](int subItem, LRESULT* pResult) {
        NMLVCUSTOMDRAW draw = {};
        draw.nmcd.hdr.hwndFrom = list.m_hWnd;
        draw.nmcd.hdr.idFrom = IDC_LIST;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw.iSubItem = subItem;
        draw.clrTextBk = RGB(1, 2, 3);
        *pResult = m_dlg.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&draw));
        return draw.clrTextBk;
    };
    LRESULT result = 0;
    // The sorted column gets a light grey and the other stays white.
    EXPECT_EQ(subItemBack(1, &result), RGB(247, 247, 247));
    EXPECT_EQ(subItemBack(0, &result), RGB(255, 255, 255));
    list.EnableParentCustomDraw(TRUE);
    // With custom drawing handed to the parent, the starting colour comes back even for the sort
    // column.
    EXPECT_EQ(subItemBack(1, &result), RGB(1, 2, 3));
}

TEST_F(CombosAndLists, CutOffCellsGetATooltipOverTheCell)
{
    CZeltListCtrl list;
    HWND hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_LIST);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    // Wide enough for "twelve chars", while the 30 pixels of the second column cut off its longer
    // text.
    col.cx = 150;
    col.pszText = const_cast<LPSTR>("Name");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    col.cx = 30;
    col.pszText = const_cast<LPSTR>("Short");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    ASSERT_TRUE(list.SubclassWindow(hList));
    list.InsertItem(0, "twelve chars");
    list.SetItemText(0, 1, "a rather long text");
    CRect first;
    list.GetSubItemRect(0, 0, LVIR_BOUNDS, first);
    CRect second;
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, second);
    TOOLINFOA info = {};
    info.cbSize = sizeof(info);
    // -1 tells the tooltip code that there is nothing to show, since this text fits its cell.
    EXPECT_EQ(list.OnToolHitTest(CPoint(first.left + 5, first.CenterPoint().y), &info), -1);
    const INT_PTR id = list.OnToolHitTest(CPoint(second.left + 5, second.CenterPoint().y), &info);
    // The id packs the row above ten bits of column and adds one, so that cell (0, 0) does not get
    // 0. Row 0, column 1 gives 2; row 2, column 3 would give 2051 + 1 = 2052.
    EXPECT_EQ(id, ((0 << 10) | 1) + 1);
    // The tool area is exactly the cell, so moving to a neighbouring cell counts as leaving it.
    EXPECT_EQ(CRect(info.rect), second);
    // The text request gives the cell's text.
    NMTTDISPINFOA request = {};
    // The request needs a real tooltip window as its sender; this one is never shown.
    HWND hTip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, m_dlg.m_hWnd, nullptr, nullptr, nullptr);
    request.hdr.hwndFrom = hTip;
    // The id from the hit test is all the request says about the cell, so the list must unpack row
    // and column from it again.
    request.hdr.idFrom = (UINT_PTR)id;
    request.hdr.code = TTN_NEEDTEXTA;
    list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.szText, "a rather long text");
    ::DestroyWindow(hTip);
}

TEST_F(CombosAndLists, ClickOnALabelTogglesItsCheckBox)
{
    CZeltListCtrl list;
    HWND hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_LIST);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 100;
    col.pszText = const_cast<LPSTR>("Name");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    ASSERT_TRUE(list.SubclassWindow(hList));
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    list.InsertItem(0, "Row");
    // Rows start unchecked, so the check found later can come only from the click.
    EXPECT_FALSE(list.GetCheck(0));
    CRect label;
    // The label rectangle leaves out the check box itself, so its centre is a point where the
    // system's own toggling does not apply.
    list.GetItemRect(0, &label, LVIR_LABEL);
    // Sent by hand to the parent, as in ClickHeader. The list finds the place by the point, so row
    // and point must agree.
    NMITEMACTIVATE nm = {};
    nm.hdr.hwndFrom = list.m_hWnd;
    nm.hdr.idFrom = IDC_LIST;
    nm.hdr.code = NM_CLICK;
    nm.iItem = 0;
    nm.ptAction = label.CenterPoint();
    m_dlg.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&nm));
    EXPECT_TRUE(list.GetCheck(0));
    // With the parent handling check boxes nothing toggles.
    list.EnableParentSetCheck(TRUE);
    // The same click once more. If the list still handled it, the box would now turn off, so
    // staying checked shows that it was left to the parent.
    m_dlg.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&nm));
    EXPECT_TRUE(list.GetCheck(0));
}

} // namespace

/*
 * Lists the computed field lines of a plot, one row per entry, with values scaled to the chosen
 * units. Each row carries the address of its entry, which is how a double click finds the line to
 * open in the single-line dialog and how Ctrl+C finds the value to copy. Menu commands toggle a
 * column in m_Columns and then fill the list again. The plot data must stay alive and its entries
 * must not move while the dialog is open, since the rows point straight into it.
 */
#include "FEMInterfaceFieldLinesParametersTotalDlg.h"

#include "FEMFieldLine.h"
#include "FEMInterfaceFieldLinesParametersSingleDlg.h"

#include "PellwickResource.h"

#include <cstring>

namespace
{
// These values number the rows of kColumns as well as the columns given to SetCell, so both have
// to keep the same order.
enum
{
    ColBound,
    ColNumber,
    ColKzap,
    ColMean,
    ColMax,
    ColMin,
    ColXStart,
    ColYStart,
    ColXEnd,
    ColYEnd,
    ColCount
};

// The third value is 0 for columns without a unit, 3 for field strengths and 1 for coordinates. No
// column here uses 2, as this list shows no potential. The last value ties the column to its menu
// command.
const FieldLineTableColumns::Column kColumns[ColCount] = {
    {IDS_COMPUTE_TOTAL_BOUND, "", 0, 0.20, ID_COMPUTE_TOTAL_SHOW_BOUND},
    {IDS_COMPUTE_TOTAL_NUMBER, "", 0, 0.10, ID_COMPUTE_TOTAL_SHOW_NUMBER},
    {IDS_COMPUTE_TOTAL_KZAP, "", 0, 0.15, ID_COMPUTE_TOTAL_SHOW_KZAP},
    {IDS_COMPUTE_TOTAL_EMEAN, "", 3, 0.15, ID_COMPUTE_TOTAL_SHOW_EMEAN},
    {IDS_COMPUTE_TOTAL_EMAX, "", 3, 0.15, ID_COMPUTE_TOTAL_SHOW_EMAX},
    {IDS_COMPUTE_TOTAL_EMIN, "", 3, 0.15, ID_COMPUTE_TOTAL_SHOW_EMIN},
    {IDS_COMPUTE_TOTAL_XSTART, "", 1, 0.10, ID_COMPUTE_TOTAL_SHOW_XSTART},
    {IDS_COMPUTE_TOTAL_YSTART, "", 1, 0.10, ID_COMPUTE_TOTAL_SHOW_YSTART},
    {IDS_COMPUTE_TOTAL_XEND, "", 1, 0.10, ID_COMPUTE_TOTAL_SHOW_XEND},
    {IDS_COMPUTE_TOTAL_YEND, "", 1, 0.10, ID_COMPUTE_TOTAL_SHOW_YEND},
};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceFieldLinesParametersTotalDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesParametersTotalDlg, CDialog)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPUTE_FIELDLINES_LINES, OnDblclkFieldlinesList)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_BOUND, OnFieldlinesDlgMenuShowBoundLabel)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_EMAX, OnFieldlinesDlgMenuShowEMax)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_EMIN, OnFieldlinesDlgMenuShowEMin)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_EMEAN, OnFieldlinesDlgMenuShowESred)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_NUMBER, OnFieldlinesDlgMenuShowNumber)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_XEND, OnFieldlinesDlgMenuShowXEnd)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_XSTART, OnFieldlinesDlgMenuShowXStart)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_YEND, OnFieldlinesDlgMenuShowYEnd)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_YSTART, OnFieldlinesDlgMenuShowYStart)
    ON_COMMAND(ID_COMPUTE_TOTAL_SHOW_KZAP, OnFieldlinesDlgMenuShowKZap)
    ON_UPDATE_COMMAND_UI_RANGE(ID_COMPUTE_TOTAL_SHOW_BOUND, ID_COMPUTE_TOTAL_SHOW_KZAP, OnUpdateFieldlinesDlgMenu)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesParametersTotalDlg::CFEMInterfaceFieldLinesParametersTotalDlg(CWnd* pParent)
    : CDialog(IDD_COMPUTE_FIELDLINES_TOTAL, pParent), m_pPlotData(nullptr), m_dLengthFactor(1.0),
      m_dVoltageFactor(1.0), m_strVoltageUnits("\xC2"), m_strLengthUnits("\xEC"), m_strFieldUnits("\xC2/\xEC"),
      m_Columns(kColumns, ColCount)
{
}

CFEMInterfaceFieldLinesParametersTotalDlg::~CFEMInterfaceFieldLinesParametersTotalDlg() {}

void CFEMInterfaceFieldLinesParametersTotalDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_FIELDLINES_LINES, m_List);
}

BOOL CFEMInterfaceFieldLinesParametersTotalDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The unit texts come from m_UnitsData and replace those set in the constructor. The two
    // factors are not derived here, so the opener must set them to match these units.
    m_strLengthUnits = m_UnitsData.GetLengthUnitsString(-1);
    m_strVoltageUnits = m_UnitsData.GetVoltageUnitsString(-1);
    m_strFieldUnits = m_strVoltageUnits + "/" + m_strLengthUnits;
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                            LVS_EX_GRIDLINES);
    if (m_Images.Create(IDB_COMPUTE_FIELDLINE_ROW, 16, 1, CLR_NONE))
        m_List.SetImageList(&m_Images, LVSIL_SMALL);
    // Comes after the unit strings are set, because they are handed to the columns.
    UpdateColumnData();
    return TRUE;
}

// Builds the columns and one row for each entry, when the dialog opens and after every column
// toggle. An entry fills as many cells as it has data for: the name alone without a line,
// everything but the end coordinates for a line without points.
void CFEMInterfaceFieldLinesParametersTotalDlg::UpdateColumnData()
{
    if (!m_pPlotData || !m_List.GetSafeHwnd())
        return;
    CRect client;
    m_List.GetClientRect(&client);
    // The width of a vertical scroll bar is taken off first: a client width of 617 with a bar of
    // 17 leaves 600 for the columns.
    m_Columns.Insert(m_List, client.Width() - ::GetSystemMetrics(SM_CXVSCROLL), m_strLengthUnits, m_strVoltageUnits,
                     m_strFieldUnits);
    // Mean, largest and smallest field strength share this factor. Voltage factor 0.001 and length
    // factor 100 give 0.00001, so 3000000 shows as 30. The length factor must not be 0.
    const double fieldFactor = m_dVoltageFactor / m_dLengthFactor;
    // Taken by reference, because the row stores the address of the entry itself; the address of a
    // loop copy would be dead after the pass.
    for (CFEMInterfaceFieldLinesCompTypeData& entry : m_pPlotData->m_Types)
    {
        const int row = m_List.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, m_List.GetItemCount(), "", 0, 0, 0,
                                          reinterpret_cast<LPARAM>(&entry));
        m_Columns.SetCell(m_List, row, ColBound, entry.m_strName);
        const CFEMFieldLine* line = entry.m_pFieldLine;
        // The entry keeps its row with only the name in it, so later users of the row have to
        // expect a null line.
        if (!line)
            continue;
        CString number;
        number.Format("%d", line->GetNumber());
        m_Columns.SetCell(m_List, row, ColNumber, number);
        // This value is shown as stored, without a unit factor.
        m_Columns.SetCell(m_List, row, ColKzap, FieldLineTableColumns::Number(line->GetKzap()));
        m_Columns.SetCell(m_List, row, ColMean, FieldLineTableColumns::Number(line->GetGradient() * fieldFactor));
        m_Columns.SetCell(m_List, row, ColMax, FieldLineTableColumns::Number(line->GetEmmax() * fieldFactor));
        m_Columns.SetCell(m_List, row, ColMin, FieldLineTableColumns::Number(line->GetEmmin() * fieldFactor));
        // A line without points has no ends to show.
        if (line->Points.empty())
            continue;
        // For a line with a single point both references name that point, and start and end show
        // the same coordinates.
        const CFEMNodeHelper& first = line->Points.front();
        const CFEMNodeHelper& last = line->Points.back();
        m_Columns.SetCell(m_List, row, ColXStart, FieldLineTableColumns::Number(first.GetX() * m_dLengthFactor));
        m_Columns.SetCell(m_List, row, ColYStart, FieldLineTableColumns::Number(first.GetY() * m_dLengthFactor));
        m_Columns.SetCell(m_List, row, ColXEnd, FieldLineTableColumns::Number(last.GetX() * m_dLengthFactor));
        m_Columns.SetCell(m_List, row, ColYEnd, FieldLineTableColumns::Number(last.GetY() * m_dLengthFactor));
    }
}

// Opens the points of the selected line in a second modal dialog, which shares the entry and gets
// copies of the factors and unit texts.
void CFEMInterfaceFieldLinesParametersTotalDlg::OnDblclkFieldlinesList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Finds the first selected row; a double click with nothing selected gives -1 and opens
    // nothing.
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    CFEMInterfaceFieldLinesCompTypeData* entry =
        reinterpret_cast<CFEMInterfaceFieldLinesCompTypeData*>(m_List.GetItemData(row));
    if (!entry)
        return;
    CFEMInterfaceFieldLinesParametersSingleDlg dialog(this);
    // All input is set before DoModal, since the dialog reads it while it initialises. An entry
    // without a line still opens, with an empty list and the template's caption.
    dialog.m_pTypeData = entry;
    dialog.m_dLengthFactor = m_dLengthFactor;
    dialog.m_dVoltageFactor = m_dVoltageFactor;
    dialog.m_strVoltageUnits = m_strVoltageUnits;
    dialog.m_strLengthUnits = m_strLengthUnits;
    dialog.m_strFieldUnits = m_strFieldUnits;
    dialog.DoModal();
}

void CFEMInterfaceFieldLinesParametersTotalDlg::OnContextMenu(CWnd*, CPoint point)
{
    FieldLineTableColumns::TrackMenu(m_List, this, IDR_COMPUTE_FIELDLINES_TOTAL_MENU, m_Columns, point);
}

// A modal MFC dialog gets no idle updates from a main frame, so it refreshes its controls on this
// message. FALSE keeps controls without a handler from being disabled.
LRESULT CFEMInterfaceFieldLinesParametersTotalDlg::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

// Every column command below ends up here. The ID is looked up in the column table, and an ID
// found in no row changes nothing.
void CFEMInterfaceFieldLinesParametersTotalDlg::ToggleColumn(UINT nCommand)
{
    const int column = m_Columns.FindCommand(nCommand);
    if (column < 0)
        return;
    m_Columns.Toggle(column);
    UpdateColumnData();
}

void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowBoundLabel()
{
    ToggleColumn(ID_COMPUTE_TOTAL_SHOW_BOUND);
}
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowEMax() { ToggleColumn(ID_COMPUTE_TOTAL_SHOW_EMAX); }
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowEMin() { ToggleColumn(ID_COMPUTE_TOTAL_SHOW_EMIN); }
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowESred()
{
    ToggleColumn(ID_COMPUTE_TOTAL_SHOW_EMEAN);
}
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowNumber()
{
    ToggleColumn(ID_COMPUTE_TOTAL_SHOW_NUMBER);
}
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowXEnd() { ToggleColumn(ID_COMPUTE_TOTAL_SHOW_XEND); }
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowXStart()
{
    ToggleColumn(ID_COMPUTE_TOTAL_SHOW_XSTART);
}
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowYEnd() { ToggleColumn(ID_COMPUTE_TOTAL_SHOW_YEND); }
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowYStart()
{
    ToggleColumn(ID_COMPUTE_TOTAL_SHOW_YSTART);
}
void CFEMInterfaceFieldLinesParametersTotalDlg::OnFieldlinesDlgMenuShowKZap() { ToggleColumn(ID_COMPUTE_TOTAL_SHOW_KZAP); }

void CFEMInterfaceFieldLinesParametersTotalDlg::OnUpdateFieldlinesDlgMenu(CCmdUI*) {}

// The key message is addressed to the control with the focus, usually the list, so Ctrl+C is
// caught here before it is dispatched.
BOOL CFEMInterfaceFieldLinesParametersTotalDlg::PreTranslateMessage(MSG* pMsg)
{
    // A negative key state means that Ctrl is held down. The message is still passed on to the
    // base class after the copy.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'C' && ::GetKeyState(VK_CONTROL) < 0)
        CopyTextToClipboard();
    return CDialog::PreTranslateMessage(pMsg);
}

// Copies one number, not the whole row, and only for the first selected row. Without a selection
// or a line it returns before the clipboard is touched, so the former content stays.
void CFEMInterfaceFieldLinesParametersTotalDlg::CopyTextToClipboard()
{
    if (!m_List.GetSafeHwnd())
        return;
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    const CFEMInterfaceFieldLinesCompTypeData* entry =
        reinterpret_cast<const CFEMInterfaceFieldLinesCompTypeData*>(m_List.GetItemData(row));
    if (!entry || !entry->m_pFieldLine)
        return;
    // The same scaling as in the mean column, so the copied number agrees with the one shown.
    CString text = FieldLineTableColumns::Number(entry->m_pFieldLine->GetGradient() * m_dVoltageFactor /
                                                 m_dLengthFactor);
    // The decimal point becomes a comma, so "20.5" is copied as "20,5".
    text.Replace(".", ",");
    // The clipboard is opened last of all the checks, because from here on it has to be closed
    // again on every path.
    if (text.IsEmpty() || !::OpenClipboard(m_hWnd))
        return;
    ::EmptyClipboard();
    // CF_TEXT needs the closing zero byte, so "20,5" with 4 characters takes 5 bytes.
    const size_t size = static_cast<size_t>(text.GetLength()) + 1;
    // SetClipboardData requires movable memory, which is why it has to be locked for the copy and
    // unlocked before it is handed over.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (memory)
    {
        void* bytes = ::GlobalLock(memory);
        if (bytes)
        {
            std::memcpy(bytes, static_cast<const char*>(text), size);
            ::GlobalUnlock(memory);
            // On success the system owns the memory and it must not be freed here. Only a refused
            // block still belongs to this method.
            if (!::SetClipboardData(CF_TEXT, memory))
                ::GlobalFree(memory);
        }
        else
            ::GlobalFree(memory);
    }
    ::CloseClipboard();
}

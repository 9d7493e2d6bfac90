/*
 * Fills a list with one row per point of a single field line and lets a context menu switch its
 * columns on and off. The opener sets the entry, the factors and the unit strings before DoModal,
 * because OnInitDialog builds the list and the caption from them. Menu commands run through
 * ToggleColumn, which flips a column in m_Columns and calls UpdateColumnData again. The column
 * enum, the kColumns table and the menu command IDs belong together and have to be changed
 * together.
 */
#include "FEMInterfaceFieldLinesParametersSingleDlg.h"

#include "FEMFieldLine.h"

#include "PellwickResource.h"

#include <algorithm>

namespace
{
// These values index kColumns and are also the column numbers passed to SetCell. A new column goes
// before ColCount, with its table row at the same position.
enum
{
    ColNumber,
    ColX,
    ColY,
    ColV,
    ColEx,
    ColEy,
    ColEm,
    ColCount
};

// The rows follow the order of the enum above. The third value groups the columns by quantity: 0
// for the plain number, 1 for coordinates, 2 for the potential and 3 for field strengths. The
// fourth values add up to 1. The last value is the menu command that toggles the column.
const FieldLineTableColumns::Column kColumns[ColCount] = {
    {IDS_COMPUTE_SINGLE_NUMBER, "", 0, 0.15, ID_COMPUTE_SINGLE_SHOW_NUMBER},
    {0, "x, ", 1, 0.125, ID_COMPUTE_SINGLE_SHOW_X},
    {0, "y, ", 1, 0.125, ID_COMPUTE_SINGLE_SHOW_Y},
    {0, "V, ", 2, 0.15, ID_COMPUTE_SINGLE_SHOW_V},
    {0, "Ex, ", 3, 0.15, ID_COMPUTE_SINGLE_SHOW_EX},
    {0, "Ey, ", 3, 0.15, ID_COMPUTE_SINGLE_SHOW_EY},
    {0, "Em, ", 3, 0.15, ID_COMPUTE_SINGLE_SHOW_EM},
};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceFieldLinesParametersSingleDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesParametersSingleDlg, CDialog)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_EM, OnFieldlinesSingleDlgMenuShowEm)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_EX, OnFieldlinesSingleDlgMenuShowEx)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_EY, OnFieldlinesSingleDlgMenuShowEy)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_NUMBER, OnFieldlinesSingleDlgMenuShowNumber)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_V, OnFieldlinesSingleDlgMenuShowV)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_X, OnFieldlinesSingleDlgMenuShowX)
    ON_COMMAND(ID_COMPUTE_SINGLE_SHOW_Y, OnFieldlinesSingleDlgMenuShowY)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesParametersSingleDlg::CFEMInterfaceFieldLinesParametersSingleDlg(CWnd* pParent)
    : CDialog(IDD_COMPUTE_FIELDLINES_SINGLE, pParent), m_pTypeData(nullptr), m_dLengthFactor(1.0),
      m_dVoltageFactor(1.0), m_Columns(kColumns, ColCount)
{
}

CFEMInterfaceFieldLinesParametersSingleDlg::~CFEMInterfaceFieldLinesParametersSingleDlg() {}

void CFEMInterfaceFieldLinesParametersSingleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_FIELDLINES_POINTS, m_List);
}

BOOL CFEMInterfaceFieldLinesParametersSingleDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_List to its control. Before it the list
    // has no window and could take no style, image or row.
    CDialog::OnInitDialog();
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                            LVS_EX_GRIDLINES);
    if (m_Images.Create(IDB_COMPUTE_FIELDLINE_ROW, 16, 1, CLR_NONE))
        m_List.SetImageList(&m_Images, LVSIL_SMALL);
    UpdateColumnData();
    // Without an entry or a line the caption from the dialog template stays and the list gets no
    // rows.
    if (m_pTypeData && m_pTypeData->m_pFieldLine)
    {
        CString first;
        first.LoadString(IDS_COMPUTE_SINGLE_CAPTION1);
        CString second;
        second.LoadString(IDS_COMPUTE_SINGLE_CAPTION2);
        CString caption;
        // CString has to be cast for a variable argument list. With the texts "A" and "B", number
        // 3 and name "C" the caption reads "A3B< C >".
        caption.Format("%s%d%s< %s >", static_cast<const char*>(first), m_pTypeData->m_pFieldLine->GetNumber(),
                       static_cast<const char*>(second), static_cast<const char*>(m_pTypeData->m_strName));
        SetWindowText(caption);
    }
    return TRUE;
}

// Runs once when the dialog opens and again after every column toggle. It reads the line afresh
// each time and changes only the list, so the values in the field line stay unscaled.
void CFEMInterfaceFieldLinesParametersSingleDlg::UpdateColumnData()
{
    // Also covers a call before the window exists, when there is no list to fill.
    if (!m_pTypeData || !m_pTypeData->m_pFieldLine || !m_List.GetSafeHwnd())
        return;
    const CFEMFieldLine& line = *m_pTypeData->m_pFieldLine;
    CRect client;
    m_List.GetClientRect(&client);
    m_Columns.Insert(m_List, client.Width(), m_strLengthUnits, m_strVoltageUnits, m_strFieldUnits);
    // The value lists run parallel to the points; rows stop at the shortest of them.
    const size_t count = std::min({line.Points.size(), line.Potentials.size(), line.Ex.size(), line.Ey.size(),
                                   line.Em.size()});
    // Field strength is voltage per length, so its factor is the quotient of the two and the
    // length factor must not be 0. With a voltage factor of 0.001 and a length factor of 100 it is
    // 0.00001, and a stored 2000000 shows as 20.
    const double fieldFactor = m_dVoltageFactor / m_dLengthFactor;
    for (size_t i = 0; i < count; ++i)
    {
        const int row = m_List.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, m_List.GetItemCount(), "",
                                          LVIS_SELECTED, LVIS_SELECTED, 0, 0);
        CString number;
        // Points are numbered from 1 for the user, while the index starts at 0.
        number.Format("%d", static_cast<int>(i) + 1);
        m_Columns.SetCell(m_List, row, ColNumber, number);
        m_Columns.SetCell(m_List, row, ColX, FieldLineTableColumns::Number(line.Points[i].GetX() * m_dLengthFactor));
        m_Columns.SetCell(m_List, row, ColY, FieldLineTableColumns::Number(line.Points[i].GetY() * m_dLengthFactor));
        m_Columns.SetCell(m_List, row, ColV, FieldLineTableColumns::Number(line.Potentials[i] * m_dVoltageFactor));
        m_Columns.SetCell(m_List, row, ColEx, FieldLineTableColumns::Number(line.Ex[i] * fieldFactor));
        m_Columns.SetCell(m_List, row, ColEy, FieldLineTableColumns::Number(line.Ey[i] * fieldFactor));
        m_Columns.SetCell(m_List, row, ColEm, FieldLineTableColumns::Number(line.Em[i] * fieldFactor));
    }
}

void CFEMInterfaceFieldLinesParametersSingleDlg::OnContextMenu(CWnd*, CPoint point)
{
    FieldLineTableColumns::TrackMenu(m_List, this, IDR_COMPUTE_FIELDLINES_SINGLE_MENU, m_Columns, point);
}

// Shared by all the menu handlers below. Each passes its own command ID, which must occur in
// kColumns; ID_COMPUTE_SINGLE_SHOW_V, for example, stands in row 3, which is ColV.
void CFEMInterfaceFieldLinesParametersSingleDlg::ToggleColumn(UINT nCommand)
{
    const int column = m_Columns.FindCommand(nCommand);
    // A command that no column carries leaves the list as it is.
    if (column < 0)
        return;
    m_Columns.Toggle(column);
    UpdateColumnData();
}

void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowEm() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_EM); }
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowEx() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_EX); }
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowEy() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_EY); }
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowNumber()
{
    ToggleColumn(ID_COMPUTE_SINGLE_SHOW_NUMBER);
}
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowV() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_V); }
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowX() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_X); }
void CFEMInterfaceFieldLinesParametersSingleDlg::OnFieldlinesSingleDlgMenuShowY() { ToggleColumn(ID_COMPUTE_SINGLE_SHOW_Y); }

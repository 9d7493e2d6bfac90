/*
 * Edits a path made of lines and arcs as a list of pieces. The dialog works on heap copies:
 * m_Pieces owns them and each list row holds the pointer to its piece as item data. Adding and
 * editing go through EditLine or EditArc, which change a piece only when the entered geometry is
 * usable. OnOK writes the pieces back to the caller's vector in row order, while Cancel leaves
 * that vector as it was. A piece must therefore leave the list and m_Pieces together.
 */
#include "FEMInterfaceLinePlotContourDlg.h"

#include "FEMArcHelper.h"
#include "win/FEMInterfaceArcPropertyPropPage.h"
#include "FEMInterfaceLinePlotPathTools.h"
#include "win/FEMInterfaceLinePropertyPropPage.h"
#include "PlotPageControls.h"
#include "win/FEMInterfacePropertySheet.h"

#include "PellwickResource.h"

#include <cmath>

using namespace PlotPageControls;

namespace
{
// A full turn in radians, the unit in which the arc helper's angles are handled here.
const double kTwoPi = 6.283185307179586476925286766559;

// The path pieces are entered on one page in a sheet without an Apply button.
INT_PTR RunPage(UINT nCaption, CPropertyPage* pPage, CWnd* pParent)
{
    // The sheet only refers to the page, which lives in the calling method, so the caller can read
    // the entered values after the sheet has closed.
    CFEMInterfacePropertySheet sheet(nCaption, pParent);
    // The flag has to be set before DoModal, which creates the sheet from it.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(pPage);
    return sheet.DoModal();
}
} // namespace

BEGIN_MESSAGE_MAP(CFEMInterfaceLinePlotContourDlg, CZeltDialog)
    ON_BN_CLICKED(IDC_ANALYSIS_PATH_ADD_LINE, OnAddLine)
    ON_BN_CLICKED(IDC_ANALYSIS_PATH_ADD_ARC, OnAddArc)
    ON_BN_CLICKED(IDC_ANALYSIS_PATH_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_ANALYSIS_PATH_DELETE, OnDelete)
    ON_NOTIFY(NM_DBLCLK, IDC_ANALYSIS_PATH_LIST, OnDblclkList)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_PATH_EDIT, OnUpdateSelection)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_PATH_DELETE, OnUpdateSelection)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceLinePlotContourDlg::CFEMInterfaceLinePlotContourDlg(CWnd* pParent)
    : CZeltDialog(IDD_ANALYSIS_LINE_PLOT_PATH, pParent), m_pSegments(nullptr), m_GlobalUnitsData(1)
{
}

// Frees the copies after OK and after Cancel alike; the caller's vector holds its own objects.
CFEMInterfaceLinePlotContourDlg::~CFEMInterfaceLinePlotContourDlg()
{
    ClearPieces();
}

void CFEMInterfaceLinePlotContourDlg::ClearPieces()
{
    for (CFEMInterfaceLinePlotSegment* pPiece : m_Pieces)
        delete pPiece;
    m_Pieces.clear();
}

void CFEMInterfaceLinePlotContourDlg::DoDataExchange(CDataExchange* pDX)
{
    CZeltDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_LIST, m_listPieces);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_ADD_LINE, m_btnAddLine);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_ADD_ARC, m_btnAddArc);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_EDIT, m_btnEdit);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_ANALYSIS_PATH_GROUP, m_group);
}

BOOL CFEMInterfaceLinePlotContourDlg::OnInitDialog()
{
    CZeltDialog::OnInitDialog();
    m_listPieces.SetExtendedStyle(m_listPieces.GetExtendedStyle() | LVS_EX_UNDERLINEHOT | LVS_EX_FULLROWSELECT |
                                  LVS_EX_HEADERDRAGDROP);
    CRect client;
    m_listPieces.GetClientRect(&client);
    m_listPieces.InsertColumn(0, LoadText(IDS_ANALYSIS_PATH), LVCFMT_LEFT, client.Width());
    if (CreateImageList(m_Images, IDB_ANALYSIS_PATH_IMAGES))
        m_listPieces.SetImageList(&m_Images, LVSIL_SMALL);
    // Each piece is copied, so edits do not reach the caller before OK. A null vector starts the
    // dialog with an empty list.
    if (m_pSegments != nullptr)
        for (const CFEMInterfaceLinePlotSegment& piece : *m_pSegments)
            AppendRow(new CFEMInterfaceLinePlotSegment(piece));
    return TRUE;
}

// Takes ownership of the piece, which must come from new, as ClearPieces and OnDelete free it with
// delete. The row goes to the end, so the list order is the order of the path.
int CFEMInterfaceLinePlotContourDlg::AppendRow(CFEMInterfaceLinePlotSegment* pPiece)
{
    m_Pieces.push_back(pPiece);
    const CString text =
        CFEMInterfaceLinePlotPathTools::Describe(*pPiece, LoadText(IDS_ANALYSIS_PATH_LINE), LoadText(IDS_ANALYSIS_PATH_ARC));
    // The image index is the kind less one: a line of kind 1 gets image 0, an arc of kind 2 image
    // 1.
    return m_listPieces.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE, m_listPieces.GetItemCount(), text,
                                   LVIS_SELECTED, LVIS_SELECTED, pPiece->m_nKind - 1, (LPARAM)pPiece);
}

// Writes text and image again from the piece after an edit. The pointer in the row stays the same,
// because the piece is changed in place.
void CFEMInterfaceLinePlotContourDlg::RenewRow(int nRow)
{
    const CFEMInterfaceLinePlotSegment* pPiece =
        reinterpret_cast<const CFEMInterfaceLinePlotSegment*>(m_listPieces.GetItemData(nRow));
    if (pPiece == nullptr)
        return;
    const CString text =
        CFEMInterfaceLinePlotPathTools::Describe(*pPiece, LoadText(IDS_ANALYSIS_PATH_LINE), LoadText(IDS_ANALYSIS_PATH_ARC));
    m_listPieces.SetItem(nRow, 0, LVIF_TEXT | LVIF_IMAGE, text, pPiece->m_nKind - 1, 0, 0, 0);
}

// A line from its page: by end point or, in shift mode, by start point plus the shift.
// A line without length is refused and the piece stays as it was.
BOOL CFEMInterfaceLinePlotContourDlg::EditLine(CFEMInterfaceLinePlotSegment& piece)
{
    CFEMInterfaceLinePropertyPropPage page;
    page.m_units = m_GlobalUnitsData;
    // Only an existing line fills the page; for a new piece the page keeps its own starting
    // values.
    if (piece.m_nKind == 1 && piece.m_Nodes.size() >= 2)
    {
        page.m_dX1 = piece.m_Nodes[0].GetX();
        page.m_dY1 = piece.m_Nodes[0].GetY();
        page.m_dX2 = piece.m_Nodes[1].GetX();
        page.m_dY2 = piece.m_Nodes[1].GetY();
        // The shift is filled in as well, so both ways of entry start from the same line.
        page.m_dDX = page.m_dX2 - page.m_dX1;
        page.m_dDY = page.m_dY2 - page.m_dY1;
        page.m_nMode = 0;
    }
    if (RunPage(IDS_ANALYSIS_PATH_LINE_CAPTION, &page, this) != IDOK)
        return FALSE;
    // In shift mode a start of (1, 2) and a shift of (3, 0) end at (4, 2). In the other mode the
    // entered end point is taken as it is.
    const double x2 = page.m_nMode == 1 ? page.m_dX1 + page.m_dDX : page.m_dX2;
    const double y2 = page.m_nMode == 1 ? page.m_dY1 + page.m_dDY : page.m_dY2;
    // The comparison is exact, so even a very short line is accepted as long as its ends differ.
    if (x2 == page.m_dX1 && y2 == page.m_dY1)
    {
        AfxMessageBox(IDS_ANALYSIS_PATH_BAD_LINE, MB_OK);
        return FALSE;
    }
    piece = CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(page.m_dX1, page.m_dY1),
                                         CFEMInterfaceLinePlotNode(x2, y2));
    return TRUE;
}

// An arc from its page, by start point, centre and end point or by centre, angles and
// radius. A changed arc runs the way it ran before; an arc without a proper circle
// (radius 0, its points on one line) is refused and the piece stays as it was.
BOOL CFEMInterfaceLinePlotContourDlg::EditArc(CFEMInterfaceLinePlotSegment& piece, BOOL bNew)
{
    CFEMInterfaceArcPropertyPropPage page;
    page.m_units = m_GlobalUnitsData;
    // Turns angles in the page's unit into radians when multiplied, and back when divided. For
    // degrees it would be about 0.01745.
    const double factor = m_GlobalUnitsData.GetAngleUnitsCoef(-1);
    BOOL bClockwise = FALSE;
    if (!bNew && piece.m_nKind == 2 && piece.m_Nodes.size() >= 3)
    {
        const std::vector<CFEMInterfaceLinePlotNode>& n = piece.m_Nodes;
        // The direction is read from the old piece before the page opens, because the page has no
        // field for it. New arcs keep FALSE.
        bClockwise = CFEMInterfaceLinePlotPathTools::GetOrientation(piece) == 0 ? TRUE : FALSE;
        // The circle is rebuilt from the three nodes of the piece; centre, radius and angles for
        // the page are derived from it.
        const CFEMArcHelper helper(n[0].GetX(), n[0].GetY(), n[1].GetX(), n[1].GetY(), n[2].GetX(), n[2].GetY());
        page.m_nMode = 0;
        page.m_dCenterX = helper.GetCenterPoint().GetX();
        page.m_dCenterY = helper.GetCenterPoint().GetY();
        page.m_dStartX = helper.GetStartPoint().GetX();
        page.m_dStartY = helper.GetStartPoint().GetY();
        page.m_dEndX = helper.GetEndPoint().GetX();
        page.m_dEndY = helper.GetEndPoint().GetY();
        page.m_dRadius = helper.GetRadius();
        // An arc that passes angle 0 has an end angle below its start angle. A full turn is added
        // so that the end lies after the start: from 5.5 to 0.5 becomes 5.5 to about 6.783.
        double endAngle = helper.GetEndAngle();
        if (endAngle < helper.GetStartAngle())
            endAngle += kTwoPi;
        page.m_dStartAngle = helper.GetStartAngle() / factor;
        page.m_dEndAngle = endAngle / factor;
    }
    if (RunPage(IDS_ANALYSIS_PATH_ARC_CAPTION, &page, this) != IDOK)
        return FALSE;
    CFEMArcHelper helper;
    // Mode 1 uses centre, angles and radius. Any other mode uses the three points in the order
    // start, centre, end, and the page's radius and angles are ignored.
    if (page.m_nMode == 1)
        helper.SetMiddlePoint(page.m_dCenterX, page.m_dCenterY, page.m_dStartAngle * factor, page.m_dEndAngle * factor,
                              page.m_dRadius);
    else
        helper.SetMiddlePoint(page.m_dStartX, page.m_dStartY, page.m_dCenterX, page.m_dCenterY, page.m_dEndX,
                              page.m_dEndY);
    // The piece is handed over for the result, and the old direction goes along, since the entered
    // values do not carry it.
    if (!CFEMInterfaceLinePlotPathTools::MakeArc(helper, bClockwise, piece))
    {
        AfxMessageBox(IDS_ANALYSIS_PATH_BAD_ARC, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CFEMInterfaceLinePlotContourDlg::OnAddLine()
{
    // The piece stays on the stack until it is accepted, so a cancelled or refused entry leaves
    // nothing to free.
    CFEMInterfaceLinePlotSegment piece;
    if (EditLine(piece))
        AppendRow(new CFEMInterfaceLinePlotSegment(piece));
}

void CFEMInterfaceLinePlotContourDlg::OnAddArc()
{
    CFEMInterfaceLinePlotSegment piece;
    if (EditArc(piece, TRUE))
        AppendRow(new CFEMInterfaceLinePlotSegment(piece));
}

void CFEMInterfaceLinePlotContourDlg::OnEdit()
{
    // The selected rows are noted before the first page opens, so the set to be edited is fixed.
    // Editing adds and removes no rows, which keeps the indices valid.
    std::vector<int> rows;
    for (int row = 0; row < m_listPieces.GetItemCount(); ++row)
        if (m_listPieces.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(row);
    for (int row : rows)
    {
        CFEMInterfaceLinePlotSegment* pPiece = reinterpret_cast<CFEMInterfaceLinePlotSegment*>(m_listPieces.GetItemData(row));
        if (pPiece == nullptr)
            continue;
        // Everything that is not an arc is edited as a line. Cancelling one page leaves that piece
        // alone and goes on to the next selected row.
        const BOOL changed = pPiece->m_nKind == 2 ? EditArc(*pPiece, FALSE) : EditLine(*pPiece);
        if (changed)
            RenewRow(row);
    }
}

void CFEMInterfaceLinePlotContourDlg::OnDblclkList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A double click on the empty part of the list can leave nothing selected; then no page opens.
    if (m_listPieces.GetSelectedCount() > 0)
        OnEdit();
}

void CFEMInterfaceLinePlotContourDlg::OnDelete()
{
    // Runs from the last row up, because deleting a row shifts those below it. With rows 1 and 2
    // selected, 2 goes first and 1 keeps its index.
    for (int row = m_listPieces.GetItemCount() - 1; row >= 0; --row)
    {
        if (!(m_listPieces.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        // The pointer is fetched before the row goes, as the item data is lost with it.
        CFEMInterfaceLinePlotSegment* pPiece = reinterpret_cast<CFEMInterfaceLinePlotSegment*>(m_listPieces.GetItemData(row));
        m_listPieces.DeleteItem(row);
        for (auto it = m_Pieces.begin(); it != m_Pieces.end(); ++it)
            if (*it == pPiece)
            {
                // The pointer leaves m_Pieces before the piece is freed; otherwise ClearPieces
                // would delete it a second time. The search stops here because erase makes the
                // iterator invalid.
                m_Pieces.erase(it);
                break;
            }
        delete pPiece;
    }
}

// Edit and Delete are available only while a row is selected.
void CFEMInterfaceLinePlotContourDlg::OnUpdateSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_listPieces.GetSelectedCount() > 0);
}

LRESULT CFEMInterfaceLinePlotContourDlg::OnKickIdle(WPARAM, LPARAM)
{
    // Calls OnUpdateSelection for both buttons whenever the modal loop is idle, so they follow the
    // selection.
    UpdateDialogControls(this, FALSE);
    return 0;
}

void CFEMInterfaceLinePlotContourDlg::OnOK()
{
    if (m_pSegments != nullptr)
    {
        // The old path is dropped and rebuilt from copies, so the caller's vector stays valid
        // after the dialog has freed its own pieces. An empty list gives an empty path.
        m_pSegments->clear();
        for (int row = 0; row < m_listPieces.GetItemCount(); ++row)
        {
            const CFEMInterfaceLinePlotSegment* pPiece =
                reinterpret_cast<const CFEMInterfaceLinePlotSegment*>(m_listPieces.GetItemData(row));
            if (pPiece != nullptr)
                m_pSegments->push_back(*pPiece);
        }
    }
    // Closes directly without the base OnOK; the data exchange only attaches controls, so there
    // are no values left to fetch.
    EndDialog(IDOK);
}

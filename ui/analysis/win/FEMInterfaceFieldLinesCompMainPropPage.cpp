/*
 * Lets the user choose the boundaries where field lines start. One list shows the project's
 * boundaries, the other the entries of m_MainData.m_FieldLines, and the two are matched by name
 * text, not by row number. Adding, deleting and editing change m_MainData at once, so OnOK has
 * nothing to copy and leaving the page another way does not undo them. After a start row is added
 * or removed, UpdateBoundListIcons has to run so that the marks in the boundary list agree.
 */
#include "FEMInterfaceFieldLinesCompMainPropPage.h"

#include "FEMInterfaceFieldLinesCompBoundDlg.h"
#include "FieldLinesCompChoices.h"
#include "FieldLinesCompPageSupport.h"

#include "PellwickResource.h"

#include <cstring>

namespace
{
// Icons 0-4 are the condition icons; +5 marks a boundary that is in the start list.
const int kMarkedOffset = 5;
const COLORREF kButtonMask = RGB(0xC0, 0xC0, 0xC0);
// Pixels of this colour become transparent when the bitmap strips are turned into image lists.
const COLORREF kListMask = RGB(0xFF, 0xFF, 0xFF);

// Works on a copy because CString::Trim changes the string in place. A name of blanks only comes
// back empty, and the callers skip it.
CString TrimmedName(const CString& name)
{
    CString text = name;
    text.Trim();
    return text;
}

// The structure starts zeroed, so column 0 is read and the result is 0 if the list cannot supply
// the item.
int RowImage(const CListCtrl& list, int row)
{
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    list.GetItem(&item);
    return item.iImage;
}

// Only the image flag is passed, so the null text leaves the row's name alone.
void SetRowImage(CListCtrl& list, int row, int image)
{
    list.SetItem(row, 0, LVIF_IMAGE, nullptr, image, 0, 0, 0);
}
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompMainPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompMainPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_ADD, OnAddBound)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_REMOVE, OnDeleteBound)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_ONLY_NONE, OnShowIns)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_FL_ADD, OnUpdateAddBound)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_FL_REMOVE, OnUpdateDeleteBound)
    ON_NOTIFY(NM_DBLCLK, IDC_ANALYSIS_FL_BOUNDS, OnDblclkBoundsList)
    ON_NOTIFY(NM_DBLCLK, IDC_ANALYSIS_FL_STARTS, OnDblclkFieldlinesList)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompMainPropPage::CFEMInterfaceFieldLinesCompMainPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_MAIN), m_nMaxBounds(0), m_bFixedSide(0)
{
    FieldLinesCompPageSupport::UsePageIcon(*this, IDI_ANALYSIS_FL_MAIN);
}

CFEMInterfaceFieldLinesCompMainPropPage::~CFEMInterfaceFieldLinesCompMainPropPage() {}

void CFEMInterfaceFieldLinesCompMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_BOUNDS, m_listBounds);
    DDX_Control(pDX, IDC_ANALYSIS_FL_STARTS, m_listStarts);
    DDX_Control(pDX, IDC_ANALYSIS_FL_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_ANALYSIS_FL_ONLY_NONE, m_checkOnlyNone);
    DDX_Control(pDX, IDC_ANALYSIS_FL_MAIN_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_FL_MAIN_LABEL, m_label);
}

BOOL CFEMInterfaceFieldLinesCompMainPropPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the controls; none of the lines below
    // would work before it.
    CPropertyPage::OnInitDialog();
    m_btnAdd.SetImage(IDB_ANALYSIS_FL_ADD, kButtonMask);
    m_btnRemove.SetImage(IDB_ANALYSIS_FL_REMOVE, kButtonMask);

    CString title;
    title.LoadString(IDS_ANALYSIS_FL_BOUNDS);
    FieldLinesCompPageSupport::SetUpList(m_listBounds, title, 0);
    title.LoadString(IDS_ANALYSIS_FL_STARTS);
    FieldLinesCompPageSupport::SetUpList(m_listStarts, title, 0);
    // Each image is 16 pixels wide. The image lists are members because the list controls go on
    // using them after this method returns.
    if (m_imagesBounds.Create(IDB_ANALYSIS_FL_BOUNDS, 16, 1, kListMask))
        m_listBounds.SetImageList(&m_imagesBounds, LVSIL_SMALL);
    if (m_imagesSides.Create(IDB_ANALYSIS_FL_SIDES, 16, 1, kListMask))
        m_listStarts.SetImageList(&m_imagesSides, LVSIL_SMALL);

    // The check is set before filling because FillBoundList reads it: the page opens with only the
    // boundaries whose m_nKind is 0.
    m_checkOnlyNone.SetCheck(BST_CHECKED);
    FillBoundList();

    for (const CFEMInterfaceFieldLinesCompFieldLinesData& entry : m_MainData.m_FieldLines)
    {
        bool known = false;
        for (const CFEMInterfaceBoundCondData* bound : m_BoundData)
            if (bound != nullptr && std::strcmp(bound->m_strLabel, entry.m_strBoundLabel) == 0)
            {
                known = true;
                break;
            }
        // An entry without a matching boundary record gets no row, but it stays in m_MainData.
        if (!known)
            continue;
        // Equal names share one row, and the entry's side serves directly as the image index.
        const CString text = TrimmedName(entry.m_strBoundLabel);
        if (!text.IsEmpty() && FindStartRow(text) < 0)
            m_listStarts.InsertItem(m_listStarts.GetItemCount(), text, entry.m_nBoundType);
        // With a limit of 3, loading stops after the third row; the entries after it stay in
        // m_MainData without a row.
        if (m_nMaxBounds > 0 && m_listStarts.GetItemCount() >= m_nMaxBounds)
            break;
    }
    FitColumn(m_listBounds);
    FitColumn(m_listStarts);
    // FillBoundList set the icons while the start list was still empty, so the marks have to be
    // worked out again now.
    UpdateBoundListIcons();
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnOK()
{
    UpdateData(TRUE);
    CPropertyPage::OnOK();
}

void CFEMInterfaceFieldLinesCompMainPropPage::FitColumn(CZeltListCtrl& list)
{
    FieldLinesCompPageSupport::FitSingleColumn(list);
}

// Compares whole names with regard to case and returns the first matching row, or -1. Adding,
// marking and enabling all use this to tell whether a boundary is already chosen.
int CFEMInterfaceFieldLinesCompMainPropPage::FindStartRow(const CString& text) const
{
    for (int row = 0; row < m_listStarts.GetItemCount(); ++row)
        if (std::strcmp(m_listStarts.GetItemText(row, 0), text) == 0)
            return row;
    return -1;
}

// Rebuilds the boundary list from m_BoundData, so its selection is lost. Null records, blank names
// and, with the box checked, records of a non-zero kind are left out.
void CFEMInterfaceFieldLinesCompMainPropPage::FillBoundList()
{
    m_listBounds.DeleteAllItems();
    m_listBounds.SendMessage(WM_SETREDRAW, FALSE);
    const bool onlyNone = m_checkOnlyNone.GetCheck() == BST_CHECKED;
    for (const CFEMInterfaceBoundCondData* bound : m_BoundData)
    {
        if (bound == nullptr || (onlyNone && bound->m_nKind != 0))
            continue;
        const CString text = TrimmedName(bound->m_strLabel);
        if (text.IsEmpty())
            continue;
        // Several records may carry the same name; the first one that passes the filter supplies
        // the row and its image.
        bool present = false;
        for (int row = 0; row < m_listBounds.GetItemCount() && !present; ++row)
            present = std::strcmp(m_listBounds.GetItemText(row, 0), text) == 0;
        if (!present)
            m_listBounds.InsertItem(m_listBounds.GetItemCount(), text, bound->GetImageType());
    }
    // The new rows carry plain icons, so the marks for chosen boundaries are added before drawing
    // is switched on again.
    UpdateBoundListIcons();
    m_listBounds.SendMessage(WM_SETREDRAW, TRUE);
    // Nothing was painted while redraw was off, so the whole control is asked to repaint.
    m_listBounds.Invalidate();
}

void CFEMInterfaceFieldLinesCompMainPropPage::UpdateBoundListIcons()
{
    for (int row = 0; row < m_listBounds.GetItemCount(); ++row)
    {
        // The old mark is removed before the new one is decided, so repeated calls do not add up.
        // Icon 2 of a chosen boundary becomes 7; the next call takes 7 back to 2 and then sets 7
        // again, or leaves 2 if the boundary was removed.
        int image = RowImage(m_listBounds, row);
        if (image > 4)
            image -= kMarkedOffset;
        if (FindStartRow(m_listBounds.GetItemText(row, 0)) >= 0)
            image += kMarkedOffset;
        SetRowImage(m_listBounds, row, image);
    }
}

// Serves both the add button and a double click in the boundary list. Selected boundaries are
// sorted into new ones and ones already chosen; one dialog then gives all the new ones the same
// side and step.
void CFEMInterfaceFieldLinesCompMainPropPage::OnAddBound()
{
    if (m_nMaxBounds > 0 && m_listStarts.GetItemCount() >= m_nMaxBounds)
        return;
    // The start list's selection is cleared so that, after the dialog is accepted, just the rows
    // added or matched by this call are selected.
    for (int row = 0; row < m_listStarts.GetItemCount(); ++row)
        m_listStarts.SetItemState(row, 0, LVIS_SELECTED);
    if (m_listBounds.GetSelectedCount() == 0)
        return;

    // The selection is taken once, before anything changes.
    struct Note
    {
        bool add;
        // A row of the boundary list if add is true, otherwise a row of the start list.
        int row;
    };
    std::vector<Note> notes;
    bool anyNew = false;
    for (int row = m_listBounds.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_listBounds.GetNextItem(row, LVNI_SELECTED))
    {
        const int start = FindStartRow(m_listBounds.GetItemText(row, 0));
        if (start >= 0)
            notes.push_back({false, start});
        else
        {
            notes.push_back({true, row});
            anyNew = true;
        }
    }
    // Without a new boundary there is no side or step to ask for, so the dialog is not opened.
    if (anyNew)
    {
        CFEMInterfaceFieldLinesCompBoundDlg dlg(this);
        dlg.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
        dlg.m_bEnableSide = m_bFixedSide ? 0 : 1;
        dlg.m_nSide = 0;
        dlg.m_dStep = 0.0;
        if (dlg.DoModal() == IDOK)
        {
            // The noted row numbers stay valid here: the boundary list keeps its rows, and new
            // start rows go at the end.
            for (const Note& note : notes)
            {
                if (!note.add)
                {
                    m_listStarts.SetItemState(note.row, LVIS_SELECTED, LVIS_SELECTED);
                    continue;
                }
                const CString text = m_listBounds.GetItemText(note.row, 0);
                CFEMInterfaceFieldLinesCompFieldLinesData entry;
                entry.SetBoundLabel(text);
                entry.SetBoundType(dlg.m_nSide);
                entry.SetBoundDelta(dlg.m_dStep);
                // The entry and its row are added together under the same text, because FindEntry
                // later leads from the row's text back to the entry.
                m_MainData.m_FieldLines.push_back(entry);
                const int added = m_listStarts.InsertItem(m_listStarts.GetItemCount(), text, dlg.m_nSide);
                m_listStarts.SetItemState(added, LVIS_SELECTED, LVIS_SELECTED);
                m_listBounds.SetItemState(note.row, 0, LVIS_SELECTED);
            }
        }
    }
    FitColumn(m_listStarts);
    // Sorting waits until the loop is done, since moved rows would make the noted start rows point
    // at other boundaries.
    m_listStarts.SortListItems();
    UpdateBoundListIcons();
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnDeleteBound()
{
    const int rows = m_listStarts.GetItemCount();
    // The row count is taken once and only bounds the number of passes. Each pass searches from
    // the top because a deletion shifts the rows below: with rows 1 and 2 selected, deleting 1
    // turns the old row 2 into row 1, which the next pass finds.
    for (int i = 0; i < rows; ++i)
    {
        const int row = m_listStarts.GetNextItem(-1, LVNI_SELECTED);
        if (row < 0)
            break;
        // The entry is looked up before the row is deleted, while its text can still be read. A
        // row without an entry is deleted all the same.
        const int entry = FieldLinesCompChoices::FindEntry(m_MainData, m_listStarts.GetItemText(row, 0));
        if (entry >= 0)
            m_MainData.m_FieldLines.erase(m_MainData.m_FieldLines.begin() + entry);
        // A row that cannot be deleted is deselected, otherwise each later pass would find it
        // again and never reach the other selected rows.
        if (!m_listStarts.DeleteItem(row))
            m_listStarts.SetItemState(row, 0, LVIS_SELECTED);
    }
    FitColumn(m_listStarts);
    UpdateBoundListIcons();
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnShowIns() { FillBoundList(); }

// MFC sends WM_KICKIDLE when a modal sheet or dialog is idle. Dialogs do not run the
// ON_UPDATE_COMMAND_UI handlers by themselves, so this call keeps the add and remove buttons up to
// date; FALSE leaves controls without a handler as they are.
LRESULT CFEMInterfaceFieldLinesCompMainPropPage::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnUpdateAddBound(CCmdUI* pCmdUI)
{
    // One selected boundary that is not yet chosen is enough to enable the button, and the search
    // stops there.
    BOOL enable = FALSE;
    for (int row = m_listBounds.GetNextItem(-1, LVNI_SELECTED); row >= 0 && !enable;
         row = m_listBounds.GetNextItem(row, LVNI_SELECTED))
        enable = FindStartRow(m_listBounds.GetItemText(row, 0)) < 0;
    pCmdUI->Enable(enable);
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnUpdateDeleteBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_listStarts.GetSelectedCount() > 0);
}

void CFEMInterfaceFieldLinesCompMainPropPage::OnDblclkBoundsList(NMHDR*, LRESULT* pResult)
{
    OnAddBound();
    *pResult = 0;
}

// Edits all selected start rows in one dialog, not just the row that was clicked.
void CFEMInterfaceFieldLinesCompMainPropPage::OnDblclkFieldlinesList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    struct Edit
    {
        // The row is needed to change the icon, the entry index to change the data; the two orders
        // can differ once the list is sorted.
        int row;
        int entry;
    };
    std::vector<Edit> edits;
    for (int row = m_listStarts.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_listStarts.GetNextItem(row, LVNI_SELECTED))
    {
        const int entry = FieldLinesCompChoices::FindEntry(m_MainData, m_listStarts.GetItemText(row, 0));
        if (entry >= 0)
            edits.push_back({row, entry});
    }
    if (edits.empty())
        return;
    // The first editable row supplies the values the dialog opens with. The reference stays valid
    // because m_FieldLines is not resized in this method.
    const CFEMInterfaceFieldLinesCompFieldLinesData& reference = m_MainData.m_FieldLines[edits.front().entry];
    bool mixed = false;
    // Sides 1, 1 and 3 count as mixed: the side is then locked in the dialog and each entry keeps
    // its own.
    for (const Edit& edit : edits)
        mixed = mixed || m_MainData.m_FieldLines[edit.entry].GetBoundType() != reference.GetBoundType();

    CFEMInterfaceFieldLinesCompBoundDlg dlg(this);
    dlg.m_nSide = reference.GetBoundType();
    dlg.m_dStep = reference.GetBoundDelta();
    dlg.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
    dlg.m_bEnableSide = (!mixed && !m_bFixedSide) ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return;
    for (const Edit& edit : edits)
    {
        CFEMInterfaceFieldLinesCompFieldLinesData& entry = m_MainData.m_FieldLines[edit.entry];
        // A stored side outside 0-7 leaves no side checked; the entry then keeps its own.
        if (!mixed && dlg.m_nSide >= 0)
        {
            entry.SetBoundType(dlg.m_nSide);
            SetRowImage(m_listStarts, edit.row, dlg.m_nSide);
        }
        // The step goes to all edited entries, even if their steps differed before or their sides
        // are mixed.
        entry.SetBoundDelta(dlg.m_dStep);
    }
}

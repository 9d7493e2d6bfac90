/*
 * Edits a table item's caption and the set of optional columns it shows. RowsOf maps the item's
 * type to a list of rows, each with a text and a bit, and both OnInitDialog and OnKillActive go
 * through it, so row i of the list control stands for the same bit when checks are set and when
 * they are read back.
 */
#include "FEMInterfaceReportTablePage.h"

#include "FEMInterfaceReportTable.h"
#include "win/ReportOptionList.h"

#include "../FEMInterfaceReportResource.h"
#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2173;

struct ColumnRow
{
    UINT text;
    int bit;
};

// The optional columns of a table kind, in row order; none for the materials table.
int RowsOf(unsigned nType, const ColumnRow** ppRows)
{
    // A text does not fix its bit: IDS_REPORT_COLUMN_3 is 0x4 for this kind but 0x1 for the next
    // one. Stored masks therefore make sense only together with the item's type.
    static const ColumnRow kSubdomains[] = {{IDS_REPORT_COLUMN_1, 0x1}, {IDS_REPORT_COLUMN_2, 0x2},
                                            {IDS_REPORT_COLUMN_3, 0x4}, {IDS_REPORT_COLUMN_5, 0x8}};
    static const ColumnRow kBoundaries[] = {{IDS_REPORT_COLUMN_3, 0x1}, {IDS_REPORT_COLUMN_4, 0x2},
                                            {IDS_REPORT_COLUMN_5, 0x4}, {IDS_REPORT_COLUMN_6, 0x8}};
    switch (nType)
    {
    case 4098:
        *ppRows = kSubdomains;
        return 4;
    case 4100:
        *ppRows = kBoundaries;
        return 4;
    default:
        *ppRows = nullptr;
        return 0;
    }
}
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportTablePage, CPropertyPage)

CFEMInterfaceReportTablePage::CFEMInterfaceReportTablePage()
    : CPropertyPage(IDD_REPORT_TABLE_PAGE), m_nColumns(0), m_pItem(nullptr)
{
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kPageIcon));
    // Without the flag the property sheet ignores hIcon, so both are set together, and neither if
    // loading fails.
    if (hIcon != nullptr)
    {
        m_psp.dwFlags |= PSP_USEHICON;
        m_psp.hIcon = hIcon;
    }
}

CFEMInterfaceReportTablePage::~CFEMInterfaceReportTablePage() {}

void CFEMInterfaceReportTablePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_TABLE_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_TABLE_COLUMNS, m_listColumns);
    DDX_Control(pDX, IDC_REPORT_TABLE_CAPTION_GROUP, m_groupCaption);
    DDX_Control(pDX, IDC_REPORT_TABLE_COLUMNS_GROUP, m_groupColumns);
    DDX_Text(pDX, IDC_REPORT_TABLE_CAPTION, m_strCaption);
}

BOOL CFEMInterfaceReportTablePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const ColumnRow* rows = nullptr;
    int count = 0;
    if (m_pItem != nullptr)
    {
        m_strCaption = m_pItem->m_strCaption;
        m_nColumns = m_pItem->m_nColumns;
        count = RowsOf(m_pItem->GetType(), &rows);
    }
    ReportOptionList::SetUp(m_listColumns);
    for (int i = 0; i < count; ++i)
        ReportOptionList::AddRow(m_listColumns, rows[i].text, (m_nColumns & rows[i].bit) != 0);
    ReportOptionList::FitColumn(m_listColumns);
    // A kind without optional columns hides the list together with its frame and leaves the
    // caption alone.
    if (count == 0)
    {
        m_listColumns.ShowWindow(SW_HIDE);
        m_groupColumns.ShowWindow(SW_HIDE);
    }
    // The base call above transferred the caption before it was taken from the item, so it is sent
    // to the control again.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CFEMInterfaceReportTablePage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pItem == nullptr)
        return TRUE;
    const ColumnRow* rows = nullptr;
    const int count = RowsOf(m_pItem->GetType(), &rows);
    // The mask is rebuilt from nothing: checks on rows 0 and 2 of a subdomain table give 0x1 | 0x4
    // = 0x5.
    m_nColumns = 0;
    for (int i = 0; i < count && i < m_listColumns.GetItemCount(); ++i)
        if (m_listColumns.GetCheck(i))
            m_nColumns |= rows[i].bit;
    m_pItem->m_strCaption = m_strCaption;
    m_pItem->m_nColumns = m_nColumns;
    return TRUE;
}

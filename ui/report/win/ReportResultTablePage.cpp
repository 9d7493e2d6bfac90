/*
 * Edits the caption and column choice of a result table supplied by the derived page. Opening
 * loads both from the table, and leaving the page stores both in it. The rows are kept as a
 * pointer and not copied, so the array must outlive the page.
 */
#include "ReportResultTablePage.h"

#include "FEMInterfaceReportTable.h"
#include "ReportPageIcon.h"

namespace
{
const UINT kPageIcon = 2173;
}

IMPLEMENT_DYNAMIC(CReportResultTablePage, CPropertyPage)

CReportResultTablePage::CReportResultTablePage(const ReportResultTableIds& ids, const ReportColumnRow* rows, int count)
    : CPropertyPage(ids.page), m_nColumns(0), m_Ids(ids), m_pRows(rows), m_nRowCount(count)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CReportResultTablePage::~CReportResultTablePage() {}

void CReportResultTablePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_Ids.caption, m_editCaption);
    DDX_Control(pDX, m_Ids.columns, m_listColumns);
    DDX_Control(pDX, m_Ids.captionGroup, m_groupCaption);
    DDX_Control(pDX, m_Ids.columnsGroup, m_groupColumns);
    DDX_Text(pDX, m_Ids.caption, m_strCaption);
}

BOOL CReportResultTablePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CFEMInterfaceReportTable* pTable = GetTable())
    {
        m_strCaption = pTable->m_strCaption;
        m_nColumns = pTable->m_nColumns;
    }
    ReportColumnRows::Fill(m_listColumns, m_pRows, m_nRowCount, m_nColumns);
    // The base call above exchanged the data before the caption was loaded, so the edit needs this
    // second pass.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CReportResultTablePage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // The base class has by now read the edit into m_strCaption; the columns bypass the data
    // exchange and are collected from the list.
    m_nColumns = ReportColumnRows::Collect(m_listColumns, m_pRows, m_nRowCount);
    if (CFEMInterfaceReportTable* pTable = GetTable())
    {
        pTable->m_strCaption = m_strCaption;
        pTable->m_nColumns = m_nColumns;
    }
    return TRUE;
}

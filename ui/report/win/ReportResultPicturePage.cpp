/*
 * Edits a result picture supplied by the derived page: opening copies its values and boundary
 * names into m_Data and the controls, and leaving the page writes them back. All controls are
 * found through the ids given at construction, so one class serves pages with different ids. An
 * unbound page writes nothing back.
 */
#include "ReportResultPicturePage.h"

#include "FEMInterfaceReportFigure.h"
#include "ReportPageIcon.h"

namespace
{
const UINT kPageIcon = 2171;
}

IMPLEMENT_DYNAMIC(CReportResultPicturePage, CPropertyPage)

CReportResultPicturePage::CReportResultPicturePage(const ReportResultPictureIds& ids)
    : CPropertyPage(ids.page), m_pUnitsData(nullptr), m_pBoundData(nullptr), m_Ids(ids)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CReportResultPicturePage::~CReportResultPicturePage() {}

void CReportResultPicturePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_Controls.Exchange(pDX, m_Ids);
    ReportResultPicture::Exchange(pDX, m_Ids, m_Data.values);
}

BOOL CReportResultPicturePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_Data.pUnits = m_pUnitsData;
    m_Data.pBoundData = m_pBoundData;
    CStringList names;
    if (CFEMInterfaceReportFigure* pPicture = GetPicture())
    {
        m_Data.values.From(*pPicture);
        names.AddTail(GetBoundNames());
        // GetEntryLabels may append to the list, so labels from an earlier opening have to go
        // first.
        m_Data.entryLabels.clear();
        m_Data.groupKnown = GetEntryLabels(m_Data.entryLabels);
    }
    ReportResultPicture::Init(this, m_Ids, m_Controls, m_Data, names);
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

// The combo box id is known only at run time, from m_Ids, so a message map entry cannot name it.
BOOL CReportResultPicturePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_Ids.showMode && HIWORD(wParam) == CBN_SELCHANGE)
    {
        OnSelchangeShowMode();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CReportResultPicturePage::OnSelchangeShowMode()
{
    m_Data.values.areaMode = m_Controls.showMode.GetCurSel();
    UpdateControls();
}

void CReportResultPicturePage::UpdateControls()
{
    ReportResultPicture::UpdateControls(this, m_Ids, m_Data.values.areaMode);
}

BOOL CReportResultPicturePage::OnKillActive()
{
    // The base class runs the data exchange here, so m_Data.values holds the edits before To
    // copies them.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    CFEMInterfaceReportFigure* pPicture = GetPicture();
    if (pPicture == nullptr)
        return TRUE;
    m_Data.values.To(*pPicture);
    ReportResultPicture::CollectNames(m_Controls.bounds, m_Data, *GetBoundNames());
    return TRUE;
}

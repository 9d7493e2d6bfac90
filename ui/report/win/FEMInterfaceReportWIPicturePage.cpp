#include "FEMInterfaceReportWIPicturePage.h"

#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWIResults.h"
#include "ReportPageIcon.h"

#include "../../../resources/PellwickResource.h"

namespace
{
const UINT kPageIcon = 2171;
const ReportResultPictureIds kIds = {IDC_REPORT_WI_PICTURE_CAPTION, IDC_REPORT_WI_PICTURE_WIDTH,  IDC_REPORT_WI_PICTURE_HEIGHT, IDC_REPORT_WI_PICTURE_MODE,
                                     IDC_REPORT_WI_PICTURE_X1,      IDC_REPORT_WI_PICTURE_Y1,     IDC_REPORT_WI_PICTURE_X2,     IDC_REPORT_WI_PICTURE_Y2,
                                     IDC_REPORT_WI_PICTURE_UNIT1,   IDC_REPORT_WI_PICTURE_UNIT2,  IDC_REPORT_WI_PICTURE_BOUNDS, {62386, 62387, 62418},
                                     IDC_REPORT_WI_PICTURE_LABEL1, IDC_REPORT_WI_PICTURE_LABEL2, IDC_REPORT_WI_PICTURE_GROUP1, IDC_REPORT_WI_PICTURE_GROUP2};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIPicturePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportWIPicturePage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_REPORT_WI_PICTURE_MODE, OnSelchangeShowMode)
END_MESSAGE_MAP()

CFEMInterfaceReportWIPicturePage::CFEMInterfaceReportWIPicturePage()
    : CPropertyPage(IDD_REPORT_WI_PICTURE_PAGE), m_pItem(nullptr), m_pUnitsData(nullptr), m_pBoundData(nullptr)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportWIPicturePage::~CFEMInterfaceReportWIPicturePage() {}

void CFEMInterfaceReportWIPicturePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_Controls.Exchange(pDX, kIds);
    ReportResultPicture::Exchange(pDX, kIds, m_Data.values);
}

BOOL CFEMInterfaceReportWIPicturePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_Data.pUnits = m_pUnitsData;
    m_Data.pBoundData = m_pBoundData;
    CStringList names;
    if (m_pItem != nullptr)
    {
        m_Data.values.From(*m_pItem);
        names.AddTail(&m_pItem->m_BoundNames);
        if (CFEMInterfaceReportWIResults* pGroup = m_pItem->GetParent())
        {
            m_Data.groupKnown = true;
            for (const auto& entry : pGroup->m_WedgeCompData.m_MainData.m_Wedges)
                m_Data.entryLabels.push_back(entry.GetBoundLabel());
        }
    }
    ReportResultPicture::Init(this, kIds, m_Controls, m_Data, names);
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceReportWIPicturePage::OnSelchangeShowMode()
{
    m_Data.values.areaMode = m_Controls.showMode.GetCurSel();
    UpdateControls();
}

void CFEMInterfaceReportWIPicturePage::UpdateControls()
{
    ReportResultPicture::UpdateControls(this, kIds, m_Data.values.areaMode);
}

BOOL CFEMInterfaceReportWIPicturePage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pItem == nullptr)
        return TRUE;
    m_Data.values.To(*m_pItem);
    ReportResultPicture::CollectNames(m_Controls.bounds, m_Data, m_pItem->m_BoundNames);
    return TRUE;
}

#include "FEMInterfaceReportSVPicturePage.h"

#include "FEMInterfaceReportSVResults.h"

#include "PellwickResource.h"

namespace
{
const ReportResultPictureIds kIds = {IDC_REPORT_SV_PICTURE_CAPTION, IDC_REPORT_SV_PICTURE_WIDTH,  IDC_REPORT_SV_PICTURE_HEIGHT, IDC_REPORT_SV_PICTURE_MODE,
                                     IDC_REPORT_SV_PICTURE_X1,      IDC_REPORT_SV_PICTURE_Y1,     IDC_REPORT_SV_PICTURE_X2,     IDC_REPORT_SV_PICTURE_Y2,
                                     IDC_REPORT_SV_PICTURE_UNIT1,   IDC_REPORT_SV_PICTURE_UNIT2,  IDC_REPORT_SV_PICTURE_BOUNDS, {62386, 62387, 62418},
                                     IDC_REPORT_SV_PICTURE_LABEL1, IDC_REPORT_SV_PICTURE_LABEL2, IDC_REPORT_SV_PICTURE_GROUP1, IDC_REPORT_SV_PICTURE_GROUP2};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVPicturePage, CReportResultPicturePage)

CFEMInterfaceReportSVPicturePage::CFEMInterfaceReportSVPicturePage()
    : CReportResultPicturePageT(IDD_REPORT_SV_PICTURE_PAGE, kIds)
{
}

CFEMInterfaceReportSVPicturePage::~CFEMInterfaceReportSVPicturePage() {}

bool CFEMInterfaceReportSVPicturePage::GetEntryLabels(std::vector<CString>& labels) const
{
    CFEMInterfaceReportSVResults* pGroup = m_pItem ? m_pItem->GetParent() : nullptr;
    return CollectLabels(pGroup ? &pGroup->m_StressedVolumeCompData.m_MainData.m_StressedVolumes : nullptr, labels);
}

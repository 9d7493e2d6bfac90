#include "FEMInterfaceReportWIPicturePage.h"

#include "FEMInterfaceReportWIResults.h"

#include "PellwickResource.h"

namespace
{
const ReportResultPictureIds kIds = {IDC_REPORT_WI_PICTURE_CAPTION, IDC_REPORT_WI_PICTURE_WIDTH,  IDC_REPORT_WI_PICTURE_HEIGHT, IDC_REPORT_WI_PICTURE_MODE,
                                     IDC_REPORT_WI_PICTURE_X1,      IDC_REPORT_WI_PICTURE_Y1,     IDC_REPORT_WI_PICTURE_X2,     IDC_REPORT_WI_PICTURE_Y2,
                                     IDC_REPORT_WI_PICTURE_UNIT1,   IDC_REPORT_WI_PICTURE_UNIT2,  IDC_REPORT_WI_PICTURE_BOUNDS, {62386, 62387, 62418},
                                     IDC_REPORT_WI_PICTURE_LABEL1, IDC_REPORT_WI_PICTURE_LABEL2, IDC_REPORT_WI_PICTURE_GROUP1, IDC_REPORT_WI_PICTURE_GROUP2};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIPicturePage, CReportResultPicturePage)

CFEMInterfaceReportWIPicturePage::CFEMInterfaceReportWIPicturePage()
    : CReportResultPicturePageT(IDD_REPORT_WI_PICTURE_PAGE, kIds)
{
}

CFEMInterfaceReportWIPicturePage::~CFEMInterfaceReportWIPicturePage() {}

bool CFEMInterfaceReportWIPicturePage::GetEntryLabels(std::vector<CString>& labels) const
{
    CFEMInterfaceReportWIResults* pGroup = m_pItem ? m_pItem->GetParent() : nullptr;
    return CollectLabels(pGroup ? &pGroup->m_WedgeCompData.m_MainData.m_Wedges : nullptr, labels);
}

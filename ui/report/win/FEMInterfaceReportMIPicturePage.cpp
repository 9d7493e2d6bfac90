#include "FEMInterfaceReportMIPicturePage.h"

#include "FEMInterfaceReportMIResults.h"

#include "PellwickResource.h"

namespace
{
const ReportResultPictureIds kIds = {IDC_REPORT_MI_PICTURE_CAPTION, IDC_REPORT_MI_PICTURE_WIDTH,  IDC_REPORT_MI_PICTURE_HEIGHT, IDC_REPORT_MI_PICTURE_MODE,
                                     IDC_REPORT_MI_PICTURE_X1,      IDC_REPORT_MI_PICTURE_Y1,     IDC_REPORT_MI_PICTURE_X2,     IDC_REPORT_MI_PICTURE_Y2,
                                     IDC_REPORT_MI_PICTURE_UNIT1,   IDC_REPORT_MI_PICTURE_UNIT2,  IDC_REPORT_MI_PICTURE_BOUNDS, {62386, 62387, 62388},
                                     IDC_REPORT_MI_PICTURE_LABEL1, IDC_REPORT_MI_PICTURE_LABEL2, IDC_REPORT_MI_PICTURE_GROUP1, IDC_REPORT_MI_PICTURE_GROUP2};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMIPicturePage, CReportResultPicturePage)

CFEMInterfaceReportMIPicturePage::CFEMInterfaceReportMIPicturePage()
    : CReportResultPicturePageT(IDD_REPORT_MI_PICTURE_PAGE, kIds)
{
}

CFEMInterfaceReportMIPicturePage::~CFEMInterfaceReportMIPicturePage() {}

bool CFEMInterfaceReportMIPicturePage::GetEntryLabels(std::vector<CString>& labels) const
{
    CFEMInterfaceReportMIResults* pGroup = m_pItem ? m_pItem->GetParent() : nullptr;
    return CollectLabels(pGroup ? &pGroup->m_FieldLinesCompData.m_MainData.m_FieldLines : nullptr, labels);
}

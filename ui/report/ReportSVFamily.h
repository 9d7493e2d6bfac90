#pragma once

#include "FEMInterfaceStressedVolumeCompData.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportResultItems.h"

// The stressed-volume family of result items. Its group inherits the family and with it the computation's settings.
struct ReportSVFamily
{
    static constexpr ReportResultIds kIds = {REPORT_ITEM_SV_RESULTS, IDS_REPORT_SV_RESULTS, IDS_REPORT_SV_RESULTS, IDS_REPORT_SV_PICTURE_CAPTION, IDS_REPORT_SV_PICTURE, IDS_REPORT_SV_TABLE, 31};

    CFEMInterfaceStressedVolumeCompData m_StressedVolumeCompData;
    static constexpr auto kSettings = &ReportSVFamily::m_StressedVolumeCompData;
};

#pragma once

#include "FEMInterfaceWedgeCompData.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportResultItems.h"

// The wedge family of result items. Its group inherits the family and with it the computation's settings.
struct ReportWIFamily
{
    static constexpr ReportResultIds kIds = {REPORT_ITEM_WI_RESULTS, IDS_REPORT_WI_RESULTS, IDS_REPORT_WI_RESULTS, IDS_REPORT_WI_PICTURE_CAPTION, IDS_REPORT_WI_PICTURE, IDS_REPORT_WI_TABLE, 6};

    CFEMInterfaceWedgeCompData m_WedgeCompData;
    static constexpr auto kSettings = &ReportWIFamily::m_WedgeCompData;
};

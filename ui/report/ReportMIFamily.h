#pragma once

#include "FEMInterfaceFieldLinesCompData.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportResultItems.h"

// The insulation-strength (field-line) family of result items. Its group inherits the family and with it the computation's settings.
struct ReportMIFamily
{
    static constexpr ReportResultIds kIds = {REPORT_ITEM_MI_RESULTS, IDS_REPORT_MI_CAPTION, IDS_REPORT_MI_RESULTS, IDS_REPORT_MI_PICTURE_CAPTION, IDS_REPORT_MI_PICTURE, IDS_REPORT_MI_TABLE, 829};

    CFEMInterfaceFieldLinesCompData m_FieldLinesCompData;
    static constexpr auto kSettings = &ReportMIFamily::m_FieldLinesCompData;
};

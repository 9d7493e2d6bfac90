#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportResultPicture.h"

class CFEMInterfaceReportMIPicture;

// The page of a insulation-strength results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportMIPicturePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMIPicturePage)

public:
    CFEMInterfaceReportMIPicturePage();
    ~CFEMInterfaceReportMIPicturePage() override;

    ReportResultPictureData m_Data;
    CFEMInterfaceReportMIPicture* m_pItem;
    const CFEMInterfaceGlobalUnitsData* m_pUnitsData;
    const std::vector<CFEMInterfaceBoundCondData*>* m_pBoundData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnSelchangeShowMode();
    void UpdateControls();
    DECLARE_MESSAGE_MAP()

private:
    ReportResultPictureControls m_Controls;
};

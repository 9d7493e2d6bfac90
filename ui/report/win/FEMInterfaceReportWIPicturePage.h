#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportResultPicture.h"

class CFEMInterfaceReportWIPicture;

// The page of a wedge results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportWIPicturePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWIPicturePage)

public:
    CFEMInterfaceReportWIPicturePage();
    ~CFEMInterfaceReportWIPicturePage() override;

    ReportResultPictureData m_Data;
    CFEMInterfaceReportWIPicture* m_pItem;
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

#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportResultPicture.h"

class CFEMInterfaceReportSVPicture;

// The page of a stressed-volume results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportSVPicturePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVPicturePage)

public:
    CFEMInterfaceReportSVPicturePage();
    ~CFEMInterfaceReportSVPicturePage() override;

    ReportResultPictureData m_Data;
    CFEMInterfaceReportSVPicture* m_pItem;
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

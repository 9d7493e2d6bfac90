#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportResultPicture.h"

#include <vector>

class CFEMInterfaceReportFigure;

// The page of a result picture: caption, size, area and the boundaries shown.
class PELLWICK_API CReportResultPicturePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CReportResultPicturePage)

public:
    explicit CReportResultPicturePage(const ReportResultPictureIds& ids);
    ~CReportResultPicturePage() override;

    ReportResultPictureData m_Data;
    const CFEMInterfaceGlobalUnitsData* m_pUnitsData;
    const std::vector<CFEMInterfaceBoundCondData*>* m_pBoundData;

protected:
    // The picture the page is bound to, null when unbound.
    virtual CFEMInterfaceReportFigure* GetPicture() const = 0;
    virtual CStringList* GetBoundNames() const = 0;
    // The boundary label of each entry of the picture's computation; false when the group is unknown.
    virtual bool GetEntryLabels(std::vector<CString>& labels) const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSelchangeShowMode();
    void UpdateControls();

private:
    ReportResultPictureIds m_Ids;
    ReportResultPictureControls m_Controls;
};

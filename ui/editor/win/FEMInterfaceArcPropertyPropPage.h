#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// An arc by centre, start and end point or by centre, start and end angle and radius; shows and
// returns the caller's numbers (angles in the caller's measure).
class PELLWICK_API CFEMInterfaceArcPropertyPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceArcPropertyPropPage)

public:
    CFEMInterfaceArcPropertyPropPage();
    ~CFEMInterfaceArcPropertyPropPage() override;

    double m_dStartAngle;
    double m_dEndAngle;
    double m_dRadius;
    double m_dCenterX;
    double m_dStartX;
    double m_dEndX;
    double m_dCenterY;
    double m_dStartY;
    double m_dEndY;
    // 0 centre, start and end point; 1 centre, angles and radius.
    int m_nMode;
    int m_bStartEditable;
    int m_nCoordinateMode;
    CFEMInterfaceGlobalUnitsData m_units;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnModePoints();
    void OnModeAngles();
    void EnableMode(int mode);

    DECLARE_MESSAGE_MAP()

private:
    GeometryToolkitControls m_toolkit;
};

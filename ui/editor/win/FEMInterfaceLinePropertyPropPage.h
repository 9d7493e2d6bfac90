#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// A line by its two end points or by its first point and a shift; shows and returns the
// caller's numbers.
class PELLWICK_API CFEMInterfaceLinePropertyPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceLinePropertyPropPage)

public:
    CFEMInterfaceLinePropertyPropPage();
    ~CFEMInterfaceLinePropertyPropPage() override;

    double m_dDX;
    double m_dDY;
    double m_dX1;
    double m_dX2;
    double m_dY1;
    double m_dY2;
    // 0 the second point is given, 1 the shift.
    int m_nMode;
    int m_bFirstPointEditable;
    int m_nCoordinateMode;
    CFEMInterfaceGlobalUnitsData m_units;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnModePoint();
    void OnModeShift();
    void EnableMode(int mode);

    DECLARE_MESSAGE_MAP()

private:
    GeometryToolkitControls m_toolkit;
};

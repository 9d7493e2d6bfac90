#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// The visible area of a drawing: minimum and maximum of both coordinates.
class PELLWICK_API CFEMInterfaceAxesLimitPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAxesLimitPropPage)

public:
    CFEMInterfaceAxesLimitPropPage();
    ~CFEMInterfaceAxesLimitPropPage() override;

    double m_dMaxX;
    double m_dMaxY;
    double m_dMinX;
    double m_dMinY;
    CFEMInterfaceGlobalUnitsData m_units;
    // 1 once OK found a value changed.
    int m_bChanged;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;

private:
    double m_dInitialMaxX;
    double m_dInitialMaxY;
    double m_dInitialMinX;
    double m_dInitialMinY;
    GeometryToolkitControls m_toolkit;
};

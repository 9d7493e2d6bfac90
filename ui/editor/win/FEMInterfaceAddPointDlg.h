#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// Asks for a point, or for one value: a number, an angle or a radius.
class PELLWICK_API CFEMInterfaceAddPointDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceAddPointDlg)

public:
    explicit CFEMInterfaceAddPointDlg(CWnd* parent = nullptr);
    ~CFEMInterfaceAddPointDlg() override;

    double m_dX;
    double m_dY;
    CString m_strCaption;
    int m_bSingleValue;
    int m_bAngleValue;
    int m_bRadiusValue;
    int m_nCoordinateMode;
    CFEMInterfaceGlobalUnitsData m_units;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    GeometryToolkitControls m_toolkit;
};

#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// Asks for the next point of a chain, absolutely (x, y) or as a shift (dx, dy) from the previous one.
class PELLWICK_API CFEMInterfaceAddNextPointDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceAddNextPointDlg)

public:
    explicit CFEMInterfaceAddNextPointDlg(CWnd* parent = nullptr);
    ~CFEMInterfaceAddNextPointDlg() override;

    double m_dDX;
    double m_dDY;
    double m_dX;
    double m_dY;
    // 0 the point is given, 1 the shift.
    int m_nMode;
    CString m_strCaption;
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

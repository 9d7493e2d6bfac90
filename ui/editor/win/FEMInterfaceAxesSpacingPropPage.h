#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// The grid spacing: automatic or given in x and y, optionally kept equal while typing.
class PELLWICK_API CFEMInterfaceAxesSpacingPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAxesSpacingPropPage)

public:
    CFEMInterfaceAxesSpacingPropPage();
    ~CFEMInterfaceAxesSpacingPropPage() override;

    int m_bAutomatic;
    int m_bEqual;
    double m_dSpacingX;
    double m_dSpacingY;
    CFEMInterfaceGlobalUnitsData m_units;
    // 1 once OK found a value changed.
    int m_bChanged;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnGiven();
    void OnAutomatic();
    void OnEqual();
    void OnChangeX();
    void OnChangeY();
    void EnableSpacing(BOOL enable);
    void CopyText(int from, int to);

    DECLARE_MESSAGE_MAP()

private:
    int m_bInitialAutomatic;
    double m_dInitialSpacingX;
    double m_dInitialSpacingY;
    GeometryToolkitControls m_toolkit;
};

#pragma once

#include "FEMInterfaceGeometryData.h"
#include "OrvWinDlg.h"
#include "GeometryToolkitControls.h"
#include "PellwickExport.h"

// The geometry-analysis settings: the tolerance (at least 1e-6) and the two switches.
class PELLWICK_API CFEMInterfaceGeometryPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceGeometryPropPage)

public:
    CFEMInterfaceGeometryPropPage();
    ~CFEMInterfaceGeometryPropPage() override;

    CFEMInterfaceGeometryData m_data;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnDefault();
    void OnToleranceKillFocus();
    // Reads the page; a tolerance below 1e-6 is set to 1e-6 and reported, and 0 is returned.
    int CheckTolerance();
    int SaveToRecord();

    DECLARE_MESSAGE_MAP()

    double m_dTolerance;
    int m_bFirst;
    int m_bSecond;

private:
    int m_bChecking;
    GeometryToolkitControls m_toolkit;
};

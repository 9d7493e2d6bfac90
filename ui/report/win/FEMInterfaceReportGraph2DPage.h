/*
 * Declares the MFC property page for a plot figure. The page keeps its editable numbers in
 * m_Values and reaches the figure through m_pItem, while units, boundary conditions and named
 * subdomains come in through separate pointers.
 */
#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportFigureControls.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <vector>

// Forward declarations are enough here because the class holds these types by pointer alone; code
// that uses their members needs the full headers.
class CFEMInterfaceReportGraph2D;
class CFEMInterfaceGlobalUnitsData;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceSubdomainData;

// The page of a plot figure: caption, size, area and the figure's plot settings.
class PELLWICK_API CFEMInterfaceReportGraph2DPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportGraph2DPage)

public:
    CFEMInterfaceReportGraph2DPage();
    ~CFEMInterfaceReportGraph2DPage() override;

    ReportFigureValues m_Values;
    CFEMInterfaceReportGraph2D* m_pItem;
    const CFEMInterfaceGlobalUnitsData* m_pUnitsData;
    int m_nTaskType;
    // The vector is const through this pointer, but the objects its elements point to are not.
    const std::vector<CFEMInterfaceBoundCondData*>* m_pBoundData;
    const std::vector<CFEMInterfaceSubdomainData*>* m_pNamedSubdomainData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnShowArea();
    void OnShowProperty();
    void UpdateControls();
    DECLARE_MESSAGE_MAP()

private:
    CZeltEdit m_editCaption;
    CZeltEdit m_editWidth;
    CZeltEdit m_editHeight;
    CZeltRadioButton m_radioView;
    CZeltRadioButton m_radioWindow;
    CZeltEdit m_editArea[4];
    CZeltStatic m_labelCorner[2];
    CZeltButton m_btnSettings;
    CZeltGroupBox m_groups[4];
};

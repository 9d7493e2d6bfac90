/*
 * Holds a property page that edits a picture item through working copies of its values. The item
 * and the units data are plain pointers that the page doesn't delete; they are set from outside
 * before the page opens.
 */
#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportFigureControls.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

class CFEMInterfaceReportPicture;
class CFEMInterfaceGlobalUnitsData;

// The page of a picture of the field or mesh view: caption, size, area and display options.
class PELLWICK_API CFEMInterfaceReportGeometryPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportGeometryPage)

public:
    CFEMInterfaceReportGeometryPage();
    ~CFEMInterfaceReportGeometryPage() override;

    // Working copy of caption, size and area, written to the item by OnKillActive.
    ReportFigureValues m_Values;
    int m_nOptions;
    CFEMInterfaceReportPicture* m_pItem;
    const CFEMInterfaceGlobalUnitsData* m_pUnitsData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnShowArea();
    void UpdateControls();
    DECLARE_MESSAGE_MAP()

private:
    CZeltEdit m_editCaption;
    CZeltEdit m_editWidth;
    CZeltEdit m_editHeight;
    CZeltRadioButton m_radioView;
    CZeltRadioButton m_radioWindow;
    // In the order x1, y1, x2, y2.
    CZeltEdit m_editArea[4];
    CZeltStatic m_labelCorner[2];
    CZeltListCtrl m_listOptions;
    CZeltGroupBox m_groups[4];
};

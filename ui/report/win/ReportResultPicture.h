#pragma once

#include "OrvWinDlg.h"
#include "ReportFigureControls.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltStatic.h"

#include <vector>

class CFEMInterfaceBoundCondData;
class CFEMInterfaceGlobalUnitsData;

// The controls of a result picture's page.
struct ReportResultPictureIds
{
    UINT page;
    int caption, width, height, showMode;
    int x1, y1, x2, y2;
    int unit1, unit2;
    int bounds;
    UINT modeTexts[3];
    int label1, label2, group1, group2;
};

// The controls of a result picture's page.
struct ReportResultPictureControls
{
    CZeltEdit caption, width, height;
    CZeltComboBox showMode;
    CZeltEdit area[4];
    CZeltStatic units[2];
    CZeltStatic labels[2];
    CZeltListCtrl bounds;
    CZeltGroupBox groups[2];
    CImageList boundImages;

    void Exchange(CDataExchange* pDX, const ReportResultPictureIds& ids);
};

// What a result picture's page edits, and where its boundary rows come from.
struct ReportResultPictureData
{
    ReportFigureValues values;
    std::vector<CString> entryLabels;          // the boundary label of each computation entry
    bool groupKnown = false;
    const std::vector<CFEMInterfaceBoundCondData*>* pBoundData = nullptr;
    const CFEMInterfaceGlobalUnitsData* pUnits = nullptr;
};

namespace ReportResultPicture
{
void Exchange(CDataExchange* pDX, const ReportResultPictureIds& ids, ReportFigureValues& values);
// Sets up the boundary list and combo box and fills the rows, checked from the names.
void Init(CWnd* pPage, const ReportResultPictureIds& ids, ReportResultPictureControls& controls,
          const ReportResultPictureData& data, const CStringList& names);
// The area edits and unit labels are usable in window mode only.
void UpdateControls(CWnd* pPage, const ReportResultPictureIds& ids, int nAreaMode);
// Replaces the names by the checked rows; names stay when the page had no rows to offer.
void CollectNames(CZeltListCtrl& list, const ReportResultPictureData& data, CStringList& names);
} // namespace ReportResultPicture

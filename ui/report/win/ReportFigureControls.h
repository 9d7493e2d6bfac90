#pragma once

#include "OrvWinDlg.h"

class CFEMInterfaceReportFigure;
class CFEMInterfaceGlobalUnitsData;

// The controls that every figure page has: caption, size, the two area radios,
// the four area values and the two corner labels.
struct ReportFigureIds
{
    int caption;
    int width;
    int height;
    int areaView;
    int areaWindow;
    int x1, y1, x2, y2;
    int corner1, corner2;
};

// A figure page's copy of the figure's values.
struct ReportFigureValues
{
    CString caption;
    int width = 0;
    int height = 0;
    int areaMode = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    void From(const CFEMInterfaceReportFigure& figure);
    void To(CFEMInterfaceReportFigure& figure) const;
};

namespace ReportFigureControls
{
void Exchange(CDataExchange* pDX, const ReportFigureIds& ids, ReportFigureValues& values);
// The area edits and corner labels are usable exactly in window mode.
void EnableArea(CWnd* pPage, const ReportFigureIds& ids, BOOL bEnable);
// Appends the current length unit's name to the corner labels.
void AppendLengthUnit(CWnd* pPage, const ReportFigureIds& ids, const CFEMInterfaceGlobalUnitsData* pUnits);
} // namespace ReportFigureControls

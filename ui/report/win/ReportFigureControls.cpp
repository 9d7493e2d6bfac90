/*
 * Moves a figure's caption, size and area between the figure, a page's copy of them and the dialog
 * controls. From loads the copy, Exchange carries it to or from the controls in the direction of
 * pDX, and To writes it back, so the figure stays unchanged until To is called. The control ids
 * come from the caller, which lets pages with different templates share the code.
 */
#include "ReportFigureControls.h"

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceReportFigure.h"
#include "ZeltDDX.h"

void ReportFigureValues::From(const CFEMInterfaceReportFigure& figure)
{
    caption = figure.m_strCaption;
    width = figure.m_nWidth;
    height = figure.m_nHeight;
    areaMode = figure.m_nAreaMode;
    x1 = figure.m_dX1;
    y1 = figure.m_dY1;
    x2 = figure.m_dX2;
    y2 = figure.m_dY2;
}

void ReportFigureValues::To(CFEMInterfaceReportFigure& figure) const
{
    figure.m_strCaption = caption;
    figure.m_nHeight = height;
    figure.m_nWidth = width;
    figure.m_nAreaMode = areaMode;
    figure.m_dX1 = x1;
    figure.m_dY1 = y1;
    figure.m_dX2 = x2;
    figure.m_dY2 = y2;
}

namespace ReportFigureControls
{
void Exchange(CDataExchange* pDX, const ReportFigureIds& ids, ReportFigureValues& values)
{
    DDX_Text(pDX, ids.caption, values.caption);
    // A template keeps only sizes that it reads back.
    DDX_Text(pDX, ids.width, values.width);
    // A DDV call reports against the control of the DDX call just before it, so each range check
    // must stay directly after its own field.
    DDV_MinMaxInt(pDX, values.width, 1, CFEMInterfaceReportFigure::MaxSize);
    DDX_Text(pDX, ids.height, values.height);
    DDV_MinMaxInt(pDX, values.height, 1, CFEMInterfaceReportFigure::MaxSize);
    DDX_RadioZelt(pDX, ids.areaView, values.areaMode);
    DDX_TextZelt(pDX, ids.x1, values.x1);
    DDX_TextZelt(pDX, ids.y1, values.y1);
    DDX_TextZelt(pDX, ids.x2, values.x2);
    DDX_TextZelt(pDX, ids.y2, values.y2);
}

void EnableArea(CWnd* pPage, const ReportFigureIds& ids, BOOL bEnable)
{
    const int controls[] = {ids.x1, ids.y1, ids.x2, ids.y2, ids.corner1, ids.corner2};
    // An id that the page has no control for gives null and is skipped.
    for (int id : controls)
        if (CWnd* pControl = pPage->GetDlgItem(id))
            pControl->EnableWindow(bEnable);
}

void AppendLengthUnit(CWnd* pPage, const ReportFigureIds& ids, const CFEMInterfaceGlobalUnitsData* pUnits)
{
    if (pUnits == nullptr)
        return;
    const CString unit = pUnits->GetLengthUnitsString(pUnits->m_nLengthUnits);
    const int labels[] = {ids.corner1, ids.corner2};
    for (int id : labels)
        if (CWnd* pLabel = pPage->GetDlgItem(id))
        {
            CString text;
            pLabel->GetWindowText(text);
            // The unit is added to the text the label has now, so a second call on the same window
            // would add it twice.
            pLabel->SetWindowText(text + unit);
        }
}
} // namespace ReportFigureControls

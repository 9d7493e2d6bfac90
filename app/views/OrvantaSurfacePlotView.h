#pragma once

#include "OGLView.h"

#include "TagContourPlotData.h"

#include <vector>

class CFEMContourPlotData;
class CFEMInterfaceContourPlotData;
class CFEMSegment;
class CFEMSurfacePlotData;
class COrvantaDoc;

// The result plot view (view 3): colour map, contour lines and bands, field
// lines, minimum and maximum markers, boundaries and mesh; a click reports the
// value under the cursor.
class COrvantaSurfacePlotView : public COGLView
{
    DECLARE_DYNCREATE(COrvantaSurfacePlotView)

public:
    COrvantaSurfacePlotView();
    ~COrvantaSurfacePlotView() override;

    void SetPalette(int index);
    void DrawScene() override;
    // The text reported for a click at the client point; empty when nothing is reported.
    CString GetValueText(int x, int y);
    void ShowValueAt(int x, int y);

    int m_bPaletteReady;
    int m_nPalette;
    int m_nPaletteSize;
    double m_dLengthFactor;
    unsigned m_nMeshList;
    unsigned m_nPlotList;

protected:
    void DrawSegment(CFEMSegment* segment);
    void DrawCross(double x, double y, double sx, double sy);
    void BuildMeshList();
    void BuildPlotList();
    void DeleteMeshList();
    void DeletePlotList();

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnClearMode();
    void OnNothing();
    void OnUpdateClearMode(CCmdUI* pCmdUI);
    void OnUpdateEnabled(CCmdUI* pCmdUI);
    void OnFieldLinesCompPlot();
    void OnFieldLinesCompShow();
    void OnFieldLinesTable();
    void OnUpdateFieldLinesShown(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The steps of BuildPlotList: field lines and their dots, contour lines and bands, the colour map.
    bool DrawFieldLines(const COrvantaDoc& doc);
    void DrawFieldLineDots(const COrvantaDoc& doc, bool allPoints);
    void DrawContours(CFEMContourPlotData& contours, const CFEMInterfaceContourPlotData& settings);
    static tagCONTOURPLOTDATA LevelStyle(const std::vector<tagCONTOURPLOTDATA>& styles, int i);
    void DrawContourLines(CFEMContourPlotData& contours, const std::vector<tagCONTOURPLOTDATA>& styles);
    void DrawContourBands(CFEMContourPlotData& contours, const std::vector<tagCONTOURPLOTDATA>& styles);
    void DrawColourMap(CFEMSurfacePlotData& surface, int palette);
};

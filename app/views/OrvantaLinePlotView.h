/*
 * Declares the view that turns the document's line plot or field-line comparison into curves of a
 * graph control. UpdateGraph first works out the plotted quantity, then labels the subplot, then
 * adds the series, and the later steps read the quantity by const reference. The rest handles
 * window messages and the graph's menu commands with their update handlers.
 */
#pragma once

#include "BlankView.h"

#include "Tracely.h"

// Forward declarations are enough, as these classes appear here only as references.
class CFEMGlobalUnitsData;
class CFEMInterfaceGlobalUnitsData;
class COrvantaDoc;

// The line-plot view (view 4): the line plot or the field-line comparison as
// curves of the graph control that fills the view.
class COrvantaLinePlotView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaLinePlotView)

public:
    COrvantaLinePlotView();
    ~COrvantaLinePlotView() override;

    void UpdateGraph();
    void SetModelChanged() override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Held by value, so the header needs the control's full definition and the control lives as
    // long as the view.
    CTracely m_Graph;
    int m_bModelChanged;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void ToggleMode(int mode);

    void OnScaleX();
    void OnScaleY();
    void OnScaleXY();
    void OnDataCursor();
    void OnShowAll();
    void OnDataExport();
    void OnDeleteSelected();
    void OnCopyGraph();
    void OnSaveGraph();
    void OnUpdateScaleX(CCmdUI* pCmdUI);
    void OnUpdateScaleY(CCmdUI* pCmdUI);
    void OnUpdateScaleXY(CCmdUI* pCmdUI);
    void OnUpdateDataCursor(CCmdUI* pCmdUI);
    void OnUpdateDataExport(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The steps of UpdateGraph: the plotted quantity, the labels, then the curves.
    struct SPlottedQuantity;
    // Returns a type that is only declared here, so its definition must come before this method's
    // body and before any call.
    SPlottedQuantity PlottedQuantity(const COrvantaDoc& doc) const;
    void DescribeElectricQuantity(int kind, const CFEMInterfaceGlobalUnitsData& units, SPlottedQuantity& quantity) const;
    void DescribeMagneticQuantity(const CFEMInterfaceGlobalUnitsData& units, const CFEMGlobalUnitsData& solver,
                                  SPlottedQuantity& quantity) const;
    void LabelSubplot(const COrvantaDoc& doc, const SPlottedQuantity& quantity);
    void AddLinePlotSeries(const COrvantaDoc& doc, const SPlottedQuantity& quantity);
    static CString RegionSuffix(const COrvantaDoc& doc, int k);
    void AddFieldLineSeries(const COrvantaDoc& doc, const SPlottedQuantity& quantity);
};

/*
 * Declares the MFC view that draws through the COGLView base, with DrawScene split into private
 * steps that are handed the document or a part of it. Segment and curve colours are members, so
 * they outlast a single draw, while the range of potentials is found by one step and given to the
 * boundary drawing as two numbers.
 */
#pragma once

#include "OGLView.h"

#include <vector>

class CFEMInterfaceBoundCondData;
class CFEMInterfaceLinePlotData;
class CFEMSegment;
class COrvantaDoc;

// The field view (view 1): boundaries coloured by their conditions or potentials,
// subdomains filled from the display mesh, the line-plot path, and the selection
// of boundaries and subdomains.
class COrvantaView : public COGLView
{
    // MFC creates the view through its runtime class, which needs the default constructor below.
    DECLARE_DYNCREATE(COrvantaView)

public:
    COrvantaView();
    ~COrvantaView() override;

    void DrawScene() override;
    void PickAt(int x, int y, int modifier);
    void PickInRect(CRect rect, int modifier);
    void ClearSelection();
    void EditSelection();
    void ZoomToSelectedBoundaries();
    void ZoomToMarkedSubdomains();
    void SetPalette(int index);

    std::vector<COLORREF> m_SegmentColors;
    std::vector<COLORREF> m_CurveColors;
    double m_dLengthFactor;
    unsigned m_nSubdomainListBase;
    int m_nSubdomainListCount;
    int m_nPaletteTable;
    int m_nPalette;
    int m_nPaletteSize;

protected:
    // MFC calls this before the window exists, so changes to its style or class go through cs.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void BuildSubdomainLists();
    void DeleteSubdomainLists();
    void DrawArrowAndLabel(CFEMSegment* segment, int arrow, int label, const CString& text, int arrowX, int arrowY);
    void DrawBoundary(CFEMSegment* segment, int arrow, int label, const CString& text, int arrowX, int arrowY);
    void DrawBoundaryByPotential(double minimum, double maximum, int arrow, int label, const CString& text,
                                 CFEMSegment* segment, CFEMInterfaceBoundCondData* record);
    COLORREF PaletteColor(int entry) const;
    CFEMInterfaceBoundCondData* BoundaryRecord(int number) const;
    CString BoundaryLabel(int number) const;
    // Works on the caller's list in place; the result comes back through that reference.
    void Toggle(std::vector<int>& list, int number, int modifier);

    // The message map dispatches to these handlers, so their signatures must match what its macros
    // expect.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnClearSelection();
    void OnEditSelection();
    void OnUpdateClearSelection(CCmdUI* pCmdUI);
    void OnUpdateEditSelection(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The steps of DrawScene: colours first, then boundaries, the line-plot path and the subdomains.
    bool HasSceneToDraw(const COrvantaDoc& doc) const;
    // Unlike the other steps, this one takes the document non-const and may change it.
    void RefitWhenChanged(COrvantaDoc& doc);
    void ResetColours(const COrvantaDoc& doc);
    void EnsureColourPalette(const COrvantaDoc& doc);
    // Leaves the view unchanged; the range comes back only through the two references.
    void FindImposedPotentialRange(const COrvantaDoc& doc, double& potentialMin, double& potentialMax) const;
    void ColourBoundariesByCondition(const COrvantaDoc& doc);
    void ColourSubdomainsByMaterial(const COrvantaDoc& doc);
    void ColourAssignedSubdomains(const COrvantaDoc& doc);
    void DrawBoundaries(const COrvantaDoc& doc, double potentialMin, double potentialMax);
    // Takes the path by reference, so the caller must have one before calling.
    void DrawLinePlotPath(const CFEMInterfaceLinePlotData& path);
    void FillSubdomains(const COrvantaDoc& doc);
};

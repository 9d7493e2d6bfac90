#pragma once

#include "OGLView.h"

class CFEMSegment;

// The mesh view (view 2): the closed curves, the triangle edges of the current
// mesh and the triangles selected for refinement.
class COrvantaMeshView : public COGLView
{
    DECLARE_DYNCREATE(COrvantaMeshView)

public:
    COrvantaMeshView();
    ~COrvantaMeshView() override;

    void DrawScene() override;
    void PickElementAt(int x, int y, int modifier);
    void PickElementsInRect(CRect rect, int modifier);

    unsigned m_nCurveListBase;
    int m_nCurveListCount;
    unsigned m_nMeshList;
    int m_nMeshElementCount;
    double m_dLengthFactor;

protected:
    void BuildCurveLists();
    void BuildMeshList();
    void DeleteLists();
    void ToggleElement(int number, int modifier);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnClearSelection();
    void OnNothing();
    void OnRefineElements();
    void OnRefineRegions();
    void OnUpdateClearSelection(CCmdUI* pCmdUI);
    void OnUpdateRefine(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

#pragma once

#include "OrvWinDlg.h"
#include "ZeltColorHexagon.h"

// The honeycomb of the colour dialog's Standard page.
class CZeltColorHexagonCtrl : public CButton
{
public:
    CZeltColorHexagonCtrl();
    ~CZeltColorHexagonCtrl() override;

    void SelectColor(COLORREF crColor);
    COLORREF GetSelectedColor() const { return m_crSelected; }
    // The cells, built at the first paint (or here when none exist yet).
    const CObArray& GetCells();

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    void BuildCells();
    void MarkColor(COLORREF crColor);
    int HitTest(CPoint point) const;
    void Track(CPoint point);
    void NotifyParent(WORD wCode);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    CObArray m_Cells;
    int m_bTracking;
    COLORREF m_crSelected;

    DECLARE_MESSAGE_MAP()
};

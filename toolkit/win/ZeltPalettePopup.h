#pragma once

#include "ZeltPopupWnd.h"

#include <vector>

class CZeltPalettePicker;

// The drop-down list of a palette picker: every colour ramp with its sample and
// name. It holds the mouse capture while open and deletes itself with its window.
class CZeltPalettePopup : public CZeltPopupWnd
{
public:
    struct Item
    {
        int nIndex;
        CString strName;
        CRect rcItem;
        CRect rcRamp;
        CRect rcText;
    };

    CZeltPalettePopup(CZeltPalettePicker* pPicker, int nIndex);
    ~CZeltPalettePopup() override;

    BOOL Create(CPoint point);
    int GetSelected() const { return m_nSelected; }
    const std::vector<Item>& GetItems() const { return m_Items; }
    void Paint(CDC* pDC) override;

protected:
    void EndSelection(UINT message);
    void Select(int nIndex);
    int ItemFromPoint(CPoint point) const;
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnActivateApp(WPARAM wParam, LPARAM lParam);

    int m_nSelected;
    int m_nInitial;
    CZeltPalettePicker* m_pPicker;
    HWND m_hPicker;
    int m_bButtonDown;
    int m_nRampWidth;
    std::vector<Item> m_Items;
    BOOL m_bEnding;

    DECLARE_MESSAGE_MAP()
};

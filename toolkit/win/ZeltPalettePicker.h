#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

#define PALETTEPICKER_SELCHANGE (WM_USER + 1101)
#define PALETTEPICKER_DROPDOWN (WM_USER + 1102)
#define PALETTEPICKER_CLOSEUP (WM_USER + 1103)
#define PALETTEPICKER_SELENDOK (WM_USER + 1104)
#define PALETTEPICKER_SELENDCANCEL (WM_USER + 1105)

// A button showing the current colour ramp; a click drops down the list of all
// ramps. The parent hears of it through the PALETTEPICKER_* messages (wParam
// the palette index, lParam the control id).
class FENWRIGHT_API CZeltPalettePicker : public CButton
{
    DECLARE_DYNAMIC(CZeltPalettePicker)
public:
    CZeltPalettePicker();
    ~CZeltPalettePicker() override;

    int GetPalette() const { return m_nPalette; }
    void SetPalette(int nIndex);
    CRect GetArrowRect() const { return m_ArrowRect; }
    BOOL IsDroppedDown() const { return m_bDroppedDown; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    void PreSubclassWindow() override;

    int m_bXPStyle;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnClicked();
    LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();
    void SetWindowSize();
    void NotifyParent(UINT message, int nIndex);

    CZeltMouseManager m_MouseManager;
    int m_bDroppedDown;
    int m_nPalette;
    CRect m_ArrowRect;

    DECLARE_MESSAGE_MAP()
};

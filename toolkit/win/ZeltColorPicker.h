#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

#define COLORPICKER_SELCHANGE (WM_USER + 1001)
#define COLORPICKER_DROPDOWN (WM_USER + 1002)
#define COLORPICKER_CLOSEUP (WM_USER + 1003)
#define COLORPICKER_SELENDOK (WM_USER + 1004)
#define COLORPICKER_SELENDCANCEL (WM_USER + 1005)

// A button showing a colour swatch with a drop-down arrow; a click opens the
// colour popup under it. The parent hears of every stage through the
// COLORPICKER_* messages (wParam the colour, lParam the control id).
class FENWRIGHT_API CZeltColorPicker : public CButton
{
    DECLARE_DYNCREATE(CZeltColorPicker)
public:
    CZeltColorPicker();
    ~CZeltColorPicker() override;

    COLORREF GetColor() const { return m_crColor; }
    void SetColor(COLORREF crColor);
    COLORREF GetDefaultColor() const { return m_crDefaultColor; }
    void SetDefaultColor(COLORREF crColor) { m_crDefaultColor = crColor; }
    int GetTrackSelection() const { return m_bTrackSelection; }
    void SetTrackSelection(int bTrack) { m_bTrackSelection = bTrack; }
    int GetXPStyle() const { return m_bXPStyle; }
    void SetXPStyle(int bXPStyle);
    CRect GetArrowRect() const { return m_ArrowRect; }

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    int m_bXPStyle;

protected:
    void SetWindowSize();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();
    BOOL OnClicked();
    LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
    void NotifyParent(UINT message, COLORREF colour);

    CZeltMouseManager m_MouseManager;
    int m_bTrackSelection;
    COLORREF m_crColor;
    COLORREF m_crDefaultColor;
    CRect m_ArrowRect;

    DECLARE_MESSAGE_MAP()
};

#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"
#include "bars/ToolBar.h"

// A toolbar that draws its own borders and a striped gripper, and shows its
// button bitmap with the standard grey tones in the current system colours.
class FENWRIGHT_API CZeltToolBar : public CToolBar
{
public:
    CZeltToolBar();
    ~CZeltToolBar() override;

    // Buttons of the RT_TOOLBAR resource (its version is not checked) and the
    // bitmap of the same name; FALSE when the resource is missing or a step fails.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEA(nIDResource)); }
    // The bitmap resource with system colours as the image well.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }

protected:
    // The border lines the bar's style asks for; the rectangle shrinks past them.
    void DrawBorders(CDC* pDC, CRect& rect);
    void InsetBorders(RECT& rect) const;
    void DrawGripper(CDC* pDC, const CRect& rect);
    void EraseNonClient();
    void CreateGripperBrush();
    BOOL IsHorzDocked() const;

    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    void OnPaint();

    COLORREF m_clrGrip;
    CBrush m_brGripperHorz;
    CBrush m_brGripperVert;

    DECLARE_MESSAGE_MAP()
};

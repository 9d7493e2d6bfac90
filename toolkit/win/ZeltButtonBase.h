#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// Base of the toolkit's buttons: tracks hover and press itself, keeps its own
// check state for check boxes and radio buttons, walks radio groups with the
// arrow keys and lets Enter click the focused button.
class FENWRIGHT_API CZeltButtonBase : public CButton
{
    DECLARE_DYNCREATE(CZeltButtonBase)
public:
    CZeltButtonBase();
    ~CZeltButtonBase() override;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void SetXPStyle(BOOL bXPStyle);

    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_bXPStyle;
    HCURSOR m_hCursor;
    int m_bPressed;
    int m_bLButtonDown;
    int m_bHover;
    int m_bCaptured;
    int m_bMouseInside;
    int m_bChecked;
    int m_bCheckBox;
    int m_bRadio;
    int m_bAuto;

    // The toolkit button of a window, or null.
    static CZeltButtonBase* PASCAL FromToolkitHandle(HWND hWnd);

protected:
    void ReadTypeFlags(DWORD dwStyle);
    // Check boxes and radio buttons: owner-drawn in the flat look, keeping their check.
    void SubclassMarkButton();
    BOOL PreCreateMarkButton(CREATESTRUCT& cs);
    // Sets the look flag: owner-drawn keeping the check, or back to dwClassicType.
    // FALSE when the look stayed or there is no window yet.
    BOOL SwitchMarkStyle(BOOL bXPStyle, DWORD dwClassicType);
    // The flat look of the box or circle for the state, and of its mark.
    void GetMarkFrameColors(BOOL bHot, COLORREF& crPen, COLORREF& crFill);
    COLORREF GetMarkColor();
    // The caption beside the box or circle, with the focus rectangle around its text.
    void DrawMarkCaption(CDC* pDC, CRect caption, BOOL bFocus);
    BOOL StepRadioGroup(BOOL bPrevious);
    void UncheckRestOfGroup();
    void ReleaseHeldCapture();
    void ResetMouseState();
    void NotifyParentClicked(HWND hWnd);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnCancelMode();
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()
};

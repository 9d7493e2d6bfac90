#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltComboEdit.h"
#include "ZeltMouseManager.h"

// A combo box with a flat frame and drop-down button in the flat look, whose
// drop-down list is a fixed number of lines high.
class FENWRIGHT_API CZeltComboBox : public CComboBox
{
    DECLARE_DYNCREATE(CZeltComboBox)
public:
    CZeltComboBox();
    ~CZeltComboBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    void SetXPStyle(BOOL bXPStyle);
    void SetVisibleLines(int nLines) { m_nVisibleLines = nLines; }
    int GetVisibleLines() const { return m_nVisibleLines; }
    // The window height the open list needs.
    int GetListHeight();
    BOOL IsOnDockedBar() const;
    CZeltMouseManager& GetMouseManager() { return m_MouseManager; }

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The flat painting (frame and button) into a device context.
    void PaintFlat(CDC* pDC);

    int m_bXPStyle;
    CZeltComboEdit m_Edit;
    int m_nVisibleLines;
    int m_nSelFieldHeight;
    int m_nPendingHeight;

protected:
    void SetUp();
    UINT OnGetDlgCode();
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnFocusChange(CWnd* pWnd);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();

    CZeltMouseManager m_MouseManager;

    DECLARE_MESSAGE_MAP()
};

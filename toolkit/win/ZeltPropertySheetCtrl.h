#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "treesheet/PropPageFrameEx.h"

// A property sheet made as a child window of a dialog; it shows its tabs, or
// hides them and shows the active page's title in a caption band instead.
class FENWRIGHT_API CZeltPropertySheetCtrl : public CPropertySheet
{
    DECLARE_DYNAMIC(CZeltPropertySheetCtrl)
public:
    CZeltPropertySheetCtrl(UINT nIDCaption = 0, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0,
                           BOOL bShowTabs = TRUE, BOOL bEraseBackground = TRUE);
    CZeltPropertySheetCtrl(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0,
                           BOOL bShowTabs = TRUE, BOOL bEraseBackground = TRUE);
    ~CZeltPropertySheetCtrl() override;

    CSize GetSheetExtent();
    CRect GetPageMargins() const { return m_rcMargins; }
    TreePropSheet::CPropPageFrameEx* GetPageFrame() const { return m_pFrame; }

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_bShowTabs;
    int m_bEraseBackground;
    CImageList m_ImageList;
    CImageList m_TabImages; // given to the tab control
    TreePropSheet::CPropPageFrameEx* m_pFrame;
    CRect m_rcMargins;

protected:
    void RecalcLayout();
    void UpdateCaption();
    CString GetActivePageTitle();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "treesheet/PropPageFrameEx.h"

// A wizard with a picture down its left side, a caption band above the pages,
// button texts in the interface language, a size fitted to the first page and
// optional automatic Back and Next.
class FENWRIGHT_API CZeltPropertyWizard : public CPropertySheet
{
    DECLARE_DYNAMIC(CZeltPropertyWizard)
public:
    CZeltPropertyWizard(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CZeltPropertyWizard(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CZeltPropertyWizard() override;

    void SetLeftImage(UINT nBitmapID) { m_nLeftImageID = nBitmapID; }
    void SetTitle(CString strTitle);
    void SetButtonsAutoMode(BOOL bAuto) { m_bButtonsAutoMode = bAuto; }
    TreePropSheet::CPropPageFrame* GetPageFrame() const { return m_pFrame; }

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nLeftImageID;
    CImageList m_ImageList;
    CImageList m_TabImages; // given to the hidden tab control
    CBitmap m_LeftBitmap;
    CRect m_rcPicture;
    int m_nLastActive;
    int m_bButtonsAutoMode;
    CSize m_ChildOffset;
    CSize m_PageOffset;
    TreePropSheet::CPropPageFrame* m_pFrame;

protected:
    void InitializeWizard();
    void CreatePageFrame(const CRect& rect, int nCaptionHeight);
    void UpdateChildWindow();
    void UpdateCaption();
    void UpdatePage();
    CString GetActivePageTitle();
    void OnWizBack();
    void OnWizNext();
    void OnPaint();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

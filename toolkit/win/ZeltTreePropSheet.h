/*
 * Declares a resizable tree property sheet whose settings can be made before it opens. Some are
 * read once during OnInitDialog, and their setters return false while the window exists; others
 * reach the live splitter or layout manager at once. The splitter and the layout manager are made
 * by virtual factories, so a derived class can supply its own.
 */
#pragma once

#include "ZeltTreePropSheetBase.h"
#include "treesheet/TreePropSheetResizableLibHook.h"
#include "treesheet/TreePropSheetSplitter.h"

// The tree property sheet that can be resized, with a splitter between tree and
// pages, and the standard buttons in the interface language.
class FENWRIGHT_API CZeltTreePropSheet : public CZeltTreePropSheetBase
{
    DECLARE_DYNCREATE(CZeltTreePropSheet)
public:
    // Decides what the tree does when the sheet changes size: TSM_Fixed freezes its pane,
    // TSM_Proportional freezes neither pane.
    enum enTreeSizingMode
    {
        TSM_Fixed = 0,
        TSM_Proportional = 1,
    };
    // Says which WM_CONTEXTMENU messages are dropped: none, those from the tree and the page
    // frame, or all.
    enum enContextMenuMode
    {
        TPS_All = 0,
        TPS_PropertySheetControls = 1,
        TPS_None = 2,
    };

    CZeltTreePropSheet();
    CZeltTreePropSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CZeltTreePropSheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CZeltTreePropSheet() override;

    bool SetIsResizable(bool bIsResizable);
    bool IsResizable() const { return m_bIsResizable; }
    void SetMinSize(const CSize& sizeMin);
    CSize GetMinSize() const { return m_sizeSheetMinimumSize; }
    void SetMaxSize(const CSize& sizeMax);
    CSize GetMaxSize() const { return m_sizeSheetMaximumSize; }
    bool SetPaneMinimumSize(int nPaneMinimumSize);
    int GetPaneMinimumSize() const;
    bool SetPaneMinimumSizes(int nTreeMinimumSize, int nFrameMinimumSize);
    void GetPaneMinimumSizes(int& nTreeMinimumSize, int& nFrameMinimumSize) const;
    void SetTreeIsResizable(bool bIsTreeResizable);
    bool IsTreeResizable() const { return m_bIsTreeResizable; }
    bool SetSplitterWidth(int nSplitterWidth);
    int GetSplitterWidth() const { return m_nSplitterWidth; }
    void SetTreeResizingMode(enTreeSizingMode eSizingMode);
    enTreeSizingMode GetTreeResizingMode() const { return m_eSizingMode; }
    void SetRealTimeSplitter(bool bRealtime);
    bool IsRealTimeSplitter() const { return m_bRealtimeSplitter; }
    void SetContextMenuMode(enContextMenuMode eMode) { m_eContextMenuMode = eMode; }
    enContextMenuMode GetContextMenuMode() const { return m_eContextMenuMode; }

    BOOL SetTreeWidth(int nWidth) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The factories must return objects made with new, because the destructor deletes them. The
    // matching getters return null until OnInitDialog has run.
    virtual CTreePropSheetSplitter* CreateSplitterObject();
    virtual CWnd* GetSplitterWnd() const;
    virtual CTreePropSheetSplitter* GetSplitterObject() const;
    virtual TreePropSheet::CTreePropSheetResizableLibHook* CreateLayoutManagerObject();
    virtual TreePropSheet::CTreePropSheetResizableLibHook* GetLayoutManagerObject() const;

protected:
    // Before the window exists any sheet may take a width; afterwards only a resizable one.
    bool IsSettingWidthValid() const { return !m_hWnd || m_bIsResizable; }
    void UpdateSheetMinimumSize();
    void UpdateSheetMaximumSize();
    void ApplySplitterSettings();
    void InitMembers();

    bool m_bIsResizable;
    bool m_bIsTreeResizable;
    enTreeSizingMode m_eSizingMode;
    bool m_bRealtimeSplitter;
    // Both pointers are null until OnInitDialog creates the objects, and the update methods test
    // for that.
    TreePropSheet::CTreePropSheetResizableLibHook* m_pResizeHook;
    CTreePropSheetSplitter* m_pSplitter;
    enContextMenuMode m_eContextMenuMode;
    // A negative cx in either size means that no limit is set.
    CSize m_sizeSheetMinimumSize;
    CSize m_sizeSheetMaximumSize;
    int m_nSplitterWidth;
    int m_nTreeMinimumSize;
    int m_nFrameMinimumSize;

    DECLARE_MESSAGE_MAP()
};

/*
 * Combines a graph control, toolbar, status bar and menu in one window derived directly from CWnd.
 * In MFC the menu updating, prompt text and bar layout belong to CFrameWnd, so the class declares
 * its own handlers for them. Messages and commands come in through the message map, while outside
 * code drives the window through Create, the document calls and the getters. The bars and the
 * graph are members held by value, so pointers to them last only as long as the window object.
 */
#pragma once

#include "OrvWin.h"
#include "BCMenu.h"
#include "bars/ToolBar.h"
#include "PlumeriaExport.h"
#include "Tracely.h"
#include "ZeltStatusBar.h"

// A top-level window around one graph control, with menu, toolbar, status bar
// and graph documents (the control's archive).
class PLUMERIA_API CTracelyWnd : public CWnd
{
public:
    CTracelyWnd();
    ~CTracelyWnd() override;

    // MFC windows are made in two steps: construct the object, then call this to get the HWND and
    // check the result. The name hides CWnd::Create, so the base overloads need explicit
    // qualification.
    BOOL Create(CString strTitle, BOOL bAutoDelete, CWnd* pParent);
    CTracely* GetTracely() { return &m_graph; }
    virtual void ChangeLanguage(WORD wLangID);
    // The signatures of the open, save and file calls match those of CDocument, but CWnd has no
    // such virtuals, so the framework does not call them by itself.
    BOOL OnOpenDocument(LPCTSTR lpszPathName);
    BOOL OnSaveDocument(LPCTSTR lpszPathName);
    void Serialize(CArchive& ar) override;
    void ResizeClient(int nWidth, int nHeight, BOOL bRedraw);
    CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    void ReleaseFile(CFile* pFile, BOOL bAbort);
    void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    CString GetTitle() const { return m_strTitle; }
    BOOL IsToolBarShown() const { return m_bToolBarShown; }
    BOOL IsStatusBarShown() const { return m_bStatusBarShown; }
    BOOL AreLegendsShown() const { return m_bLegendsShown; }
    HACCEL GetAccelerators() const { return m_hAccel; }
    CZeltStatusBar* GetStatusBar() { return &m_statusBar; }
    CToolBar* GetToolBar() { return &m_toolBar; }
    UINT GetShownPrompt() const { return m_nShownPrompt; }
    // The idle update of bars and prompt, as the framework's idle time does it.
    void IdleUpdate();
    // Every item of a menu through the window's handlers.
    void UpdateMenu(CMenu* pMenu);

    // The message loop asks this before translating and dispatching; TRUE means the message is
    // consumed and goes no further.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // MFC calls this last, once the HWND is gone, which makes it the usual place for a window
    // object to delete itself.
    void PostNcDestroy() override;
    void RecalcLayout();
    BOOL LoadWindowMenu(BCMenu& menu);
    void SetIcons();
    void ShowPrompt(UINT nID);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnInitMenu(CMenu* pMenu);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnMeasureMenuItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawMenuItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);

    void OnOpen();
    void OnSaveAs();
    void OnCloseWindow();
    void OnCopyFigure();
    void OnSaveFigure();
    void OnToolBar();
    // An update handler can run for a menu item or for a bar button, so pCmdUI->m_pMenu may be
    // null.
    void OnUpdateToolBar(CCmdUI* pCmdUI);
    void OnStatusBar();
    void OnUpdateStatusBar(CCmdUI* pCmdUI);
    void OnRussian();
    void OnUpdateRussian(CCmdUI* pCmdUI);
    void OnEnglish();
    void OnUpdateEnglish(CCmdUI* pCmdUI);
    void OnCommonAxis();
    void OnUpdateCommonAxis(CCmdUI* pCmdUI);
    void OnShowAllAxes();
    void OnUpdateShowAllAxes(CCmdUI* pCmdUI);
    void OnShowLegends();
    void OnUpdateShowLegends(CCmdUI* pCmdUI);
    void OnScaleX();
    void OnUpdateScaleX(CCmdUI* pCmdUI);
    void OnScaleY();
    void OnUpdateScaleY(CCmdUI* pCmdUI);
    void OnScaleXY();
    void OnUpdateScaleXY(CCmdUI* pCmdUI);
    void OnShowAll();
    void OnDataCursor();
    void OnUpdateDataCursor(CCmdUI* pCmdUI);
    void OnDataLine();
    void OnUpdateDataLine(CCmdUI* pCmdUI);
    void OnDataExport();
    void OnUpdateDataExport(CCmdUI* pCmdUI);
    void OnUpdateEnabled(CCmdUI* pCmdUI);
    void OnAbout();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    BOOL m_bAutoDelete;
    BOOL m_bToolBarShown;
    BOOL m_bStatusBarShown;
    CZeltStatusBar m_statusBar;
    CToolBar m_toolBar;
    CTracely m_graph;
    UINT m_nTrackedPrompt;
    UINT m_nShownPrompt;
    HACCEL m_hAccel;
    BOOL m_bLegendsShown;
    BOOL m_bMaximised;
    CRect m_windowRect;
    BCMenu* m_pMenu;
    BOOL m_bNoPopMessage;
};

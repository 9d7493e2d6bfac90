#pragma once

#include "FramedPane.h"

// The docking pane that keeps the program's running log: one line per message,
// with an icon, an optional time of day and a text, in a report list.
class COutputBar : public CFramedPane
{
public:
    COutputBar();
    ~COutputBar() override;

    // The pane with its list, columns, images and first line.
    BOOL CreatePane(CWnd* pParent, UINT nID, const CRect& rect);

    void AddMessage(LPCSTR lpszText, int nIcon, int bTime);
    void AddMessage(UINT nID, int nIcon, int bTime);

    // The selected lines as time, tab, text, line feed each.
    CString GetSelectedText() const;
    // Puts the selected lines on the clipboard as text; FALSE when nothing was placed.
    BOOL CopyToClipboard();
    // Writes the selected lines and a final line end; FALSE when nothing was written.
    BOOL SaveToFile(LPCSTR lpszPathName);

    CListCtrl m_wndList;
    CImageList m_images;

protected:
    void FitColumns();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    CWnd* GetContent() override { return &m_wndList; }
    void OnContentSized() override { FitColumns(); }
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnClear();
    void OnSelectAll();
    void OnCopy();
    void OnSave();
    void OnUpdateHasLines(CCmdUI* pCmdUI);
    void OnUpdateHasSelection(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

/*
 * Declares the tree control with a switchable flat frame, whose hover state lives in a mouse
 * manager.
 */
#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

// A tree control with the flat one-pixel border.
class FENWRIGHT_API CZeltTreeCtrl : public CTreeCtrl
{
public:
    CZeltTreeCtrl();
    ~CZeltTreeCtrl() override;

    BOOL GetXPStyle() const { return m_bXPStyle; }
    void SetXPStyle(BOOL bXPStyle);
    void PreSubclassWindow() override;

    // Public, but SetXPStyle is the way to change it on a live window, since it also updates the
    // frame and repaints.
    int m_bXPStyle;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnNcPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();

    CZeltMouseManager m_MouseManager;

    DECLARE_MESSAGE_MAP()
};

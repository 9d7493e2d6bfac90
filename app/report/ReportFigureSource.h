#pragma once

#include "OrvWin.h"

// What the report writers need of the program's windows to draw figures: the field and
// mesh views rendered into files, and a result-plot view of their own drawn the same way.
// The main frame implements it and hands it to the document's report observer.
class IReportFigureSource
{
public:
    virtual ~IReportFigureSource() = default;

    // A view of the kind (1 field, 2 mesh) drawn off screen under pParent into a file; 1 when written.
    virtual int RenderViewToFile(int nKind, CWnd* pParent, LPCSTR lpszPathName, int nWidth, int nHeight,
                                 int bUseWindow, double dX1, double dY1, double dX2, double dY2,
                                 int bHidden) = 0;
    // A result-plot view made as the child AFX_IDW_PANE_FIRST of pParent (null when it could not be
    // made); the caller destroys it.
    virtual CView* CreateSurfacePlotView(CWnd* pParent) = 0;
    // That view drawn into a file; 1 when written.
    virtual int RenderSurfacePlotToFile(CWnd* pParent, CView* pView, LPCSTR lpszPathName, int nWidth,
                                        int nHeight, int bUseWindow, double dX1, double dY1, double dX2,
                                        double dY2, int bHidden) = 0;
};

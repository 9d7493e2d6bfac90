#pragma once

#include "FramedPane.h"

#include <vector>

class CFEMInterfaceBoundCondData;
class CFEMInterfaceContourPlotData;
class CFEMInterfaceGlobalUnitsData;
class CFEMInterfaceSubdomainData;

// One band or stop of the legend: position in per cent of the range, colour.
struct tagLEGENDENTRY
{
    double position;
    COLORREF colour;
};

// The colour legend pane: a stepped scale of entries or the palette's ramp,
// three caption lines and labels; drawn into any device context and written as
// an enhanced metafile.
class CLegendBar : public CFramedPane
{
public:
    CLegendBar();
    ~CLegendBar() override;

    BOOL CreatePane(CWnd* pParent, UINT nID, const CRect& rect);

    // Back to the empty legend of a program that has shown none.
    void Clear();
    void SetCaptions(int nTaskKind, int nQuantity, const CFEMInterfaceGlobalUnitsData* pUnits);
    void SetContourLegend(const CFEMInterfaceContourPlotData* pContour, const CFEMInterfaceGlobalUnitsData* pUnits);
    void SetSubdomainLegend(const std::vector<CFEMInterfaceSubdomainData*>& records);
    void SetBoundaryLegend(const std::vector<CFEMInterfaceBoundCondData*>& records,
                           const CFEMInterfaceGlobalUnitsData* pUnits);
    void DrawLegend(CDC* pDC, const CRect& rect);
    void CopyToClipboard(const CRect* pRect);
    // 1 when the metafile was written.
    int SaveAsMetafile(LPCSTR lpszPathName, const CRect* pRect);
    // 1 when the legend was written as a PNG picture of the rectangle's size.
    int SaveAsPicture(LPCSTR lpszPathName, const CRect* pRect);

    int m_nMode;
    int m_nPalette;
    double m_dMin;
    double m_dMax;
    double m_dExponent;
    int m_nPrefix;
    CString m_strPrefixes[9];
    CString m_strFormat;
    CString m_strCaptions[3];
    std::vector<tagLEGENDENTRY> m_Entries;

protected:
    void DrawSteps(CDC* pDC, const CRect& box, int labelRight);
    void DrawRamp(CDC* pDC, const CRect& box, int labelRight);
    void DrawLabel(CDC* pDC, double value, int x, int y, int right, int h);
    COLORREF PaletteColor(int nPalette, double position) const;
    // The entries at the distinct values, stepped below 20 values, else the ramp.
    void SetValueEntries(std::vector<double> values, double minimum, double maximum);
    HENHMETAFILE RecordMetafile(LPCSTR lpszPathName, const CRect* pRect);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnCopyLegend();
    void OnSaveAsMetafile();
    void OnUpdateAlways(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

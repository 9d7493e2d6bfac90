/*
 * Declares an MFC child-window class that holds its whole graph state in one object: the border
 * and data line by value, subplots and data labels in two pointer lists. Callers build the graph
 * through the public methods, while window messages and menu commands reach the protected handlers
 * through the MFC message map. Both routes share the current mode, the selection pointers and the
 * tracker pointer, so a change to one of these affects the other route. Subplots are addressed by
 * number and a data series by the handle returned when it was added.
 */
#pragma once

#include "OrvWin.h"
#include "PlumeriaExport.h"
#include "TracelyBorder.h"
#include "TracelyDataLine.h"
#include "TracelyPoint.h"

#include <vector>

// Used here only through pointers, so forward declarations suffice; the border and data line are
// members by value and need their full headers.
class CTracelyDataLabel;
class CTracelyPlotData;
class CTracelySubplot;
class CTracelyTracker;

// Separate bits of the X axis mode, so they can be combined: 0x01 | 0x10 gives 0x11. Test them
// with &, not ==.
#define XAXIS_SHOW_ALL 0x01
#define XAXIS_COMMON 0x10

// The graph control: a stack of subplots on one border, with zoom, pan, data
// cursor, data labels, figure output and its archive.
class PLUMERIA_API CTracely : public CWnd
{
public:
    // Values 1 to 3 combine like bits (GM_SCALEX | GM_SCALEY is 3, GM_SCALEXY), but the rest do
    // not: GM_DATACURSOR is 5, which also contains bit 1. Compare modes with == instead of
    // masking.
    enum CTracelyMode
    {
        GM_NONE = 0,
        GM_SCALEX = 1,
        GM_SCALEY = 2,
        GM_SCALEXY = 3,
        GM_MOVE = 4,
        GM_DATACURSOR = 5,
        GM_RESERVED = 6,
        GM_DATALINE = 7
    };

    CTracely();
    ~CTracely() override;

    // Returns a copy, so changing the result does not move the graph.
    CRect GetRect() const { return m_rect; }
    void SetRect(CRect rect);
    UINT GetXAxisMode() const { return m_nXAxisMode; }
    void SetXAxisMode(UINT nMode);
    CString GetProjectName() const { return m_strProjectName; }
    void SetProjectName(CString strName) { m_strProjectName = strName; }
    CTracelyMode GetCurMode() const { return m_nMode; }
    CTracelyMode SetCurMode(CTracelyMode nMode);

    int GetSubplotCount() const { return (int)m_subplots.GetCount(); }
    // 1-based; null when there is no such subplot.
    CTracelySubplot* GetSubplot(int n) const;
    // Numbers accepted by GetSubplot run from 1 to GetSubplotCount(): with three subplots, 3 is
    // the last and 4 gives null.
    int AddSubplot();
    int DeleteSubplot(int n);
    void DeleteAllSubplots();
    int GetDataSeriesCount(int n);
    // The vector is taken by non-const reference, so do not count on its points staying unchanged;
    // the array overload below takes const data.
    DWORD AddDataSeries(CString strName, std::vector<CTracelyPoint>& points, int n, BOOL bSortByX, BOOL bSmooth,
                        BOOL bSkipEqualX);
    // pX and pY must each hold at least nCount values, since no other length is passed.
    DWORD AddDataSeries(CString strName, int nCount, const double* pX, const double* pY, int n, BOOL bSortByX,
                        BOOL bSmooth, BOOL bSkipEqualX);
    // Takes no subplot number, so the handle alone has to identify the series among all subplots.
    BOOL DeleteDataSeries(DWORD dwHandle);
    void DeleteAllDataSeries(int n);
    void ShowLegends(BOOL bShow, int n);
    void SetXAxisLabel(CString strText, int n);
    void SetYAxisLabel(CString strText, int n);
    void SetSubplotLabel(CString strText, int n);
    void SetXAxisName(CString strName, int n);
    void SetYAxisName(CString strName, int n);
    void SetXAxisType(UINT nType, int n);
    void SetYAxisType(UINT nType, int n);
    void SetXYAxisProperties(int nAxis, double dMin, double dMax, double dMajor, double dMinor, int nFontHeight,
                             int n, BOOL bRedraw);
    void SetCurveProperties(int n, int nCurve, CString strName, DWORD color, int nSmooth, int nLineType,
                            int nLineWidth, int nShowMarkers, int nMarkerType, int nMarkerSize, BOOL bRedraw);
    void SetBorderBackColor(COLORREF color);
    void SetBorderFrameColor(COLORREF color);

    void ScaleX();
    void ScaleY();
    void ScaleXY();
    void Move();
    void DataCursor();
    void DataLine();
    void CancelAction();
    void ZoomOut();
    void ShowAll();
    void Move(CPoint delta);
    void UpdateGraph();
    void UpdateDataLabels();
    void Draw(CDC* pDC);
    void DeleteSelectedObject();
    BOOL EnableDataCursor();
    BOOL EnableDataLine();
    BOOL EnableDataExport();
    void DataExport();
    void CopyFigure();
    BOOL SaveFigure();
    BOOL SaveFigureToFile(CString strPath);
    WORD GetLanguage();
    void SetLanguage(WORD wLangID);
    // There is no DECLARE_SERIAL here, so an archive cannot create the control itself; Serialize
    // is called on an existing object, and loading must read fields in the order storing wrote
    // them.
    void Serialize(CArchive& ar) override;

    // Points into this object: callers must not delete it or keep it beyond the control's
    // lifetime.
    CTracelyBorder* GetBorder() { return &m_border; }
    CTracelyDataLine* GetDataLine() { return &m_dataLine; }
    int GetDataLabelCount() const { return (int)m_dataLabels.GetCount(); }
    CTracelyDataLabel* GetDataLabel(int nIndex) const;
    CTracelySubplot* GetZoomSubplot() const { return m_pZoomSubplot; }
    CTracelySubplot* GetSelectedSubplot() const { return m_pSelectedSubplot; }
    CTracelyDataLabel* GetSelectedDataLabel() const { return m_pSelectedDataLabel; }
    CTracelyTracker* GetTracker() const { return m_pTracker; }
    CTracelyTracker* CreateTracker(CRect bounds, CPoint start);
    HCURSOR GetModeCursor(CTracelyMode nMode) const;

    // Chooses a command of a context menu instead of the user when set (0: none chosen).
    typedef UINT (*MenuChooser)(CTracely* pGraph, HMENU hPopup);
    // Static, so one chooser serves every control in the process; its pGraph argument tells which
    // one is asking.
    static void SetMenuChooser(MenuChooser pfnChooser);

protected:
    void RecalcLayout();
    BOOL SelectGraphObject(CPoint point);
    void UnselectAllGraphObjects();
    BOOL HitTestSubplot(CPoint point);
    BOOL SelectSubplot(CPoint point);
    void UnselectAllSubplots();
    BOOL AddDataLabel(CPoint point);
    void DeleteAllDataLabels();
    BOOL SelectDataLabel(CPoint point);
    void UnselectAllDataLabels();
    void DeleteTracker();
    void Scale(CPoint p1, CPoint p2);
    void ScaleX(CPoint p1, CPoint p2);
    void ScaleY(CPoint p1, CPoint p2);
    void ScaleXY(CPoint p1, CPoint p2);
    void ShowProperty();
    CString GetPropertyLabel();
    void DeleteLabelsOf(CTracelySubplot* pSubplot, CTracelyPlotData* pCurve);
    CTracelySubplot* SubplotAtPlotArea(CPoint point) const;
    void Redraw();
    void UpdateMenu(CMenu* pPopup);
    void ResetToEmpty();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Windows also sends this on minimizing, with cx and cy both 0, so layout code must cope with
    // an empty area.
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // Arrives only if the window class has the CS_DBLCLKS style.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // The point is in screen coordinates, unlike the mouse handlers' client coordinates, and is
    // (-1, -1) when the menu is opened from the keyboard.
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // MFC runs the OnUpdate handlers for popup menus by itself only in frame windows, so a plain
    // CWnd has to do that work here.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnMeasureMenuItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawMenuItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    // In a dialog, the returned flags decide whether keys such as the arrows reach OnKeyDown or
    // are used for dialog navigation.
    UINT OnGetDlgCode();

    void OnCancelCommand();
    void OnUpdateCancel(CCmdUI* pCmdUI);
    void OnScaleX();
    void OnScaleY();
    void OnScaleXY();
    void OnUpdateScaleX(CCmdUI* pCmdUI);
    void OnUpdateScaleY(CCmdUI* pCmdUI);
    void OnUpdateScaleXY(CCmdUI* pCmdUI);
    void OnZoomOut();
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnShowAll();
    void OnUpdateShowAll(CCmdUI* pCmdUI);
    void OnMoveCommand();
    void OnUpdateMove(CCmdUI* pCmdUI);
    void OnDataCursor();
    void OnUpdateDataCursor(CCmdUI* pCmdUI);
    void OnDataLine();
    void OnUpdateDataLine(CCmdUI* pCmdUI);
    void OnUpdateDataExport(CCmdUI* pCmdUI);
    void OnProperties();
    void OnUpdateProperties(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CTracelyBorder m_border;
    // CObList stores bare CObject pointers and does not delete them on removal or destruction, so
    // the objects need an explicit delete.
    CObList m_subplots;
    CObList m_dataLabels;
    CTracelyDataLine m_dataLine;
    CRect m_rect;
    // This and the two selection pointers are raw, so deleting the object one refers to must also
    // reset that pointer.
    CTracelySubplot* m_pZoomSubplot;
    CTracelySubplot* m_pSelectedSubplot;
    CTracelyDataLabel* m_pSelectedDataLabel;
    CTracelyTracker* m_pTracker;
    CTracelyMode m_nMode;
    // Valid indices are 0 to 6, so GM_DATALINE (7) cannot be used directly as an index.
    HCURSOR m_hCursors[7];
    UINT m_nXAxisMode;
    LONG m_nReserved;
    CString m_strProjectName;
};

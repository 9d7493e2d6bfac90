#pragma once

#include "OrvWinDlg.h"
#include "OrvantaResource.h"

class CFEMInterfaceReportGraph2D;
class CFEMInterfaceReportItem;
class CFEMInterfaceReportItemList;
class CFEMInterfaceReportPicture;
class CFEMInterfacePlotPropertyData;
class CLegendBar;
class COrvantaDoc;
class IReportFigureSource;
class CTaskProgressWnd;

// Base of the report writers: walks the template's enabled top-level items and
// hands each to the operation of its kind; owns the off-screen windows in which
// figures and legends are drawn.
class CReportWriter
{
public:
    explicit CReportWriter(LPCSTR lpszFileName);
    virtual ~CReportWriter();

    // 1 when Begin, every item operation and End succeeded.
    virtual int Write(CFEMInterfaceReportItemList* pList, COrvantaDoc* pDocument, CTaskProgressWnd* pProgress,
                      unsigned nFlags);

    virtual int Begin() = 0;
    virtual int End() = 0;
    virtual int WritePicture(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteGraph(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteText(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteTable(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteMIResults(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteMIPicture(CFEMInterfaceReportItem* pItem, int nIndex) = 0;
    virtual int WriteMITable(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteWIResults(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteWIPicture(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteWITable(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteSVResults(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteSVPicture(CFEMInterfaceReportItem* pItem) = 0;
    virtual int WriteSVTable(CFEMInterfaceReportItem* pItem) = 0;

    void DestroyFigureWindows();
    // Where figures are drawn; without one, Write takes the document's.
    void SetFigureSource(IReportFigureSource* pFigures) { m_pFigures = pFigures; }

    CString GetFileName() const { return m_strFileName; }
    int GetFigureCounter() const { return m_nFigureCounter; }
    int GetTableCounter() const { return m_nTableCounter; }
    CWnd* GetPopupWnd() const { return m_pPopupWnd; }
    CLegendBar* GetLegendBar() const { return m_pLegendBar; }
    // What the last Write met: whether Begin opened the output, how many items failed.
    int HasBegun() const { return m_bBegun; }
    int GetFailedItemCount() const { return m_nFailedItems; }

    // Control id of the off-screen legend (the frame's legend pane has the same id).
    static const UINT kLegendBarID = ID_VIEW_LEGEND;

protected:
    // Figure helpers shared by the writers. A picture is drawn with the document's
    // last six display switches set from the item and restored afterwards; 1 when
    // the file was written.
    int RenderPictureFile(CFEMInterfaceReportPicture* pPicture, LPCSTR lpszPathName);
    // Fills the legend for a picture of type 18 (materials) or 20 (potentials); 0 for other types.
    int FillPictureLegend(CFEMInterfaceReportPicture* pPicture);
    // A plot figure drawn from the item's plot settings (swapped into the project
    // and back; the legend bar is left as the plots filled it); 1 when written.
    int RenderGraphFile(CFEMInterfaceReportGraph2D* pGraph, LPCSTR lpszPathName);
    // Whether the graph's settings show contour lines or the colour map (a legend belongs to it).
    static int GraphHasLegend(const CFEMInterfaceReportGraph2D* pGraph);
    // The legend bar as an enhanced metafile of the rectangle 0, 0, nWidth, nHeight.
    int SaveLegendFile(LPCSTR lpszPathName, int nWidth, int nHeight);
    int SaveLegendPicture(LPCSTR lpszPathName, int nWidth, int nHeight);
    // Fills the document's plots from the settings and the legend bar.
    virtual void BuildPlots(CFEMInterfacePlotPropertyData* pSettings);

    CString m_strFileName;
    unsigned m_nFlags;
    COrvantaDoc* m_pDocument;
    CWnd* m_pPopupWnd;
    CView* m_pResultWnd;
    CLegendBar* m_pLegendBar;
    int m_nFigureCounter;
    int m_nTableCounter;
    // Hidden parent of the legend bar, so the frame's bar look-ups and stored
    // layout never meet the second bar of id ID_VIEW_LEGEND.
    CWnd* m_pLegendHolder;
    int m_bBegun;
    int m_nFailedItems;
    // A graph item filled the document's plot objects during this report.
    int m_bPlotsBuilt = 0;
    IReportFigureSource* m_pFigures;

private:
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;
};

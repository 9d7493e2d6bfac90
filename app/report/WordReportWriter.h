#pragma once

#include "ReportWriter.h"

#include "ole/OleDispatchDriver.h"

#include <functional>

class CFEMInterfaceReportPicture;

// Writes a report template as a Word document through automation: an invisible
// Word builds a new document with its selection, tables and inline pictures,
// saves it under the report file name and quits. Figures pass through
// temporary files in the report's folder.
class CWordReportWriter : public CReportWriter
{
public:
    explicit CWordReportWriter(LPCSTR lpszFileName);
    ~CWordReportWriter() override;

    // The base loop inside an exception frame: a failing automation call is
    // reported (IDS_REPORT_FAILED), Word quits without saving, the result is 0.
    int Write(CFEMInterfaceReportItemList* pList, COrvantaDoc* pDocument, CTaskProgressWnd* pProgress,
              unsigned nFlags) override;

    int Begin() override;
    int End() override;
    int WritePicture(CFEMInterfaceReportItem* pItem) override;
    int WriteGraph(CFEMInterfaceReportItem* pItem) override;
    int WriteText(CFEMInterfaceReportItem* pItem) override;
    int WriteTable(CFEMInterfaceReportItem* pItem) override;
    int WriteMIResults(CFEMInterfaceReportItem* pItem) override;
    int WriteMIPicture(CFEMInterfaceReportItem* pItem, int nIndex) override;
    int WriteMITable(CFEMInterfaceReportItem* pItem) override;
    int WriteWIResults(CFEMInterfaceReportItem* pItem) override;
    int WriteWIPicture(CFEMInterfaceReportItem* pItem) override;
    int WriteWITable(CFEMInterfaceReportItem* pItem) override;
    int WriteSVResults(CFEMInterfaceReportItem* pItem) override;
    int WriteSVPicture(CFEMInterfaceReportItem* pItem) override;
    int WriteSVTable(CFEMInterfaceReportItem* pItem) override;

    void SaveActiveDocument();
    static void SetWordCellText(COleDispatchDriver& table, long nRow, long nColumn, LPCSTR lpszText);
    void SetWordCellTextId(COleDispatchDriver& table, long nRow, long nColumn, UINT nID);

    CString GetFigureFolder() const { return m_strFigureFolder; }
    // Drive and directory of a file name without trailing backslashes.
    static CString FolderOf(const CString& strFileName);

protected:
    COleDispatchDriver Selection();
    // The selection at the last line of the document.
    void GoToEnd();
    void SaveAs(COleDispatchDriver& document);
    // The figure (and its legend metafile beside it when nLegend is 1: refilled
    // first by a picture, as the plots left it for a graph), then its caption line.
    void InsertFigure(int nFigure, const CString& strPicture, int nLegend, CFEMInterfaceReportPicture* pPicture,
                      int nHeight, const CString& strCaption);
    void QuitWord();
    // Draws the next figure into its PNG file: its number, or 0 (and no file).
    int RenderNextFigure(const std::function<int(LPCSTR)>& render, CString& strPath);
    // A temporary figure file of the report's folder: "<folder>\FigureN.<extension>".
    CString FigurePath(int nFigure, LPCSTR lpszExtension) const;
    // FigurePath, created empty for the writer; when a file of that name is there
    // already (the user's), "FigureN~K.<extension>" instead, so that it is neither
    // overwritten nor deleted with the temporaries.
    CString ReserveFigureFile(int nFigure, LPCSTR lpszExtension) const;

    CString m_strFigureFolder;
    COleDispatchDriver m_Application;
    COleDispatchDriver m_Document;
    int m_bWordClosed;
};

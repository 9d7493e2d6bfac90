#pragma once

#include "OrvCore.h"

#include <ctime>
#include <string>

class COrvantaDocData;
class CFEMInterfaceReportTable;

// The text of an HTML report page: head, tail, figure and text paragraphs and
// the record tables, built from the document's project and the language
// library's texts (through the document's LoadText). Support files are named
// relative to the page: the folder reference, a backslash and the file name.
class CHtmlReportText
{
public:
    CHtmlReportText(COrvantaDocData* pDocument, const CString& strFolderRef);

    // Support folder (full path) and its reference from the page for a report file:
    // drive and directory, the name without extension, "_files".
    static void SplitReportFileName(const CString& strFileName, CString& strFolder, CString& strFolderRef);

    CString GetHead(const CString& strTime) const;
    // The time line's text: the local time in the language library's format.
    CString FormatTime(std::time_t when) const;
    static CString GetTail();
    // A figure paragraph; bLegendCell: the figure and its legend metafile side by side.
    CString GetFigure(int nFigure, int bLegendCell, const CString& strCaption) const;
    static CString GetTextParagraph(const CString& strText);
    // The caption and the table of a table item (other types: the caption only).
    CString GetTable(const CFEMInterfaceReportTable* pTable, int nTable) const;

    // Record names as page text.
    static CString EscapeName(const CString& strName);

    // The style sheet and the two fixed images of the support folder.
    static CString GetStyleSheet();
    static std::string GetBackgroundLineImage();
    static std::string GetVoidImage();

protected:
    CString Text(UINT nID) const;
    // A file of the support folder as a quoted attribute value relative to the page.
    CString SupportFile(LPCSTR lpszName) const;
    CString GetMaterialRows() const;
    CString GetSubdomainRows(int nColumns) const;
    CString GetBoundaryRows(int nColumns) const;

    COrvantaDocData* m_pDocument;
    CString m_strFolderRef;
};

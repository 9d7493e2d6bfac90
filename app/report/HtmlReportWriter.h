#pragma once

#include "ReportWriter.h"
#include "SaveFile.h"

// Writes a report template as one HTML page and, beside it, a folder named like
// the page plus "_files" with the style sheet, three images, the figures as PNG
// files and the legends of figures as enhanced metafiles.
class CHtmlReportWriter : public CReportWriter
{
public:
    explicit CHtmlReportWriter(LPCSTR lpszFileName);
    ~CHtmlReportWriter() override;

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

    void WriteSupportFiles();
    CString GetSupportFolder() const { return m_strSupportFolder; }

protected:
    // Page text in one write; a failing write throws the framework's file exception.
    void WritePage(const CString& strText);
    CString FigurePath(int nFigure, LPCSTR lpszExtension) const;
    void SaveLegends(int nFigure, int nHeight);

    // Written under a temporary name beside the report file until End puts it in place.
    CSaveFile m_PageFile;
    CString m_strSupportFolder;
    CString m_strFolderRef;
};

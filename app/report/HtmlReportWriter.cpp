/*
 * Writes a report as an HTML page with a folder of images and styles beside it. Begin opens the
 * page, derives the folder names, and writes the support files and the page head. The base class's
 * Write then passes the items one by one to the operations here, which append HTML to the page and
 * draw figures into the folder, and End adds the tail and commits the page. Begin has to come
 * first because it opens m_PageFile and fills m_strSupportFolder and m_strFolderRef, on which the
 * other steps depend.
 */
#include "HtmlReportWriter.h"

#include "HtmlReportText.h"
#include "OrvantaDoc.h"
#include "SaveFile.h"
#include "ZeltImageUtils.h"
#include "orvanta/ReportResource.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"

#include <ctime>
#include <string>

namespace {

// Writes a file of the support folder, replacing an earlier one only when complete;
// 0 when it cannot be written.
int WriteWholeFile(const CString& strPath, const void* pData, UINT nCount)
{
    // Create reports failure by its result and Write by an exception. The exception is deleted
    // here and the partial file discarded, so callers only have to test for 0.
    CSaveFile file;
    if (!file.Create(strPath))
        return 0;
    try
    {
        file.Write(pData, nCount);
    }
    catch (CException* e)
    {
        e->Delete();
        file.Discard();
        return 0;
    }
    return file.CommitNoThrow() ? 1 : 0;
}

} // namespace

CHtmlReportWriter::CHtmlReportWriter(LPCSTR lpszFileName) : CReportWriter(lpszFileName)
{
}

CHtmlReportWriter::~CHtmlReportWriter()
{
    // A page never finished leaves the earlier report in place.
    m_PageFile.Discard();
}

void CHtmlReportWriter::WritePage(const CString& strText)
{
    m_PageFile.Write(static_cast<LPCSTR>(strText), static_cast<UINT>(strText.GetLength()));
}

CString CHtmlReportWriter::FigurePath(int nFigure, LPCSTR lpszExtension) const
{
    CString path;
    path.Format("%s\\Figure%d.%s", static_cast<LPCSTR>(m_strSupportFolder), nFigure, lpszExtension);
    return path;
}

// The legend as the metafile and, for browsers, as a picture beside it.
void CHtmlReportWriter::SaveLegends(int nFigure, int nHeight)
{
    SaveLegendFile(FigurePath(nFigure, "emf"), 130, nHeight);
    CString picture;
    picture.Format("%s\\Figure%d_legend.png", static_cast<LPCSTR>(m_strSupportFolder), nFigure);
    SaveLegendPicture(picture, 130, nHeight);
}

int CHtmlReportWriter::Begin()
{
    // The page is written beside the report file and takes its place in End.
    if (!m_PageFile.Create(m_strFileName))
        return 0;
    // This has to precede WriteSupportFiles and the text helper, which use the two names it fills.
    // The result of CreateDirectoryA is not looked at, so a folder left by an earlier report is
    // used again.
    CHtmlReportText::SplitReportFileName(m_strFileName, m_strSupportFolder, m_strFolderRef);
    ::CreateDirectoryA(m_strSupportFolder, nullptr);
    WriteSupportFiles();
    CHtmlReportText text(m_pDocument, m_strFolderRef);
    WritePage(text.GetHead(text.FormatTime(std::time(nullptr))));
    return 1;
}

void CHtmlReportWriter::WriteSupportFiles()
{
    if (m_strSupportFolder.IsEmpty())
        return;
    const CString css = CHtmlReportText::GetStyleSheet();
    const std::string line = CHtmlReportText::GetBackgroundLineImage();
    const std::string blank = CHtmlReportText::GetVoidImage();
    // The chain stops at the first file that cannot be written, and the logo is then left out too.
    // Begin gets no result from here and goes on with the page.
    if (!WriteWholeFile(m_strSupportFolder + "\\main.css", static_cast<LPCSTR>(css), css.GetLength()) ||
        !WriteWholeFile(m_strSupportFolder + "\\bk_line.gif", line.data(), static_cast<UINT>(line.size())) ||
        !WriteWholeFile(m_strSupportFolder + "\\void.gif", blank.data(), static_cast<UINT>(blank.size())))
        return;
    LPCSTR name = MAKEINTRESOURCE(IDB_REPORT_LOGO);
    // Size 0, 0 without LR_DEFAULTSIZE loads the bitmap in its own dimensions. Without LR_SHARED
    // the handle belongs to this method, which has to delete it after the PNG is written.
    HBITMAP logo = static_cast<HBITMAP>(
        ::LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!logo)
        return;
    CZeltImageUtils image;
    image.WriteToFile(logo, m_strSupportFolder + "\\logo.png", IMAGE_FORMAT_PNG);
    ::DeleteObject(logo);
}

int CHtmlReportWriter::End()
{
    WritePage(CHtmlReportText::GetTail());
    // Write in the base class calls End even after items have failed, so a page lacking some items
    // is committed as well.
    m_PageFile.Commit();
    return 1;
}

int CHtmlReportWriter::WritePicture(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportPicture* picture = dynamic_cast<CFEMInterfaceReportPicture*>(pItem);
    if (!picture || !m_pDocument || !m_pPopupWnd || m_strSupportFolder.IsEmpty())
        return 0;
    // The number is taken before drawing, so a failed figure leaves a gap: when the first one
    // fails, the next is still Figure2.png.
    const int figure = ++m_nFigureCounter;
    if (!RenderPictureFile(picture, FigurePath(figure, "png")))
        return 0;
    const unsigned type = picture->GetType();
    const int legend = type == REPORT_PICTURE_MATERIALS || type == REPORT_PICTURE_POTENTIALS;
    // One legend bar serves the whole report, so it has to be filled for this picture immediately
    // before it is saved.
    if (m_pLegendBar && legend && FillPictureLegend(picture))
        SaveLegends(figure, picture->m_nHeight);
    CHtmlReportText text(m_pDocument, m_strFolderRef);
    WritePage(text.GetFigure(figure, legend, picture->m_strCaption));
    return 1;
}

int CHtmlReportWriter::WriteGraph(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportGraph2D* graph = dynamic_cast<CFEMInterfaceReportGraph2D*>(pItem);
    if (!graph || !m_pDocument || !m_pPopupWnd || m_strSupportFolder.IsEmpty())
        return 0;
    const int figure = ++m_nFigureCounter;
    if (!RenderGraphFile(graph, FigurePath(figure, "png")))
        return 0;
    // RenderGraphFile has just had the bar filled by the graph's plots, so it is saved before
    // another figure changes it. GraphHasLegend does not decide whether the files are saved, only
    // what the page text is told.
    if (m_pLegendBar)
        SaveLegends(figure, graph->m_nHeight);
    CHtmlReportText text(m_pDocument, m_strFolderRef);
    WritePage(text.GetFigure(figure, GraphHasLegend(graph), graph->m_strCaption));
    return 1;
}

int CHtmlReportWriter::WriteText(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportText* item = dynamic_cast<CFEMInterfaceReportText*>(pItem);
    if (!item)
        return 0;
    WritePage(CHtmlReportText::GetTextParagraph(item->m_strText));
    return 1;
}

int CHtmlReportWriter::WriteTable(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportTable* table = dynamic_cast<CFEMInterfaceReportTable*>(pItem);
    if (!table || !m_pDocument)
        return 0;
    CHtmlReportText text(m_pDocument, m_strFolderRef);
    // The counter moves only after the checks above, so a refused item uses up no table number.
    WritePage(text.GetTable(table, ++m_nTableCounter));
    return 1;
}

// Result groups write nothing in a page.
int CHtmlReportWriter::WriteMIResults(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteMIPicture(CFEMInterfaceReportItem*, int) { return 0; }
int CHtmlReportWriter::WriteMITable(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteWIResults(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteWIPicture(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteWITable(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteSVResults(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteSVPicture(CFEMInterfaceReportItem*) { return 0; }
int CHtmlReportWriter::WriteSVTable(CFEMInterfaceReportItem*) { return 0; }

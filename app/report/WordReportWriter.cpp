/*
 * Drives an invisible Word through late-bound automation to turn report items into a document.
 * Write runs the base class loop inside an exception frame; Begin starts Word, prepares header,
 * footer and title lines and saves once, the item writers append at the end of the document, and
 * End saves, quits and releases. Figures are drawn into reserved files in the report's folder,
 * handed to InsertFigure and deleted there. The application and document drivers, the closed flag,
 * the figure folder and the running figure and table numbers are shared state, so Begin has to
 * succeed before an item writer or End runs.
 */
#include "WordReportWriter.h"

#include "HtmlReportText.h"
#include "LegendBar.h"
#include "OrvantaDoc.h"
#include "TaskProgressWnd.h"
#include "WordReportTable.h"
#include "orvanta/ReportResource.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportTypes.h"

#include "ole/OleDispatchException.h"

#include <ctime>
#include <functional>

namespace {

// Word's members by dispatch id.
enum : DISPID
{
    // A dispatch id has a meaning only on the object it is invoked on, so numbers repeat: 101 is
    // the Add of the page numbers, the paragraph alignment, the rows of a table and the shading of
    // cells. Use an id only with the object it belongs to.
    idVisible = 23, idDocuments = 6, idActiveDocument = 3, idSelection = 5, idQuit = 1105,
    idDocumentsAdd = 14, idItem = 0, idActivate = 113, idTables = 6, idSaveAs = 376,
    idGoTo = 173, idTypeText = 507, idTypeParagraph = 512, idBoldRun = 602, idParagraphs = 59,
    idParagraphFormat = 1102, idPageSetup = 1101, idSections = 58, idRange = 400, idInlineShapes = 411,
    idSectionsCount = 2, idCollectionCount = 1, idHeaders = 121, idFooters = 122, idHeaderRange = 0,
    idPageNumbers = 5, idPageNumbersAdd = 101, idPaste = 121, idInsertAfter = 104, idRangeCells = 57,
    idRangeParagraphs = 59, idRangeInlineShapes = 319, idAlignment = 101, idRightIndent = 106,
    idLeftIndent = 107, idFirstLineIndent = 108, idLineSpacingRule = 110, idTablesAdd = 200, idTableRange = 0,
    idRows = 101, idBorders = 1100, idCell = 17, idPreferredWidth = 111, idPreferredWidthType = 112,
    idRowsAdd = 100, idRowCells = 100, idVerticalAlignment = 1104, idShading = 101,
    idBackgroundPatternColor = 5, idInsideLineStyle = 6, idOutsideLineStyle = 7, idCellRange = 0,
    idLeftMargin = 102, idRightMargin = 103, idPageWidth = 105, idAddPicture = 100, idHeight = 8, idWidth = 9
};

// Fills the place of an optional argument so that Word applies its own default. The variant is
// built on first use and shared afterwards.
const COleVariant& Missing()
{
    static const COleVariant missing = COleVariant::Missing();
    return missing;
}

// Flags travel to Word as 16-bit integers; automation converts 0 to false and a nonzero value to
// true.
const COleVariant kFalse(short(0));
const COleVariant kTrue(short(1));

// A temporary figure file, deleted when the item is done, also after a failure.
class CTemporaryFile
{
public:
    explicit CTemporaryFile(const CString& strPath) : m_strPath(strPath) {}
    ~CTemporaryFile()
    {
        // An empty path is what ReserveFigureFile returns when no file could be created, so there
        // is nothing to delete.
        if (!m_strPath.IsEmpty())
            ::DeleteFileA(m_strPath);
    }
    // Two owners of one path would both delete it, the first possibly while the other still needs
    // the file.
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

private:
    CString m_strPath;
};

// Accepts a paragraph collection as well as a paragraph format, because both answer to the same
// three ids. Zero indents keep centred content from being shifted sideways by the style in force.
void SetIndents(COleDispatchDriver& paragraphs)
{
    paragraphs.SetProperty(idFirstLineIndent, COleVariant(0.0f));
    paragraphs.SetProperty(idLeftIndent, COleVariant(0.0f));
    paragraphs.SetProperty(idRightIndent, COleVariant(0.0f));
}

void AddPicture(COleDispatchDriver shapes, const CString& strPath)
{
    // The arguments are the file name, link to file (off), save with document (on) and the range
    // (left out). The picture is embedded and not linked, which is why its temporary file can be
    // deleted afterwards.
    shapes.InvokeHelper(idAddPicture, DISPATCH_METHOD, {COleVariant(strPath), kFalse, kTrue, Missing()});
}

// The bitmap on the clipboard, which owns it from then on.
int PutBitmapOnClipboard(HBITMAP hBitmap)
{
    // The result decides who owns the bitmap: after 1 it belongs to the clipboard and must not be
    // deleted, after 0 it still belongs to the caller. A null bitmap or a clipboard that cannot be
    // opened returns before the old contents are emptied.
    CWnd* owner = AfxGetMainWnd();
    if (!hBitmap || !::OpenClipboard(owner ? AfxGetSafeHwnd(owner) : nullptr))
        return 0;
    ::EmptyClipboard();
    const int put = ::SetClipboardData(CF_BITMAP, hBitmap) != nullptr;
    ::CloseClipboard();
    return put;
}

} // namespace

// The writer starts in the closed state, so destroying one that never began sends no Quit.
CWordReportWriter::CWordReportWriter(LPCSTR lpszFileName) : CReportWriter(lpszFileName), m_bWordClosed(1) {}

CWordReportWriter::~CWordReportWriter()
{
    // Covers a writer dropped between Begin and End, whose invisible Word would otherwise be left
    // running without a window to close it by.
    QuitWord();
}

// May be called repeatedly: Quit goes out once for a started Word, and further calls only release
// the drivers.
void CWordReportWriter::QuitWord()
{
    if (!m_bWordClosed)
    {
        // Set before the call, so that a Quit that throws is not tried again by the destructor.
        m_bWordClosed = 1;
        try
        {
            // The leading false is the save-changes argument: Word drops unsaved work instead of
            // asking about it in a window nobody sees.
            m_Application.InvokeHelper(idQuit, DISPATCH_METHOD, {kFalse, Missing(), Missing()});
        }
        catch (CException* e)
        {
            // Swallowed, because this runs from the destructor and from the catch block of Write,
            // where a further exception would have no handler here.
            e->Delete();
        }
    }
    m_Document.ReleaseDispatch();
    m_Application.ReleaseDispatch();
}

// Whichever separator stands last ends the folder: C:\work\a.doc gives C:\work, and C:\a.doc gives
// C:, to which FigurePath adds the backslash again. A bare file name gives an empty string, and
// RenderNextFigure then draws no figures.
CString CWordReportWriter::FolderOf(const CString& strFileName)
{
    int cut = strFileName.ReverseFind('\\');
    const int slash = strFileName.ReverseFind('/');
    if (slash > cut)
        cut = slash;
    CString folder;
    if (cut >= 0)
        folder = strFileName.Left(cut + 1);
    else if (strFileName.GetLength() >= 2 && strFileName[1] == ':')
        folder = strFileName.Left(2);
    folder.TrimRight("\\/");
    return folder;
}

int CWordReportWriter::Write(CFEMInterfaceReportItemList* pList, COrvantaDoc* pDocument, CTaskProgressWnd* pProgress,
                             unsigned nFlags)
{
    // Refused before Word is started, so there is nothing to undo.
    if (!pList || !pDocument || !pProgress)
        return 0;
    CWaitCursor wait;
    // Set before the loop because the catch block below loads its message through this pointer.
    m_pDocument = pDocument;
    try
    {
        return CReportWriter::Write(pList, pDocument, pProgress, nFlags);
    }
    catch (CException* e)
    {
        // The text is copied into a local buffer because Delete frees the exception before the
        // message is shown.
        char text[256] = {};
        e->GetErrorMessage(text, sizeof text);
        e->Delete();
        // Both windows are hidden first so that they do not stand in front of the message box.
        if (AfxGetSafeHwnd(pProgress))
            pProgress->ShowWindow(SW_HIDE);
        if (m_pPopupWnd && AfxGetSafeHwnd(m_pPopupWnd))
            m_pPopupWnd->ShowWindow(SW_HIDE);
        CString message;
        message.Format(m_pDocument->LoadText(IDS_REPORT_FAILED), text);
        if (CWnd* main = AfxGetMainWnd())
            main->SetFocus();
        AfxMessageBox(message, MB_OK);
        // Unsaved changes are dropped here, but QuitWord leaves in place the file that Begin or
        // WriteGraph has saved earlier.
        QuitWord();
        // Told already: the caller adds no message of its own.
        m_bBegun = 1;
        m_nFailedItems = 0;
        return 0;
    }
}

// Word's Selection object follows the insertion point, so a writer can keep the returned driver
// across GoToEnd and go on typing at the new place.
COleDispatchDriver CWordReportWriter::Selection()
{
    return m_Application.GetDispatchProperty(idSelection);
}

void CWordReportWriter::GoToEnd()
{
    // The arguments are what to go to (3, a line), which one (-1, the last), and a count and a
    // name, both left out.
    Selection().InvokeHelper(idGoTo, DISPATCH_METHOD, {COleVariant(short(3)), COleVariant(short(-1)), Missing(), Missing()});
}

void CWordReportWriter::SaveAs(COleDispatchDriver& document)
{
    // The arguments are positional. After the file name come format 0, Word's own document format,
    // and unlocked comments; the true in fifth place adds the file to the list of recent files.
    document.InvokeHelper(idSaveAs, DISPATCH_METHOD,
                          {COleVariant(m_strFileName), COleVariant(short(0)), kFalse, COleVariant(""), kTrue,
                           COleVariant(""), kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse,
                           kFalse});
}

void CWordReportWriter::SaveActiveDocument()
{
    // Goes by the active document and not by m_Document, so it relies on Begin having activated
    // the new one.
    COleDispatchDriver active = m_Application.GetDispatchProperty(idActiveDocument);
    SaveAs(active);
}

// Rows and columns count from 1. InsertAfter appends to what the cell already holds, so a second
// call for the same cell adds to the text and does not replace it.
void CWordReportWriter::SetWordCellText(COleDispatchDriver& table, long nRow, long nColumn, LPCSTR lpszText)
{
    COleDispatchDriver cell = table.InvokeDispatch(idCell, {COleVariant(nRow), COleVariant(nColumn)});
    cell.GetDispatchProperty(idCellRange).InvokeHelper(idInsertAfter, DISPATCH_METHOD, {COleVariant(lpszText)});
}

void CWordReportWriter::SetWordCellTextId(COleDispatchDriver& table, long nRow, long nColumn, UINT nID)
{
    SetWordCellText(table, nRow, nColumn, m_pDocument ? m_pDocument->LoadText(nID) : CString());
}

int CWordReportWriter::Begin()
{
    // The flag stays at 1 until Word is running; when the start fails, the destructor then has
    // nothing to quit.
    m_bWordClosed = 1;
    if (!m_Application.CreateDispatch("Word.Application"))
    {
        AfxMessageBox("Error while starting Word!", MB_OK);
        // Told already: the caller adds no message of its own.
        m_bBegun = 1;
        return 0;
    }
    m_Application.SetProperty(idVisible, COleVariant::Boolean(FALSE));
    // With the flag at 0, QuitWord sends Quit if a later step throws.
    m_bWordClosed = 0;
    COleDispatchDriver documents = m_Application.GetDispatchProperty(idDocuments);
    documents.InvokeHelper(idDocumentsAdd, DISPATCH_METHOD, {Missing(), Missing(), Missing(), Missing()});
    // Item counts from 1, and the document just added is the only one this method opens. It has to
    // be active before Selection is used below.
    m_Document = documents.InvokeDispatch(idItem, {COleVariant(1L)});
    m_Document.InvokeHelper(idActivate, DISPATCH_METHOD);
    // Figures depend on this: RenderNextFigure refuses to draw while the folder is empty.
    m_strFigureFolder = FolderOf(m_strFileName);

    COleDispatchDriver selection = Selection();
    COleDispatchDriver paragraphs = selection.GetDispatchProperty(idParagraphs);
    SetIndents(paragraphs);
    // Alignment 1 is centred and spacing rule 1 is one and a half lines. A paragraph begun with
    // TypeParagraph takes over the format of the one before, so the title lines get it too.
    paragraphs.SetProperty(idAlignment, COleVariant(1L));
    paragraphs.SetProperty(idLineSpacingRule, COleVariant(1L));

    COleDispatchDriver sections = selection.GetDispatchProperty(idSections);
    if (sections.GetLongProperty(idSectionsCount) > 0)
    {
        COleDispatchDriver section = sections.InvokeDispatch(idItem, {COleVariant(1L)});
        COleDispatchDriver headers = section.GetDispatchProperty(idHeaders);
        if (headers.GetLongProperty(idCollectionCount) > 0)
        {
            LPCSTR name = MAKEINTRESOURCE(IDB_REPORT_LOGO);
            // AfxFindResourceHandle finds the module that holds the bitmap, which may be a
            // resource library and not the program itself.
            HBITMAP logo = static_cast<HBITMAP>(
                ::LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, 0));
            const int put = PutBitmapOnClipboard(logo);
            // When the bitmap could not be loaded, put is 0 and there is no handle to delete; the
            // header is still centred below but stays without a picture.
            if (!put && logo)
                ::DeleteObject(logo);
            COleDispatchDriver range =
                headers.InvokeDispatch(idItem, {COleVariant(1L)}).GetDispatchProperty(idHeaderRange);
            // Pasting after a failed put would bring whatever else is on the clipboard into the
            // header.
            if (put)
                range.InvokeHelper(idPaste, DISPATCH_METHOD);
            COleDispatchDriver headerParagraphs = range.GetDispatchProperty(idRangeParagraphs);
            headerParagraphs.SetProperty(idAlignment, COleVariant(1L));
            SetIndents(headerParagraphs);
        }
        // Page numbers are added to the primary footer with alignment 2, which is right, and with
        // the first page numbered too.
        COleDispatchDriver footers = section.GetDispatchProperty(idFooters);
        if (footers.GetLongProperty(idCollectionCount) > 0)
            footers.InvokeDispatch(idItem, {COleVariant(1L)})
                .GetDispatchProperty(idPageNumbers)
                .InvokeHelper(idPageNumbersAdd, DISPATCH_METHOD, {COleVariant(2L), kTrue});
    }

    GoToEnd();
    CString project;
    project.Format(m_pDocument->LoadText(IDS_REPORT_PROJECT_LINE), static_cast<LPCSTR>(m_pDocument->GetDocumentPath()));
    // The folder reference may be empty here because FormatTime uses only the document, for its
    // format text.
    const CString time = CHtmlReportText(m_pDocument, CString()).FormatTime(std::time(nullptr));
    // BoldRun toggles bold, so the calls must come in pairs: this one turns it on for the project
    // and time lines, and the second turns it off before the last paragraph. An odd number would
    // leave the text that follows bold.
    selection.InvokeHelper(idBoldRun, DISPATCH_METHOD);
    selection.InvokeHelper(idTypeText, DISPATCH_METHOD, {COleVariant(project)});
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    selection.InvokeHelper(idTypeText, DISPATCH_METHOD, {COleVariant(time)});
    selection.InvokeHelper(idBoldRun, DISPATCH_METHOD);
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    // Saving this early makes a file name that cannot be written fail before any item is drawn.
    SaveAs(m_Document);
    return 1;
}

// Unlike in QuitWord, a failing save or Quit is not swallowed but reaches the catch block of
// Write. The flag is still 0 then, so QuitWord makes another attempt there; after success it is 1
// and the destructor sends nothing.
int CWordReportWriter::End()
{
    SaveActiveDocument();
    m_Application.InvokeHelper(idQuit, DISPATCH_METHOD, {kFalse, Missing(), Missing()});
    m_bWordClosed = 1;
    m_Document.ReleaseDispatch();
    m_Application.ReleaseDispatch();
    return 1;
}

CString CWordReportWriter::FigurePath(int nFigure, LPCSTR lpszExtension) const
{
    CString path;
    path.Format("%s\\Figure%d.%s", static_cast<LPCSTR>(m_strFigureFolder), nFigure, lpszExtension);
    return path;
}

void CWordReportWriter::InsertFigure(int nFigure, const CString& strPicture, int nLegend,
                                     CFEMInterfaceReportPicture* pPicture, int nHeight, const CString& strCaption)
{
    // Takes charge of the caller's file: it is deleted on every way out, also when an automation
    // call throws, so the caller must not use the path afterwards.
    CTemporaryFile picture(strPicture);
    GoToEnd();
    COleDispatchDriver selection = Selection();
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    COleDispatchDriver format = selection.GetDispatchProperty(idParagraphFormat);
    format.SetProperty(idAlignment, COleVariant(1L));
    format.SetProperty(idLineSpacingRule, COleVariant(1L));
    SetIndents(format);
    if (!nLegend)
    {
        AddPicture(selection.GetDispatchProperty(idInlineShapes), strPicture);
        selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    }
    else
    {
        // Figure and legend side by side in a borderless table of one row.
        COleDispatchDriver range = selection.GetDispatchProperty(idRange);
        // One row and two columns are added at the selection. Behaviour 1 creates the table with
        // borders, which is why both line styles are set to 0, none, below; the last 0 asks for
        // fixed column widths.
        COleDispatchDriver table = m_Document.GetDispatchProperty(idTables)
                                       .InvokeDispatch(idTablesAdd, {COleVariant(range.m_lpDispatch), COleVariant(1L),
                                                                     COleVariant(2L), COleVariant(1L), COleVariant(0L)});
        COleDispatchDriver tableRange = table.GetDispatchProperty(idTableRange);
        tableRange.GetDispatchProperty(idRangeCells).SetProperty(idVerticalAlignment, COleVariant(1L));
        tableRange.GetDispatchProperty(idRangeParagraphs).SetProperty(idAlignment, COleVariant(1L));
        COleDispatchDriver borders = table.GetDispatchProperty(idBorders);
        borders.SetProperty(idInsideLineStyle, COleVariant(0L));
        borders.SetProperty(idOutsideLineStyle, COleVariant(0L));
        COleDispatchDriver figureShapes = table.InvokeDispatch(idCell, {COleVariant(1L), COleVariant(1L)})
                                              .GetDispatchProperty(idCellRange)
                                              .GetDispatchProperty(idRangeInlineShapes);
        AddPicture(figureShapes, strPicture);
        if (pPicture)
            FillPictureLegend(pPicture);
        // The legend gets a file of its own under the same figure number. The height asked for it
        // is 85 per cent of the picture's, cut to a whole number: 401 gives 340.
        const CString legendPath = ReserveFigureFile(nFigure, "emf");
        // The reserved file exists already, though empty, so the guard has to stand before the
        // drawing to remove it also when that fails.
        CTemporaryFile legend(legendPath);
        // A legend that could not be drawn leaves its cell empty.
        if (!legendPath.IsEmpty() && SaveLegendFile(legendPath, 100, static_cast<int>(nHeight * 0.85)))
            AddPicture(table.InvokeDispatch(idCell, {COleVariant(1L), COleVariant(2L)})
                           .GetDispatchProperty(idCellRange)
                           .GetDispatchProperty(idRangeInlineShapes),
                       legendPath);
        COleDispatchDriver setup = selection.GetDispatchProperty(idPageSetup);
        // This is the text width in points: a page of 595 with margins of 70 on both sides leaves
        // 455.
        const float width = setup.GetFloatProperty(idPageWidth) - setup.GetFloatProperty(idLeftMargin) -
                            setup.GetFloatProperty(idRightMargin);
        // Item 1 exists only if Word really inserted the picture.
        if (figureShapes.GetLongProperty(idCollectionCount) > 0)
        {
            COleDispatchDriver shape = figureShapes.InvokeDispatch(idItem, {COleVariant(1L)});
            // Both sizes are read before the width is changed, because the new height is worked
            // out from their ratio. With a text width of 455, a shape of 600 by 300 becomes 386.75
            // by 193.375. A width of zero leaves the height alone, as it would be the divisor.
            const float oldWidth = shape.GetFloatProperty(idWidth);
            const float oldHeight = shape.GetFloatProperty(idHeight);
            shape.SetProperty(idWidth, COleVariant(0.85f * width));
            if (oldWidth > 0.0f)
                shape.SetProperty(idHeight, COleVariant(oldHeight * 0.85f * width / oldWidth));
        }
        // Type 2 means per cent. It is set before the value, so that 100 is read as the full text
        // width and not as 100 points.
        table.SetProperty(idPreferredWidthType, COleVariant(2L));
        table.SetProperty(idPreferredWidth, COleVariant(100.0f));
        // Moves out of the table, so that the caption is typed below it and not into a cell.
        GoToEnd();
    }
    CString heading;
    heading.Format(m_pDocument->LoadText(IDS_REPORT_FIGURE_CAPTION), nFigure);
    selection.InvokeHelper(idTypeText, DISPATCH_METHOD, {COleVariant(heading + strCaption)});
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
}

// CREATE_NEW tests for the name and creates the file in one step, so no other program can take the
// name in between. With Figure3.png and Figure3~1.png present, two attempts fail and the third
// returns Figure3~2.png. An empty string means that no file was created.
CString CWordReportWriter::ReserveFigureFile(int nFigure, LPCSTR lpszExtension) const
{
    CString path = FigurePath(nFigure, lpszExtension);
    for (int attempt = 1; attempt <= 1000; ++attempt)
    {
        HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
        {
            ::CloseHandle(file);
            return path;
        }
        // Other errors, such as a missing folder or denied access, would come back for each
        // further name, so the search ends at once.
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
        path.Format("%s\\Figure%d~%d.%s", static_cast<LPCSTR>(m_strFigureFolder), nFigure, attempt, lpszExtension);
    }
    return CString();
}

int CWordReportWriter::RenderNextFigure(const std::function<int(LPCSTR)>& render, CString& strPath)
{
    // Tested before the counter moves, so a refusal here uses up no figure number.
    if (!m_pDocument || !m_pPopupWnd || m_strFigureFolder.IsEmpty())
        return 0;
    // A figure that is not drawn uses up its number.
    const int figure = ++m_nFigureCounter;
    strPath = ReserveFigureFile(figure, "png");
    if (strPath.IsEmpty())
        return 0;
    // The drawing function gets the path of the empty file and fills it. On success the file
    // passes to the caller, which hands it to InsertFigure for deletion; when the drawing returns
    // 0 it is removed here.
    if (render(strPath))
        return figure;
    ::DeleteFileA(strPath);
    return 0;
}

int CWordReportWriter::WritePicture(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportPicture* picture = dynamic_cast<CFEMInterfaceReportPicture*>(pItem);
    CString path;
    // An item of another kind casts to null and returns 0 without touching the figure counter.
    const int figure = picture ? RenderNextFigure([&](LPCSTR file) { return RenderPictureFile(picture, file); }, path) : 0;
    if (!figure)
        return 0;
    const unsigned type = picture->GetType();
    // Only these two picture types carry a legend, and only while there is a legend bar to draw it
    // from.
    const int legend = m_pLegendBar && (type == REPORT_PICTURE_MATERIALS || type == REPORT_PICTURE_POTENTIALS);
    InsertFigure(figure, path, legend, picture, picture->m_nHeight, picture->m_strCaption);
    return 1;
}

int CWordReportWriter::WriteGraph(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportGraph2D* graph = dynamic_cast<CFEMInterfaceReportGraph2D*>(pItem);
    CString path;
    const int figure = graph ? RenderNextFigure([&](LPCSTR file) { return RenderGraphFile(graph, file); }, path) : 0;
    if (!figure)
        return 0;
    // The null picture tells InsertFigure not to refill the legend bar.
    InsertFigure(figure, path, m_pLegendBar && GraphHasLegend(graph), nullptr, graph->m_nHeight, graph->m_strCaption);
    // What has been written up to here stays in the file if a later item fails and Word quits
    // without saving.
    SaveActiveDocument();
    return 1;
}

int CWordReportWriter::WriteText(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportText* text = dynamic_cast<CFEMInterfaceReportText*>(pItem);
    if (!text)
        return 0;
    GoToEnd();
    COleDispatchDriver selection = Selection();
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    // Alignment 3 is justified. Following paragraphs inherit it, which is why the figure and table
    // writers set their own alignment again.
    selection.GetDispatchProperty(idParagraphFormat).SetProperty(idAlignment, COleVariant(3L));
    selection.InvokeHelper(idTypeText, DISPATCH_METHOD, {COleVariant(text->m_strText)});
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    return 1;
}

// Builds a table of one row for the headings and appends a row for each record, so the number of
// records need not be known beforehand.
int CWordReportWriter::WriteTable(CFEMInterfaceReportItem* pItem)
{
    CFEMInterfaceReportTable* item = dynamic_cast<CFEMInterfaceReportTable*>(pItem);
    if (!item || !m_pDocument)
        return 0;
    GoToEnd();
    COleDispatchDriver selection = Selection();
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);
    COleDispatchDriver format = selection.GetDispatchProperty(idParagraphFormat);
    format.SetProperty(idAlignment, COleVariant(1L));
    format.SetProperty(idLineSpacingRule, COleVariant(1L));
    // Counted only after the item has passed the checks, so a refused item leaves no gap in the
    // table numbers.
    const int number = ++m_nTableCounter;
    CString heading;
    heading.Format(m_pDocument->LoadText(IDS_REPORT_TABLE_CAPTION), number);
    selection.InvokeHelper(idTypeText, DISPATCH_METHOD, {COleVariant(heading + item->m_strCaption)});
    selection.InvokeHelper(idTypeParagraph, DISPATCH_METHOD);

    // Has to agree with the number of headings and cells that GetCells delivers, because no column
    // is added later.
    const long columns = CWordReportTable::GetColumnCount(item);
    COleDispatchDriver range = selection.GetDispatchProperty(idRange);
    COleDispatchDriver table = m_Document.GetDispatchProperty(idTables)
                                   .InvokeDispatch(idTablesAdd, {COleVariant(range.m_lpDispatch), COleVariant(1L),
                                                                 COleVariant(columns), COleVariant(1L), COleVariant(0L)});
    COleDispatchDriver tableRange = table.GetDispatchProperty(idTableRange);
    tableRange.GetDispatchProperty(idRangeCells).SetProperty(idVerticalAlignment, COleVariant(1L));
    COleDispatchDriver paragraphs = tableRange.GetDispatchProperty(idRangeParagraphs);
    paragraphs.SetProperty(idAlignment, COleVariant(1L));
    // Spacing rule 0 is single, closer than the surrounding text. It is set while the table has
    // one row, since added rows take over the format of the row above.
    paragraphs.SetProperty(idLineSpacingRule, COleVariant(0L));
    SetIndents(paragraphs);

    std::vector<UINT> header;
    std::vector<std::vector<CString>> rows;
    CWordReportTable(m_pDocument).GetCells(item, header, rows);
    for (size_t column = 0; column < header.size(); ++column)
        SetWordCellTextId(table, 1, static_cast<long>(column + 1), header[column]);
    COleDispatchDriver tableRows = table.GetDispatchProperty(idRows);
    // Row 1 holds the headings. The number is raised before the cells are written, so the first
    // record lands in row 2, and index 0 of its cells goes to column 1.
    long row = 1;
    for (const std::vector<CString>& cells : rows)
    {
        tableRows.InvokeHelper(idRowsAdd, DISPATCH_METHOD, {Missing()});
        ++row;
        for (size_t column = 0; column < cells.size(); ++column)
            if (!cells[column].IsEmpty())
                SetWordCellText(table, row, static_cast<long>(column + 1), cells[column]);
    }
    // The heading row is shaded last: a row added after a shaded one would take over the grey. The
    // three colour bytes are equal, so their order does not matter.
    tableRows.InvokeDispatch(idItem, {COleVariant(1L)})
        .GetDispatchProperty(idRowCells)
        .GetDispatchProperty(idShading)
        .SetProperty(idBackgroundPatternColor, COleVariant(0xE6E6E6L));
    table.SetProperty(idPreferredWidthType, COleVariant(2L));
    table.SetProperty(idPreferredWidth, COleVariant(100.0f));
    GoToEnd();
    // The paragraph after the table gets the centred format back, with the wider line spacing, for
    // whatever is typed next.
    COleDispatchDriver after = Selection().GetDispatchProperty(idParagraphFormat);
    after.SetProperty(idAlignment, COleVariant(1L));
    after.SetProperty(idLineSpacingRule, COleVariant(1L));
    return 1;
}

// These item kinds produce nothing in a Word report; their methods return 0, as the other writers
// do for an item they did not write.
int CWordReportWriter::WriteMIResults(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteMIPicture(CFEMInterfaceReportItem*, int) { return 0; }
int CWordReportWriter::WriteMITable(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteWIResults(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteWIPicture(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteWITable(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteSVResults(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteSVPicture(CFEMInterfaceReportItem*) { return 0; }
int CWordReportWriter::WriteSVTable(CFEMInterfaceReportItem*) { return 0; }

// The graph control's figure output: metafile to the clipboard and figure files.
#include "Tracely.h"

#include "FileDialogEx.h"
#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelySubplot.h"
#include "ZeltImageUtils.h"

namespace {

// The metafile description: the name, then two NULs.
const char kDescription[] = "Tracely\0";

// A figure shows the graph, not its editing state: no selection is drawn meanwhile.
struct CFigureDrawing
{
    // The flag is static and the destructor sets it to FALSE without restoring an earlier value,
    // so these objects must not be nested: the inner one would end the state for the outer.
    CFigureDrawing() { CTracelyObject::SetDrawingFigure(TRUE); }
    ~CFigureDrawing() { CTracelyObject::SetDrawingFigure(FALSE); }
};

// The figure's rectangle: the window's client area, or the control's own rectangle
// while it has no window.
CRect FigureRect(HWND hWnd, const CRect& own)
{
    CRect client = own;
    // Without a window there is no client area to ask for, and own stays as the answer.
    if (hWnd)
        ::GetClientRect(hWnd, &client);
    return client;
}

// A rectangle of reference-device pixels in the metafile frame's 0.01 mm.
CRect FrameOf(HDC hRef, const CRect& pixels)
{
    const int mmX = ::GetDeviceCaps(hRef, HORZSIZE), pelsX = ::GetDeviceCaps(hRef, HORZRES);
    const int mmY = ::GetDeviceCaps(hRef, VERTSIZE), pelsY = ::GetDeviceCaps(hRef, VERTRES);
    // Guards the divisions below. Callers turn the empty rectangle into a null frame, and GDI then
    // works out the frame from what is drawn.
    if (mmX <= 0 || pelsX <= 0 || mmY <= 0 || pelsY <= 0)
        return CRect(0, 0, 0, 0);
    // Example: on a device 320 mm and 1280 pixels wide, pixel 640 becomes 640 * 32000 / 1280 =
    // 16000, which is 160 mm. MulDiv keeps a 64-bit product and rounds.
    return CRect(::MulDiv(pixels.left, mmX * 100, pelsX), ::MulDiv(pixels.top, mmY * 100, pelsY),
                 ::MulDiv(pixels.right, mmX * 100, pelsX), ::MulDiv(pixels.bottom, mmY * 100, pelsY));
}

} // namespace

// Records Draw into an enhanced metafile in memory and passes its handle to the clipboard.
// Failures end quietly, with the handle freed.
void CTracely::CopyFigure()
{
    CWaitCursor wait;
    // With a null window handle this is the screen's DC, so a control without a window can still
    // be copied.
    HDC hWindowDC = ::GetDC(m_hWnd);
    CDC windowDC;
    windowDC.Attach(hWindowDC);
    CMetaFileDC metaDC;
    // The frame is the figure, not every extent drawn (curves beyond a zoomed plot).
    const CRect frame = FrameOf(hWindowDC, FigureRect(m_hWnd, m_rect));
    if (metaDC.CreateEnhanced(&windowDC, nullptr, frame.IsRectEmpty() ? nullptr : &frame, kDescription)) {
        // CreateEnhanced leaves the metafile DC without an attribute DC. Queries made while
        // drawing, such as text metrics or the mapping mode, need the window's DC to answer them.
        metaDC.SetAttribDC(hWindowDC);
        {
            // The inner scope ends the figure state as soon as Draw returns, before the window is
            // asked to repaint.
            CFigureDrawing figure;
            Draw(&metaDC);
        }
        if (m_hWnd)
            ::InvalidateRect(m_hWnd, nullptr, TRUE);
        HENHMETAFILE hMeta = metaDC.CloseEnhanced();
        if (hMeta) {
            if (::OpenClipboard(m_hWnd)) {
                ::EmptyClipboard();
                // On success the system owns the metafile and it must not be deleted here; only a
                // refused handle is still ours to free.
                if (!::SetClipboardData(CF_ENHMETAFILE, hMeta))
                    ::DeleteEnhMetaFile(hMeta);
                ::CloseClipboard();
            } else {
                ::DeleteEnhMetaFile(hMeta);
            }
        }
    }
    // Detached before the release, because the CDC destructor would otherwise call DeleteDC on a
    // handle that came from GetDC.
    windowDC.Detach();
    ::ReleaseDC(m_hWnd, hWindowDC);
}

// Picks the output by extension: emf is recorded as a metafile straight into the file, anything
// else is drawn into a bitmap and written by CZeltImageUtils. Returns TRUE only when the file was
// closed or written successfully.
BOOL CTracely::SaveFigureToFile(CString strPath)
{
    // ReverseFind gives -1 when there is no dot and 0 for a name such as ".emf"; both are refused.
    // "plot.EMF" gives 4, and its extension becomes "emf" after lowering.
    const int dot = strPath.ReverseFind('.');
    if (strPath.IsEmpty() || dot < 1)
        return FALSE;
    CString ext = strPath.Mid(dot + 1);
    ext.MakeLower();
    CWaitCursor wait;
    HDC hWindowDC = ::GetDC(m_hWnd);
    CDC windowDC;
    windowDC.Attach(hWindowDC);
    BOOL result = FALSE;
    if (ext == "emf") {
        CMetaFileDC metaDC;
        const CRect frame = FrameOf(hWindowDC, FigureRect(m_hWnd, m_rect));
        if (metaDC.CreateEnhanced(&windowDC, strPath, frame.IsRectEmpty() ? nullptr : &frame, kDescription)) {
            metaDC.SetAttribDC(hWindowDC);
            {
                CFigureDrawing figure;
                Draw(&metaDC);
            }
            if (m_hWnd)
                ::InvalidateRect(m_hWnd, nullptr, TRUE);
            // Closing completes the file. Deleting the handle then frees only the memory side; the
            // file stays on disk.
            if (HENHMETAFILE hMeta = metaDC.CloseEnhanced()) {
                ::DeleteEnhMetaFile(hMeta);
                result = TRUE;
            }
        }
    } else {
        // Drawn into a bitmap of its own, so a covered or hidden window saves its whole picture.
        const CRect client = FigureRect(m_hWnd, m_rect);
        const int w = client.Width(), h = client.Height();
        // An empty figure gets no bitmap, so no memory DC either, and the result stays FALSE. The
        // bitmap is made compatible with the window's DC, since a fresh memory DC would yield a
        // monochrome one.
        HBITMAP hBitmap = (w > 0 && h > 0) ? ::CreateCompatibleBitmap(hWindowDC, w, h) : nullptr;
        HDC hMemDC = hBitmap ? ::CreateCompatibleDC(hWindowDC) : nullptr;
        if (hMemDC) {
            HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
            const RECT all = {0, 0, w, h};
            ::FillRect(hMemDC, &all, ::GetSysColorBrush(COLOR_BTNFACE));
            CDC memDC;
            memDC.Attach(hMemDC);
            {
                CFigureDrawing figure;
                Draw(&memDC);
            }
            // The raw handle is taken back so that it is deleted once, below. The bitmap is also
            // deselected before the writer gets it, as GDI lets a bitmap be selected into only one
            // DC at a time.
            memDC.Detach();
            ::SelectObject(hMemDC, hOld);
            ::DeleteDC(hMemDC);
            // The writer's format number: 2 for png, 1 for bmp, 0 for every other extension.
            const UINT format = ext == "png" ? 2 : (ext == "bmp" ? 1 : 0);
            CZeltImageUtils writer;
            result = writer.WriteToFile(hBitmap, strPath, format);
        }
        if (hBitmap)
            ::DeleteObject(hBitmap);
    }
    windowDC.Detach();
    ::ReleaseDC(m_hWnd, hWindowDC);
    return result;
}

// Asks for a path and saves there. Cancelling and a failed save both return FALSE, but only the
// failure shows a message.
BOOL CTracely::SaveFigure()
{
    const CString name = CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_FILE);
    const CString filter = CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_FILTER);
    CFileDialogEx dialog(FALSE, "emf", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    const CString title = CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_TITLE);
    // The dialog structure keeps just this pointer, so title must live until DoModal has returned.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const CString path = dialog.GetPathName();
    const BOOL saved = SaveFigureToFile(path);
    if (!saved)
        AfxMessageBox(CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_FAILED) + "\n" + path, MB_ICONWARNING);
    return saved;
}

void CTracely::DataExport()
{
    if (m_pSelectedSubplot)
        m_pSelectedSubplot->ExportData(this);
}

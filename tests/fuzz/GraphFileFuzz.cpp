// Feeds arbitrary bytes to the graph file reader. A refused file leaves nothing
// held; a file that was read holds only values the program writes, and writes,
// reads and writes again to the same bytes.

#include "TracelyDataSeries.h"
#include "TracelyGraphFile.h"
#include "TracelyPlotData.h"
#include "TracelySubplot.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
std::vector<BYTE> Store(CTracelyGraphFile& graph)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CTracelyGraphFile::Store(ar, graph.m_border, graph.m_subplots, graph.m_labels, graph.m_rect,
                             graph.m_dwXAxisMode, graph.m_nReserved, graph.m_strProjectName);
    // Closing flushes what the archive still buffers, so the length and the memory block may be
    // taken only afterwards.
    ar.Close();
    const DWORD n = file.GetLength();
    // Detach hands the block to the caller and leaves the file empty, so the length is read first
    // and the block is freed here once copied.
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    std::free(p);
    return bytes;
}

bool Finite(const double* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// What the program writes: finite points and extents, line widths and marker sizes
// a curve is drawn with.
bool IsSound(CTracelyGraphFile& graph)
{
    for (POSITION pos = graph.m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* subplot = static_cast<CTracelySubplot*>(graph.m_subplots.GetNext(pos));
        double e[4];
        subplot->GetFullExtents(&e[0], &e[1], &e[2], &e[3]);
        if (!Finite(e, 4))
            return false;
        CTracelyDataSeries* series = subplot->GetDataSeries();
        for (int i = 0; i < series->GetCurveCount(); ++i) {
            const CTracelyPlotData* curve = series->GetCurve(i);
            curve->GetExtents(&e[0], &e[1], &e[2], &e[3]);
            if (!Finite(e, 4) || curve->GetLineWidth() < 0 || curve->GetLineWidth() > CTracelyObject::MaxLineWidth ||
                curve->GetMarkerSize() < 0 || curve->GetMarkerSize() > CTracelyObject::MaxMarkerSize)
                return false;
            // Both point lists of a curve are checked, since a bad value may sit in just one of
            // them.
            for (const std::vector<CTracelyPoint>* points : {&curve->GetDisplayPoints(), &curve->GetRawPoints()})
                for (const CTracelyPoint& p : *points) {
                    const double v[4] = {p.GetX(), p.GetX1(), p.GetX2(), p.GetY()};
                    if (!Finite(v, 4))
                        return false;
                }
        }
    }
    return true;
}

// Takes the bytes by value because the memory file works directly on a writable buffer; the
// caller's copy stays intact for the later comparison.
bool Load(std::vector<BYTE> bytes, CTracelyGraphFile& graph)
{
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    try
    {
        graph.Load(ar);
        ar.Close();
        return true;
    }
    catch (CException* e)
    {
        // MFC exceptions caught by pointer are deleted by the catcher. Abort then closes the
        // archive without throwing, whatever state the failed read left it in.
        e->Delete();
        ar.Abort();
        return false;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTracelyGraphFile graph;
    if (!Load(std::vector<BYTE>(data, data + size), graph))
    {
        // A load that fails midway must have dropped the subplots and labels read up to then.
        if (!graph.m_subplots.IsEmpty() || !graph.m_labels.IsEmpty())
            std::abort();
        return 0;
    }
    if (!IsSound(graph))
        std::abort();
    const std::vector<BYTE> once = Store(graph);
    CTracelyGraphFile again;
    // The second output is compared with the first, not with the input, as an accepted file need
    // not be laid out byte for byte as Store writes it. Store runs on the second graph only if its
    // load succeeded.
    if (!Load(once, again) || Store(again) != once)
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the graph file reader. A refused file leaves nothing
// held; a file that was read writes, reads and writes again to the same bytes.

#include "TracelyGraphFile.h"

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
    ar.Close();
    const DWORD n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    std::free(p);
    return bytes;
}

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
        if (!graph.m_subplots.IsEmpty() || !graph.m_labels.IsEmpty())
            std::abort();
        return 0;
    }
    const std::vector<BYTE> once = Store(graph);
    CTracelyGraphFile again;
    if (!Load(once, again) || Store(again) != once)
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the report template reader. A refused template must
// leave the open tree exactly as it was; a template that was read holds only values
// the program writes, and writes, reads and writes again to the same bytes.

#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportFigure.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWIResults.h"

#include "ArchiveBytes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
Bytes Store(CFEMInterfaceReportItemList& list)
{
    return StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
}

// True when the bytes were read; false when an archive exception refused them.
bool Load(const Bytes& bytes, CFEMInterfaceReportItemList& list)
{
    return LoadCause(bytes, [&](CArchive& ar) { list.Serialize(ar); }) == -1;
}

// What the program writes: flags 0 or 1, figures of 1 to MaxSize pixels with a finite
// area in one of their modes, column sets that are not negative.
bool IsSound(const CFEMInterfaceReportItemGroup& group)
{
    for (POSITION pos = group.GetHeadPosition(); pos;)
    {
        const CFEMInterfaceReportItem* item = group.GetNext(pos);
        if (item->IsEnabled() != 0 && item->IsEnabled() != 1)
            return false;
        if (const auto* f = dynamic_cast<const CFEMInterfaceReportFigure*>(item))
        {
            const int modes = (f->GetType() & 0x700000u) ? 2 : 1;
            if (f->m_nWidth < 1 || f->m_nWidth > CFEMInterfaceReportFigure::MaxSize || f->m_nHeight < 1 ||
                f->m_nHeight > CFEMInterfaceReportFigure::MaxSize || f->m_nAreaMode < 0 || f->m_nAreaMode > modes ||
                !std::isfinite(f->m_dX1) || !std::isfinite(f->m_dY1) || !std::isfinite(f->m_dX2) ||
                !std::isfinite(f->m_dY2))
                return false;
        }
        if (const auto* t = dynamic_cast<const CFEMInterfaceReportTable*>(item))
            if (t->m_nColumns < 0)
                return false;
        const int* options = nullptr;
        if (const auto* r = dynamic_cast<const CFEMInterfaceReportMIResults*>(item))
            options = &r->m_nOptions;
        if (const auto* r = dynamic_cast<const CFEMInterfaceReportWIResults*>(item))
            options = &r->m_nOptions;
        if (const auto* r = dynamic_cast<const CFEMInterfaceReportSVResults*>(item))
            options = &r->m_nOptions;
        if (options && *options != 0 && *options != 1)
            return false;
        if (const auto* g = dynamic_cast<const CFEMInterfaceReportItemGroup*>(item))
            if (!IsSound(*g))
                return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);

    CFEMInterfaceReportItemList open;
    static_cast<CFEMInterfaceReportText*>(open.AddItem(0x10000, nullptr, 1))->m_strText = "Open";
    open.AddItem(0x100000, nullptr, 1)->Enable(0);
    const Bytes before = Store(open);

    // The editor reads into a list of its own and copies it over only when read.
    std::unique_ptr<CFEMInterfaceReportItemList> read(new CFEMInterfaceReportItemList);
    if (!Load(input, *read))
    {
        if (Store(open) != before)
            std::abort();
        return 0;
    }
    if (!IsSound(*read->GetRootGroup()))
        std::abort();
    read->GetCopy(&open);
    const Bytes first = Store(open);
    if (Store(*read) != first)
        std::abort();
    CFEMInterfaceReportItemList again;
    if (!Load(first, again) || Store(again) != first)
        std::abort();
    return 0;
}

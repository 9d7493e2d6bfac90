// Feeds arbitrary bytes to the report template reader. A refused template must
// leave the open tree exactly as it was; a template that was read writes, reads
// and writes again to the same bytes.

#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportText.h"

#include "ArchiveBytes.h"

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
    read->GetCopy(&open);
    const Bytes first = Store(open);
    if (Store(*read) != first)
        std::abort();
    CFEMInterfaceReportItemList again;
    if (!Load(first, again) || Store(again) != first)
        std::abort();
    return 0;
}

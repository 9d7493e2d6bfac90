/*
 * Reads the block definitions of a drawing into a map by name, and makes and checks the entities
 * that readers ask for. Read takes pairs up to the section's end and stores a block once it is
 * complete; inserts then find it with Lookup. ReadEntity keeps one stored total for the table,
 * while the expansion total belongs to the caller. The table owns its blocks and inserts keep
 * plain pointers to them, so it must outlive their conversion.
 */
#include "FEMDXFBlockTable.h"

#include "FEMDXFArc.h"
#include "FEMDXFBlock.h"
#include "FEMDXFCircle.h"
#include "FEMDXFInsert.h"
#include "FEMDXFLine.h"
#include "FEMDXFLWPolyline.h"
#include "FEMDXFPolyline.h"
#include "FEMDXFTokenizer.h"

CFEMDXFBlockTable::CFEMDXFBlockTable(std::istream* stream)
    : m_pStream(stream), m_nStoredCount(0), m_bExpansionExceeded(false)
{
}

CFEMDXFBlockTable::~CFEMDXFBlockTable()
{
    for (auto& entry : m_Blocks)
        delete entry.second;
}

int CFEMDXFBlockTable::Read()
{
    if (m_pStream == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    int count = 0;
    for (;;)
    {
        const int code = CFEMDXFTokenizer::ReadCode(in);
        const std::string value = CFEMDXFTokenizer::ReadValue(in);
        bool end = false;
        if (code == 0 && value == "BLOCK")
        {
            // The block goes into the map after its own read, so an insert inside it cannot find
            // the block being defined and references cannot form a loop.
            CFEMDXFBlock* block = new CFEMDXFBlock(m_pStream, this);
            if (block->Read() != 0)
            {
                delete block;
                return 1;
            }
            // The first definition of a name wins.
            if (!m_Blocks.emplace(block->m_strName, block).second)
                delete block;
        }
        else if (code == 0 && value == "ENDSEC")
            end = true;
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}

CFEMDXFBlock* CFEMDXFBlockTable::Lookup(const std::string& name) const
{
    const auto found = m_Blocks.find(name);
    return found == m_Blocks.end() ? nullptr : found->second;
}

CFEMDXFEntity* CFEMDXFBlockTable::CreateEntity(const std::string& name)
{
    if (name == "LINE")
        return new CFEMDXFLine(m_pStream);
    if (name == "ARC")
        return new CFEMDXFArc(m_pStream);
    if (name == "CIRCLE")
        return new CFEMDXFCircle(m_pStream);
    if (name == "LWPOLYLINE")
        return new CFEMDXFLWPolyline(m_pStream);
    if (name == "POLYLINE")
        return new CFEMDXFPolyline(m_pStream);
    if (name == "INSERT")
        return new CFEMDXFInsert(m_pStream, this);
    return nullptr;
}

bool CFEMDXFBlockTable::IsEntityName(const std::string& name)
{
    return name == "LINE" || name == "ARC" || name == "CIRCLE" || name == "LWPOLYLINE" || name == "POLYLINE" ||
           name == "INSERT";
}

int CFEMDXFBlockTable::ReadEntity(CFEMDXFEntity* entity, int& objectCount)
{
    // The entity is read first because its bounds and counts depend on what was read. A failure
    // leaves it undeleted for the caller.
    if (entity == nullptr || entity->Read() != 0 || !entity->IsWithinBounds())
        return 1;
    m_nStoredCount = AddCounts(m_nStoredCount, entity->GetStoredCount());
    objectCount = AddCounts(objectCount, entity->GetObjectCount());
    if (objectCount > kExpansionLimit && dynamic_cast<CFEMDXFInsert*>(entity) != nullptr)
        m_bExpansionExceeded = true;
    return m_nStoredCount > kObjectLimit || objectCount > kExpansionLimit ? 1 : 0;
}

int CFEMDXFBlockTable::AddCounts(int a, int b)
{
    // The sum is made in 64 bits so it cannot overflow: 1000000 + 5 gives 1000001, and adding more
    // counts stays there.
    const long long sum = static_cast<long long>(a) + b;
    return sum > kObjectLimit ? kObjectLimit + 1 : static_cast<int>(sum);
}

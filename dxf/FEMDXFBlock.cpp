/*
 * Reads a block definition with its nested entities and passes conversions on to them. Read
 * creates each entity through the block table, which also reads it and updates the object count,
 * while the block keeps the greatest depth found. The entities stay owned by the block until its
 * destructor deletes them.
 */
#include "FEMDXFBlock.h"

#include "FEMDXFBlockTable.h"
#include "FEMDXFTokenizer.h"

#include <algorithm>

CFEMDXFBlock::CFEMDXFBlock(std::istream* stream, CFEMDXFBlockTable* table)
    : CFEMDXFEntity(stream, 10), m_pBlockTable(table), m_nObjectCount(0), m_nDepth(0)
{
}

CFEMDXFBlock::~CFEMDXFBlock()
{
    for (CFEMDXFEntity* entity : m_Entities)
        delete entity;
}

// Returns 1 at once without a stream or table, and 1 when a nested entity fails; otherwise
// AfterPair decides when to stop and with which result.
int CFEMDXFBlock::Read()
{
    if (m_pStream == nullptr || m_pBlockTable == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    int count = 0;
    int basePart = 0;  // coordinates of the base point read: x, then y, then z
    bool afterEntity = false;
    for (;;)
    {
        // After an entity has been read, its closing code 0 is already consumed, so the next word
        // is taken directly as a name.
        const int code = afterEntity ? 0 : CFEMDXFTokenizer::ReadCode(in);
        afterEntity = false;
        bool end = false;
        bool entityName = code == 0;
        if (code == 2)
            m_strName = CFEMDXFTokenizer::ReadWord(in);
        else if (code == 8)
            m_strText = CFEMDXFTokenizer::ReadWord(in);
        else if (code == 70)
            CFEMDXFTokenizer::ReadWord(in);
        else if (code == 10 && basePart == 0)
        {
            m_BasePoint.x = CFEMDXFTokenizer::ReadDouble(in);
            basePart = 1;
        }
        else if ((code == 10 || code == 20) && basePart == 1)
        {
            // The parts are told apart by order as well as code, so y is accepted under 10 or 20,
            // and z under 10, 20 or 30.
            m_BasePoint.y = CFEMDXFTokenizer::ReadDouble(in);
            basePart = 2;
        }
        else if ((code == 10 || code == 20 || code == 30) && basePart == 2)
        {
            m_BasePoint.z = CFEMDXFTokenizer::ReadDouble(in);
            basePart = 3;
        }
        else if (code == 10 || code == 20 || code == 30)
            entityName = true;
        else if (code != 0)
            CFEMDXFTokenizer::SkipValue(in);

        if (entityName)
        {
            const std::string name = CFEMDXFTokenizer::ReadWord(in);
            CFEMDXFEntity* entity = m_pBlockTable->CreateEntity(name);
            if (entity != nullptr)
            {
                // Stored before it is read, so the destructor frees it even if reading fails.
                m_Entities.push_back(entity);
                if (m_pBlockTable->ReadEntity(entity, m_nObjectCount) != 0)
                    return 1;
                m_nDepth = std::max(m_nDepth, entity->GetDepth());
                afterEntity = true;
            }
            else if (name == "ENDBLK")
                end = true;
        }
        // A negative state means carry on with the next pair.
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}

int CFEMDXFBlock::GetObjectCount() const
{
    return m_nObjectCount;
}

int CFEMDXFBlock::GetDepth() const
{
    return m_nDepth;
}

int CFEMDXFBlock::GetStoredCount() const
{
    return 0;
}

// The offset is handed on unchanged; m_BasePoint is not applied here.
int CFEMDXFBlock::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    for (CFEMDXFEntity* entity : m_Entities)
        entity->ConvertToFEM(model, offset);
    return 0;
}

int CFEMDXFBlock::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    for (CFEMDXFEntity* entity : m_Entities)
        entity->ConvertToGeometry(list, offset);
    return 0;
}

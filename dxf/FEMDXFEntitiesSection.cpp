/*
 * Walks the entity section and fills the caller's list with the entities the block table can make.
 * The section loop and the entities share one stream: an entity stops after the code 0 of its
 * successor, so the loop continues with the value. Entities go to the list, which this class does
 * not free.
 */
#include "FEMDXFEntitiesSection.h"

#include "FEMDXFBlockTable.h"
#include "FEMDXFEntity.h"
#include "FEMDXFTokenizer.h"

CFEMDXFEntitiesSection::CFEMDXFEntitiesSection(std::istream* stream, CFEMDXFBlockTable* table,
                                               std::vector<CFEMDXFEntity*>* entities)
    : m_pStream(stream), m_pBlockTable(table), m_pEntities(entities)
{
}

CFEMDXFEntitiesSection::~CFEMDXFEntitiesSection() {}

int CFEMDXFEntitiesSection::Read()
{
    if (m_pStream == nullptr || m_pBlockTable == nullptr || m_pEntities == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    // Entities already in the list count towards the expansion limit, so the total is rebuilt
    // before reading more.
    int objects = 0;
    for (const CFEMDXFEntity* entity : *m_pEntities)
        objects = CFEMDXFBlockTable::AddCounts(objects, entity->GetObjectCount());
    int count = 0;
    bool afterEntity = false;
    for (;;)
    {
        // An entity's own read has already taken the code 0 of the next one.
        const int code = afterEntity ? 0 : CFEMDXFTokenizer::ReadCode(in);
        afterEntity = false;
        const std::string value = CFEMDXFTokenizer::ReadValue(in);
        bool end = false;
        if (code == 0)
        {
            CFEMDXFEntity* entity = m_pBlockTable->CreateEntity(value);
            if (entity != nullptr)
            {
                // Listed before its read, so the list's owner still holds the entity when the read
                // fails.
                m_pEntities->push_back(entity);
                if (m_pBlockTable->ReadEntity(entity, objects) != 0)
                    return 1;
                afterEntity = true;
            }
            else if (value == "ENDSEC")
                end = true;
            // The start of a section or the end of the file: this section lost its end mark.
            else if (value == "SECTION" || value == "EOF")
                return 1;
        }
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}

/*
 * Reads a drawing section by section from one shared stream and turns the collected entities into
 * model data or editor objects. ReadDXF finds each SECTION and lets the matching section object
 * consume it, so the loop itself sees only the pairs between sections. The entities land in
 * m_Entities, which the reader owns and both conversions walk. Failures are gathered per section
 * and reduced to one result at the end.
 */
#include "FEMDXFReader.h"

#include "FEMDXFBlockTable.h"
#include "FEMDXFClassesSection.h"
#include "FEMDXFEntitiesSection.h"
#include "FEMDXFEntity.h"
#include "FEMDXFHeaderSection.h"
#include "FEMDXFInputBuffer.h"
#include "FEMDXFObjectsSection.h"
#include "FEMDXFTablesSection.h"
#include "FEMDXFTokenizer.h"
#include "FEMGeometryAnalyser.h"
#include "FEMInputData.h"

#include <istream>
#include <locale>

CFEMDXFReader::CFEMDXFReader() : m_pBlockTable(nullptr), m_bEntitiesSection(false) {}

CFEMDXFReader::~CFEMDXFReader()
{
    ClearData();
}

void CFEMDXFReader::ClearData()
{
    delete m_pBlockTable;
    m_pBlockTable = nullptr;
    // The entities section only fills this vector; the objects are deleted here, both before a new
    // read and on destruction.
    for (CFEMDXFEntity* entity : m_Entities)
        delete entity;
    m_Entities.clear();
    m_ExtMin = CFEMDXFPoint();
    m_ExtMax = CFEMDXFPoint();
    m_bEntitiesSection = false;
}

int CFEMDXFReader::ReadDXF(CString path)
{
    ClearData();
    CFEMDXFInputBuffer buffer;
    const bool opened = buffer.Open(static_cast<LPCTSTR>(path));
    std::istream in(&buffer);
    // The classic locale fixes the point as decimal sign. Under a global locale with a decimal
    // comma, reading 1.5 would stop after the 1.
    in.imbue(std::locale::classic());
    // A failed open is carried by the stream state: the loop below reads nothing, finds the stream
    // broken and ends as if EOF were missing.
    if (!opened)
        in.setstate(std::ios::failbit);

    m_pBlockTable = new CFEMDXFBlockTable(&in);
    CFEMDXFHeaderSection header(&in);
    CFEMDXFClassesSection classes(&in);
    CFEMDXFTablesSection tables(&in);
    CFEMDXFEntitiesSection entities(&in, m_pBlockTable, &m_Entities);
    CFEMDXFObjectsSection objects(&in);
    enum { kHeader, kClasses, kTables, kBlocks, kEntities, kObjects, kSections };
    int failed[kSections] = {0, 0, 0, 0, 0, 0};

    int count = 0;
    bool endOfFile = false;
    bool limit = false;
    bool strayEntity = false;
    for (;;)
    {
        int code = CFEMDXFTokenizer::ReadCode(in);
        std::string value = CFEMDXFTokenizer::ReadValue(in);
        if (code == 0)
        {
            if (value == "SECTION")
            {
                // The section's name pair replaces code and value, so after a well-formed section
                // the stray entity test below sees code 2 and does not apply.
                code = CFEMDXFTokenizer::ReadCode(in);
                value = CFEMDXFTokenizer::ReadValue(in);
                if (code == 2)
                {
                    if (value == "HEADER")
                        failed[kHeader] = header.Read();
                    else if (value == "CLASSES")
                        failed[kClasses] = classes.Read();
                    else if (value == "TABLES")
                        failed[kTables] = tables.Read();
                    else if (value == "BLOCKS")
                        failed[kBlocks] = m_pBlockTable->Read();
                    else if (value == "ENTITIES")
                    {
                        m_bEntitiesSection = true;
                        failed[kEntities] = entities.Read();
                    }
                    else if (value == "OBJECTS")
                        failed[kObjects] = objects.Read();
                }
            }
            // An entity outside every section: the ENTITIES section lost its start mark.
            if (code == 0 && CFEMDXFBlockTable::IsEntityName(value))
                strayEntity = true;
            if (value == "EOF")
                endOfFile = true;
        }
        if (count > CFEMDXFTokenizer::kPairLimit)
        {
            limit = true;
            break;
        }
        ++count;
        // EOF is tested before the stream state, because a last line without a line end sets
        // eofbit, which IsBroken would take for a failure.
        if (endOfFile)
            break;
        // A broken stream reads nothing more: counting on to the limit would end the same way.
        if (CFEMDXFTokenizer::IsBroken(in))
        {
            limit = true;
            break;
        }
    }
    m_ExtMin = header.m_ExtMin;
    m_ExtMax = header.m_ExtMax;

    // A block reference that expands beyond what can be meshed is the blocks' failure.
    if (m_pBlockTable->IsExpansionExceeded())
    {
        failed[kEntities] = 0;
        failed[kBlocks] = 1;
    }
    // Set after the shift to the blocks above, so a stray entity gives 5 even when an expansion
    // was exceeded.
    if (strayEntity)
        failed[kEntities] = 1;
    // One number must stand for several failures: the later section wins, so HEADER and BLOCKS
    // failing together give 4, and OBJECTS overrides them all with 6. The limit gives 7 only when
    // no section failed, so a file cut off inside ENTITIES reports that section's 5 if its Read
    // failed.
    int result = 0;
    if (failed[kEntities])
        result = 5;
    else if (failed[kBlocks])
        result = 4;
    else if (failed[kTables])
        result = 3;
    else if (failed[kClasses])
        result = 2;
    else if (failed[kHeader])
        result = 1;
    if (failed[kObjects])
        result = 6;
    else if (result == 0 && limit)
        result = 7;
    return result;
}

int CFEMDXFReader::ConvertToSoltraneData(CFEMInputData* model, CFEMGeometryAnalyserData* settings)
{
    if (model == nullptr)
        return -1;
    for (CFEMDXFEntity* entity : m_Entities)
        entity->ConvertToFEM(model, CFEMDXFPoint());
    // The analysis comes after the loop because it needs the nodes and segments of all entities;
    // their own return values are dropped.
    CFEMGeometryAnalyser analyser(settings, nullptr, nullptr);
    return analyser.AnalyseGeometry(model);
}

int CFEMDXFReader::ConvertToGeometryData(CObList* list)
{
    if (list == nullptr)
        return 0;
    for (CFEMDXFEntity* entity : m_Entities)
        entity->ConvertToGeometry(list, CFEMDXFPoint());
    return 0;
}

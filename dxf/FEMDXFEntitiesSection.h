#pragma once

#include "LinnetExport.h"

#include <istream>
#include <vector>

class CFEMDXFBlockTable;
class CFEMDXFEntity;

// The ENTITIES section: recognised entities go into the reader's list, the rest is read over.
class LINNET_API CFEMDXFEntitiesSection
{
public:
    CFEMDXFEntitiesSection(std::istream* stream, CFEMDXFBlockTable* table, std::vector<CFEMDXFEntity*>* entities);
    virtual ~CFEMDXFEntitiesSection();

    // 0 at the section's end, 1 failed (also when the drawing would expand into too many objects).
    int Read();

    std::istream* m_pStream;
    CFEMDXFBlockTable* m_pBlockTable;
    std::vector<CFEMDXFEntity*>* m_pEntities;
};

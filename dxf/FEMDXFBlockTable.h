#pragma once

#include "LinnetExport.h"

#include <istream>
#include <map>
#include <string>

class CFEMDXFBlock;
class CFEMDXFEntity;

// The block definitions of one read, by case-sensitive name, and the limits that keep a damaged
// or hostile drawing within bounds: objects held and objects an insert expands into, and nesting.
class LINNET_API CFEMDXFBlockTable
{
public:
    // Objects one read may hold.
    static const int kObjectLimit = 1000000;
    // Objects the drawing or one block may expand into: as many boundary segments as the mesher
    // can still give about ten elements each within its default limit of a million elements.
    static const int kExpansionLimit = 100000;
    // Block references inside block references.
    static const int kDepthLimit = 32;

    explicit CFEMDXFBlockTable(std::istream* stream);
    virtual ~CFEMDXFBlockTable();
    CFEMDXFBlockTable(const CFEMDXFBlockTable&) = delete;
    CFEMDXFBlockTable& operator=(const CFEMDXFBlockTable&) = delete;

    // The BLOCKS section: 0 at its end, 1 failed.
    int Read();
    // The block stored under the name, or none.
    CFEMDXFBlock* Lookup(const std::string& name) const;

    // A new entity for a recognised entity name (LINE, ARC, CIRCLE, LWPOLYLINE, POLYLINE, INSERT), else none.
    CFEMDXFEntity* CreateEntity(const std::string& name);
    // Whether CreateEntity makes an entity of that name.
    static bool IsEntityName(const std::string& name);
    // Reads a new entity, accounts for what it holds and adds the objects it becomes to objectCount:
    // 0 read, 1 failed, over a limit or holding a coordinate beyond the model's bound.
    int ReadEntity(CFEMDXFEntity* entity, int& objectCount);
    // Whether a block reference would have expanded beyond kExpansionLimit during the read.
    bool IsExpansionExceeded() const { return m_bExpansionExceeded; }
    // Saturating sum of object counts, kept just above the limit.
    static int AddCounts(int a, int b);

protected:
    std::istream* m_pStream;
    std::map<std::string, CFEMDXFBlock*> m_Blocks;
    int m_nStoredCount;
    bool m_bExpansionExceeded;
};

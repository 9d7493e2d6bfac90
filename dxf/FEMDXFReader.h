#pragma once

#include "FEMDXFPoint.h"
#include "FrameString.h"
#include "LinnetExport.h"

#include <vector>

class CFEMDXFBlockTable;
class CFEMDXFEntity;
class CFEMGeometryAnalyserData;
class CFEMInputData;
class CObList;

// Reads an ASCII drawing and converts its lines, arcs, circles, polylines and block references into
// the model or into editor objects. Everything else in the file is read over.
class LINNET_API CFEMDXFReader
{
public:
    CFEMDXFReader();
    virtual ~CFEMDXFReader();
    // A reader owns what it read: it is not copied.
    CFEMDXFReader(const CFEMDXFReader&) = delete;
    CFEMDXFReader& operator=(const CFEMDXFReader&) = delete;

    // 0 read; 1 HEADER, 2 CLASSES, 3 TABLES, 4 BLOCKS, 5 ENTITIES, 6 OBJECTS failed; 7 no EOF (or no file).
    // A section fails also on a coordinate or radius beyond CFEMNodeHelper::MaxCoordinate, and the
    // blocks fail when a block or a reference to one expands beyond CFEMDXFBlockTable::kExpansionLimit.
    // A second read first forgets everything of the first.
    int ReadDXF(CString path);
    // Appends every entity's nodes and segments, then runs the geometry analysis: its result.
    int ConvertToSoltraneData(CFEMInputData* model, CFEMGeometryAnalyserData* settings);
    // Appends every entity as editor objects: 0.
    int ConvertToGeometryData(CObList* list);

    const std::vector<CFEMDXFEntity*>& GetEntities() const { return m_Entities; }
    // Whether the last read met an ENTITIES section: a drawing without one reads but holds nothing.
    bool HasEntitiesSection() const { return m_bEntitiesSection; }
    CFEMDXFPoint GetExtMin() const { return m_ExtMin; }
    CFEMDXFPoint GetExtMax() const { return m_ExtMax; }
    CFEMDXFBlockTable* GetBlockTable() const { return m_pBlockTable; }

protected:
    void ClearData();

    std::vector<CFEMDXFEntity*> m_Entities;
    CFEMDXFPoint m_ExtMin;
    CFEMDXFPoint m_ExtMax;
    CFEMDXFBlockTable* m_pBlockTable;
    bool m_bEntitiesSection;
};

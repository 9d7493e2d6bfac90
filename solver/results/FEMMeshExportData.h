#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CFEMRegion;

// A caller's own copy of a mesh: nodes, elements, placeholder regions and mesh
// boundaries that refer only to each other, the bounding box and the model's
// geometric measures.
class SOLTRANE_API CFEMMeshExportData
{
public:
    CFEMMeshExportData();
    virtual ~CFEMMeshExportData();

    // The object lists are owned: no copies.
    CFEMMeshExportData(const CFEMMeshExportData&) = delete;
    CFEMMeshExportData& operator=(const CFEMMeshExportData&) = delete;

    // Deletes every object, empties the eight lists and zeroes the box.
    void ClearData();
    // The box over the first node and every node that belongs to an element.
    void FindMinMaxXY();

    double m_MinX;
    double m_MinY;
    double m_MaxX;
    double m_MaxY;
    // number k at position k - 1 in each object list
    std::vector<CFEMNode*> m_Nodes;
    std::vector<CFEMElement*> m_Elements;
    std::vector<CFEMRegion*> m_Regions;
    std::vector<CFEMBoundary*> m_Boundaries;
    // per segment of the model, in segment order
    std::vector<double> m_SegmentLengths;
    // area swept by the segment about the y axis
    std::vector<double> m_SegmentSurfaces;
    // per region number k at position k - 1
    std::vector<double> m_RegionAreas;
    // volume swept by the region about the y axis
    std::vector<double> m_RegionVolumes;
};

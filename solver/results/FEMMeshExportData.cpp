/*
 * Owns the objects of an exported mesh and measures its extent. The destructor goes through
 * ClearData, which leaves the object ready for another fill. FindMinMaxXY uses the nodes as they
 * stand at the call, so it has to run again once the lists change.
 */
#include "FEMMeshExportData.h"

#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"

CFEMMeshExportData::CFEMMeshExportData() : m_MinX(0.0), m_MinY(0.0), m_MaxX(0.0), m_MaxY(0.0) {}

CFEMMeshExportData::~CFEMMeshExportData() { ClearData(); }

void CFEMMeshExportData::ClearData()
{
    for (CFEMElement* element : m_Elements)
        delete element;
    for (CFEMRegion* region : m_Regions)
        delete region;
    for (CFEMNode* node : m_Nodes)
        delete node;
    for (CFEMBoundary* boundary : m_Boundaries)
        delete boundary;
    m_Elements.clear();
    m_Regions.clear();
    m_Nodes.clear();
    m_Boundaries.clear();
    m_SegmentLengths.clear();
    m_SegmentSurfaces.clear();
    m_RegionAreas.clear();
    m_RegionVolumes.clear();
    m_MinX = m_MinY = m_MaxX = m_MaxY = 0.0;
}

void CFEMMeshExportData::FindMinMaxXY()
{
    CFEMNode* first = nullptr;
    for (CFEMNode* node : m_Nodes)
        if (node)
        {
            first = node;
            break;
        }
    // With no node at all the box keeps its earlier values.
    if (!first)
        return;
    // Seeding from a real node keeps the origin out of the box: nodes at x 3 and 5 give 3 to 5,
    // not 0 to 5.
    m_MinX = m_MaxX = first->X;
    m_MinY = m_MaxY = first->Y;
    for (CFEMNode* node : m_Nodes)
    {
        if (!node || node->ElementList.empty())
            continue;
        if (m_MinX > node->X)
            m_MinX = node->X;
        if (m_MinY > node->Y)
            m_MinY = node->Y;
        if (m_MaxX < node->X)
            m_MaxX = node->X;
        if (m_MaxY < node->Y)
            m_MaxY = node->Y;
    }
}

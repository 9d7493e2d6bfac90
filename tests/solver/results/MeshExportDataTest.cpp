/*
 * Checks the bounding box and the cleanup of the mesh export record. The record holds raw pointers
 * to nodes, elements and regions, and ClearData deletes them, so the tests create these on the
 * heap and do not free them. FindMinMaxXY depends on the element lists of the nodes, which the
 * helper below fills.
 */
#include "FEMMeshExportData.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"

#include <gtest/gtest.h>

namespace
{
// Nodes are numbered from 1 in the order added, because the size is read before the push.
CFEMNode* AddNode(CFEMMeshExportData& data, double x, double y)
{
    CFEMNode* node = new CFEMNode(x, y, static_cast<int>(data.m_Nodes.size()) + 1);
    data.m_Nodes.push_back(node);
    return node;
}

// Entering the element in the lists of its three nodes makes them count for the bounding box.
void AddElement(CFEMMeshExportData& data, CFEMNode* a, CFEMNode* b, CFEMNode* c)
{
    CFEMElement* element = new CFEMElement(a, b, c, nullptr, static_cast<int>(data.m_Elements.size()) + 1);
    data.m_Elements.push_back(element);
    a->ElementList.push_back(element);
    b->ElementList.push_back(element);
    c->ElementList.push_back(element);
}
} // namespace

TEST(MeshExportDataTest, ClearOnEmptyObjectLeavesItEmpty)
{
    CFEMMeshExportData data;
    data.ClearData();
    EXPECT_TRUE(data.m_Nodes.empty());
    EXPECT_EQ(0.0, data.m_MinX);
    EXPECT_EQ(0.0, data.m_MaxY);
    data.FindMinMaxXY();
    EXPECT_EQ(0.0, data.m_MaxX);
}

TEST(MeshExportDataTest, BoxStartsAtTheFirstNodeEvenOutsideElements)
{
    CFEMMeshExportData data;
    // The first node seeds the box at (-5, 9) although no element uses it. Later nodes count only
    // when an element uses them, so x runs from -5 to 2 and y from 0 to 9.
    AddNode(data, -5.0, 9.0);  // in no element
    CFEMNode* a = AddNode(data, 0.0, 0.0);
    CFEMNode* b = AddNode(data, 2.0, 0.0);
    CFEMNode* c = AddNode(data, 0.0, 1.0);
    AddNode(data, 100.0, -100.0);  // in no element, passed over
    AddElement(data, a, b, c);
    data.FindMinMaxXY();
    EXPECT_EQ(-5.0, data.m_MinX);
    EXPECT_EQ(0.0, data.m_MinY);
    EXPECT_EQ(2.0, data.m_MaxX);
    EXPECT_EQ(9.0, data.m_MaxY);
}

TEST(MeshExportDataTest, SingleNodeGivesZeroSizedBox)
{
    CFEMMeshExportData data;
    AddNode(data, 3.0, 4.0);
    data.FindMinMaxXY();
    EXPECT_EQ(3.0, data.m_MinX);
    EXPECT_EQ(3.0, data.m_MaxX);
    EXPECT_EQ(4.0, data.m_MinY);
    EXPECT_EQ(4.0, data.m_MaxY);
}

TEST(MeshExportDataTest, ClearDeletesObjectsAndSkipsEmptySlots)
{
    CFEMMeshExportData data;
    CFEMNode* a = AddNode(data, 0.0, 0.0);
    CFEMNode* b = AddNode(data, 1.0, 0.0);
    CFEMNode* c = AddNode(data, 0.0, 1.0);
    AddElement(data, a, b, c);
    // Both FindMinMaxXY and ClearData below must step over this empty slot.
    data.m_Nodes.push_back(nullptr);
    data.m_Regions.push_back(new CFEMRegion(1, 1, 0, 0, 0, 0, 0, 0));
    data.m_SegmentLengths = {1.0};
    data.m_RegionVolumes = {2.0};
    data.FindMinMaxXY();
    data.ClearData();
    EXPECT_TRUE(data.m_Nodes.empty());
    EXPECT_TRUE(data.m_Elements.empty());
    EXPECT_TRUE(data.m_Regions.empty());
    EXPECT_TRUE(data.m_SegmentLengths.empty());
    EXPECT_TRUE(data.m_RegionVolumes.empty());
    EXPECT_EQ(0.0, data.m_MaxX);
}

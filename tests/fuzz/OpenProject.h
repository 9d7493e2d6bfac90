/*
 * Fills an empty project in order of dependence: nodes first, then the segments that point to
 * them, then the curve that collects those segments.
 */
#pragma once
// The project the fuzz targets hold open while they read: one triangle, a material
// and a boundary record.

#include "FEMCurve.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentLine.h"

inline void MakeOpenProject(CFEMInterfaceProjectData& project)
{
    CFEMInputData& model = project.m_InputData;
    CFEMNodeHelper* a = new CFEMNodeHelper(1, 0, 0);
    CFEMNodeHelper* b = new CFEMNodeHelper(2, 1, 0);
    CFEMNodeHelper* c = new CFEMNodeHelper(3, 0, 1);
    model.NodeList = {a, b, c};
    // Each segment starts at the node where the one before ends, 1-2, 2-3 and 3-1, so the curve
    // closes. Without segments the project could not be written back.
    model.SegmentList = {new CFEMSegmentLine(1, a, b), new CFEMSegmentLine(2, b, c), new CFEMSegmentLine(3, c, a)};
    CFEMCurve* curve = new CFEMCurve(nullptr, nullptr, 1);
    for (CFEMSegment* segment : model.SegmentList)
        curve->AddSegment(segment, 0);
    model.CurveList.push_back(curve);
    project.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Oil", 2.2, 1, 0, 1));
    project.m_BoundCondData.push_back(new CFEMInterfaceBoundCondData(1, 1, "A", 1, 1, 0, 0, 0, 1, 0));
}

#pragma once

// Small projects for the project-root tests.

#include "FEMCurve.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfaceProjectData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <cmath>
#include <vector>

// A circle of two arcs (nodes east, north, west, south) about (cx, cy) as one curve;
// returns the curve.
inline CFEMCurve* AddCircle(CFEMInputData& model, double r, CFEMCurve* parent, double cx = 0.0, double cy = 0.0)
{
    const int n = static_cast<int>(model.NodeList.size());
    const double xy[4][2] = {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}};
    std::vector<CFEMNodeHelper*> p;
    for (int i = 0; i < 4; ++i)
    {
        p.push_back(new CFEMNodeHelper(n + i + 1, xy[i][0], xy[i][1]));
        model.NodeList.push_back(p.back());
    }
    const int s = static_cast<int>(model.SegmentList.size());
    CFEMSegment* upper = new CFEMSegmentArc(s + 1, p[0], p[1], p[2]);
    CFEMSegment* lower = new CFEMSegmentArc(s + 2, p[2], p[3], p[0]);
    model.SegmentList.push_back(upper);
    model.SegmentList.push_back(lower);
    CFEMCurve* curve = new CFEMCurve(nullptr, parent, static_cast<int>(model.CurveList.size()) + 1);
    curve->AddSegment(upper, 0);
    curve->AddSegment(lower, 0);
    model.CurveList.push_back(curve);
    return curve;
}

// A closed polygon of lines as one curve.
inline CFEMCurve* AddPolygon(CFEMInputData& model, const std::vector<std::pair<double, double>>& corners,
                             CFEMCurve* parent)
{
    std::vector<CFEMNodeHelper*> p;
    for (const auto& c : corners)
    {
        p.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, c.first, c.second));
        model.NodeList.push_back(p.back());
    }
    CFEMCurve* curve = new CFEMCurve(nullptr, parent, static_cast<int>(model.CurveList.size()) + 1);
    for (size_t i = 0; i < p.size(); ++i)
    {
        CFEMSegment* line =
            new CFEMSegmentLine(static_cast<int>(model.SegmentList.size()) + 1, p[i], p[(i + 1) % p.size()]);
        model.SegmentList.push_back(line);
        curve->AddSegment(line, 0);
    }
    model.CurveList.push_back(curve);
    return curve;
}

inline CFEMInterfaceBoundCondData* Bound(int number, const char* label, int kind, double value1 = 0.0,
                                         double value2 = 0.0)
{
    return new CFEMInterfaceBoundCondData(number, 0, label, kind, value1, value2, 0.0, 0.0, 0.0, 0.0);
}

inline CFEMInterfaceSubdomainData* Subdomain(int number, const char* label, const char* material, int kind,
                                             double eps = 1.0)
{
    return new CFEMInterfaceSubdomainData(number, label, material, kind, eps, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0,
                                          0.0);
}

// A coaxial line: inner conductor of radius a at "HV" (1 V), outer of radius b at
// "Ground" (0 V), the gap filled with a material of relative permittivity eps.
inline void MakeCoaxProject(CFEMInterfaceProjectData& project, double a, double b, double eps)
{
    CFEMInputData& model = project.m_InputData;
    CFEMCurve* outer = AddCircle(model, b, nullptr);
    AddCircle(model, a, outer);
    project.m_BoundCondData = {Bound(1, "Ground", 0), Bound(2, "Ground", 0), Bound(3, "HV", 0), Bound(4, "HV", 0)};
    for (int i = 0; i < 4; ++i)
        project.m_BoundCondData[static_cast<size_t>(i)]->m_nCurveNumber = i < 2 ? 1 : 2;
    project.m_NamedBoundCondData = {Bound(0, "HV", 1, 1.0), Bound(0, "Ground", 1, 0.0)};
    project.m_SubdomainData = {Subdomain(1, "Gap", "", 0), Subdomain(2, "", "", 0)};
    project.m_NamedSubdomainData = {Subdomain(0, "Gap", "Oil", 1)};
    project.m_MaterialData = {new CFEMInterfaceMaterialData("Oil", eps, 1.0, 0.0, 1.0)};
    project.UpdateBoundsData();
    project.UpdateSubdomainsData();
    project.UpdateMaterialsData();
}

// The coaxial line with the inner conductor's interior named "Core" too, so that every
// region has a subdomain: a project that solves, in elements of order 2.
inline void MakeCoaxWithCore(CFEMInterfaceProjectData& project, double a, double b, double eps, int taskKind)
{
    MakeCoaxProject(project, a, b, eps);
    project.m_NamedSubdomainData.push_back(Subdomain(0, "Core", "", 0));
    project.m_SubdomainData[1]->m_strLabel = "Core";
    project.m_TaskData.m_nTaskType = taskKind;
    project.m_TaskData.m_nElementOrder = 2;
}

// Project properties stamped with one fixed time while it lives.
struct FixedTime
{
    static CTime Clock() { return CTime(static_cast<time_t>(1700000000)); }
    FixedTime() { CFEMInterfaceProjectPropertyData::SetTimeSource(Clock); }
    ~FixedTime() { CFEMInterfaceProjectPropertyData::SetTimeSource(nullptr); }
};

#pragma once

#include "SoltraneExport.h"

#include "FEMMeshData.h"
#include "FEMSolverData.h"
#include "FEMStressVolumeCurveData.h"

#include <vector>

class CFEMElement;
class CFEMNode;
class CFEMSolverProgressData;

// Request and result of the stressed-volume analysis: its settings, a copy of
// the analysis mesh and one entry per electrode contour.
class SOLTRANE_API CFEMStressVolumeData
{
public:
    CFEMStressVolumeData();
    virtual ~CFEMStressVolumeData();

    // The object lists are owned: no copies.
    CFEMStressVolumeData(const CFEMStressVolumeData&) = delete;
    CFEMStressVolumeData& operator=(const CFEMStressVolumeData&) = delete;

    void ClearData();
    // One entry per curve number, with this object's depth and no trim line.
    void CreateStressVolumesData(std::vector<int> curves);
    void AddStressVolumesData(int curve, int trimKind, double trimX, double trimY);
    void AddStressVolumesData(std::vector<int> boundaries, int trimKind, double trimX, double trimY);

    int m_TaskKind;
    int m_ElementOrder;
    int m_Refinements;
    double m_Threshold;
    double m_Depth;
    bool m_IsAdvanced;
    // Own allowable-stress law: A * V^(-1/m) + B.
    bool m_IsOwnLaw;
    double m_FactorA;
    double m_ExponentM;
    double m_AddendB;
    CFEMMeshData m_MeshData;
    CFEMSolverData m_SolverData;
    CFEMSolverProgressData* m_pProgressData;
    std::vector<CFEMNode*> m_Nodes;
    std::vector<CFEMElement*> m_Elements;
    std::vector<CFEMStressVolumeCurveData*> m_Curves;

private:
    void DeleteObjects();
};

/*
 * Keeps the settings of a stressed-volume request and owns its nodes, elements and curve entries.
 * An entry copies m_Depth when it is created, so the depth must be set beforehand, while the
 * own-law settings are read through the entry's back pointer only when its margin is calculated.
 */
#include "FEMStressVolumeData.h"

#include "FEMElement.h"
#include "FEMNode.h"

CFEMStressVolumeData::CFEMStressVolumeData()
    : m_TaskKind(0), m_ElementOrder(2), m_Refinements(0), m_Threshold(0.8), m_Depth(1000.0),
      m_IsAdvanced(true), m_IsOwnLaw(false), m_FactorA(0.0), m_ExponentM(0.0), m_AddendB(0.0),
      m_pProgressData(nullptr)
{
}

CFEMStressVolumeData::~CFEMStressVolumeData() { ClearData(); }

void CFEMStressVolumeData::DeleteObjects()
{
    for (CFEMNode* node : m_Nodes)
        delete node;
    for (CFEMElement* element : m_Elements)
        delete element;
    for (CFEMStressVolumeCurveData* curve : m_Curves)
        delete curve;
    m_Nodes.clear();
    m_Elements.clear();
    m_Curves.clear();
}

void CFEMStressVolumeData::ClearData()
{
    // These values repeat the constructor's defaults, and the two places must be kept in step.
    m_TaskKind = 0;
    m_ElementOrder = 2;
    m_Refinements = 0;
    m_Threshold = 0.8;
    m_Depth = 1000.0;
    m_IsAdvanced = true;
    m_IsOwnLaw = false;
    m_FactorA = 0.0;
    m_ExponentM = 0.0;
    m_AddendB = 0.0;
    m_MeshData.SetDefault();
    m_SolverData.ClearData();
    // The progress record is let go, not deleted; its lifetime rests with whoever supplied it.
    m_pProgressData = nullptr;
    DeleteObjects();
}

void CFEMStressVolumeData::CreateStressVolumesData(std::vector<int> curves)
{
    // Entries are appended, so a second call or a repeated number adds further ones. Each keeps
    // this object as its owner.
    for (int curve : curves)
        m_Curves.push_back(new CFEMStressVolumeCurveData(this, curve, m_Depth, 0, 0.0, 0.0));
}

void CFEMStressVolumeData::AddStressVolumesData(int curve, int trimKind, double trimX, double trimY)
{
    m_Curves.push_back(new CFEMStressVolumeCurveData(this, curve, m_Depth, trimKind, trimX, trimY));
}

void CFEMStressVolumeData::AddStressVolumesData(std::vector<int> boundaries, int trimKind,
                                                double trimX, double trimY)
{
    m_Curves.push_back(
        new CFEMStressVolumeCurveData(this, boundaries, m_Depth, trimKind, trimX, trimY));
}

/*
 * Gives a capacitance request its defaults, task kind 0 and element order 2, which the constructor
 * and ClearData must keep in step.
 */
#include "FEMCapacitanceData.h"

CFEMCapacitanceData::CFEMCapacitanceData()
    : m_TaskKind(0), m_ElementOrder(2), m_pProgressData(nullptr)
{
}

// Memberwise, so the copy points to the same progress record as the source.
CFEMCapacitanceData::CFEMCapacitanceData(const CFEMCapacitanceData& other) = default;

CFEMCapacitanceData::~CFEMCapacitanceData() {}

CFEMCapacitanceData& CFEMCapacitanceData::operator=(const CFEMCapacitanceData& other) = default;

void CFEMCapacitanceData::ClearData()
{
    m_TaskKind = 0;
    m_ElementOrder = 2;
    m_SolverData.ClearData();
    m_ZeroBoundaries.clear();
    m_Conductors.clear();
    m_Capacitance.clear();
}

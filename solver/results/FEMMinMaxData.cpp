/*
 * Copies and empties a container whose lists hold their elements by value, so assigning member by
 * member gives independent copies.
 */
#include "FEMMinMaxData.h"

CFEMMinMaxData::CFEMMinMaxData() : m_Value(0) {}

CFEMMinMaxData::CFEMMinMaxData(const CFEMMinMaxData& other)
    : m_Value(other.m_Value), m_Ints(other.m_Ints), m_IntLists(other.m_IntLists)
{
    // The fourteen vectors start out empty here and are assigned one by one, since an array has no
    // whole-array assignment.
    for (int i = 0; i < 14; ++i)
        m_Doubles[i] = other.m_Doubles[i];
}

CFEMMinMaxData::~CFEMMinMaxData() { ClearData(); }

CFEMMinMaxData& CFEMMinMaxData::operator=(const CFEMMinMaxData& other)
{
    if (this == &other)
        return *this;
    m_Value = other.m_Value;
    m_Ints = other.m_Ints;
    m_IntLists = other.m_IntLists;
    for (int i = 0; i < 14; ++i)
        m_Doubles[i] = other.m_Doubles[i];
    return *this;
}

void CFEMMinMaxData::ClearData()
{
    m_Ints.clear();
    m_IntLists.clear();
    for (int i = 0; i < 14; ++i)
        m_Doubles[i].clear();
}

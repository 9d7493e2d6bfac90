/*
 * Carries the identity, material, kind and nine numeric values of one subdomain, and copies and
 * archives them. The default constructor zeroes the numbers, the long constructor fills everything
 * at once, and the pointer constructor builds on the default one.
 */
#include "FEMInterfaceSubdomainData.h"

IMPLEMENT_SERIAL(CFEMInterfaceSubdomainData, CObject, 1)

CFEMInterfaceSubdomainData::CFEMInterfaceSubdomainData()
    : m_nNumber(0)
    , m_nKind(0)
    , m_dValues()
{
}

// The values go in by position, so the argument order must match the index meanings given at the
// class: value3 lands in m_dValues[3], the thermal conductivity. Nothing is checked or converted.
CFEMInterfaceSubdomainData::CFEMInterfaceSubdomainData(int number, const CString& label, const CString& materialName,
                                                       int kind, double value0, double value1, double value2,
                                                       double value3, double value4, double value5, double value6,
                                                       double value7, double value8)
    : m_strLabel(label)
    , m_nNumber(number)
    , m_strMaterialName(materialName)
    , m_nKind(kind)
    , m_dValues{value0, value1, value2, value3, value4, value5, value6, value7, value8}
{
}

CFEMInterfaceSubdomainData::CFEMInterfaceSubdomainData(const CFEMInterfaceSubdomainData* other)
    : CFEMInterfaceSubdomainData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceSubdomainData::~CFEMInterfaceSubdomainData()
{
}

CFEMInterfaceSubdomainData& CFEMInterfaceSubdomainData::operator=(const CFEMInterfaceSubdomainData& other)
{
    if (this == &other)
        return *this;
    m_strLabel = other.m_strLabel;
    m_nNumber = other.m_nNumber;
    m_strMaterialName = other.m_strMaterialName;
    m_nKind = other.m_nKind;
    for (int i = 0; i < ValueCount; ++i)
        m_dValues[i] = other.m_dValues[i];
    return *this;
}

void CFEMInterfaceSubdomainData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The number is stored before the label, unlike the order of declaration; loading has to
        // follow this order.
        ar << m_nNumber << m_strLabel << m_strMaterialName << m_nKind;
        // No count is written, so loading expects exactly ValueCount doubles; changing that
        // constant changes the archive layout.
        for (double value : m_dValues)
            ar << value;
    }
    else
    {
        ar >> m_nNumber >> m_strLabel >> m_strMaterialName >> m_nKind;
        for (double& value : m_dValues)
            ar >> value;
    }
}

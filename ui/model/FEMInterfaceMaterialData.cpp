/*
 * Implements a named record of four material coefficients with copying and archiving. A default
 * material has an empty name, both relative values at 1, no conductivity and a thermal
 * conductivity of 1.
 */
#include "FEMInterfaceMaterialData.h"

IMPLEMENT_SERIAL(CFEMInterfaceMaterialData, CObject, 1)

CFEMInterfaceMaterialData::CFEMInterfaceMaterialData()
    : m_dEps(1.0)
    , m_dMu(1.0)
    , m_dSigma(0.0)
    , m_dLambda(1.0)
{
}

CFEMInterfaceMaterialData::CFEMInterfaceMaterialData(const CString& name, double eps, double mu, double sigma,
                                                     double lambda)
    : m_strName(name)
    , m_dEps(eps)
    , m_dMu(mu)
    , m_dSigma(sigma)
    , m_dLambda(lambda)
{
}

// Stands in for the deleted copy constructor; null leaves the default values in place.
CFEMInterfaceMaterialData::CFEMInterfaceMaterialData(const CFEMInterfaceMaterialData* other)
    : CFEMInterfaceMaterialData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceMaterialData::~CFEMInterfaceMaterialData()
{
}

CFEMInterfaceMaterialData& CFEMInterfaceMaterialData::operator=(const CFEMInterfaceMaterialData& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_dEps = other.m_dEps;
    m_dMu = other.m_dMu;
    m_dSigma = other.m_dSigma;
    m_dLambda = other.m_dLambda;
    return *this;
}

// The fields carry no tags in the archive, so both branches must keep the same order. A field
// added to one only would shift everything read after it.
void CFEMInterfaceMaterialData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_dEps << m_dMu << m_dSigma << m_dLambda;
    else
        ar >> m_strName >> m_dEps >> m_dMu >> m_dSigma >> m_dLambda;
}

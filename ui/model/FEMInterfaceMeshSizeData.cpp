/*
 * Implements one mesh-size record: a function type, a target given by kind and label, and eight
 * numbers whose use depends on the type. ConvertToFEMFunction resolves the label to region or
 * boundary numbers and calls CreateFEMFunction once for each match, which picks the values its
 * type needs. Scale and CreateFEMFunction both branch on the type, so a new type has to be
 * considered in both. Scaling changes the stored values and thus affects later conversions.
 */
#include "FEMInterfaceMeshSizeData.h"

#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionExponential.h"
#include "FEMGridSizeFunctionLineExponential.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceNumberUtils.h"
#include "FEMInterfaceSubdomainData.h"

IMPLEMENT_SERIAL(CFEMInterfaceMeshSizeData, CObject, 1)

CFEMInterfaceMeshSizeData::CFEMInterfaceMeshSizeData()
    : m_nType(0)
    , m_nTarget(0)
    , m_dValues()
{
}

CFEMInterfaceMeshSizeData::CFEMInterfaceMeshSizeData(int type, const CString& name, int target,
                                                     const CString& targetLabel, double value0, double value1,
                                                     double value2, double value3, double value4, double value5,
                                                     double value6, double value7)
    : m_nType(type)
    , m_strName(name)
    , m_nTarget(target)
    , m_strTargetLabel(targetLabel)
    , m_dValues{value0, value1, value2, value3, value4, value5, value6, value7}
{
}

// Starts from the default object and then assigns, so the list of copied fields is kept in
// operator= alone.
CFEMInterfaceMeshSizeData::CFEMInterfaceMeshSizeData(const CFEMInterfaceMeshSizeData& other)
    : CFEMInterfaceMeshSizeData()
{
    *this = other;
}

CFEMInterfaceMeshSizeData::CFEMInterfaceMeshSizeData(const CFEMInterfaceMeshSizeData* other)
    : CFEMInterfaceMeshSizeData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceMeshSizeData::~CFEMInterfaceMeshSizeData()
{
}

CFEMInterfaceMeshSizeData& CFEMInterfaceMeshSizeData::operator=(const CFEMInterfaceMeshSizeData& other)
{
    if (this == &other)
        return *this;
    m_nType = other.m_nType;
    m_strName = other.m_strName;
    m_nTarget = other.m_nTarget;
    m_strTargetLabel = other.m_strTargetLabel;
    for (int i = 0; i < ValueCount; ++i)
        m_dValues[i] = other.m_dValues[i];
    return *this;
}

void CFEMInterfaceMeshSizeData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nType << m_strName << m_nTarget << m_strTargetLabel;
        // Writes the whole array whatever the type uses, so the archive layout is the same for all
        // types.
        for (double value : m_dValues)
            ar << value;
    }
    else
    {
        ar >> m_nType >> m_strName >> m_nTarget >> m_strTargetLabel;
        for (double& value : m_dValues)
            ar >> value;
    }
}

int CFEMInterfaceMeshSizeData::Compare(const CFEMInterfaceMeshSizeData& other) const
{
    if (m_nType != other.m_nType || m_strName != other.m_strName)
        return 0;
    if (m_nTarget != other.m_nTarget || m_strTargetLabel != other.m_strTargetLabel)
        return 0;
    for (int i = 0; i < ValueCount; ++i)
    {
        // Values the current type does not use are compared as well, so two records can differ
        // without yielding different functions.
        if (!IsEqual(m_dValues[i], other.m_dValues[i]))
            return 0;
    }
    return 1;
}

void CFEMInterfaceMeshSizeData::Scale(double factor)
{
    // Types 2 and 3 scale all eight values, the others leave the last two alone. With type 0 and
    // factor 0.001, v[0] = 10 becomes 0.01 while v[6] = 3 stays 3.
    int scaled = m_nType == 2 || m_nType == 3 ? 8 : 6;
    for (int i = 0; i < scaled; ++i)
        m_dValues[i] *= factor;
}

void CFEMInterfaceMeshSizeData::ConvertToFEMFunction(std::vector<CFEMGridSizeFunction*>* regionFunctions,
                                                     std::vector<CFEMGridSizeFunction*>* boundaryFunctions,
                                                     std::vector<CFEMInterfaceSubdomainData*>* curveSubdomains,
                                                     std::vector<CFEMInterfaceBoundCondData*>* segmentBounds) const
{
    // Target 0 means regions, every other value boundaries. Only the output list of the chosen
    // side is used.
    if (m_nTarget != 0)
    {
        if (m_strTargetLabel.IsEmpty())
        {
            // Without a label one function with number 0 is made, and the list of labelled objects
            // is not read at all.
            boundaryFunctions->push_back(CreateFEMFunction(0));
            return;
        }
        // Labels need not be unique: if boundaries 3 and 7 both carry the label, two functions are
        // added, numbered 3 and 7. With no match nothing is added. Null entries are skipped.
        for (CFEMInterfaceBoundCondData* bound : *segmentBounds)
        {
            if (bound && bound->m_strLabel == m_strTargetLabel)
                boundaryFunctions->push_back(CreateFEMFunction(bound->m_nNumber));
        }
        return;
    }
    if (m_strTargetLabel.IsEmpty())
    {
        regionFunctions->push_back(CreateFEMFunction(0));
        return;
    }
    // Same matching as for boundaries, here against the subdomain labels.
    for (CFEMInterfaceSubdomainData* subdomain : *curveSubdomains)
    {
        if (subdomain && subdomain->m_strLabel == m_strTargetLabel)
            regionFunctions->push_back(CreateFEMFunction(subdomain->m_nNumber));
    }
}

// Returns a new object on each call; the caller puts the pointer into its output list, through
// which it must later be released.
CFEMGridSizeFunction* CFEMInterfaceMeshSizeData::CreateFEMFunction(int number) const
{
    const double* v = m_dValues;
    switch (m_nType)
    {
    // The argument positions do not follow the array: type 1 passes over v[2] to v[4], type 2 over
    // v[2] and v[3], and type 3 takes all eight.
    case 1:
        return new CFEMGridSizeFunctionPolynomial1ord(number, v[0], v[1], v[5], v[6], v[7]);
    case 2:
        return new CFEMGridSizeFunctionExponential(number, v[0], v[1], v[4], v[5], v[6], v[7]);
    case 3:
        return new CFEMGridSizeFunctionLineExponential(number, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    // Takes type 0 and also unknown types, so the result is never null. It leaves out v[2], v[3]
    // and v[7].
    default:
        return new CFEMGridSizeFunction1ord(number, v[0], v[1], v[4], v[5], v[6]);
    }
}

bool operator==(const CFEMInterfaceMeshSizeData& a, const CFEMInterfaceMeshSizeData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceMeshSizeData& a, const CFEMInterfaceMeshSizeData& b)
{
    return a.Compare(b) != 1;
}

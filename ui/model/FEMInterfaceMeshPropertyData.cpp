/*
 * Manages the mesh settings of a project together with a list of mesh-size records. Archiving and
 * comparison cover both parts, whereas ConvertToSoltraneData passes on just the four settings; the
 * records have their own conversion in CFEMInterfaceMeshSizeData.
 */
#include "FEMInterfaceMeshPropertyData.h"

IMPLEMENT_SERIAL(CFEMInterfaceMeshPropertyData, CObject, 1)

CFEMInterfaceMeshPropertyData::CFEMInterfaceMeshPropertyData()
    : m_nMaxElements(10000)
{
    // Sets the other three settings. The element limit is initialised above because SetDefault
    // does not touch it.
    SetDefault();
}

// Delegating first gives every member a value, so a null argument still yields a usable default
// object.
CFEMInterfaceMeshPropertyData::CFEMInterfaceMeshPropertyData(const CFEMInterfaceMeshPropertyData* other)
    : CFEMInterfaceMeshPropertyData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceMeshPropertyData::~CFEMInterfaceMeshPropertyData()
{
}

CFEMInterfaceMeshPropertyData& CFEMInterfaceMeshPropertyData::operator=(const CFEMInterfaceMeshPropertyData& other)
{
    if (this == &other)
        return *this;
    m_nGridSizeMode = other.m_nGridSizeMode;
    m_nMaxElements = other.m_nMaxElements;
    m_dRatioLimit = other.m_dRatioLimit;
    m_dMeshDensity = other.m_dMeshDensity;
    m_MeshSizeData = other.m_MeshSizeData;
    return *this;
}

void CFEMInterfaceMeshPropertyData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nGridSizeMode << m_nMaxElements << m_dRatioLimit << m_dMeshDensity;
        // The count must precede the records, as the loading loop takes its bound from it.
        ar << static_cast<int>(m_MeshSizeData.size());
        for (CFEMInterfaceMeshSizeData& record : m_MeshSizeData)
            record.Serialize(ar);
    }
    else
    {
        ar >> m_nGridSizeMode >> m_nMaxElements >> m_dRatioLimit >> m_dMeshDensity;
        int count = 0;
        ar >> count;
        // Each record is read whole before it is kept; a short archive ends the loop.
        for (int i = 0; i < count; ++i)
        {
            CFEMInterfaceMeshSizeData record;
            record.Serialize(ar);
            m_MeshSizeData.push_back(record);
        }
    }
}

void CFEMInterfaceMeshPropertyData::SetDefault()
{
    // Calling this on an object in use resets these three values only; DeleteMeshSizeData is the
    // separate step that empties the list.
    m_nGridSizeMode = 0;
    m_dRatioLimit = 1.5;
    m_dMeshDensity = 2.0;
}

void CFEMInterfaceMeshPropertyData::DeleteMeshSizeData()
{
    m_MeshSizeData.clear();
}

int CFEMInterfaceMeshPropertyData::Compare(const CFEMInterfaceMeshPropertyData& other) const
{
    if (m_nGridSizeMode != other.m_nGridSizeMode || m_nMaxElements != other.m_nMaxElements)
        return 0;
    // These two are compared exactly, so even a rounding difference makes the objects unequal,
    // while the values inside the records go through IsEqual.
    if (m_dRatioLimit != other.m_dRatioLimit || m_dMeshDensity != other.m_dMeshDensity)
        return 0;
    if (m_MeshSizeData.size() != other.m_MeshSizeData.size())
        return 0;
    // Records are compared by position: the same records in another order count as different.
    for (size_t i = 0; i < m_MeshSizeData.size(); ++i)
    {
        if (m_MeshSizeData[i] != other.m_MeshSizeData[i])
            return 0;
    }
    return 1;
}

CFEMMeshData CFEMInterfaceMeshPropertyData::ConvertToSoltraneData() const
{
    CFEMMeshData data;
    // The ratio limit arrives under another name, OtnMinMax.
    data.GridSizeMode = m_nGridSizeMode;
    data.MaxElements = m_nMaxElements;
    data.OtnMinMax = m_dRatioLimit;
    data.MeshDensity = m_dMeshDensity;
    return data;
}

bool operator==(const CFEMInterfaceMeshPropertyData& a, const CFEMInterfaceMeshPropertyData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceMeshPropertyData& a, const CFEMInterfaceMeshPropertyData& b)
{
    return a.Compare(b) != 1;
}

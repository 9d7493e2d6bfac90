/*
 * Declares the mesh settings and the list of size records that belongs to them. The settings can
 * be reset, converted and compared, while the records are kept until they are deleted or replaced
 * by assignment.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceMeshSizeData.h"
#include "FEMMeshData.h"

#include <vector>

// A project's mesh settings and its mesh-size records.
class PELLWICK_API CFEMInterfaceMeshPropertyData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceMeshPropertyData)

public:
    CFEMInterfaceMeshPropertyData();
    // The way to construct a copy, since the copy constructor is deleted below.
    explicit CFEMInterfaceMeshPropertyData(const CFEMInterfaceMeshPropertyData* other);
    ~CFEMInterfaceMeshPropertyData() override;

    CFEMInterfaceMeshPropertyData& operator=(const CFEMInterfaceMeshPropertyData& other);

    // Loading appends the records read to those held.
    void Serialize(CArchive& ar) override;

    // Keeps the element limit and the mesh-size records.
    void SetDefault();
    // Removes the records and leaves the settings alone.
    void DeleteMeshSizeData();
    // 1 means equal, 0 different.
    int Compare(const CFEMInterfaceMeshPropertyData& other) const;
    CFEMMeshData ConvertToSoltraneData() const;

    int m_nGridSizeMode;
    int m_nMaxElements;
    double m_dRatioLimit;
    double m_dMeshDensity;
    // Held by value, so assigning the object duplicates the records.
    std::vector<CFEMInterfaceMeshSizeData> m_MeshSizeData;

private:
    CFEMInterfaceMeshPropertyData(const CFEMInterfaceMeshPropertyData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceMeshPropertyData& a, const CFEMInterfaceMeshPropertyData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceMeshPropertyData& a, const CFEMInterfaceMeshPropertyData& b);

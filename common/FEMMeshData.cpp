/*
 * Holds the mesher settings and their defaults, which SetDefault alone defines for construction
 * and reset.
 */
#include "FEMMeshData.h"

CFEMMeshData::CFEMMeshData()
{
    SetDefault();
}

CFEMMeshData::CFEMMeshData(const CFEMMeshData& other) = default;

// A null pointer gives the default settings instead of a copy.
CFEMMeshData::CFEMMeshData(const CFEMMeshData* other)
{
    if (other)
        *this = *other;
    else
        SetDefault();
}

CFEMMeshData::~CFEMMeshData()
{
}

CFEMMeshData& CFEMMeshData::operator=(const CFEMMeshData& other) = default;

void CFEMMeshData::SetDefault()
{
    GridSizeMode = 0;
    MaxElements = 1000000;
    OtnMinMax = 1.5;
    MeshDensity = 2.0;
}

#pragma once

#include "BasaltoExport.h"

// Settings of the mesher; field order is the storage order of the results database.
class BASALTO_API CFEMMeshData
{
public:
    CFEMMeshData();
    CFEMMeshData(const CFEMMeshData& other);
    CFEMMeshData(const CFEMMeshData* other);
    virtual ~CFEMMeshData();

    CFEMMeshData& operator=(const CFEMMeshData& other);

    void SetDefault();

    int GetGridSizeMode() const { return GridSizeMode; }
    void SetGridSizeMode(int value) { GridSizeMode = value; }
    int GetMaxElements() const { return MaxElements; }
    void SetMaxElements(int value) { MaxElements = value; }
    double GetOtnMinMax() const { return OtnMinMax; }
    void SetOtnMinMax(double value) { OtnMinMax = value; }
    double GetMeshDensity() const { return MeshDensity; }
    void SetMeshDensity(double value) { MeshDensity = value; }

    int GridSizeMode;    // how the mesher combines the grid-size functions (0, 1, 2)
    int MaxElements;     // element limit as the project sets it
    double OtnMinMax;    // growth ratio of neighbouring element sizes
    double MeshDensity;  // density factor of the size analysis
};

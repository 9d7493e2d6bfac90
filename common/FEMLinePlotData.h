#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMLinePlotDataSerie;
class CFEMSegment;

// Request and result of a line plot: which quantity along which path (or boundaries),
// and the sampled series. It owns the path segments with their points, and the series.
class BASALTO_API CFEMLinePlotData
{
public:
    CFEMLinePlotData();
    // Copies would share the owned path and series.
    CFEMLinePlotData(const CFEMLinePlotData&) = delete;
    CFEMLinePlotData& operator=(const CFEMLinePlotData&) = delete;
    virtual ~CFEMLinePlotData();

    // Quantity and path mode to 0, then DeleteData.
    void ClearData();
    // Deletes the path (segments and their points) and the series, empties the three lists.
    void DeleteData();

    // Takes the series over (null is ignored).
    void AddDataSerie(CFEMLinePlotDataSerie* serie);
    int GetDataSerieCount() const;
    // The series at the index, or null outside the list; returns whether it is not null.
    bool GetDataSerieAt(int index, CFEMLinePlotDataSerie*& serie);

public:
    int Quantity;  // 0 potential, 1 Ex, 2 Ey, 3 |E|, 4 tangential, 5 normal component
    int PathMode;  // non-zero: along the path; 0: along the listed boundaries
    std::vector<int> BoundaryNumbers;
    std::vector<CFEMSegment*> Path;             // owned, each on points of its own
    std::vector<CFEMLinePlotDataSerie*> Series;  // owned
};

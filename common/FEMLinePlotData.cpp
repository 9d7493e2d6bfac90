/*
 * Holds the request and the sampled series of a line plot and frees what it owns. ClearData and
 * the destructor both release through DeleteData.
 */
#include "FEMLinePlotData.h"

#include "FEMLinePlotDataSerie.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"

#include <unordered_set>

CFEMLinePlotData::CFEMLinePlotData()
    : Quantity(0), PathMode(0)
{
}

CFEMLinePlotData::~CFEMLinePlotData()
{
    DeleteData();
}

void CFEMLinePlotData::ClearData()
{
    Quantity = 0;
    PathMode = 0;
    DeleteData();
}

void CFEMLinePlotData::DeleteData()
{
    // Each point is deleted once, even where a point object serves twice.
    std::unordered_set<CFEMNodeHelper*> seen;
    std::vector<CFEMNodeHelper*> owned;
    std::vector<CFEMNodeHelper*> points;
    // The points are reached only through the segments, so they are gathered before any segment is
    // deleted.
    for (CFEMSegment* segment : Path)
    {
        if (!segment)
            continue;
        points.clear();
        segment->GetNodes(&points);
        for (CFEMNodeHelper* point : points)
        {
            if (point && seen.insert(point).second)
                owned.push_back(point);
        }
    }
    for (CFEMNodeHelper* point : owned)
        delete point;
    for (CFEMSegment* segment : Path)
        delete segment;

    for (CFEMLinePlotDataSerie* serie : Series)
        delete serie;

    // Emptying the lists keeps a later call, such as the destructor after ClearData, from deleting
    // the same objects again.
    Path.clear();
    BoundaryNumbers.clear();
    Series.clear();
}

void CFEMLinePlotData::AddDataSerie(CFEMLinePlotDataSerie* serie)
{
    if (serie)
        Series.push_back(serie);
}

int CFEMLinePlotData::GetDataSerieCount() const
{
    return static_cast<int>(Series.size());
}

bool CFEMLinePlotData::GetDataSerieAt(int index, CFEMLinePlotDataSerie*& serie)
{
    // Cleared first, so a bad index never leaves the caller's old pointer in place.
    serie = nullptr;
    if (index >= 0 && index < static_cast<int>(Series.size()))
        serie = Series[index];
    return serie != nullptr;
}

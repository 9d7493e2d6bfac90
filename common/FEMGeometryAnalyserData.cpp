#include "FEMGeometryAnalyserData.h"

CFEMGeometryAnalyserData::CFEMGeometryAnalyserData()
    : Tolerance(1e-6), SplitCrossings(true), RemoveOpenSegments(false)
{
}

CFEMGeometryAnalyserData::CFEMGeometryAnalyserData(const CFEMGeometryAnalyserData& other)
    : Tolerance(other.Tolerance), SplitCrossings(other.SplitCrossings), RemoveOpenSegments(other.RemoveOpenSegments)
{
}

CFEMGeometryAnalyserData& CFEMGeometryAnalyserData::operator=(const CFEMGeometryAnalyserData& other)
{
    Tolerance = other.Tolerance;
    SplitCrossings = other.SplitCrossings;
    RemoveOpenSegments = other.RemoveOpenSegments;
    return *this;
}

CFEMGeometryAnalyserData::~CFEMGeometryAnalyserData()
{
}

void CFEMGeometryAnalyserData::SetDefault()
{
    Tolerance = 1e-6;
    SplitCrossings = true;
    RemoveOpenSegments = false;
}

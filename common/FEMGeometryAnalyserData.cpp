/*
 * Fills in the defaults of the analysis settings, written out in both the constructor and
 * SetDefault, so a new default has to be entered in both places.
 */
#include "FEMGeometryAnalyserData.h"

CFEMGeometryAnalyserData::CFEMGeometryAnalyserData()
    : Tolerance(1e-6), SplitCrossings(true), RemoveOpenSegments(false)
{
}

CFEMGeometryAnalyserData::CFEMGeometryAnalyserData(const CFEMGeometryAnalyserData& other) = default;

CFEMGeometryAnalyserData& CFEMGeometryAnalyserData::operator=(const CFEMGeometryAnalyserData& other) = default;

CFEMGeometryAnalyserData::~CFEMGeometryAnalyserData()
{
}

void CFEMGeometryAnalyserData::SetDefault()
{
    Tolerance = 1e-6;
    SplitCrossings = true;
    RemoveOpenSegments = false;
}

#pragma once

#include "BasaltoExport.h"

// Settings of the geometry analysis.
class BASALTO_API CFEMGeometryAnalyserData
{
public:
    // Tolerance 1e-6, splitting on, removal off.
    CFEMGeometryAnalyserData();
    CFEMGeometryAnalyserData(const CFEMGeometryAnalyserData& other);
    CFEMGeometryAnalyserData& operator=(const CFEMGeometryAnalyserData& other);
    virtual ~CFEMGeometryAnalyserData();

    void SetDefault();

    double GetTolerance() const { return Tolerance; }
    void SetTolerance(double tolerance) { Tolerance = tolerance; }
    bool GetSplitCrossings() const { return SplitCrossings; }
    void SetSplitCrossings(bool split) { SplitCrossings = split; }
    bool GetRemoveOpenSegments() const { return RemoveOpenSegments; }
    void SetRemoveOpenSegments(bool remove) { RemoveOpenSegments = remove; }

public:
    double Tolerance;         // two points closer than this are one node
    bool SplitCrossings;      // true: split crossing and touching segments; false: report them
    bool RemoveOpenSegments;  // true: delete segments on no closed path; false: report them
};

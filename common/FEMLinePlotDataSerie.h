#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMLinePlotDataSegment;

// A series of line-plot samples in path order; it owns its samples.
class BASALTO_API CFEMLinePlotDataSerie
{
public:
    explicit CFEMLinePlotDataSerie(int number);
    // Copies would share the owned samples.
    CFEMLinePlotDataSerie(const CFEMLinePlotDataSerie&) = delete;
    CFEMLinePlotDataSerie& operator=(const CFEMLinePlotDataSerie&) = delete;
    virtual ~CFEMLinePlotDataSerie();

public:
    int Number;
    std::vector<CFEMLinePlotDataSegment*> Samples;  // owned
};

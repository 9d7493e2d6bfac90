/*
 * Keeps the samples of one series and deletes them when the series is destroyed.
 */
#include "FEMLinePlotDataSerie.h"

#include "FEMLinePlotDataSegment.h"

CFEMLinePlotDataSerie::CFEMLinePlotDataSerie(int number)
    : Number(number)
{
}

CFEMLinePlotDataSerie::~CFEMLinePlotDataSerie()
{
    for (CFEMLinePlotDataSegment* sample : Samples)
        delete sample;
    Samples.clear();
}

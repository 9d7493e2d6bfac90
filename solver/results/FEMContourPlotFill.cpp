/*
 * Passes each call on to the plot, whose methods of the same names are protected and open to this
 * class as a friend. Level checks are left to the plot.
 */
#include "FEMContourPlotFill.h"

#include "FEMContourPlotData.h"

// Keeps the bare pointer without a null test or ownership: the plot must exist and outlive this
// object.
CFEMContourPlotFill::CFEMContourPlotFill(CFEMContourPlotData* data) : m_pData(data) {}

void CFEMContourPlotFill::UpdateLevelValues() { m_pData->UpdateLevelValues(); }

void CFEMContourPlotFill::ReserveMemory(int lines, int fills) { m_pData->ReserveMemory(lines, fills); }

void CFEMContourPlotFill::AddContourSegment(int level, double& x1, double& y1, double& x2, double& y2)
{
    m_pData->AddContourSegment(level, x1, y1, x2, y2);
}

void CFEMContourPlotFill::AddContourFillSegment(int level, double x1, double y1, double x2, double y2,
                                                double x3, double y3)
{
    m_pData->AddContourFillSegment(level, x1, y1, x2, y2, x3, y3);
}

void CFEMContourPlotFill::AddContourFillSegment(int level, std::vector<double>& xs,
                                                std::vector<double>& ys)
{
    m_pData->AddContourFillSegment(level, xs, ys);
}

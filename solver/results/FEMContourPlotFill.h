#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMContourPlotData;

// What a field task may do to a contour plot while it builds it: update the
// level values, reserve room and add the pieces of each level. Everything
// else of the plot stays the caller's.
class SOLTRANE_API CFEMContourPlotFill
{
public:
    explicit CFEMContourPlotFill(CFEMContourPlotData* data);

    void UpdateLevelValues();
    void ReserveMemory(int lines, int fills);
    void AddContourSegment(int level, double& x1, double& y1, double& x2, double& y2);
    void AddContourFillSegment(int level, double x1, double y1, double x2, double y2, double x3,
                               double y3);
    void AddContourFillSegment(int level, std::vector<double>& xs, std::vector<double>& ys);

private:
    CFEMContourPlotData* m_pData;
};

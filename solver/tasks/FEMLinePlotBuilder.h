#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMLinePiece;
class CFEMLinePlotData;
class CFEMLinePlotDataSerie;
class CFEMPlotField;
class CFEMSegment;

// Samples of one quantity along the listed mesh boundaries (both sides, joined
// into chains) or along a free path of lines and arcs, as data series.
class SOLTRANE_API CFEMLinePlotBuilder
{
public:
    explicit CFEMLinePlotBuilder(CFEMPlotField* field);

    // Appends series to the data; nothing unless the field is solved and smoothed.
    void Build(CFEMLinePlotData* data);

    // s(e) = sqrt(|2 area(e)|).
    static double ElementSize(const CFEMElement* element);

private:
    void BuildBoundaries(CFEMLinePlotData* data);
    void BuildPath(CFEMLinePlotData* data);
    void BuildPiece(CFEMLinePlotData* data, CFEMSegment* piece, int counter);
    // The first element of a stretch that starts on a mesh boundary or inside the
    // mesh; the start point is moved a small step into the stretch. Null when none.
    CFEMElement* StartOnBoundary(const CFEMLinePiece& line, CFEMBoundary* boundary, double inx, double iny,
                                 double& sx, double& sy);
    CFEMElement* StartInside(const CFEMLinePiece& line, double inx, double iny, double& sx, double& sy);
    // The samples of one stretch [tk, tk1] of the piece from the start element on.
    CFEMLinePlotDataSerie* TraceStretch(CFEMLinePlotData* data, const CFEMLinePiece& line, CFEMElement* start,
                                        double tk, double tk1, double sx, double sy, int counter);
    // The regions (index, -1 when none) against and along the normal of the boundary.
    void FindSides(CFEMBoundary* boundary, bool reversed, int& against, int& along);
    bool ProbeSides(double x, double y, const std::vector<CFEMElement*>& elements,
                    CFEMSegment* segment, bool reversed, int& against, int& along);

    CFEMPlotField* m_Field;
};

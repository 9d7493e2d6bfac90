#pragma once

#include "PellwickExport.h"

#include "FEMInterfaceLinePlotSegment.h"

#include "OrvCore.h"

class CFEMArcHelper;

// Texts and arc checks of the line-plot path dialog.
class PELLWICK_API CFEMInterfaceLinePlotPathTools
{
public:
    // A line as text + " ( x1 = .., y1 = .., x2 = .., y2 = .. )" with its two points; an arc as
    // text + " ( x0 = .., y0 = .., x1 = .., y1 = .., x2 = .., y2 = .. )" with the centre of the
    // circle through its three points, its start and its middle point; numbers as "%.8g".
    static CString Describe(const CFEMInterfaceLinePlotSegment& piece, const CString& strLine, const CString& strArc);
    // For an arc piece: 1 when start, middle and end run counter-clockwise, 0 clockwise, -1 when
    // the points are not three distinct points off one line (or the piece is no arc).
    static int GetOrientation(const CFEMInterfaceLinePlotSegment& piece);
    // The arc piece of the helper's start, middle and end point, or in reverse order when
    // bClockwise is set; FALSE (piece unchanged) when the helper's arc is degenerate.
    static BOOL MakeArc(const CFEMArcHelper& helper, BOOL bClockwise, CFEMInterfaceLinePlotSegment& piece);
};

/*
 * Builds the outline in the constructor from four sides, each shortened at both ends by the radii
 * of its corners, and arcs that fill the gaps.
 */
#include "GeometryRoundRectCommand.h"
#include "pellwick/EditorTextsResource.h"

CGeometryRoundRectCommand::CGeometryRoundRectCommand(CGeometryEditor* editor, double x0, double x1, double y0,
                                                     double y1, double r1, double r2, double r3, double r4)
    : CGeometryAddShapeCommand(editor, IDS_EDITORTEXTS_UNDO_ADD_ROUND_RECT)
{
    // With x0 = 0, x1 = 10, r1 = 2 and r2 = 3 the lower side runs from 2 to 7.
    AddLine(x0 + r1, y0, x1 - r2, y0);
    AddLine(x1, y0 + r2, x1, y1 - r3);
    AddLine(x1 - r3, y1, x0 + r4, y1);
    AddLine(x0, y1 - r4, x0, y0 + r1);
    if (r1 > 0.0)
        AddQuarterArc(x0 + r1, y0 + r1, r1, -180.0, -90.0);
    if (r2 > 0.0)
        AddQuarterArc(x1 - r2, y0 + r2, r2, -90.0, 0.0);
    if (r3 > 0.0)
        AddQuarterArc(x1 - r3, y1 - r3, r3, 0.0, 90.0);
    if (r4 > 0.0)
        AddQuarterArc(x0 + r4, y1 - r4, r4, 90.0, 180.0);
}

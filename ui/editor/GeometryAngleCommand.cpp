/*
 * Builds the closed outline of an L-shaped strip from lines and arcs, all of it in the
 * constructor; the inherited Do and Undo then add and remove it. Each corner has its own branch,
 * and neighbouring pieces meet because they use the same coordinate expressions.
 */
#include "GeometryAngleCommand.h"
#include "pellwick/EditorTextsResource.h"

// Static because the constructor calls it for the base class, before this object exists. Its
// default must stay the same corner as the default branch there.
UINT CGeometryAngleCommand::NameId(int corner)
{
    switch (corner)
    {
    case 5:
        return IDS_EDITORTEXTS_UNDO_ADD_CORNER_LOWER_RIGHT;
    case 6:
        return IDS_EDITORTEXTS_UNDO_ADD_CORNER_UPPER_RIGHT;
    case 7:
        return IDS_EDITORTEXTS_UNDO_ADD_CORNER_UPPER_LEFT;
    default:
        return IDS_EDITORTEXTS_UNDO_ADD_CORNER_LOWER_LEFT;
    }
}

// Both ends of the strip are half circles of radius a. The rectangle's sides must be at least a +
// b and 3a long, or some lines run backwards.
CGeometryAngleCommand::CGeometryAngleCommand(CGeometryEditor* editor, int corner, double x0, double x1, double y0,
                                             double y1, double a, double b)
    : CGeometryAddShapeCommand(editor, NameId(corner))
{
    // The inner corner is concentric with the outer one, so its radius is b - 2a; when that is not
    // positive, two lines meet in a point instead.
    const bool sharp = b <= 2.0 * a;
    const double a2 = 2.0 * a, inner = b - 2.0 * a;
    switch (corner)
    {
    // For x 0 to 10, y 0 to 8, a = 1, b = 3: the bottom line runs from (1,0) to (7,0), the outer
    // arc has centre (7,3) and radius 3, the inner one the same centre and radius 1, and the end
    // caps pass through (9,8) and (0,1).
    case 5:
        AddLine(x0 + a, y0, x1 - b, y0);
        AddQuarterArc(x1 - b, y0 + b, b, -90.0, 0.0);
        AddLine(x1, y0 + b, x1, y1 - a);
        AddArc(x1, y1 - a, x1 - a, y1, x1 - a2, y1 - a);
        if (sharp)
        {
            AddLine(x1 - a2, y1 - a, x1 - a2, y0 + a2);
            AddLine(x1 - a2, y0 + a2, x0 + a, y0 + a2);
        }
        else
        {
            AddLine(x1 - a2, y1 - a, x1 - a2, y0 + b);
            AddQuarterArc(x1 - b, y0 + b, inner, -90.0, 0.0);
            AddLine(x1 - b, y0 + a2, x0 + a, y0 + a2);
        }
        AddArc(x0 + a, y0 + a2, x0, y0 + a, x0 + a, y0);
        break;
    case 6:
        AddArc(x0 + a, y1, x0, y1 - a, x0 + a, y1 - a2);
        if (sharp)
        {
            AddLine(x0 + a, y1 - a2, x1 - a2, y1 - a2);
            AddLine(x1 - a2, y1 - a2, x1 - a2, y0 + a);
        }
        else
        {
            AddLine(x0 + a, y1 - a2, x1 - b, y1 - a2);
            AddQuarterArc(x1 - b, y1 - b, inner, 0.0, 90.0);
            AddLine(x1 - a2, y1 - b, x1 - a2, y0 + a);
        }
        AddArc(x1 - a2, y0 + a, x1 - a, y0, x1, y0 + a);
        AddLine(x1, y0 + a, x1, y1 - b);
        AddQuarterArc(x1 - b, y1 - b, b, 0.0, 90.0);
        AddLine(x1 - b, y1, x0 + a, y1);
        break;
    case 7:
        AddArc(x0, y0 + a, x0 + a, y0, x0 + a2, y0 + a);
        if (sharp)
        {
            AddLine(x0 + a2, y0 + a, x0 + a2, y1 - a2);
            AddLine(x0 + a2, y1 - a2, x1 - a, y1 - a2);
        }
        else
        {
            AddLine(x0 + a2, y0 + a, x0 + a2, y1 - b);
            AddQuarterArc(x0 + b, y1 - b, inner, 90.0, 180.0);
            AddLine(x0 + b, y1 - a2, x1 - a, y1 - a2);
        }
        AddArc(x1 - a, y1 - a2, x1, y1 - a, x1 - a, y1);
        AddLine(x1 - a, y1, x0 + b, y1);
        AddQuarterArc(x0 + b, y1 - b, b, 90.0, 180.0);
        AddLine(x0, y1 - b, x0, y0 + a);
        break;
    // Corner 4, and also whatever value the other cases do not name.
    default:
        AddLine(x0 + b, y0, x1 - a, y0);
        AddArc(x1 - a, y0, x1, y0 + a, x1 - a, y0 + a2);
        if (sharp)
        {
            AddLine(x1 - a, y0 + a2, x0 + a2, y0 + a2);
            AddLine(x0 + a2, y0 + a2, x0 + a2, y1 - a);
        }
        else
        {
            AddLine(x1 - a, y0 + a2, x0 + b, y0 + a2);
            AddQuarterArc(x0 + b, y0 + b, inner, -180.0, -90.0);
            AddLine(x0 + a2, y0 + b, x0 + a2, y1 - a);
        }
        AddArc(x0 + a2, y1 - a, x0 + a, y1, x0, y1 - a);
        AddLine(x0, y1 - a, x0, y0 + b);
        AddQuarterArc(x0 + b, y0 + b, b, -180.0, -90.0);
        break;
    }
}

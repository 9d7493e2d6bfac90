/*
 * Builds a circle from two counter-clockwise half arcs, the right one from bottom to top and the
 * left one back down, so their ends meet.
 */
#include "GeometryCircleCommand.h"
#include "pellwick/EditorTextsResource.h"

CGeometryCircleCommand::CGeometryCircleCommand(CGeometryEditor* editor, double cx, double cy, double r)
    : CGeometryAddShapeCommand(editor, IDS_EDITORTEXTS_UNDO_ADD_CIRCLE)
{
    AddArc(cx, cy - r, cx + r, cy, cx, cy + r);
    AddArc(cx, cy + r, cx - r, cy, cx, cy - r);
}

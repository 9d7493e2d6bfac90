#include "GeometryCircleCommand.h"

CGeometryCircleCommand::CGeometryCircleCommand(CGeometryEditor* editor, double cx, double cy, double r)
    : CGeometryAddShapeCommand(editor, 62265u)
{
    AddArc(cx, cy - r, cx + r, cy, cx, cy + r);
    AddArc(cx, cy + r, cx - r, cy, cx, cy - r);
}

/*
 * Builds a rectangle's closed outline from four lines; the constructor takes both x values before
 * both y values.
 */
#include "GeometryRectCommand.h"
#include "pellwick/EditorTextsResource.h"

CGeometryRectCommand::CGeometryRectCommand(CGeometryEditor* editor, double x0, double x1, double y0, double y1)
    : CGeometryAddShapeCommand(editor, IDS_EDITORTEXTS_UNDO_ADD_RECT)
{
    AddLine(x0, y0, x1, y0);
    AddLine(x1, y0, x1, y1);
    AddLine(x1, y1, x0, y1);
    AddLine(x0, y1, x0, y0);
}

#pragma once

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryUndoStack.h"

class CFEMInputData;
class CFEMInterfaceGlobalUnitsData;
class CGeometryEditor;
class CGeometryLineTool;
class CGeometryArcTool;
class CGeometryCircleTool;
class CGeometryRectTool;
class CGeometryMoveTool;
class CGeometryScaleTool;
class CGeometryRotateTool;
class CGeometryCopyTool;
class CGeometryMirrorTool;
class CGeometryTrimTool;
class CGeometryExtendTool;
class CGeometryMovePointTool;

// Builds the command for an edit action, runs it and records it. Every operation returns
// AddCommand's result, or 0 when nothing was built.
class PELLWICK_API CGeometryCommandManager : public CGeometryUndoStack
{
public:
    explicit CGeometryCommandManager(CGeometryEditor* editor = nullptr, CFEMInterfaceGlobalUnitsData* units = nullptr);
    ~CGeometryCommandManager() override;

    int AddLine(CGeometryLineTool* tool);
    int AddArc(CGeometryArcTool* tool);
    int AddCircle(CGeometryCircleTool* tool);
    int AddRect(CGeometryRectTool* tool);
    int MoveObjects(CGeometryMoveTool* tool);
    int ScaleObjects(CGeometryScaleTool* tool);
    int RotateObjects(CGeometryRotateTool* tool);
    int CopyObjects(CGeometryCopyTool* tool);
    int MirrorObjects(CGeometryMirrorTool* tool);
    int TrimObject(CGeometryTrimTool* tool);
    int ExtendObject(CGeometryExtendTool* tool);
    int MoveLinePoint(CGeometryMovePointTool* tool);
    int DeleteObjects(const CObList* objects);
    // These work on a copy of the editor's converter and copy its numbers back, also when cancelled.
    int ImageObjects(CObList* objects);
    int RoundCorners(CObList* objects);
    // Replaces the drawing (the given list) by the model's objects.
    int ConvertFromModel(CFEMInputData* model, const CObList* objects);
    int ChangeLine(CGeometryLine* line, const tagLINEPOINTSTRUCT& newPoints);
    int ChangeArc(CGeometryArc* arc, const tagARCPOINTSTRUCT& newValues);
    int AddRectShape(double x0, double x1, double y0, double y1);
    int AddCircleShape(double cx, double cy, double radius);
    int AddRoundRectShape(double x0, double x1, double y0, double y1, double r1, double r2, double r3, double r4);
    // Corner 4 lower left, 5 lower right, 6 upper right, 7 upper left; half width a, outer radius b.
    int AddAngleShape(int corner, double x0, double x1, double y0, double y1, double a, double b);

    CGeometryEditor* GetEditor() const { return m_pEditor; }
    void SetEditor(CGeometryEditor* editor) { m_pEditor = editor; }
    CFEMInterfaceGlobalUnitsData* GetUnits() const { return m_pUnits; }

private:
    CGeometryEditor* m_pEditor;
    CFEMInterfaceGlobalUnitsData* m_pUnits;
};

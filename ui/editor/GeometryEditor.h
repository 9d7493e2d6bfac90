#pragma once

#include "FrameString.h"
#include "GeometryAxes.h"
#include "GeometryCommandManager.h"
#include "GeometryConverter.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "GeometrySnapEngine.h"
#include "ObList.h"
#include "PellwickExport.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

class CFEMInputData;
class CFEMInterfaceGeometryData;
class CGeometryArc;
class CGeometryEditorDialogs;
class CGeometryLine;
class CGeometryObject;
class CGeometryRenderer;
class CGeometryTool;
class CGeometryToolDialogs;

// Model and controller of the geometry editor: the drawing, the selection marks, the undo stack,
// the axes, the snap engine and the tool of the current draw mode. The object list only refers
// to its objects; the commands that created them own them.
class PELLWICK_API CGeometryEditor
{
public:
    CGeometryEditor();
    virtual ~CGeometryEditor();

    void SetAxisymmetricTaskType(int axisymmetric) { m_bAxisymmetric = axisymmetric; }
    int IsAxisymmetricTaskType() const { return m_bAxisymmetric; }
    void SetRenderer(CGeometryRenderer* renderer) { m_pRenderer = renderer; }
    CGeometryRenderer* GetRenderer() const { return m_pRenderer; }
    // The point dialogs handed to every tool made from now on.
    void SetToolDialogs(CGeometryToolDialogs* dialogs) { m_pToolDialogs = dialogs; }
    // The wizard, property sheets and the converter's dialogs.
    void SetEditorDialogs(CGeometryEditorDialogs* dialogs);
    // Copies the units; the drawing's coordinates stay as they are.
    void SetGlobalUnits(const CFEMInterfaceGlobalUnitsData& units);
    CFEMInterfaceGlobalUnitsData GetGlobalUnits() const { return m_units; }
    void SetGeometryAnalyseData(CFEMInterfaceGeometryData* settings) { m_pGeometryData = settings; }
    CFEMInterfaceGeometryData* GetGeometryAnalyseData() const { return m_pGeometryData; }
    CGeometryConverter* GetConverter() { return &m_converter; }
    CObList* GetObjects() { return &m_objects; }
    CGeometryCommandManager* GetCommandManager() { return &m_commandManager; }
    CGeometryAxes* GetAxes() { return &m_axes; }
    CGeometrySnapEngine* GetSnapEngine() { return &m_snapEngine; }
    CGeometryTool* GetTool() const { return m_pTool; }

    void AddObject(CGeometryObject* object);
    void AddObjects(CObList* objects);
    void RemoveObject(CGeometryObject* object);
    void RemoveObjects(CObList* objects);
    int HasObjects() const;
    CGeometryObject* GetObjectAtPoint(const CGeometryPoint& point);
    CGeometryRect GetExtent();

    int GetSelObjectsCount() const;
    void SelectAllObjects();
    void UnselectAllObjects();
    void GetSelectedList(CObList& list) const;
    // Kind 0 replaces the selection, 1 toggles, 2 adds.
    void SelectAtPoint(const CPoint& point, int kind);
    void SelectInRect(const CRect& rect, int kind);
    void GetSelectedObjects(std::vector<int>& positions) const;
    void SetSelectedObjects(const std::vector<int>& positions);
    int SelectObjectPoint(const CPoint& point);

    void StartLine();
    void StartArc();
    void StartCircle();
    void StartRect();
    void StartCopy();
    void StartMove();
    void StartRotate();
    void StartScale();
    void StartMirror();
    void StartTrim();
    void StartExtend();
    void EndTool();
    void ToolClick();
    void ToolEnterPoint();
    CGeometryPoint TrackCursor(const CGeometryPoint& point);
    int GetToolBasePoint(CGeometryPoint& point);
    int GetToolStep() const;
    CString GetToolPrompt() const;
    CString GetToolMenuString() const;

    // 1 when the wizard added a shape.
    int AddComposite();
    void DeleteSelectedObjects();
    void ImageSelected();
    void RoundSelected();
    void ShowObjectProperty();
    void ShowLineProperty(CGeometryLine* line);
    void ShowArcProperty(CGeometryArc* arc);
    CString GetPropertyMenuString() const;

    // The import command's result; a failed import records nothing.
    int ImportDXF();
    int ExportDXF();
    void ConvertToSoltraneData(CFEMInputData* model);
    // One undoable command that replaces the drawing by the model's objects.
    int ConvertToGeometryData(CFEMInputData* model);

    void Draw();

private:
    void SetTool(CGeometryTool* tool);
    void DrawObjects(int selected);
    double AngleUnitsCoef() const { return m_units.GetAngleUnitsCoef(-1); }

    int m_bAxisymmetric;
    CObList m_objects;
    CGeometryCommandManager m_commandManager;
    CGeometryAxes m_axes;
    CGeometryTool* m_pTool;
    CGeometryRenderer* m_pRenderer;
    CGeometrySnapEngine m_snapEngine;
    CFEMInterfaceGlobalUnitsData m_units;
    CFEMInterfaceGeometryData* m_pGeometryData;
    CGeometryConverter m_converter;
    CGeometryToolDialogs* m_pToolDialogs;
    CGeometryEditorDialogs* m_pEditorDialogs;
};

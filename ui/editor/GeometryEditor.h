#pragma once

#include "FrameString.h"
#include "GeometryAxes.h"
#include "GeometryCommandManager.h"
#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "GeometrySnapEngine.h"
#include "ObList.h"
#include "PellwickExport.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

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
    // Factor of the user's angle unit against radians, handed to the tools.
    void SetAngleUnitsCoef(double coef) { m_dAngleUnitsCoef = coef; }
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

    void DeleteSelectedObjects();
    void ShowObjectProperty();
    CString GetPropertyMenuString() const;

    void Draw();

private:
    void SetTool(CGeometryTool* tool);
    void DrawObjects(int selected);

    int m_bAxisymmetric;
    CObList m_objects;
    CGeometryCommandManager m_commandManager;
    CGeometryAxes m_axes;
    CGeometryTool* m_pTool;
    CGeometryRenderer* m_pRenderer;
    CGeometrySnapEngine m_snapEngine;
    double m_dAngleUnitsCoef;
    CGeometryToolDialogs* m_pToolDialogs;
};

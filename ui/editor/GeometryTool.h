#pragma once

#include "FrameString.h"
#include "GeometryPoint.h"
#include "Object.h"
#include "PellwickExport.h"

class CGeometryCommandManager;
class CGeometryRenderer;
class CGeometrySnapEngine;
class CGeometryToolDialogs;

// The state machine of one draw mode: collects points, tracks the snapped cursor and hands
// the points to the command manager.
class PELLWICK_API CGeometryTool : public CObject
{
public:
    CGeometryTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine, double angleUnitsCoef = 1.0);
    ~CGeometryTool() override;

    virtual int OnClick();
    virtual int OnEnterPoint();
    virtual void DrawFeedback(CGeometryRenderer* renderer);
    virtual int GetBasePoint(CGeometryPoint& point);
    virtual CGeometryPoint OnMouseMove(const CGeometryPoint& point);
    virtual CString GetPrompt();
    virtual CString GetMenuString();

    int GetStep() const { return m_nStep; }
    const CGeometryPoint& GetCurrentPoint() const { return m_ptCurrent; }
    void SetCurrentPoint(const CGeometryPoint& point) { m_ptCurrent = point; }
    CGeometryCommandManager* GetManager() const { return m_pManager; }
    // Factor of the user's angle unit against radians.
    double GetAngleUnitsCoef() const { return m_dAngleUnitsCoef; }
    void SetDialogs(CGeometryToolDialogs* dialogs) { m_pDialogs = dialogs; }

protected:
    int EnterPoint(CGeometryPoint& point, UINT titleId);
    int EnterValue(double& value, UINT titleId, int kind);
    int EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId);
    void ShowMessage(UINT textId);
    // Plain snapping, or the point unchanged without an engine.
    CGeometryPoint SnapPlain(const CGeometryPoint& point);
    CGeometryPoint SnapRelative(const CGeometryPoint& point, const CGeometryPoint& basePoint);
    // A text by step from a table of string ids (0 = empty).
    static CString TextForStep(const UINT* ids, int count, int step);

    CGeometryCommandManager* m_pManager;
    CGeometrySnapEngine* m_pSnapEngine;
    CGeometryPoint m_ptCurrent;
    int m_nStep;
    double m_dAngleUnitsCoef;
    CGeometryToolDialogs* m_pDialogs;
};

#pragma once

#include "GeometryTool.h"

class CGeometryLine;

// Drags one end point of a line; the other end stays.
class PELLWICK_API CGeometryMovePointTool : public CGeometryTool
{
public:
    // End code 1 moves the start point, 2 the end point.
    CGeometryMovePointTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine, CGeometryLine* line,
                           int endCode, double angleUnitsCoef = 1.0);

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    int GetBasePoint(CGeometryPoint& point) override;
    CGeometryPoint OnMouseMove(const CGeometryPoint& point) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

    CGeometryLine* GetLine() const { return m_pLine; }
    int GetEndCode() const { return m_nEndCode; }
    const CGeometryPoint& GetFixedPoint() const { return m_ptFixed; }
    const CGeometryPoint& GetMovingPoint() const { return m_ptMoving; }

private:
    CGeometryLine* m_pLine;
    int m_nEndCode;
    CGeometryPoint m_ptFixed;
    CGeometryPoint m_ptMoving;
};

#pragma once

#include "GeometryTool.h"
#include "ObList.h"

// Base of the tools that work on the objects selected when the tool was made.
class PELLWICK_API CGeometryTransformTool : public CGeometryTool
{
public:
    CGeometryTransformTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine, const CObList* objects,
                           double angleUnitsCoef = 1.0);
    ~CGeometryTransformTool() override;

    int GetBasePoint(CGeometryPoint& point) override;
    CGeometryPoint OnMouseMove(const CGeometryPoint& point) override;

    CObList* GetObjects() { return &m_objects; }
    const CGeometryPoint& GetBase() const { return m_ptBase; }
    const CGeometryPoint& GetTarget() const { return m_ptTarget; }
    // Current point minus base point.
    CGeometryPoint GetOffset() const;

protected:
    // Step 0 takes the base point; step 1 finishes through Finish. Used by move, copy and mirror.
    int ClickBaseThenTarget();
    int EnterBaseThenTarget(UINT baseTitleId, UINT targetTitleId);
    virtual void Finish();

    CObList m_objects;
    CGeometryPoint m_ptBase;
    CGeometryPoint m_ptTarget;
};

/*
 * Gathers the two points of a transform, by click or by dialog. Step 0 stores the base point; step
 * 1 stores the target and calls the virtual Finish, which does nothing at this level. Both routes
 * start from m_ptCurrent, which the last mouse move left snapped.
 */
#include "GeometryTransformTool.h"

CGeometryTransformTool::CGeometryTransformTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine,
                                               const CObList* objects, double angleUnitsCoef)
    : CGeometryTool(manager, snapEngine, angleUnitsCoef)
{
    if (objects != nullptr)
        m_objects.AddTail(const_cast<CObList*>(objects));
}

CGeometryTransformTool::~CGeometryTransformTool() {}

int CGeometryTransformTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep != 1)
        return 0;
    point = m_ptBase;
    return 1;
}

CGeometryPoint CGeometryTransformTool::OnMouseMove(const CGeometryPoint& point)
{
    // From step 1 on there is a base point, so snapping can be relative to it.
    m_ptCurrent = m_nStep != 0 ? SnapRelative(point, m_ptBase) : SnapPlain(point);
    return m_ptCurrent;
}

CGeometryPoint CGeometryTransformTool::GetOffset() const
{
    return CGeometryPoint(m_ptCurrent.GetX() - m_ptBase.GetX(), m_ptCurrent.GetY() - m_ptBase.GetY());
}

void CGeometryTransformTool::Finish() {}

int CGeometryTransformTool::ClickBaseThenTarget()
{
    if (m_nStep == 0)
    {
        m_ptBase = m_ptCurrent;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1)
        return 0;
    m_ptTarget = m_ptCurrent;
    // The step stays 1 here; unless Finish changes it, the next click sets a new target from the
    // same base.
    Finish();
    return 1;
}

int CGeometryTransformTool::EnterBaseThenTarget(UINT baseTitleId, UINT targetTitleId)
{
    if (m_nStep == 0)
    {
        m_ptBase = m_ptCurrent;
        if (!EnterPoint(m_ptBase, baseTitleId))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1 || !EnterNextPoint(m_ptBase, m_ptCurrent, targetTitleId))
        return 0;
    m_ptTarget = m_ptCurrent;
    Finish();
    return 1;
}

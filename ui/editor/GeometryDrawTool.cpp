/*
 * Collects a first and a second point, by click or by dialog, with m_nStep at 0 awaiting the first
 * and at 1 the second.
 */
#include "GeometryDrawTool.h"

namespace
{
const double kMinDistance = 1e-6;
} // namespace

int CGeometryDrawTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep != 1)
        return 0;
    point = m_ptFirst;
    return 1;
}

int CGeometryDrawTool::TakeClickedPoint()
{
    if (m_nStep == 0)
    {
        m_ptFirst = m_ptCurrent;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1)
        return 0;
    m_ptSecond = m_ptCurrent;
    // A second point within 1e-6 of the first is refused; the step is still 1, so the next click
    // tries again.
    return m_ptSecond.GetDistance(m_ptFirst) > kMinDistance ? 2 : 0;
}

int CGeometryDrawTool::TakeEnteredPoint(UINT nFirstPromptId, UINT nNextPromptId)
{
    if (m_nStep == 0)
    {
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, nFirstPromptId))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1 || !EnterNextPoint(m_ptFirst, m_ptCurrent, nNextPromptId))
        return 0;
    m_ptSecond = m_ptCurrent;
    return 2;
}

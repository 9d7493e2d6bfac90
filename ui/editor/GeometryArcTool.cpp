#include "GeometryArcTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
const double kMinDistance = 1e-6;
const UINT kPrompts[] = {62164u, 62165u, 62166u};
const UINT kMenuTexts[] = {62167u, 62168u, 62169u};
} // namespace

void CGeometryArcTool::FinishArc()
{
    m_nStep = 1;
    if (m_pManager != nullptr)
        m_pManager->AddArc(this);
    m_ptFirst = m_ptThird;
}

int CGeometryArcTool::OnClick()
{
    switch (m_nStep)
    {
    case 0:
        m_ptFirst = m_ptCurrent;
        m_nStep = 1;
        return 1;
    case 1:
        m_ptSecond = m_ptCurrent;
        if (!(m_ptSecond.GetDistance(m_ptFirst) > kMinDistance))
            return 0;
        m_nStep = 2;
        return 1;
    case 2:
        m_ptThird = m_ptCurrent;
        if (!(m_ptThird.GetDistance(m_ptFirst) > kMinDistance))
            return 0;
        FinishArc();
        return 1;
    default:
        return 0;
    }
}

int CGeometryArcTool::OnEnterPoint()
{
    switch (m_nStep)
    {
    case 0:
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, 62170u))
            return 0;
        m_nStep = 1;
        return 1;
    case 1:
        m_ptSecond = m_ptCurrent;
        if (!EnterPoint(m_ptSecond, 62171u))
            return 0;
        m_nStep = 2;
        return 1;
    case 2:
        m_ptThird = m_ptCurrent;
        if (!EnterPoint(m_ptThird, 62172u))
            return 0;
        FinishArc();
        return 1;
    default:
        return 0;
    }
}

void CGeometryArcTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawArcPreview(this);
}

int CGeometryArcTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep == 1)
        point = m_ptFirst;
    else if (m_nStep == 2)
        point = m_ptSecond;
    else
        return 0;
    return 1;
}

CString CGeometryArcTool::GetPrompt() { return TextForStep(kPrompts, 3, m_nStep); }
CString CGeometryArcTool::GetMenuString() { return TextForStep(kMenuTexts, 3, m_nStep); }

#include "GeometryCircleTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
const double kMinDistance = 1e-6;
const UINT kPrompts[] = {62173u, 62174u};
const UINT kMenuTexts[] = {62175u, 62176u};
} // namespace

void CGeometryCircleTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->AddCircle(this);
    m_ptFirst = m_ptSecond;
}

int CGeometryCircleTool::OnClick()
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
    if (!(m_ptSecond.GetDistance(m_ptFirst) > kMinDistance))
        return 0;
    Finish();
    return 1;
}

int CGeometryCircleTool::OnEnterPoint()
{
    if (m_nStep == 0)
    {
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, 62177u))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1 || !EnterNextPoint(m_ptFirst, m_ptCurrent, 62178u))
        return 0;
    m_ptSecond = m_ptCurrent;
    Finish();
    return 1;
}

void CGeometryCircleTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawCirclePreview(this);
}

CString CGeometryCircleTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryCircleTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

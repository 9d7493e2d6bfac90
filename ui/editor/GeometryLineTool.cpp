#include "GeometryLineTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
const double kMinDistance = 1e-6;
const UINT kPrompts[] = {62158u, 62159u};
const UINT kMenuTexts[] = {62160u, 62161u};
} // namespace

int CGeometryLineTool::OnClick()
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
    if (m_pManager != nullptr)
        m_pManager->AddLine(this);
    m_ptFirst = m_ptSecond;
    return 1;
}

int CGeometryLineTool::OnEnterPoint()
{
    if (m_nStep == 0)
    {
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, 62162u))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1 || !EnterNextPoint(m_ptFirst, m_ptCurrent, 62163u))
        return 0;
    m_ptSecond = m_ptCurrent;
    if (m_pManager != nullptr)
        m_pManager->AddLine(this);
    m_ptFirst = m_ptSecond;
    return 1;
}

void CGeometryLineTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawLinePreview(this);
}

CGeometryPoint CGeometryLineTool::OnMouseMove(const CGeometryPoint& point)
{
    m_ptCurrent = m_nStep == 1 ? SnapRelative(point, m_ptFirst) : SnapPlain(point);
    return m_ptCurrent;
}

CString CGeometryLineTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryLineTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

#include "GeometryRectTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
const double kMinDistance = 1e-6;
const UINT kPrompts[] = {62179u, 62180u};
const UINT kMenuTexts[] = {62181u, 62182u};
} // namespace

void CGeometryRectTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->AddRect(this);
    m_ptFirst = m_ptSecond;
}

int CGeometryRectTool::OnClick()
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

int CGeometryRectTool::OnEnterPoint()
{
    if (m_nStep == 0)
    {
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, 62183u))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if (m_nStep != 1 || !EnterNextPoint(m_ptFirst, m_ptCurrent, 62184u))
        return 0;
    m_ptSecond = m_ptCurrent;
    Finish();
    return 1;
}

void CGeometryRectTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawRectPreview(this);
}

CString CGeometryRectTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryRectTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

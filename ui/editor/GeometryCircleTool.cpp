#include "GeometryCircleTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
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
    const int nTaken = TakeClickedPoint();
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

int CGeometryCircleTool::OnEnterPoint()
{
    const int nTaken = TakeEnteredPoint(62177u, 62178u);
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

void CGeometryCircleTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawCirclePreview(this);
}

CString CGeometryCircleTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryCircleTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

#include "GeometryRectTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

namespace
{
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
    const int nTaken = TakeClickedPoint();
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

int CGeometryRectTool::OnEnterPoint()
{
    const int nTaken = TakeEnteredPoint(62183u, 62184u);
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

void CGeometryRectTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawRectPreview(this);
}

CString CGeometryRectTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryRectTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

#include "GeometryMoveTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
namespace
{
const UINT kPrompts[] = {62185u, 62186u};
const UINT kMenuTexts[] = {62187u, 62188u};
} // namespace

int CGeometryMoveTool::OnClick() { return ClickBaseThenTarget(); }
int CGeometryMoveTool::OnEnterPoint() { return EnterBaseThenTarget(62189u, 62190u); }

void CGeometryMoveTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->MoveObjects(this);
    m_ptBase = m_ptTarget;
}

void CGeometryMoveTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawMovePreview(this);
}

CString CGeometryMoveTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryMoveTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

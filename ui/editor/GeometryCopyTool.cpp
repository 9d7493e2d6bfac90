#include "GeometryCopyTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
namespace
{
const UINT kPrompts[] = {62203u, 62204u};
const UINT kMenuTexts[] = {62205u, 62206u};
} // namespace

int CGeometryCopyTool::OnClick() { return ClickBaseThenTarget(); }
int CGeometryCopyTool::OnEnterPoint() { return EnterBaseThenTarget(62207u, 62208u); }

void CGeometryCopyTool::Finish()
{
    if (m_pManager != nullptr)
        m_pManager->CopyObjects(this);
}

void CGeometryCopyTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawCopyPreview(this);
}

CString CGeometryCopyTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryCopyTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

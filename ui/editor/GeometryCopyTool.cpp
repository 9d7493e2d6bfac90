/*
 * Runs a copy in two steps, base point and then target, using the shared click and entry handling
 * of the transform tool. Finish passes the tool itself to the command manager, which reads the
 * input from it.
 */
#include "GeometryCopyTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"
namespace
{
// Indexed by step, base first; both tables need the two entries passed to TextForStep.
const UINT kPrompts[] = {IDS_EDITORSTRINGS_COPY_PROMPT_BASE, IDS_EDITORSTRINGS_COPY_PROMPT_TARGET};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_COPY_MENU_BASE, IDS_EDITORSTRINGS_COPY_MENU_TARGET};
} // namespace

int CGeometryCopyTool::OnClick() { return ClickBaseThenTarget(); }
int CGeometryCopyTool::OnEnterPoint()
{
    return EnterBaseThenTarget(IDS_EDITORSTRINGS_COPY_CAPTION_BASE, IDS_EDITORSTRINGS_COPY_CAPTION_TARGET);
}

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

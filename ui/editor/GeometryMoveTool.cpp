/*
 * Takes a base point and a target, then passes itself to the command manager to move the objects
 * by the way between them.
 */
#include "GeometryMoveTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"
namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_MOVE_PROMPT_BASE, IDS_EDITORSTRINGS_MOVE_PROMPT_TARGET};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_MOVE_MENU_BASE, IDS_EDITORSTRINGS_MOVE_MENU_TARGET};
} // namespace

int CGeometryMoveTool::OnClick() { return ClickBaseThenTarget(); }
int CGeometryMoveTool::OnEnterPoint()
{
    return EnterBaseThenTarget(IDS_EDITORSTRINGS_MOVE_CAPTION_BASE, IDS_EDITORSTRINGS_MOVE_CAPTION_TARGET);
}

void CGeometryMoveTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->MoveObjects(this);
    // Changed only after MoveObjects, so the tool still holds both ends of the move during that
    // call. The target then stands as the new base point.
    m_ptBase = m_ptTarget;
}

void CGeometryMoveTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawMovePreview(this);
}

CString CGeometryMoveTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryMoveTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

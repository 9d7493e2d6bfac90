/*
 * Collects two points for a mirror axis, then passes itself to the command manager, which can ask
 * it for the axis.
 */
#include "GeometryMirrorTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

#include <cmath>
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_MIRROR_PROMPT_FIRST, IDS_EDITORSTRINGS_MIRROR_PROMPT_SECOND};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_MIRROR_MENU_FIRST, IDS_EDITORSTRINGS_MIRROR_MENU_SECOND};
} // namespace

int CGeometryMirrorTool::OnClick() { return ClickBaseThenTarget(); }
int CGeometryMirrorTool::OnEnterPoint()
{
    return EnterBaseThenTarget(IDS_EDITORSTRINGS_MIRROR_CAPTION_FIRST, IDS_EDITORSTRINGS_MIRROR_CAPTION_SECOND);
}

void CGeometryMirrorTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->MirrorObjects(this);
    // Changed only after MirrorObjects, because GetMirrorAngle measures from the base point.
    m_ptBase = m_ptTarget;
}

void CGeometryMirrorTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawMirrorPreview(this);
}

CString CGeometryMirrorTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryMirrorTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

double CGeometryMirrorTool::GetMirrorAngle() const
{
    // Radians from -pi to pi: from (0,0) towards (3,3) it gives about 0.785. Coinciding points
    // give 0, a horizontal axis.
    return std::atan2(m_ptCurrent.GetY() - m_ptBase.GetY(), m_ptCurrent.GetX() - m_ptBase.GetX());
}

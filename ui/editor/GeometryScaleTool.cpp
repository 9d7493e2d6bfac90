/*
 * Takes a centre and a second point, or a typed factor, and has the command manager scale the
 * objects. The factor is not stored: GetScaleFactor derives it from the current and base points,
 * so these must stay unchanged until the manager returns.
 */
#include "GeometryScaleTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"

#include <cmath>
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_SCALE_PROMPT_CENTRE, IDS_EDITORSTRINGS_SCALE_PROMPT_FACTOR};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_SCALE_MENU_CENTRE, IDS_EDITORSTRINGS_SCALE_MENU_FACTOR};
} // namespace

double CGeometryScaleTool::GetScaleFactor() const
{
    const double dx = std::fabs(m_ptCurrent.GetX() - m_ptBase.GetX());
    const double dy = std::fabs(m_ptCurrent.GetY() - m_ptBase.GetY());
    // An offset of (3, -5) gives 5; the factor is 0 only when the point lies on the centre.
    return dx >= dy && dx != 0.0 ? dx : dy;
}

int CGeometryScaleTool::OnClick() { return ClickBaseThenTarget(); }

void CGeometryScaleTool::Finish()
{
    if (m_pManager != nullptr)
        m_pManager->ScaleObjects(this);
    // The base moves only after ScaleObjects, since the factor is measured from it.
    m_ptBase = m_ptTarget;
    m_nStep = 0;
}

int CGeometryScaleTool::OnEnterPoint()
{
    if (m_nStep == 0)
    {
        m_ptBase = m_ptCurrent;
        if (!EnterPoint(m_ptBase, IDS_EDITORSTRINGS_SCALE_CAPTION_CENTRE))
            return 0;
        m_nStep = 1;
        return 1;
    }
    double value = 1.0;
    if (m_nStep != 1 || !EnterValue(value, IDS_EDITORSTRINGS_SCALE_CAPTION_FACTOR, 1))
        return 0;
    m_nStep = 0;
    // The typed factor becomes a horizontal offset: 2.5 gives dx = 2.5 and dy = 0, so
    // GetScaleFactor returns 2.5.
    m_ptCurrent = CGeometryPoint(m_ptBase.GetX() + value, m_ptBase.GetY());
    m_ptTarget = m_ptCurrent;
    Finish();
    return 1;
}

void CGeometryScaleTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawScalePreview(this);
}

CString CGeometryScaleTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryScaleTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

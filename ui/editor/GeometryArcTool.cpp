/*
 * Collects the points of a chain of arcs, by click or through EnterPoint, with m_nStep telling
 * which point is due: 0 start, 1 centre, 2 end. Both input methods store the point, advance the
 * step and end in FinishArc, which hands the tool to the command manager and reuses the end as the
 * next start, so the chain goes on at step 1. A return of 0 means the step did not change.
 */
#include "GeometryArcTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"

namespace
{
const double kMinDistance = 1e-6;
const UINT kPrompts[] = {IDS_EDITORSTRINGS_ARC_PROMPT_START, IDS_EDITORSTRINGS_ARC_PROMPT_CENTRE,
                         IDS_EDITORSTRINGS_ARC_PROMPT_END};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_ARC_MENU_START, IDS_EDITORSTRINGS_ARC_MENU_CENTRE,
                           IDS_EDITORSTRINGS_ARC_MENU_END};
} // namespace

void CGeometryArcTool::FinishArc()
{
    m_nStep = 1;
    if (m_pManager != nullptr)
        m_pManager->AddArc(this);
    // AddArc reads the three points back from the tool, so m_ptFirst may be replaced only after it
    // returns.
    m_ptFirst = m_ptThird;
}

int CGeometryArcTool::OnClick()
{
    switch (m_nStep)
    {
    case 0:
        m_ptFirst = m_ptCurrent;
        m_nStep = 1;
        return 1;
    case 1:
        m_ptSecond = m_ptCurrent;
        // Written as a negated greater-than so that a NaN distance is refused too.
        if (!(m_ptSecond.GetDistance(m_ptFirst) > kMinDistance))
            return 0;
        m_nStep = 2;
        return 1;
    case 2:
        m_ptThird = m_ptCurrent;
        if (!(m_ptThird.GetDistance(m_ptFirst) > kMinDistance))
            return 0;
        FinishArc();
        return 1;
    default:
        return 0;
    }
}

int CGeometryArcTool::OnEnterPoint()
{
    switch (m_nStep)
    {
    case 0:
        m_ptFirst = m_ptCurrent;
        if (!EnterPoint(m_ptFirst, IDS_EDITORSTRINGS_ARC_CAPTION_START))
            return 0;
        m_nStep = 1;
        return 1;
    case 1:
        m_ptSecond = m_ptCurrent;
        if (!EnterPoint(m_ptSecond, IDS_EDITORSTRINGS_ARC_CAPTION_CENTRE))
            return 0;
        m_nStep = 2;
        return 1;
    case 2:
        m_ptThird = m_ptCurrent;
        if (!EnterPoint(m_ptThird, IDS_EDITORSTRINGS_ARC_CAPTION_END))
            return 0;
        FinishArc();
        return 1;
    default:
        return 0;
    }
}

void CGeometryArcTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawArcPreview(this);
}

// Gives the start while the centre is due and the centre while the end is due. At step 0 there is
// none, and point is left untouched.
int CGeometryArcTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep == 1)
        point = m_ptFirst;
    else if (m_nStep == 2)
        point = m_ptSecond;
    else
        return 0;
    return 1;
}

CString CGeometryArcTool::GetPrompt() { return TextForStep(kPrompts, 3, m_nStep); }
CString CGeometryArcTool::GetMenuString() { return TextForStep(kMenuTexts, 3, m_nStep); }

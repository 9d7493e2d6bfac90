/*
 * Takes a centre and then a point on the circle, and hands the pair to the command manager. A
 * result of 2 from TakeClickedPoint or TakeEnteredPoint means both points are there and leads to
 * Finish. A second point on the centre goes to RefuseZeroRadius instead, which shows a message and
 * leaves the tool at step 1 with its centre kept.
 */
#include "GeometryCircleTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_CIRCLE_PROMPT_CENTRE, IDS_EDITORSTRINGS_CIRCLE_PROMPT_POINT};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_CIRCLE_MENU_CENTRE, IDS_EDITORSTRINGS_CIRCLE_MENU_POINT};
const double kMinRadius = 1e-6;
const UINT kZeroRadiusMessage = IDS_EDITORSTRINGS_ZERO_RADIUS;
} // namespace

int CGeometryCircleTool::RefuseZeroRadius()
{
    // A point on the centre gives no circle: said, and the point on the circle is asked again.
    if (m_ptSecond.GetDistance(m_ptFirst) > kMinRadius)
        return 0;
    m_nStep = 1;
    ShowMessage(kZeroRadiusMessage);
    return 1;
}

void CGeometryCircleTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->AddCircle(this);
    // AddCircle reads the centre from m_ptFirst, so it is overwritten only afterwards.
    m_ptFirst = m_ptSecond;
}

int CGeometryCircleTool::OnClick()
{
    // Tested before TakeClickedPoint, so that a click on the centre is not taken as the second
    // point.
    if (m_nStep == 1 && m_ptCurrent.GetDistance(m_ptFirst) <= kMinRadius)
    {
        m_ptSecond = m_ptCurrent;
        return RefuseZeroRadius();
    }
    const int nTaken = TakeClickedPoint();
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

int CGeometryCircleTool::OnEnterPoint()
{
    const int nTaken =
        TakeEnteredPoint(IDS_EDITORSTRINGS_CIRCLE_CAPTION_CENTRE, IDS_EDITORSTRINGS_CIRCLE_CAPTION_POINT);
    // An entered point is known only after the call above, so here the test follows it.
    if (nTaken == 2 && RefuseZeroRadius())
        return 1;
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

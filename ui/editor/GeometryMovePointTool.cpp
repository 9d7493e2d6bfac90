/*
 * Places one end of an existing line anew, once per tool. The mouse position, snapped relative to
 * the fixed end, is kept as the current point; a click or typed point makes it the moving point
 * and passes the tool to the command manager. The line itself is only read here.
 */
#include "GeometryMovePointTool.h"

#include "GeometryCommandManager.h"
#include "GeometryLine.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"

CGeometryMovePointTool::CGeometryMovePointTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine,
                                               CGeometryLine* line, int endCode, double angleUnitsCoef)
    : CGeometryTool(manager, snapEngine, angleUnitsCoef), m_pLine(line), m_nEndCode(endCode)
{
    if (m_pLine != nullptr)
    {
        // Any code other than 1 is treated as the end point.
        m_ptFixed = endCode == 1 ? m_pLine->GetEndPoint() : m_pLine->GetStartPoint();
        m_ptMoving = endCode == 1 ? m_pLine->GetStartPoint() : m_pLine->GetEndPoint();
    }
    m_ptCurrent = m_ptMoving;
}

int CGeometryMovePointTool::OnClick()
{
    if (m_nStep != 0)
        return 0;
    m_nStep = 1;
    // Stored before the manager is called, so that the tool it receives already reports the new
    // position.
    m_ptMoving = m_ptCurrent;
    if (m_pManager != nullptr)
        m_pManager->MoveLinePoint(this);
    return 1;
}

int CGeometryMovePointTool::OnEnterPoint()
{
    // The step is tested first, so no input is requested once the point is placed.
    if (m_nStep != 0 || !EnterNextPoint(m_ptFixed, m_ptCurrent, IDS_EDITORSTRINGS_LINE_CAPTION_NEXT))
        return 0;
    return OnClick();
}

void CGeometryMovePointTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawMovePointPreview(this);
}

int CGeometryMovePointTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep != 0)
        return 0;
    // Still the old position of the dragged end, as m_ptMoving changes only on the click.
    point = m_ptMoving;
    return 1;
}

CGeometryPoint CGeometryMovePointTool::OnMouseMove(const CGeometryPoint& point)
{
    m_ptCurrent = SnapRelative(point, m_ptFixed);
    return m_ptCurrent;
}

CString CGeometryMovePointTool::GetPrompt()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_LINE_PROMPT_NEXT);
    return text;
}

CString CGeometryMovePointTool::GetMenuString()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_LINE_MENU_NEXT);
    return text;
}

/*
 * Hands every click to the command manager with the tool itself as argument, so it has no steps,
 * typed points or base point.
 */
#include "GeometryTrimTool.h"

#include "GeometryCommandManager.h"
#include "pellwick/EditorStringsResource.h"

int CGeometryTrimTool::OnClick()
{
    if (m_pManager != nullptr)
        m_pManager->TrimObject(this);
    return 1;
}

int CGeometryTrimTool::OnEnterPoint() { return 0; }
int CGeometryTrimTool::GetBasePoint(CGeometryPoint&) { return 0; }

CGeometryPoint CGeometryTrimTool::OnMouseMove(const CGeometryPoint& point)
{
    // Taken as it comes, without the base class's snapping.
    m_ptCurrent = point;
    return m_ptCurrent;
}

CString CGeometryTrimTool::GetPrompt()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_TRIM_PROMPT);
    return text;
}

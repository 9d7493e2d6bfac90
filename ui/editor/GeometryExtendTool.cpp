/*
 * Collects no points: each click goes straight to the command manager's ExtendObject, with the
 * tool itself as argument.
 */
#include "GeometryExtendTool.h"

#include "GeometryCommandManager.h"
#include "pellwick/EditorStringsResource.h"

int CGeometryExtendTool::OnClick()
{
    if (m_pManager != nullptr)
        m_pManager->ExtendObject(this);
    return 1;
}

int CGeometryExtendTool::OnEnterPoint() { return 0; }
int CGeometryExtendTool::GetBasePoint(CGeometryPoint&) { return 0; }

CGeometryPoint CGeometryExtendTool::OnMouseMove(const CGeometryPoint& point)
{
    // The cursor position is kept as given, without snapping.
    m_ptCurrent = point;
    return m_ptCurrent;
}

CString CGeometryExtendTool::GetPrompt()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_EXTEND_PROMPT);
    return text;
}

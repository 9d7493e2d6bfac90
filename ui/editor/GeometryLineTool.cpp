/*
 * Turns clicked or typed points into connected line segments. Both ways of input end in the same
 * step: the second point hands the segment to the command manager and becomes the first point of
 * the next one.
 */
#include "GeometryLineTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_LINE_PROMPT_FIRST, IDS_EDITORSTRINGS_LINE_PROMPT_NEXT};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_LINE_MENU_FIRST, IDS_EDITORSTRINGS_LINE_MENU_NEXT};
} // namespace

void CGeometryLineTool::AddSegment()
{
    if (m_pManager != nullptr)
        m_pManager->AddLine(this);
    // Done only after AddLine, which receives the tool itself and must find both ends of the
    // finished segment. After a segment from (0,0) to (5,0), the next starts at (5,0).
    m_ptFirst = m_ptSecond;
}

int CGeometryLineTool::OnClick()
{
    const int nTaken = TakeClickedPoint();
    if (nTaken == 2)
        AddSegment();
    return nTaken != 0;
}

int CGeometryLineTool::OnEnterPoint()
{
    const int nTaken = TakeEnteredPoint(IDS_EDITORSTRINGS_LINE_CAPTION_FIRST, IDS_EDITORSTRINGS_LINE_CAPTION_NEXT);
    if (nTaken == 2)
        AddSegment();
    return nTaken != 0;
}

void CGeometryLineTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawLinePreview(this);
}

CGeometryPoint CGeometryLineTool::OnMouseMove(const CGeometryPoint& point)
{
    m_ptCurrent = m_nStep == 1 ? SnapRelative(point, m_ptFirst) : SnapPlain(point);
    return m_ptCurrent;
}

CString CGeometryLineTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryLineTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

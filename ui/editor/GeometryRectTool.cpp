/*
 * Collects two corners by click or by typed entry and hands the tool to the manager once the
 * second is taken. The step counter also picks the prompt and menu text for the corner that is
 * due.
 */
#include "GeometryRectTool.h"

#include "GeometryCommandManager.h"
#include "GeometryRenderer.h"
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_RECT_PROMPT_FIRST, IDS_EDITORSTRINGS_RECT_PROMPT_OPPOSITE};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_RECT_MENU_FIRST, IDS_EDITORSTRINGS_RECT_MENU_OPPOSITE};
} // namespace

void CGeometryRectTool::Finish()
{
    m_nStep = 0;
    if (m_pManager != nullptr)
        m_pManager->AddRect(this);
    // Comes after AddRect, which is handed this tool and so finds both corners intact; then the
    // second corner becomes the first.
    m_ptFirst = m_ptSecond;
}

int CGeometryRectTool::OnClick()
{
    const int nTaken = TakeClickedPoint();
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

int CGeometryRectTool::OnEnterPoint()
{
    const int nTaken = TakeEnteredPoint(IDS_EDITORSTRINGS_RECT_CAPTION_FIRST, IDS_EDITORSTRINGS_RECT_CAPTION_OPPOSITE);
    if (nTaken == 2)
        Finish();
    return nTaken != 0;
}

void CGeometryRectTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawRectPreview(this);
}

CString CGeometryRectTool::GetPrompt() { return TextForStep(kPrompts, 2, m_nStep); }
CString CGeometryRectTool::GetMenuString() { return TextForStep(kMenuTexts, 2, m_nStep); }

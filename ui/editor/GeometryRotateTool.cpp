/*
 * Collects a centre, a reference point and a direction point, then hands itself to the command
 * manager, which rotates the objects. m_nStep tells which point comes next, and each click moves
 * it on until Finish sets it back to 0. A typed angle is turned into equivalent points, so clicks
 * and typing share Finish and GetRotateAngle.
 */
#include "GeometryRotateTool.h"

#include "GeometryCommandManager.h"
#include "GeometryMath.h"
#include "GeometryRenderer.h"

#include <cmath>
#include "pellwick/EditorStringsResource.h"

namespace
{
const UINT kPrompts[] = {IDS_EDITORSTRINGS_ROTATE_PROMPT_CENTRE, IDS_EDITORSTRINGS_ROTATE_REFERENCE,
                         IDS_EDITORSTRINGS_ROTATE_PROMPT_DIRECTION};
const UINT kMenuTexts[] = {IDS_EDITORSTRINGS_ROTATE_MENU_CENTRE, IDS_EDITORSTRINGS_ROTATE_MENU_ANGLE,
                           IDS_EDITORSTRINGS_ROTATE_MENU_ANGLE};

double FullTurnAngle(const CGeometryPoint& p, const CGeometryPoint& center)
{
    // atan2 gives -pi to pi; negative results are moved up one turn, so straight down is 3 pi / 2,
    // not -pi / 2.
    double a = std::atan2(p.GetY() - center.GetY(), p.GetX() - center.GetX());
    if (a < 0.0)
        a += GeometryMath::k2Pi;
    return a;
}
} // namespace

double CGeometryRotateTool::GetRotateAngle() const
{
    // The difference can be negative: current at 10 degrees and reference at 350 give -340, which
    // ends in the same position as +20.
    return FullTurnAngle(m_ptCurrent, m_ptBase) - FullTurnAngle(m_ptTarget, m_ptBase);
}

void CGeometryRotateTool::Finish()
{
    if (m_pManager != nullptr)
        m_pManager->RotateObjects(this);
    // The points change only after the manager has used them; the last point then becomes the
    // base.
    m_ptBase = m_ptCurrent;
    m_nStep = 0;
}

int CGeometryRotateTool::OnClick()
{
    switch (m_nStep)
    {
    case 0:
        m_ptBase = m_ptCurrent;
        m_nStep = 1;
        return 1;
    case 1:
        m_ptTarget = m_ptCurrent;
        m_nStep = 2;
        return 1;
    case 2:
        Finish();
        return 1;
    default:
        return 0;
    }
}

int CGeometryRotateTool::OnEnterPoint()
{
    // Only in step 2 is the reference point known, so only then can the dialog start from the
    // current angle.
    double value = m_nStep == 2 ? GetRotateAngle() / m_dAngleUnitsCoef : 0.0;
    if (m_nStep == 0)
    {
        m_ptBase = m_ptCurrent;
        if (!EnterPoint(m_ptBase, IDS_EDITORSTRINGS_ROTATE_CAPTION_CENTRE))
            return 0;
        m_nStep = 1;
        return 1;
    }
    if ((m_nStep != 1 && m_nStep != 2) || !EnterValue(value, IDS_EDITORSTRINGS_ROTATE_CAPTION_ANGLE, 2))
        return 0;
    m_nStep = 0;
    const double angle = value * m_dAngleUnitsCoef;
    // A reference due right of the centre has angle 0, so GetRotateAngle returns the typed angle
    // within one turn: -90 degrees comes out as 270.
    m_ptTarget = CGeometryPoint(m_ptBase.GetX() + 1.0, m_ptBase.GetY());
    m_ptCurrent = CGeometryPoint(m_ptBase.GetX() + std::cos(angle), m_ptBase.GetY() + std::sin(angle));
    Finish();
    return 1;
}

void CGeometryRotateTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawRotatePreview(this);
}

CString CGeometryRotateTool::GetPrompt() { return TextForStep(kPrompts, 3, m_nStep); }
CString CGeometryRotateTool::GetMenuString() { return TextForStep(kMenuTexts, 3, m_nStep); }

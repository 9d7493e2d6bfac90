/*
 * Supplies the defaults and helpers that drawing tools build on. A mouse move is snapped into
 * m_ptCurrent, which derived tools read when a click or typed entry advances m_nStep. Snapping,
 * dialogs and messages each tolerate a missing helper object, so a tool also works without them.
 */
#include "GeometryTool.h"

#include "GeometryRenderer.h"
#include "GeometrySnapEngine.h"
#include "GeometryToolDialogs.h"

// The pointers are only stored and never deleted here. Typed entry stays unavailable until
// SetDialogs is called.
CGeometryTool::CGeometryTool(CGeometryCommandManager* manager, CGeometrySnapEngine* snapEngine, double angleUnitsCoef)
    : m_pManager(manager), m_pSnapEngine(snapEngine), m_nStep(0), m_dAngleUnitsCoef(angleUnitsCoef),
      m_pDialogs(nullptr)
{
}

CGeometryTool::~CGeometryTool() {}

int CGeometryTool::OnClick() { return 0; }
int CGeometryTool::OnEnterPoint() { return 0; }

void CGeometryTool::DrawFeedback(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawToolPreview(this);
}

// Returns 0 and leaves the argument untouched: no base point by default.
int CGeometryTool::GetBasePoint(CGeometryPoint&) { return 0; }

CGeometryPoint CGeometryTool::OnMouseMove(const CGeometryPoint& point)
{
    m_ptCurrent = SnapPlain(point);
    return m_ptCurrent;
}

CString CGeometryTool::GetPrompt() { return CString(); }
CString CGeometryTool::GetMenuString() { return CString(); }

CGeometryPoint CGeometryTool::SnapPlain(const CGeometryPoint& point)
{
    if (m_pSnapEngine == nullptr)
        return point;
    // Snap takes a non-const reference, hence the local copy. Returning by value detaches the
    // result from the engine's own point, which the next snap overwrites.
    CGeometryPoint p(point);
    return m_pSnapEngine->Snap(p);
}

CGeometryPoint CGeometryTool::SnapRelative(const CGeometryPoint& point, const CGeometryPoint& basePoint)
{
    if (m_pSnapEngine == nullptr)
        return point;
    CGeometryPoint p(point), b(basePoint);
    return m_pSnapEngine->Snap(p, b);
}

int CGeometryTool::EnterPoint(CGeometryPoint& point, UINT titleId)
{
    // Only a dialog result of 1 counts as accepted; callers then leave their step unchanged.
    return m_pDialogs != nullptr && m_pDialogs->EnterPoint(point, titleId) == 1 ? 1 : 0;
}

int CGeometryTool::EnterValue(double& value, UINT titleId, int kind)
{
    return m_pDialogs != nullptr && m_pDialogs->EnterValue(value, titleId, kind) == 1 ? 1 : 0;
}

int CGeometryTool::EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId)
{
    return m_pDialogs != nullptr && m_pDialogs->EnterNextPoint(basePoint, point, titleId) == 1 ? 1 : 0;
}

CString CGeometryTool::TextForStep(const UINT* ids, int count, int step)
{
    CString text;
    // A step outside the table gives an empty text, so a table of 3 covers steps 0 to 2.
    if (step >= 0 && step < count && ids[step] != 0)
        text.LoadString(ids[step]);
    return text;
}

void CGeometryTool::ShowMessage(UINT textId)
{
    // Without dialogs the message is dropped silently.
    if (m_pDialogs != nullptr)
        m_pDialogs->ShowMessage(textId);
}

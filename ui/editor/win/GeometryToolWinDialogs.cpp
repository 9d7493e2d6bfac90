/*
 * Asks the user for points and values in modal dialogs on behalf of the geometry tools. Each Enter
 * method fills a dialog from its arguments and passes it to Run, which adds caption, coordinate
 * mode and units and shows it. The caller's variable is written only after OK, so a cancel returns
 * 0 and leaves it as it was.
 */
#include "GeometryToolWinDialogs.h"

#include "FEMInterfaceAddNextPointDlg.h"
#include "FEMInterfaceAddPointDlg.h"
#include "win/GeometryDialogControls.h"
#include "GeometryEditor.h"

using GeometryDialogControls::LoadText;

CGeometryToolWinDialogs::CGeometryToolWinDialogs(CWnd* parent) : m_pParent(parent), m_pEditor(nullptr) {}

CGeometryToolWinDialogs::~CGeometryToolWinDialogs() {}

// Caption, coordinate names and units as the editor has them; 1 on OK.
template <class Dialog>
int CGeometryToolWinDialogs::Run(Dialog& dialog, UINT titleId)
{
    dialog.m_strCaption = LoadText(titleId);
    // Without an editor the dialog keeps the mode and units it was constructed with.
    if (m_pEditor != nullptr)
    {
        dialog.m_nCoordinateMode = m_pEditor->IsAxisymmetricTaskType() ? 1 : 0;
        dialog.m_units = m_pEditor->GetGlobalUnits();
    }
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int CGeometryToolWinDialogs::EnterPoint(CGeometryPoint& point, UINT titleId)
{
    CFEMInterfaceAddPointDlg dialog(m_pParent);
    dialog.m_dX = point.GetX();
    dialog.m_dY = point.GetY();
    if (!Run(dialog, titleId))
        return 0;
    point = CGeometryPoint(dialog.m_dX, dialog.m_dY);
    return 1;
}

int CGeometryToolWinDialogs::EnterValue(double& value, UINT titleId, int kind)
{
    CFEMInterfaceAddPointDlg dialog(m_pParent);
    dialog.m_dX = value;
    // A kind other than 1 or 2 sets neither flag, and the result still comes from m_dX alone.
    dialog.m_bSingleValue = kind == 1;
    dialog.m_bAngleValue = kind == 2;
    if (!Run(dialog, titleId))
        return 0;
    value = dialog.m_dX;
    return 1;
}

int CGeometryToolWinDialogs::EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId)
{
    CFEMInterfaceAddNextPointDlg dialog(m_pParent);
    dialog.m_dX = point.GetX();
    dialog.m_dY = point.GetY();
    // The offset starts out matching the point: base (2, 3) and point (5, 7) show 3 and 4.
    dialog.m_dDX = point.GetX() - basePoint.GetX();
    dialog.m_dDY = point.GetY() - basePoint.GetY();
    if (!Run(dialog, titleId))
        return 0;
    point = dialog.m_nMode == 1 ? CGeometryPoint(basePoint.GetX() + dialog.m_dDX, basePoint.GetY() + dialog.m_dDY)
                                : CGeometryPoint(dialog.m_dX, dialog.m_dY);
    return 1;
}

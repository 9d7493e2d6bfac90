/*
 * Runs the editor's modal dialogs on behalf of code that knows only the abstract dialog interface.
 * The value dialogs follow one path: the caller's values are copied into a fresh page or dialog,
 * it runs, and the edited values are copied back only if the user accepts, so cancelling leaves
 * the caller's data as it was. RunPage and RunFileDialog hold the steps shared by the property
 * pages and the file choosers. The parent window is read at each call, so it can be set after
 * construction.
 */
#include "GeometryEditorWinDialogs.h"

#include "win/FEMInterfacePropertySheet.h"

#include "FEMInterfaceAddCompositeObjectWizard.h"
#include "FEMInterfaceAddImageDlg.h"
#include "FEMInterfaceAddPointDlg.h"
#include "FEMInterfaceArcPropertyPropPage.h"
#include "FEMInterfaceLinePropertyPropPage.h"
#include "win/FileDialogEx.h"
#include "win/GeometryDialogControls.h"

#include <string>

using GeometryDialogControls::LoadText;

namespace
{

// N is deduced from both arrays, so lists of different length do not compile. The order of the
// entries is not checked, and swapping the arguments reverses the copy.
template <size_t N>
void CopyValues(double* const (&from)[N], double* const (&to)[N])
{
    for (size_t i = 0; i < N; ++i)
        *to[i] = *from[i];
}

// Runs one page alone in a sheet without the Apply button.
int RunPage(CPropertyPage& page, UINT captionId, CWnd* parent)
{
    CFEMInterfacePropertySheet sheet(captionId, parent);
    // The flag has to be in place before DoModal, which builds the sheet from m_psh.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The sheet keeps only a pointer to the page. The page belongs to the caller, which can
    // therefore still read its members after the sheet has closed.
    sheet.AddPage(&page);
    return sheet.DoModal() == IDOK ? 1 : 0;
}

// Returns 1 with the full path, or 0 with path untouched. The open flag selects between an open
// and a save dialog.
int RunFileDialog(BOOL open, CString& path, const CString& fileName, const char* defaultExtension, UINT filterId,
                  UINT titleId, DWORD flags, CWnd* parent)
{
    const CString filter = LoadText(filterId);
    // Held in a local because m_ofn stores only the pointer; the text must live until DoModal
    // returns.
    const CString title = LoadText(titleId);
    CFileDialogEx dialog(open, defaultExtension, fileName.IsEmpty() ? nullptr : static_cast<const char*>(fileName),
                         flags, filter, parent);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return 0;
    path = dialog.GetPathName();
    return 1;
}
} // namespace

CGeometryEditorWinDialogs::CGeometryEditorWinDialogs(CWnd* parent) : m_pParent(parent) {}

CGeometryEditorWinDialogs::~CGeometryEditorWinDialogs() {}

// Hands back the wizard's own answer, not the 1 or 0 of the other dialogs, so callers compare it
// with WizardFinish. Any other answer leaves result unchanged.
int CGeometryEditorWinDialogs::RunCompositeWizard(UINT captionId, CFEMInterfaceAddCompositeObjectData& result,
                                                  const CFEMInterfaceGlobalUnitsData& units, int coordinateMode)
{
    CFEMInterfaceAddCompositeObjectWizard wizard(captionId, m_pParent);
    wizard.m_result = result;
    wizard.m_units = units;
    wizard.m_nCoordinateMode = coordinateMode;
    const int answer = static_cast<int>(wizard.DoModal());
    if (answer == WizardFinish)
        result = wizard.m_result;
    return answer;
}

int CGeometryEditorWinDialogs::ShowLineProperty(UINT captionId, tagLINEPROPERTYDATA& values,
                                                const CFEMInterfaceGlobalUnitsData& units)
{
    CFEMInterfaceLinePropertyPropPage page;
    // Entry i here pairs with entry i of ownValues, both x values before both y values. A field
    // added to one list needs its partner at the same place in the other.
    double* pageValues[] = {&page.m_dDX, &page.m_dDY, &page.m_dX1, &page.m_dX2, &page.m_dY1, &page.m_dY2};
    double* ownValues[] = {&values.dx, &values.dy, &values.x1, &values.x2, &values.y1, &values.y2};
    CopyValues(ownValues, pageValues);
    page.m_nMode = values.mode;
    page.m_bFirstPointEditable = values.firstPointEditable;
    page.m_nCoordinateMode = values.coordinateMode;
    page.m_units = units;
    if (!RunPage(page, captionId, m_pParent))
        return 0;
    CopyValues(pageValues, ownValues);
    // Only the six numbers and the mode come back; the editable flag, coordinate mode and units go
    // in only.
    values.mode = page.m_nMode;
    return 1;
}

int CGeometryEditorWinDialogs::ShowArcProperty(UINT captionId, tagARCPROPERTYDATA& values,
                                               const CFEMInterfaceGlobalUnitsData& units)
{
    CFEMInterfaceArcPropertyPropPage page;
    // Nine pairs, the x coordinates of center, start and end before their y coordinates, in step
    // with ownValues.
    double* pageValues[] = {&page.m_dStartAngle, &page.m_dEndAngle, &page.m_dRadius, &page.m_dCenterX, &page.m_dStartX,
                            &page.m_dEndX,       &page.m_dCenterY,  &page.m_dStartY, &page.m_dEndY};
    double* ownValues[] = {&values.startAngle, &values.endAngle, &values.radius, &values.centerX, &values.startX,
                           &values.endX,       &values.centerY,  &values.startY, &values.endY};
    CopyValues(ownValues, pageValues);
    page.m_nMode = values.mode;
    page.m_bStartEditable = values.startEditable;
    page.m_nCoordinateMode = values.coordinateMode;
    page.m_units = units;
    if (!RunPage(page, captionId, m_pParent))
        return 0;
    CopyValues(pageValues, ownValues);
    values.mode = page.m_nMode;
    return 1;
}

// Borrows the point dialog: with m_bRadiusValue set, m_dX carries the radius in and out.
int CGeometryEditorWinDialogs::EnterRadius(double& radius, UINT captionId, const CFEMInterfaceGlobalUnitsData& units)
{
    CFEMInterfaceAddPointDlg dialog(m_pParent);
    dialog.m_bRadiusValue = 1;
    dialog.m_dX = radius;
    dialog.m_strCaption = LoadText(captionId);
    dialog.m_units = units;
    if (dialog.DoModal() != IDOK)
        return 0;
    radius = dialog.m_dX;
    return 1;
}

// The incoming otherSide is not shown to the dialog; it is written only on OK. The distance
// travels both ways.
int CGeometryEditorWinDialogs::EnterImage(double& distance, int& otherSide, int imageMode,
                                          const CFEMInterfaceGlobalUnitsData& units)
{
    CFEMInterfaceAddImageDlg dialog(m_pParent);
    dialog.m_dDelta = distance;
    dialog.m_nImageMode = imageMode;
    dialog.m_units = units;
    if (dialog.DoModal() != IDOK)
        return 0;
    distance = dialog.m_dDelta;
    otherSide = dialog.m_bOtherSide;
    return 1;
}

int CGeometryEditorWinDialogs::ChooseOpenFile(CString& path, UINT filterId, UINT titleId)
{
    return RunFileDialog(TRUE, path, CString(), nullptr, filterId, titleId,
                         OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, m_pParent);
}

// Asks before overwriting and, unlike ChooseOpenFile, does not require the file to exist.
int CGeometryEditorWinDialogs::ChooseSaveFile(CString& path, const CString& fileName, const char* defaultExtension,
                                              UINT filterId, UINT titleId)
{
    return RunFileDialog(FALSE, path, fileName, defaultExtension, filterId, titleId,
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, m_pParent);
}

void CGeometryEditorWinDialogs::ShowMessage(UINT textId)
{
    // Zero means no string resource, so the literal overload is used. AfxMessageBox finds its own
    // owner window, and m_pParent plays no part here.
    if (textId == 0)
        AfxMessageBox("", MB_OK);
    else
        AfxMessageBox(textId, MB_OK);
}

/*
 * Drives a wizard page from a table of control ids, so that a derived page needs little more than
 * its table. DoDataExchange attaches and transfers just the controls whose id is not 0, EnableMode
 * switches between second corner and size, and OnWizardFinish reads the edits and hands them to
 * WriteResult. The table is held by reference and must outlive the page; the derived pages keep
 * theirs as namespace constants.
 */
#include "FEMInterfaceAddShapePropPage.h"

#include "FEMInterfaceAddCompositeObjectWizard.h"
#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddShapePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceAddShapePropPage, CPropertyPage)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceAddShapePropPage::CFEMInterfaceAddShapePropPage(const Controls& controls)
    : CPropertyPage(controls.templateId), m_dX1(0.0), m_dY1(0.1), m_dX2(0.2), m_dY2(0.2), m_dWidth(0.2),
      m_dHeight(0.1), m_dParameters{0.0, 0.0, 0.0, 0.0}, m_nMode(0), m_nCoordinateMode(0), m_nKind(controls.kind),
      m_units(1), m_controls(controls), m_nShownPicture(0)
{
    m_radios[0].SetRadioNumber(0);
    m_radios[1].SetRadioNumber(1);
}

CFEMInterfaceAddShapePropPage::~CFEMInterfaceAddShapePropPage() {}

BOOL CFEMInterfaceAddShapePropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const Controls& c = m_controls;
    // A page without a second corner is taken for a circle, and its one point is labelled as the
    // centre.
    const bool circle = c.x2[0] == 0;
    if (circle)
        SetLabels(this, m_nCoordinateMode, {c.x1[1], c.y1[1]}, {"x0 =", "y0 ="}, {"r0 =", "z0 ="});
    else
        SetLabels(this, m_nCoordinateMode, {c.x1[1], c.y1[1], c.x2[1], c.y2[1]}, {"x1 =", "y1 =", "x2 =", "y2 ="},
                  {"r1 =", "z1 =", "r2 =", "z2 ="});
    const CString length = m_units.GetLengthUnitsString(-1);
    for (int id : {c.x1[2], c.y1[2], c.x2[2], c.y2[2], c.width[2], c.height[2], c.parameters[0][1], c.parameters[1][1],
                   c.parameters[2][1], c.parameters[3][1]})
        if (id != 0)
            SetText(this, id, length);
    EnableMode(m_nMode);
    UpdatePicture();
    return TRUE;
}

void CFEMInterfaceAddShapePropPage::GetPictures(UINT& nPlane, UINT& nAxial) const
{
    nPlane = m_controls.pictures[0];
    nAxial = m_controls.pictures[1];
}

void CFEMInterfaceAddShapePropPage::UpdatePicture()
{
    // There is no window before the first DoDataExchange, or when the page has no picture control.
    if (m_picture.GetSafeHwnd() == nullptr)
        return;
    UINT plane = 0, axial = 0;
    GetPictures(plane, axial);
    const UINT wanted = m_nCoordinateMode == 1 ? axial : plane;
    // Makes the repeated idle calls cheap: a bitmap is loaded only when the wanted id differs from
    // the one shown.
    if (wanted == m_nShownPicture)
        return;
    CBitmap fresh;
    // On failure the old picture and its id stay as they are, so the next idle tries again.
    if (!fresh.LoadBitmap(wanted))
        return;
    // The control gets the new bitmap before the old one is deleted, so it is not left showing a
    // destroyed handle. Detach then passes ownership to m_pictureImage; otherwise the destructor
    // of the local object would delete the bitmap on display.
    m_picture.SetBitmap(static_cast<HBITMAP>(fresh.GetSafeHandle()));
    m_pictureImage.DeleteObject();
    m_pictureImage.Attach(fresh.Detach());
    m_nShownPicture = wanted;
}

LRESULT CFEMInterfaceAddShapePropPage::OnKickIdle(WPARAM, LPARAM)
{
    UpdatePicture();
    return 0;
}

void CFEMInterfaceAddShapePropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const Controls& c = m_controls;
    // Running indexes into m_edits and m_statics. The rectangle uses 6 edits and 12 statics; the
    // rounded rectangle adds 4 of each, making 10 and 16, within the arrays' 10 and 20. A page
    // with more rows needs larger arrays.
    int edit = 0, label = 0;
    for (const int* ids : {c.x1, c.y1, c.x2, c.y2, c.width, c.height})
        if (ids[0] != 0)
        {
            DDX_Control(pDX, ids[0], m_edits[edit++]);
            for (int i = 1; i < 3; ++i)
                DDX_Control(pDX, ids[i], m_statics[label++]);
        }
    for (const int* ids : c.parameters)
        if (ids[0] != 0)
        {
            DDX_Control(pDX, ids[0], m_edits[edit++]);
            DDX_Control(pDX, ids[1], m_statics[label++]);
        }
    for (int i = 0; i < 2; ++i)
    {
        if (c.modeRadios[i] != 0)
            DDX_Control(pDX, c.modeRadios[i], m_radios[i]);
        if (c.groups[i] != 0)
            DDX_Control(pDX, c.groups[i], m_groups[i]);
    }
    if (c.picture != 0)
        DDX_Control(pDX, c.picture, m_picture);
    // Only the first radio is named, since the exchange covers the whole group.
    if (c.modeRadios[0] != 0)
        DDX_RadioZelt(pDX, c.modeRadios[0], m_nMode);
    const std::pair<int, double*> values[] = {{c.x1[0], &m_dX1},          {c.y1[0], &m_dY1},
                                              {c.x2[0], &m_dX2},          {c.y2[0], &m_dY2},
                                              {c.width[0], &m_dWidth},    {c.height[0], &m_dHeight},
                                              {c.parameters[0][0], &m_dParameters[0]},
                                              {c.parameters[1][0], &m_dParameters[1]},
                                              {c.parameters[2][0], &m_dParameters[2]},
                                              {c.parameters[3][0], &m_dParameters[3]}};
    for (const auto& value : values)
        if (value.first != 0)
        {
            // Needed only when reading what the user typed, and before the number is parsed.
            if (pDX->m_bSaveAndValidate)
                CommasToPoints(this, {value.first});
            DDX_TextZelt(pDX, value.first, *value.second);
        }
}

void CFEMInterfaceAddShapePropPage::EnableMode(int mode)
{
    const Controls& c = m_controls;
    // Walks edit, label and unit name of each row. The first corner is not touched, so it stays
    // usable in both modes.
    for (int i = 0; i < 3; ++i)
    {
        for (int id : {c.x2[i], c.y2[i]})
            if (id != 0)
                Enable(this, {id}, mode == 0);
        for (int id : {c.width[i], c.height[i]})
            if (id != 0)
                Enable(this, {id}, mode == 1);
    }
}

BOOL CFEMInterfaceAddShapePropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // The radio ids differ from page to page, so they are matched here and not in the message map.
    // The test for 0 keeps an unused radio slot from matching a command with id 0.
    if (HIWORD(wParam) == BN_CLICKED && id != 0 && (id == m_controls.modeRadios[0] || id == m_controls.modeRadios[1]))
    {
        EnableMode(id == m_controls.modeRadios[1] ? 1 : 0);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CFEMInterfaceAddShapePropPage::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

LRESULT CFEMInterfaceAddShapePropPage::OnWizardBack()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetActivePage(0);
    // The first page has just been activated; -1 stops the sheet from also making its own step
    // back.
    return -1;
}

BOOL CFEMInterfaceAddShapePropPage::OnWizardFinish()
{
    // WriteResult copies the members, so they must be refreshed first; FALSE keeps the wizard open
    // on bad input.
    if (!UpdateData(TRUE))
        return FALSE;
    if (CFEMInterfaceAddCompositeObjectWizard* wizard = dynamic_cast<CFEMInterfaceAddCompositeObjectWizard*>(GetSheet()))
        WriteResult(wizard->m_result);
    return TRUE;
}

// Copies both the second corner and the size; m_nMode tells the receiver which was entered.
// Parameters are left to overrides.
void CFEMInterfaceAddShapePropPage::WriteResult(CFEMInterfaceAddCompositeObjectData& result)
{
    result.m_nKind = m_nKind;
    result.m_nMode = m_nMode;
    result.m_dWidth = m_dWidth;
    result.m_dHeight = m_dHeight;
    result.m_dX1 = m_dX1;
    result.m_dX2 = m_dX2;
    result.m_dY1 = m_dY1;
    result.m_dY2 = m_dY2;
}

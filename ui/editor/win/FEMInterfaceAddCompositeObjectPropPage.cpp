/*
 * Lets the user pick one of seven shapes and leads the wizard to the page for it. A click passes
 * through OnCommand to Choose, which records the kind and redraws the buttons; OnWizardNext then
 * hands the kind to the wizard and opens the page itself. The page relies on consecutive ids for
 * its buttons and shape names, and on the order in which the wizard adds its pages.
 */
#include "FEMInterfaceAddCompositeObjectPropPage.h"

#include "FEMInterfaceAddCompositeObjectWizard.h"
#include "win/GeometryDialogControls.h"

#include "PellwickResource.h"
#include "pellwick/EditorStringsResource.h"

using GeometryDialogControls::LoadText;

namespace
{
// Button images of the kinds 1 to 7: plain and highlighted.
const UINT kButtonImages[7][2] = {{2070, 2071}, {2063, 2064}, {2074, 2075}, {2046, 2047},
                                  {2050, 2051}, {2054, 2055}, {2058, 2059}};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceAddCompositeObjectPropPage, CPropertyPage)

CFEMInterfaceAddCompositeObjectPropPage::CFEMInterfaceAddCompositeObjectPropPage()
    : CPropertyPage(IDD_FEM_ADD_COMPOSITE), m_nKind(1)
{
}

CFEMInterfaceAddCompositeObjectPropPage::~CFEMInterfaceAddCompositeObjectPropPage() {}

void CFEMInterfaceAddCompositeObjectPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int k = 0; k < 7; ++k)
        DDX_Control(pDX, IDC_COMPOSITE_FIRST + k, m_buttons[k]);
    DDX_Control(pDX, IDC_COMPOSITE_GROUP1, m_groups[0]);
    DDX_Control(pDX, IDC_COMPOSITE_GROUP2, m_groups[1]);
}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int k = 0; k < 7; ++k)
    {
        // The bitmaps are members because a button only borrows the handle it is given; they have
        // to last as long as the buttons show them.
        m_plainImages[k].LoadBitmap(kButtonImages[k][0]);
        m_chosenImages[k].LoadBitmap(kButtonImages[k][1]);
        m_buttons[k].ModifyStyle(0, BS_BITMAP);
    }
    // Comes last, as it needs the attached buttons and the loaded images.
    Choose(1);
    return TRUE;
}

// The chosen button shows its highlighted state and the static names the shape.
void CFEMInterfaceAddCompositeObjectPropPage::Choose(int kind)
{
    m_nKind = kind;
    for (int k = 1; k <= 7; ++k)
        m_buttons[k - 1].SetBitmap(static_cast<HBITMAP>((k == kind ? m_chosenImages : m_plainImages)[k - 1].GetSafeHandle()));
    CString name = LoadText(IDS_EDITORSTRINGS_SHAPE_NAME);
    // The names follow the base string in order of kind, so kind 3 takes the base id plus 3.
    name += LoadText(IDS_EDITORSTRINGS_SHAPE_NAME + static_cast<UINT>(kind));
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_COMPOSITE_NAME, name);
    Invalidate();
}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Only clicks on the seven buttons are taken, the fifth giving kind 5; other commands go on to
    // the base class.
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_COMPOSITE_FIRST && id < IDC_COMPOSITE_FIRST + 7)
    {
        Choose(id - IDC_COMPOSITE_FIRST + 1);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnSetActive()
{
    // Only Next is offered, as there is no page before this one.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT CFEMInterfaceAddCompositeObjectPropPage::OnWizardNext()
{
    CFEMInterfaceAddCompositeObjectWizard* wizard = dynamic_cast<CFEMInterfaceAddCompositeObjectWizard*>(GetSheet());
    if (wizard == nullptr)
        return -1;
    // Has to be set before SetActivePage, because the angle page reads it while it becomes active.
    wizard->m_nChosenKind = m_nKind;
    // This page has index 0, so kinds 1 to 3 equal their page index; kinds 4 to 7 share page 4.
    if (m_nKind <= 3)
        wizard->SetActivePage(m_nKind);
    else
    {
        wizard->SetActivePage(4);
        CString caption = LoadText(IDS_EDITORSTRINGS_CORNER_CAPTION);
        CString number;
        // Numbers the angle shapes from 1: kind 6 gives 3.
        number.Format("%d", m_nKind - 3);
        caption += number;
        wizard->SetWindowText(caption);
    }
    // The page chosen here stays: the framework's own change is refused.
    return -1;
}

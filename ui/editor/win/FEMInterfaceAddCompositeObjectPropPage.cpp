#include "FEMInterfaceAddCompositeObjectPropPage.h"

#include "FEMInterfaceAddCompositeObjectWizard.h"
#include "GeometryDialogControls.h"

#include "../../../resources/PellwickResource.h"

using GeometryDialogControls::LoadText;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddCompositeObjectPropPage, CPropertyPage)

CFEMInterfaceAddCompositeObjectPropPage::CFEMInterfaceAddCompositeObjectPropPage()
    : CPropertyPage(IDD_FEM_ADD_COMPOSITE), m_nKind(1)
{
}

CFEMInterfaceAddCompositeObjectPropPage::~CFEMInterfaceAddCompositeObjectPropPage() {}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Choose(1);
    return TRUE;
}

// The chosen button shows its highlighted state and the static names the shape.
void CFEMInterfaceAddCompositeObjectPropPage::Choose(int kind)
{
    m_nKind = kind;
    for (int k = 1; k <= 7; ++k)
        ::SendDlgItemMessageA(GetSafeHwnd(), IDC_COMPOSITE_FIRST + k - 1, BM_SETSTATE, k == kind, 0);
    CString name = LoadText(62007u);
    name += LoadText(62007u + static_cast<UINT>(kind));
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_COMPOSITE_NAME, name);
    Invalidate();
}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_COMPOSITE_FIRST && id < IDC_COMPOSITE_FIRST + 7)
    {
        Choose(id - IDC_COMPOSITE_FIRST + 1);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CFEMInterfaceAddCompositeObjectPropPage::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT CFEMInterfaceAddCompositeObjectPropPage::OnWizardNext()
{
    CFEMInterfaceAddCompositeObjectWizard* wizard = dynamic_cast<CFEMInterfaceAddCompositeObjectWizard*>(GetSheet());
    if (wizard == nullptr)
        return -1;
    wizard->m_nChosenKind = m_nKind;
    if (m_nKind <= 3)
        wizard->SetActivePage(m_nKind);
    else
    {
        wizard->SetActivePage(4);
        CString caption = LoadText(62097u);
        CString number;
        number.Format("%d", m_nKind - 3);
        caption += number;
        wizard->SetWindowText(caption);
    }
    // The page chosen here stays: the framework's own change is refused.
    return -1;
}

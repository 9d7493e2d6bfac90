/*
 * Sets the wizard's buttons each time a page becomes active, from the two place flags given at
 * construction: a first page offers no Back, and a last page offers Finish in place of Next.
 */
#include "NewProjectPage.h"

#include "OrvantaResource.h"

CNewProjectPage::CNewProjectPage(UINT nIDTemplate, BOOL bFirst, BOOL bLast)
    : CPropertyPage(nIDTemplate, IDS_WIZARD_CAPTION), m_bFirst(bFirst), m_bLast(bLast)
{
}

CNewProjectPage::~CNewProjectPage()
{
}

BOOL CNewProjectPage::OnSetActive()
{
    if (CPropertySheet* sheet = dynamic_cast<CPropertySheet*>(GetParent()))
        sheet->SetWizardButtons((m_bFirst ? 0 : PSWIZB_BACK) | (m_bLast ? PSWIZB_FINISH : PSWIZB_NEXT));
    return CPropertyPage::OnSetActive();
}

/*
 * Adapts the shared shape page to the four angle shapes, kinds 4 to 7, which use one page and one
 * control table. The kind comes from the wizard on activation; it selects the pictures, and the
 * two leg widths are added to the result.
 */
#include "FEMInterfaceAddAngleObjectPropPage.h"

#include "FEMInterfaceAddCompositeObjectWizard.h"

#include "PellwickResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceAddAngleObjectPropPage, CFEMInterfaceAddShapePropPage)

namespace
{
const CFEMInterfaceAddShapePropPage::Controls kControls = {
    IDD_FEM_ADD_ANGLE,  4, {3015, 3016, 3017}, {3021, 3022, 3023}, {3018, 3019, 3020}, {3024, 3025, 3026},
    {3000, 3001, 3002}, {3003, 3004, 3005},    {{3007, 3009}, {3010, 3012}, {0, 0}, {0, 0}}, {3013, 3014}, {3564, 3565}, 3006, {2048, 2049}};
} // namespace

CFEMInterfaceAddAngleObjectPropPage::CFEMInterfaceAddAngleObjectPropPage() : CFEMInterfaceAddShapePropPage(kControls)
{
    m_dX1 = 0.1;
    m_dY1 = 0.1;
    m_dWidth = 0.1;
    m_dParameters[0] = 0.01;
    m_dParameters[1] = 0.01;
}

CFEMInterfaceAddAngleObjectPropPage::~CFEMInterfaceAddAngleObjectPropPage() {}

BOOL CFEMInterfaceAddAngleObjectPropPage::OnSetActive()
{
    // Read on each activation, since the user can go back and choose another angle, and before the
    // base class activates the page.
    if (CFEMInterfaceAddCompositeObjectWizard* wizard = dynamic_cast<CFEMInterfaceAddCompositeObjectWizard*>(GetSheet()))
        m_nKind = wizard->m_nChosenKind;
    return CFEMInterfaceAddShapePropPage::OnSetActive();
}

// The pair of the chosen angle shape; kinds other than 5 to 7 take the first.
void CFEMInterfaceAddAngleObjectPropPage::GetPictures(UINT& nPlane, UINT& nAxial) const
{
    // Each shape has its pictures four ids after the last: kind 6 gives shape 2 and the pictures
    // 2056 and 2057.
    const int shape = m_nKind >= 5 && m_nKind <= 7 ? m_nKind - 4 : 0;
    nPlane = 2048 + 4 * shape;
    nAxial = 2049 + 4 * shape;
}

void CFEMInterfaceAddAngleObjectPropPage::WriteResult(CFEMInterfaceAddCompositeObjectData& result)
{
    // The base class fills in the common fields first; only the leg widths are added here.
    CFEMInterfaceAddShapePropPage::WriteResult(result);
    result.m_dParameter1 = m_dParameters[0];
    result.m_dParameter2 = m_dParameters[1];
}

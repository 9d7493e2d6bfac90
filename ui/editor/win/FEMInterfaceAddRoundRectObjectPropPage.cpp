/*
 * Binds the shared shape page to the rounded rectangle's controls and adds four radii, which the
 * base page exchanges as its parameters and WriteResult passes on.
 */
#include "FEMInterfaceAddRoundRectObjectPropPage.h"

#include "PellwickResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceAddRoundRectObjectPropPage, CFEMInterfaceAddShapePropPage)

namespace
{
const CFEMInterfaceAddShapePropPage::Controls kControls = {
    IDD_FEM_ADD_ROUND_RECT, 3, {3109, 3110, 3111}, {3115, 3116, 3117}, {3112, 3113, 3114}, {3118, 3119, 3120},
    {3088, 3089, 3090},     {3091, 3092, 3093},    {{3095, 3097}, {3098, 3100}, {3101, 3103}, {3104, 3106}},
    {3107, 3108}, {3574, 3575}, 3094, {2076, 2077}};
} // namespace

CFEMInterfaceAddRoundRectObjectPropPage::CFEMInterfaceAddRoundRectObjectPropPage()
    : CFEMInterfaceAddShapePropPage(kControls)
{
    // The base constructor sets the parameters to 0.0; this gives each corner a starting radius.
    for (double& radius : m_dParameters)
        radius = 0.02;
}

CFEMInterfaceAddRoundRectObjectPropPage::~CFEMInterfaceAddRoundRectObjectPropPage() {}

void CFEMInterfaceAddRoundRectObjectPropPage::WriteResult(CFEMInterfaceAddCompositeObjectData& result)
{
    // The base writes kind, mode, corners and size but no parameters, so the radii are added here.
    CFEMInterfaceAddShapePropPage::WriteResult(result);
    result.m_dParameter1 = m_dParameters[0];
    result.m_dParameter2 = m_dParameters[1];
    result.m_dParameter3 = m_dParameters[2];
    result.m_dParameter4 = m_dParameters[3];
}

/*
 * Adapts the shared shape page to a circle through its control table, starting values, result and
 * check. The radius travels in the first parameter.
 */
#include "FEMInterfaceAddCircleObjectPropPage.h"

#include "PellwickResource.h"
#include "pellwick/EditorStringsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceAddCircleObjectPropPage, CFEMInterfaceAddShapePropPage)

namespace
{
const CFEMInterfaceAddShapePropPage::Controls kControls = {
    IDD_FEM_ADD_CIRCLE, 2, {3031, 3032, 3033}, {3034, 3035, 3036}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0},          {0, 0, 0},             {{3028, 3030}, {0, 0}, {0, 0}, {0, 0}}, {0, 0}, {3566, 0}, 3027, {2065, 2066}};
} // namespace

CFEMInterfaceAddCircleObjectPropPage::CFEMInterfaceAddCircleObjectPropPage() : CFEMInterfaceAddShapePropPage(kControls)
{
    m_dX1 = 0.1;
    m_dY1 = 0.1;
    m_dParameters[0] = 0.1;
}

CFEMInterfaceAddCircleObjectPropPage::~CFEMInterfaceAddCircleObjectPropPage() {}

// Centre in both corners; mode and size stay as the caller set them.
void CFEMInterfaceAddCircleObjectPropPage::WriteResult(CFEMInterfaceAddCompositeObjectData& result)
{
    // The circle's number on the choice page. The base version is not called, so this method alone
    // decides what is written.
    result.m_nKind = 2;
    result.m_dX1 = result.m_dX2 = m_dX1;
    result.m_dY1 = result.m_dY2 = m_dY1;
    result.m_dParameter1 = m_dParameters[0];
}

// A circle needs a radius above zero.
UINT CFEMInterfaceAddCircleObjectPropPage::RefusedShapeMessage() const
{
    // The limit itself is refused, as are negative values and NaN; 0 means the shape is accepted.
    return m_dParameters[0] > 1e-6 ? 0u : IDS_EDITORSTRINGS_ZERO_RADIUS;
}

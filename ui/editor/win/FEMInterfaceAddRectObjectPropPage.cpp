/*
 * Binds the shared shape page to the rectangle's template and control ids; its parameter rows are
 * all zero, so the base page creates no parameter edits and leaves those values alone.
 */
#include "FEMInterfaceAddRectObjectPropPage.h"

#include "PellwickResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceAddRectObjectPropPage, CFEMInterfaceAddShapePropPage)

namespace
{
const CFEMInterfaceAddShapePropPage::Controls kControls = {
    IDD_FEM_ADD_RECT,   1, {3076, 3077, 3078}, {3082, 3083, 3084}, {3079, 3080, 3081}, {3085, 3086, 3087},
    {3067, 3068, 3069}, {3070, 3071, 3072},    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},       {3074, 3075}, {3573, 0}, 3073, {2072, 2073}};
} // namespace

CFEMInterfaceAddRectObjectPropPage::CFEMInterfaceAddRectObjectPropPage() : CFEMInterfaceAddShapePropPage(kControls) {}

CFEMInterfaceAddRectObjectPropPage::~CFEMInterfaceAddRectObjectPropPage() {}

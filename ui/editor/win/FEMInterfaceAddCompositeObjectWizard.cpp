/*
 * Runs the shape wizard as one modal call: DoModal builds the pages, gives them the coordinate
 * mode and units, and shows the sheet. The pages work through the wizard's public members, with
 * the choice page storing m_nChosenKind for the angle page to read. The caller sets mode and units
 * before DoModal.
 */
#include "FEMInterfaceAddCompositeObjectWizard.h"

#include "FEMInterfaceAddAngleObjectPropPage.h"
#include "FEMInterfaceAddCircleObjectPropPage.h"
#include "FEMInterfaceAddCompositeObjectPropPage.h"
#include "FEMInterfaceAddRectObjectPropPage.h"
#include "FEMInterfaceAddRoundRectObjectPropPage.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceAddCompositeObjectWizard, CFEMInterfacePropertySheet)

CFEMInterfaceAddCompositeObjectWizard::CFEMInterfaceAddCompositeObjectWizard(UINT captionId, CWnd* parent,
                                                                             UINT firstPage)
    : CFEMInterfacePropertySheet(captionId, parent, firstPage), m_nCoordinateMode(0), m_nChosenKind(0), m_units(1)
{
}

CFEMInterfaceAddCompositeObjectWizard::CFEMInterfaceAddCompositeObjectWizard(LPCSTR caption, CWnd* parent,
                                                                             UINT firstPage)
    : CFEMInterfacePropertySheet(caption, parent, firstPage), m_nCoordinateMode(0), m_nChosenKind(0), m_units(1)
{
}

CFEMInterfaceAddCompositeObjectWizard::~CFEMInterfaceAddCompositeObjectWizard() {}

INT_PTR CFEMInterfaceAddCompositeObjectWizard::DoModal()
{
    CFEMInterfaceAddCompositeObjectPropPage choice;
    CFEMInterfaceAddRectObjectPropPage rect;
    CFEMInterfaceAddCircleObjectPropPage circle;
    CFEMInterfaceAddRoundRectObjectPropPage roundRect;
    CFEMInterfaceAddAngleObjectPropPage angle;
    // The order fixes the page indices 1 to 4 that the choice page passes to SetActivePage; a new
    // shape page has to keep them.
    CFEMInterfaceAddShapePropPage* shapes[] = {&rect, &circle, &roundRect, &angle};
    AddPage(&choice);
    for (CFEMInterfaceAddShapePropPage* page : shapes)
    {
        page->m_nCoordinateMode = m_nCoordinateMode;
        page->m_units = m_units;
        AddPage(page);
    }
    m_psh.dwFlags |= PSH_WIZARD | PSH_NOAPPLYNOW | PSH_HASHELP;
    const INT_PTR result = CFEMInterfacePropertySheet::DoModal();
    // The pages are locals and end with this call, while the sheet lives on, so it must not keep
    // pointers to them.
    while (GetPageCount() > 0)
        RemovePage(0);
    return result;
}

void CFEMInterfaceAddCompositeObjectWizard::ShowNextButton(BOOL show)
{
    // Without a sheet window there is no button and nothing happens. The button is greyed, not
    // hidden.
    HWND next = ::GetDlgItem(GetSafeHwnd(), ID_WIZNEXT);
    if (next != nullptr)
        ::EnableWindow(next, show);
}

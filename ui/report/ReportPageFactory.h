#pragma once

#include "FEMInterfaceReportItem.h"

// Makes the report items' property pages. The window side registers a maker for each item class that has a
// page; an item of a class without one (every item where there are no windows) has no page.
class PELLWICK_API CReportPageFactory
{
public:
    using PageMaker = CPropertyPage* (*)(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData);

    // A new page bound to the item, by the item's exact class; null when that class has no maker.
    static CPropertyPage* CreatePage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData);
    // Sets (or replaces) the maker of the class.
    static void Register(const CRuntimeClass* pClass, PageMaker pMaker);
};

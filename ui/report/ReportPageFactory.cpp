/*
 * Keeps a map from runtime class to page maker, filled by Register and read by CreatePage.
 */
#include "ReportPageFactory.h"

#include <map>

namespace
{
std::map<const CRuntimeClass*, CReportPageFactory::PageMaker>& Makers()
{
    // Built on first use, so a registration made during static initialization finds the map ready.
    static std::map<const CRuntimeClass*, CReportPageFactory::PageMaker> makers;
    return makers;
}
} // namespace

CPropertyPage* CReportPageFactory::CreatePage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData)
{
    const auto found = Makers().find(item.GetRuntimeClass());
    return found != Makers().end() ? found->second(item, pProjectData) : nullptr;
}

void CReportPageFactory::Register(const CRuntimeClass* pClass, PageMaker pMaker)
{
    Makers()[pClass] = pMaker;
}

// The property page of each report item class, registered with the page factory when the library loads.
#include "ReportPageFactory.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportGraphLP.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportGeometryPage.h"
#include "FEMInterfaceReportGraph2DPage.h"
#include "FEMInterfaceReportMIMainPage.h"
#include "FEMInterfaceReportMIPicturePage.h"
#include "FEMInterfaceReportMITablePage.h"
#include "FEMInterfaceReportSVMainPage.h"
#include "FEMInterfaceReportSVPicturePage.h"
#include "FEMInterfaceReportSVTablePage.h"
#include "FEMInterfaceReportTablePage.h"
#include "FEMInterfaceReportTextPage.h"
#include "FEMInterfaceReportWIMainPage.h"
#include "FEMInterfaceReportWIPicturePage.h"
#include "FEMInterfaceReportWITablePage.h"

#include <type_traits>

namespace
{
// A page that knows only its item.
template <class TPage, class TItem>
CPropertyPage* ItemPage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData*)
{
    // The new page goes to the caller with the returned pointer; nothing here keeps or deletes it.
    auto* pPage = new TPage;
    // The cast is unchecked, so this function may be registered only for TItem's own runtime class
    // or one derived from it.
    pPage->m_pItem = &static_cast<TItem&>(item);
    return pPage;
}

CPropertyPage* PicturePage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData)
{
    auto* pPage = new CFEMInterfaceReportGeometryPage;
    pPage->m_pItem = &static_cast<CFEMInterfaceReportPicture&>(item);
    // Without project data m_pUnitsData keeps the value that the page's constructor gave it.
    if (pProjectData)
        pPage->m_pUnitsData = &pProjectData->m_GlobalUnitsData;
    return pPage;
}

// Gives the plot page pointers to the units, boundaries and named subdomains inside the project
// data, which must therefore outlive the page; the task type is a copy taken now.
CPropertyPage* PlotPage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData)
{
    auto& figure = static_cast<CFEMInterfaceReportGraph2D&>(item);
    auto* pPage = new CFEMInterfaceReportGraph2DPage;
    pPage->m_pItem = &figure;
    if (pProjectData)
    {
        pPage->m_pUnitsData = &pProjectData->m_GlobalUnitsData;
        pPage->m_nTaskType = pProjectData->m_TaskData.m_nTaskType;
        pPage->m_pBoundData = &pProjectData->m_BoundCondData;
        pPage->m_pNamedSubdomainData = &pProjectData->m_NamedSubdomainData;
        // This changes the figure itself, not a copy in the page: its plot data gets the current
        // number of subdomains as soon as the page is made, whether or not the user later confirms
        // the dialog.
        figure.m_PlotPropertyData.UpdatePlotInSubdomain(static_cast<int>(pProjectData->m_SubdomainData.size()));
    }
    return pPage;
}

// The plot figure's page, left unbound: it shows its own defaults and writes nothing back.
CPropertyPage* LinePlotPage(CFEMInterfaceReportItem&, CFEMInterfaceProjectData*)
{
    return new CFEMInterfaceReportGraph2DPage;
}

// A result group's main page: the group, and with project data its units, the boundaries and the unit factors.
template <class TPage, class TGroup>
CPropertyPage* ResultMainPage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData)
{
    auto& group = static_cast<TGroup&>(item);
    auto* pPage = new TPage;
    pPage->m_pItem = &group;
    // No null test is needed here, as CReportResultMainPage::SetProjectData returns at once on
    // null project data. The units passed are the group's own copy, so the page points into the
    // group and must not outlive it.
    pPage->SetProjectData(pProjectData, &group.m_GlobalUnitsData);
    return pPage;
}

// A result picture's page: the picture, and with project data the units and the boundaries.
template <class TPage, class TPicture>
CPropertyPage* ResultPicturePage(CFEMInterfaceReportItem& item, CFEMInterfaceProjectData* pProjectData)
{
    auto* pPage = new TPage;
    pPage->m_pItem = &static_cast<TPicture&>(item);
    if (pProjectData)
    {
        // Unlike the main page, a picture page gets the project's units and not the copy held by a
        // group.
        pPage->m_pUnitsData = &pProjectData->m_GlobalUnitsData;
        pPage->m_pBoundData = &pProjectData->m_BoundCondData;
    }
    return pPage;
}

// The three pages of a result family.
template <class TGroup, class TMainPage, class TPicturePage, class TTablePage>
void RegisterResultFamily()
{
    using Picture = std::remove_pointer_t<decltype(TPicturePage::m_pItem)>;
    using Table = std::remove_pointer_t<decltype(TTablePage::m_pItem)>;
    // Picture and Table come from the type of each page's m_pItem, so the class registered and the
    // class cast to cannot differ. RUNTIME_CLASS is given a template parameter or an alias here,
    // which works with the shared MFC form of the macro that calls GetThisClass; the static form
    // pastes the name into a member name and would not compile.
    CReportPageFactory::Register(RUNTIME_CLASS(TGroup), &ResultMainPage<TMainPage, TGroup>);
    CReportPageFactory::Register(RUNTIME_CLASS(Picture), &ResultPicturePage<TPicturePage, Picture>);
    CReportPageFactory::Register(RUNTIME_CLASS(Table), &ItemPage<TTablePage, Table>);
}

// The constructor runs during static initialization, whose order between source files is not
// fixed, so Register must not depend on a global that another file has yet to build.
const struct Registration
{
    Registration()
    {
        CReportPageFactory::Register(RUNTIME_CLASS(CFEMInterfaceReportText), &ItemPage<CFEMInterfaceReportTextPage, CFEMInterfaceReportText>);
        CReportPageFactory::Register(RUNTIME_CLASS(CFEMInterfaceReportTable), &ItemPage<CFEMInterfaceReportTablePage, CFEMInterfaceReportTable>);
        CReportPageFactory::Register(RUNTIME_CLASS(CFEMInterfaceReportPicture), &PicturePage);
        CReportPageFactory::Register(RUNTIME_CLASS(CFEMInterfaceReportGraph2D), &PlotPage);
        CReportPageFactory::Register(RUNTIME_CLASS(CFEMInterfaceReportGraphLP), &LinePlotPage);
        RegisterResultFamily<CFEMInterfaceReportMIResults, CFEMInterfaceReportMIMainPage, CFEMInterfaceReportMIPicturePage, CFEMInterfaceReportMITablePage>();
        RegisterResultFamily<CFEMInterfaceReportWIResults, CFEMInterfaceReportWIMainPage, CFEMInterfaceReportWIPicturePage, CFEMInterfaceReportWITablePage>();
        RegisterResultFamily<CFEMInterfaceReportSVResults, CFEMInterfaceReportSVMainPage, CFEMInterfaceReportSVPicturePage, CFEMInterfaceReportSVTablePage>();
    }
} registration;
} // namespace

// The views' context menus through the kit's context-menu manager, the result view's
// field-line show and graph commands with their dialogs, and the views' cursors.
#include "../../shell/win/ProgramFixture.h"

#include "OrvantaLinePlotView.h"
#include "OrvantaSurfacePlotView.h"
#include "pellwick/AnalysisFieldLinesResource.h"

#include "DialogHarness.h"
#include "kit/BCGPKit.h"

#include <set>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;

namespace {

// What the kit's popup was asked to track, and the command the user picks.
struct Tracked
{
    std::vector<std::set<UINT>> menus;
    HWND owner = nullptr;
    UINT pick = 0;
};
Tracked* tracked = nullptr;

UINT TrackSeam(HMENU menu, UINT, int, int, HWND owner)
{
    std::set<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
        if (const UINT id = ::GetMenuItemID(menu, i); id != 0 && id != static_cast<UINT>(-1))
            ids.insert(id);
    tracked->menus.push_back(ids);
    tracked->owner = owner;
    return tracked->pick;
}

class ViewMenus : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        app.InitContextMenuManager();
        app.RegisterContextMenus();
        app.m_nSaveResults = 0;
        OpenCoax();
        BoxCapture boxes;
        frame->SendMessage(WM_COMMAND, ID_SOLVE);
        ASSERT_EQ(doc->m_bSolved, 1);
        CFEMInterfacePlotPropertyData& plots = doc->m_projectData.m_PlotPropertyData;
        plots.m_FieldLinesData.m_nShow = 1;
        plots.m_FieldLinesData.m_BoundLabels = {"HV"};
        doc->BuildPlots(nullptr, nullptr, 1);
        ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);
        ASSERT_FALSE(doc->m_fieldLinesComparison.m_Types.empty());
        tracked = &menus;
        previous = BCGPSetTrackPopupMenuSeam(&TrackSeam);
    }
    void TearDown() override
    {
        BCGPSetTrackPopupMenuSeam(previous);
        tracked = nullptr;
        ProgramFixture::TearDown();
    }
    CView* View(int index) { return frame->GetViewByIndex(index); }
    void RightClick(CWnd* view)
    {
        CRect rect;
        view->GetWindowRect(&rect);
        view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(AfxGetSafeHwnd(view)),
                          MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    int Count(int shown, int graphed) const
    {
        int n = 0;
        for (const CFEMInterfaceFieldLinesCompTypeData& entry : doc->m_fieldLinesComparison.m_Types)
            n += (entry.m_nSecond != 0) == (shown != 0) && (entry.m_nShown != 0) == (graphed != 0);
        return n;
    }

    Tracked menus;
    BCGP_TRACKPOPUPMENU_SEAM previous = nullptr;
};

} // namespace

TEST_F(ViewMenus, EachViewShowsItsMenuThroughTheManager)
{
    const struct
    {
        int view;
        std::set<UINT> expected;
    } cases[] = {
        {CMainFrame::viewSurfacePlot, {ID_PLOTS, ID_VIEW_LEGEND, ID_VIEWS_FIELD_LINES_SHOW, ID_VIEWS_FIELD_LINES_GRAPH}},
        {CMainFrame::viewMesh, {ID_MESH_REFINE, ID_MESH_REFINE_ELEMENTS, ID_MESH_REFINE_REGIONS}},
        {CMainFrame::viewField, {ID_PROJECT_PROPERTIES, ID_CHECK_INPUT, ID_GEOMETRY_EDIT}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.view);
        menus.menus.clear();
        if (c.view == CMainFrame::viewMesh)
            frame->ShowMeshView();
        else if (c.view == CMainFrame::viewField)
            frame->ShowFieldView();
        ASSERT_EQ(frame->m_nCurrentView, c.view);
        RightClick(View(c.view));
        ASSERT_EQ(menus.menus.size(), 1u);
        EXPECT_EQ(menus.menus[0], c.expected);
        EXPECT_EQ(menus.owner, AfxGetSafeHwnd(frame));
    }
}

TEST_F(ViewMenus, ShownLinesAreChosenInTheShowDialogPickedFromTheMenu)
{
    CView* view = View(CMainFrame::viewSurfacePlot);
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_FIELD_LINES_SHOW));
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_FIELD_LINES_GRAPH));
    const int all = static_cast<int>(doc->m_fieldLinesComparison.m_Types.size());
    EXPECT_EQ(Count(1, 0), all);

    // Cancel keeps the flags.
    menus.pick = ID_VIEWS_FIELD_LINES_SHOW;
    ModalScript cancel([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL);
        d.Key(VK_ESCAPE);
    });
    RightClick(view);
    EXPECT_EQ(cancel.Opened(), 1);
    EXPECT_EQ(Count(1, 0), all);

    ModalScript ok([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL);
        d.Click(IDOK);
    });
    RightClick(view);
    EXPECT_EQ(ok.Opened(), 1);
    EXPECT_EQ(Count(0, 0), all);

    // Without shown field lines both commands are off.
    doc->m_projectData.m_PlotPropertyData.m_FieldLinesData.m_nShow = 0;
    EXPECT_FALSE(Enabled(*view, ID_VIEWS_FIELD_LINES_SHOW));
    EXPECT_FALSE(Enabled(*view, ID_VIEWS_FIELD_LINES_GRAPH));
}

TEST_F(ViewMenus, GraphedLinesSwitchToTheComparisonGraph)
{
    CView* view = View(CMainFrame::viewSurfacePlot);
    // None graphed: nothing happens.
    ModalScript none([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_UNCHECK_ALL);
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, ID_VIEWS_FIELD_LINES_GRAPH);
    EXPECT_EQ(none.Opened(), 1);
    EXPECT_EQ(doc->m_bLinePlotComparison, 0);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);

    ModalScript all([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_CHECK_ALL);
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, ID_VIEWS_FIELD_LINES_GRAPH);
    EXPECT_EQ(all.Opened(), 1);
    EXPECT_GT(Count(1, 1), 0);
    EXPECT_EQ(doc->m_bLinePlotComparison, 1);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
}

TEST(ViewCursors, TheLanguageLibraryHoldsTheViewsCursors)
{
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    const struct
    {
        UINT id;
        DWORD hotX, hotY;
    } cases[] = {{IDC_VIEWS_GRAB, 15, 15}, {IDC_VIEWS_PAN, 15, 15}, {IDC_VIEWS_ZOOMOUT, 12, 12}, {IDC_VIEWS_ZOOMIN, 12, 12}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        HCURSOR cursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(c.id));
        ASSERT_NE(cursor, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(::GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, c.hotX);
        EXPECT_EQ(info.yHotspot, c.hotY);
        BITMAP mask = {};
        ASSERT_TRUE(::GetObject(info.hbmMask, sizeof mask, &mask));
        EXPECT_EQ(mask.bmWidth, 32);
        if (info.hbmMask)
            ::DeleteObject(info.hbmMask);
        if (info.hbmColor)
            ::DeleteObject(info.hbmColor);
    }
}

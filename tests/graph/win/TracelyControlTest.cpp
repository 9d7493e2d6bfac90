/*
 * Drives a live graph control of 400 x 300 with mouse, key and menu messages and checks axis
 * ranges, labels, selection and property sheets afterwards. Input is posted and then pumped, so a
 * test must let it settle before it reads any state. Context menus are answered by a static
 * chooser that records what it was shown in a global and returns the command chosen beforehand.
 * Property sheets are modal, so a script object has to exist before the message that opens one.
 * Later tests draw picker samples into a bitmap and count pixels, and some run property pages
 * without a graph behind them.
 */
#include "PlumeriaResource.h"
#include "Tracely.h"
#include "TracelyCursorTracker.h"
#include "TracelyDataLabel.h"
#include "TracelyLanguage.h"
#include "TracelySubplot.h"
#include "TracelyTracker.h"
#include "TracelyAxisGridPropPage.h"
#include "TracelyAxisTicksPropPage.h"
#include "TracelyBorderPropPage.h"
#include "TracelyPlotData.h"
#include "TracelyPropertySheet.h"
#include "ZeltCheckBox.h"
#include "ZeltColorPicker.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltSamplePicker.h"
#include "ZeltStatic.h"
#include "ZeltTextHeightPicker.h"

#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct MenuItem
{
    UINT state;
    std::string text;
};

// What the last context menu showed, and the command the chooser picks from it.
struct MenuSeen
{
    std::map<UINT, MenuItem> items;
    // -1 is also what GetMenuDefaultItem returns for a menu without a default item.
    UINT defaultItem = (UINT)-1;
    // 0 means that the menu is closed without a command.
    UINT choice = 0;
    int shown = 0;
};
MenuSeen menuSeen;

UINT ChooseFromMenu(CTracely*, HMENU hMenu)
{
    // The items are those of the last menu, while the shown counter goes on from menu to menu
    // until SetUp resets it.
    menuSeen.items.clear();
    ++menuSeen.shown;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        const UINT id = ::GetMenuItemID(hMenu, i);
        // Separators have id 0 and submenus -1, so the map holds real commands only.
        if (id == 0 || id == (UINT)-1)
            continue;
        char text[128] = "";
        ::GetMenuStringA(hMenu, i, text, sizeof(text), MF_BYPOSITION);
        menuSeen.items[id] = MenuItem{::GetMenuState(hMenu, i, MF_BYPOSITION), text};
    }
    // GMDI_USEDISABLED lets a disabled default item be reported too; without it the disabled
    // Properties item would read as no default.
    menuSeen.defaultItem = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    return menuSeen.choice;
}

// The at() call throws when the command isn't in the recorded menu, so a missing item fails the
// test instead of reading as enabled.
bool Enabled(UINT id) { return !(menuSeen.items.at(id).state & (MF_GRAYED | MF_DISABLED)); }
bool Checked(UINT id) { return (menuSeen.items.at(id).state & MF_CHECKED) != 0; }

} // namespace

// A graph control of 400 x 300 in a popup host, with the parabola y = x^2 on [0, 10]
// and the line y = x in a second call where a test asks for it.
class GraphControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTracely::SetMenuChooser(&ChooseFromMenu);
        // The record is global, so it is cleared to keep one test's menus out of the next.
        menuSeen = MenuSeen();
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Graph host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                    nullptr, nullptr));
        m_graph.SetLanguage(1033);
        ASSERT_TRUE(m_graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1001));
        std::vector<CTracelyPoint> points;
        // Eleven points, one per unit of x. The drawn curve is made of straight segments between
        // them: at x = 5.5 it passes through 30.5, not 30.25.
        for (int i = 0; i <= 10; ++i)
            points.push_back(CTracelyPoint(i, i * i));
        m_curve = m_graph.AddDataSeries("parabola", points, 0, FALSE, FALSE, FALSE);
        m_graph.SetXAxisName("x", 0);
        m_graph.SetYAxisName("y", 0);
        Settle();
    }
    void TearDown() override
    {
        // The chooser is static and would otherwise stay in force for graphs of other tests. The
        // child window goes before its host.
        CTracely::SetMenuChooser(nullptr);
        m_graph.DestroyWindow();
        m_host.DestroyWindow();
    }
    // Handles the posted input first and then paints what it invalidated, so that tests read the
    // control after both.
    void Settle()
    {
        harness::Pump();
        ::UpdateWindow(m_graph.m_hWnd);
    }
    // Posting, unlike sending, leaves a whole drag waiting in the queue: a loop entered at button
    // down can fetch the moves and the release by itself. Coordinates are packed into 16 bits
    // each, so a negative one depends on the receiver reading them as signed.
    void Post(UINT message, CPoint p, WPARAM wParam = 0)
    {
        ::PostMessageA(m_graph.m_hWnd, message, wParam, MAKELPARAM(p.x, p.y));
    }
    void Click(CPoint p)
    {
        // Down and up are both queued before either is handled, so a drag started by the click
        // finds its release at once and moves nothing.
        Post(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Post(WM_LBUTTONUP, p);
        Settle();
    }
    void Key(UINT vk)
    {
        ::PostMessageA(m_graph.m_hWnd, WM_KEYDOWN, vk, 0);
        Settle();
    }
    // A right click at a client point and the chooser's answer.
    void ContextMenu(CPoint client, UINT choice)
    {
        // The answer must be in place before the message is sent, because the chooser is called
        // while the message is being handled.
        menuSeen.choice = choice;
        POINT screen = {client.x, client.y};
        ::ClientToScreen(m_graph.m_hWnd, &screen);
        ::SendMessageA(m_graph.m_hWnd, WM_CONTEXTMENU, (WPARAM)m_graph.m_hWnd, MAKELPARAM(screen.x, screen.y));
        Settle();
    }
    // GetSubplot counts from 1. The calls that take a subplot number also accept 0 here and reach
    // the single subplot with it.
    CTracelySubplot* Subplot() { return m_graph.GetSubplot(1); }
    CRect Plot() { return Subplot()->GetDataSeries()->GetRect(); }
    CPoint ScreenOf(double x, double y) { return Subplot()->GetDataSeries()->GetTransform()->ToScreen(x, y); }
    // The value AddDataSeries returns is the address of the curve object, which lets tests compare
    // it with the curves that labels and selections point to. It is dead once the series is
    // deleted.
    CTracelyPlotData* Curve() { return reinterpret_cast<CTracelyPlotData*>((UINT_PTR)m_curve); }
    // A second curve, y from 80 to 90, and a click in the plot area away from the curves, which selects the plot
    // area alone; returns the point clicked.
    CPoint AddFlatCurveAndSelectPlotArea()
    {
        const double xs[] = {0.0, 10.0}, ys[] = {80.0, 90.0};
        m_graph.AddDataSeries("flat", 2, xs, ys, 0, FALSE, FALSE, FALSE);
        Settle();
        const CRect P = Plot();
        // At the right edge the parabola stands near 100 and the flat curve near 90, so the bottom
        // right corner is clear of both.
        const CPoint empty(P.right - 5, P.bottom - 5);
        Click(empty);
        return empty;
    }

    CWnd m_host;
    CTracely m_graph;
    DWORD m_curve = 0;
};

// Checks the layout right after creation, then with three subplots stacked, and the results of
// calls that name a subplot that doesn't exist.
TEST_F(GraphControl, CreationLaysOutOneSubplotOverTheWholeClient)
{
    ASSERT_EQ(1, m_graph.GetSubplotCount());
    EXPECT_EQ(CRect(0, 0, 400, 300), m_graph.GetRect());
    EXPECT_EQ(CRect(0, 0, 400, 300), Subplot()->GetRect());
    EXPECT_EQ(&m_graph, Subplot()->GetGraph());
    EXPECT_EQ(m_graph.GetBorder(), Subplot()->GetBorder());
    EXPECT_NE(0u, m_curve);
    std::vector<CTracelyPoint> none;
    // Subplot 5 doesn't exist: the call returns 0 and the count below shows that nothing was added
    // elsewhere.
    EXPECT_EQ(0u, m_graph.AddDataSeries("none", none, 5, FALSE, FALSE, FALSE));
    EXPECT_EQ(1, m_graph.GetDataSeriesCount(0));
    // Three subplots share one left margin and fill the height.
    m_graph.AddSubplot();
    m_graph.AddSubplot();
    ASSERT_EQ(3, m_graph.GetSubplotCount());
    EXPECT_EQ(0, m_graph.GetSubplot(1)->GetRect().top);
    for (int n = 1; n < 3; ++n) {
        // Each subplot must begin exactly where the one above ends, without gap or overlap.
        EXPECT_EQ(m_graph.GetSubplot(n)->GetRect().bottom, m_graph.GetSubplot(n + 1)->GetRect().top);
        EXPECT_EQ(m_graph.GetSubplot(n)->GetMargins().left, m_graph.GetSubplot(n + 1)->GetMargins().left);
    }
    // The tolerance leaves room for the remainder when the height doesn't divide evenly among the
    // subplots.
    EXPECT_NEAR(300, m_graph.GetSubplot(3)->GetRect().bottom, 2);
    EXPECT_EQ(1, m_graph.DeleteSubplot(0));
    // A number out of range returns 0 and deletes nothing.
    EXPECT_EQ(0, m_graph.DeleteSubplot(7));
    EXPECT_EQ(2, m_graph.GetSubplotCount());
}

TEST_F(GraphControl, XAxisModeHidesAllButTheLastAxis)
{
    m_graph.AddSubplot();
    m_graph.AddSubplot();
    m_graph.SetXAxisMode(0);
    EXPECT_FALSE(m_graph.GetSubplot(1)->GetXAxis()->IsVisible());
    EXPECT_FALSE(m_graph.GetSubplot(2)->GetXAxis()->IsVisible());
    EXPECT_TRUE(m_graph.GetSubplot(3)->GetXAxis()->IsVisible());
    // The mode outlasts the call that set it: adding a fourth subplot hides the axis of the third,
    // which was the last until now.
    m_graph.AddSubplot();
    EXPECT_FALSE(m_graph.GetSubplot(3)->GetXAxis()->IsVisible());
    EXPECT_TRUE(m_graph.GetSubplot(4)->GetXAxis()->IsVisible());
}

// The zoom takes two separate clicks with a free move between them, not a drag. The test then
// undoes part of it through the context menu and checks both ranges by calculation.
TEST_F(GraphControl, TwoClickZoomAlongXThenZoomOutFromTheContextMenu)
{
    CTracelyAxis* x = Subplot()->GetXAxis();
    const double a = x->GetMin(), b = x->GetMax();
    const double c = Subplot()->GetYAxis()->GetMin(), d = Subplot()->GetYAxis()->GetMax();
    const CRect R = x->GetRect();
    const CRect P = Plot();
    m_graph.ScaleX();
    // The second point lies 30 pixels lower on purpose, to show that a zoom along X ignores the
    // vertical movement.
    const CPoint p1(P.left + 50, P.CenterPoint().y), p2(P.left + 150, P.CenterPoint().y + 30);
    Post(WM_LBUTTONDOWN, p1, MK_LBUTTON);
    Post(WM_LBUTTONUP, p1);
    Post(WM_MOUSEMOVE, p2);
    Settle();
    ASSERT_NE(nullptr, m_graph.GetTracker());
    // The band keeps the first click's height.
    EXPECT_EQ(CPoint(p2.x, p1.y), m_graph.GetTracker()->GetCurrent());
    Post(WM_LBUTTONDOWN, p2, MK_LBUTTON);
    Settle();
    EXPECT_EQ(nullptr, m_graph.GetTracker());
    EXPECT_EQ(nullptr, m_graph.GetZoomSubplot());
    // Data units per pixel before the zoom. Each new limit is the old minimum plus this step times
    // the click's distance from the axis's left end.
    const double h = (b - a) / (R.right - R.left);
    const double lo = a + h * (p1.x - R.left), hi = a + h * (p2.x - R.left);
    EXPECT_NEAR(lo, x->GetMin(), 1e-9);
    EXPECT_NEAR(hi, x->GetMax(), 1e-9);
    // The Y range must be exactly what it was, so no tolerance beyond rounding is given.
    EXPECT_DOUBLE_EQ(c, Subplot()->GetYAxis()->GetMin());
    EXPECT_DOUBLE_EQ(d, Subplot()->GetYAxis()->GetMax());

    // Outside every plot area "Zoom out" stays disabled; over the plot area it is offered.
    ContextMenu(CPoint(2, 2), 0);
    EXPECT_FALSE(Enabled(ID_TRACELY_ZOOMOUT));
    EXPECT_TRUE(Checked(ID_TRACELY_SCALEX));
    // While a zoom mode is active its own command is both checked and the default item.
    EXPECT_EQ((UINT)ID_TRACELY_SCALEX, menuSeen.defaultItem);
    ContextMenu(P.CenterPoint(), ID_TRACELY_ZOOMOUT);
    EXPECT_TRUE(Enabled(ID_TRACELY_ZOOMOUT));
    // Widened by a quarter at each end, then the axis's automatic 5 % margin.
    const double w = 1.5 * (hi - lo);
    // For a zoomed range 4 wide, a quarter at each end adds 1 and makes it 6, and 5 % of 6 adds
    // 0.3 more, so each limit moves outward by 1.3.
    EXPECT_NEAR(lo - (hi - lo) / 4 - 0.05 * w, x->GetMin(), 1e-9);
    EXPECT_NEAR(hi + (hi - lo) / 4 + 0.05 * w, x->GetMax(), 1e-9);
}

TEST_F(GraphControl, ZoomRectangleIsHeldInsideThePlotArea)
{
    m_graph.ScaleXY();
    const CRect P = Plot();
    const CPoint start = P.CenterPoint();
    Click(start);
    ASSERT_NE(nullptr, m_graph.GetTracker());
    EXPECT_EQ(Subplot(), m_graph.GetZoomSubplot());
    // The mouse leaves the plot area to the left and at the bottom by 40 pixels each.
    Post(WM_MOUSEMOVE, CPoint(P.left - 40, P.bottom + 40));
    Settle();
    // The corner stops one pixel inside the edge on both sides. The rectangle's bottom is
    // exclusive, so its last row is bottom - 1 and the one inside it is bottom - 2.
    EXPECT_EQ(CPoint(P.left + 1, P.bottom - 2), m_graph.GetTracker()->GetCurrent());
    // Esc ends the zoom without zooming.
    const double a = Subplot()->GetXAxis()->GetMin();
    // Esc has to drop the pending rectangle and the mode together; the unchanged minimum shows
    // that no zoom took place.
    Key(VK_ESCAPE);
    EXPECT_EQ(nullptr, m_graph.GetTracker());
    EXPECT_EQ(CTracely::GM_NONE, m_graph.GetCurMode());
    EXPECT_DOUBLE_EQ(a, Subplot()->GetXAxis()->GetMin());
}

// Drags the plot 30 pixels to the right and 10 up. The events are all queued before the first is
// handled, so the loop started by the button press takes the rest.
TEST_F(GraphControl, PanFollowsTheMouseThroughTheCaptureLoop)
{
    CTracelyAxis* x = Subplot()->GetXAxis();
    CTracelyAxis* y = Subplot()->GetYAxis();
    const double a = x->GetMin(), b = x->GetMax(), c = y->GetMin(), d = y->GetMax();
    const CRect RX = x->GetRect(), RY = y->GetRect();
    m_graph.Move();
    const CPoint p = Plot().CenterPoint();
    Post(WM_LBUTTONDOWN, p, MK_LBUTTON);
    // Two moves, 20 and then 30 pixels from the start: the result must be that of 30, not of their
    // sum.
    Post(WM_MOUSEMOVE, CPoint(p.x + 20, p.y), MK_LBUTTON);
    Post(WM_MOUSEMOVE, CPoint(p.x + 30, p.y - 10), MK_LBUTTON);
    Post(WM_LBUTTONUP, CPoint(p.x + 30, p.y - 10));
    Settle();
    EXPECT_EQ(nullptr, ::GetCapture());
    // The Y step is negative because top is less than bottom. With a range of 100 on 200 pixels it
    // is -0.5, so a drag of 10 pixels upward lowers the minimum by 5.
    const double hx = (b - a) / RX.Width(), hy = (d - c) / (RY.top - RY.bottom);
    EXPECT_NEAR(a - 30 * hx, x->GetMin(), 1e-9);
    EXPECT_NEAR(b - 30 * hx, x->GetMax(), 1e-9);
    EXPECT_NEAR(c + 10 * hy, y->GetMin(), 1e-9);
    // The gesture ends, the mode doesn't: another drag would pan again.
    EXPECT_EQ(CTracely::GM_MOVE, m_graph.GetCurMode());
}

TEST_F(GraphControl, DataCursorSnapsToTheCurveAndFormatsItsReadOut)
{
    m_graph.DeleteAllDataSeries(0);
    const double xs[] = {0.0, 10.0}, ys[] = {0.0, 10.0};
    // A line y = x makes the check independent of the exact position, as both coordinates of a
    // point on it are equal. The stored handle is renewed because the parabola's was deleted.
    m_curve = m_graph.AddDataSeries("line", 2, xs, ys, 1, FALSE, FALSE, FALSE);
    Settle();
    const CPoint onLine = ScreenOf(4.0, 4.0);
    {
        CTracelyCursorTracker tracker(m_graph.GetRect(), onLine, Curve(), &m_graph);
        CClientDC dc(&m_graph);
        // The mouse is 15 pixels above the line, so the tracker has to find the curve instead of
        // repeating the mouse position.
        tracker.Track(&dc, onLine.x, onLine.y - 15);
        const CTracelyPoint& v = tracker.GetValuePoint();
        // The value lies on the line, the cross on the curve's pixel.
        EXPECT_NEAR(v.GetX(), v.GetY(), 1e-9);
        EXPECT_NEAR(ScreenOf(v.GetX(), v.GetY()).y, tracker.GetCurrent().y, 1);
        // The number of decimals follows the axis's minor step, so the expected text is built with
        // the same functions instead of a fixed string.
        const int dX = CTracelyAxis::GetDecimals(Subplot()->GetXAxis()->GetMinorStep());
        EXPECT_EQ("x = " + std::string(CTracelyAxis::FormatValue(v.GetX(), dX, TRUE)),
                  std::string(tracker.GetXLine()));
        // A position of 0 means that the line starts with the axis name; the digits after it
        // aren't compared.
        EXPECT_EQ(0, std::string(tracker.GetYLine()).find("y = "));
        // Far from every segment the read-out stays as it was.
        const double kept = v.GetX();
        // A point 50 pixels left of the plot is out of reach of the curve and must leave the value
        // untouched.
        tracker.Track(&dc, Plot().left - 50, Plot().bottom);
        EXPECT_DOUBLE_EQ(kept, tracker.GetValuePoint().GetX());
    }
    // The gesture through posted messages ends with the capture released.
    m_graph.DataCursor();
    // The same cursor again, this time through the control, which has to take the capture and give
    // it back.
    Post(WM_LBUTTONDOWN, onLine, MK_LBUTTON);
    Post(WM_MOUSEMOVE, CPoint(onLine.x + 10, onLine.y), MK_LBUTTON);
    Post(WM_LBUTTONUP, CPoint(onLine.x + 10, onLine.y));
    Settle();
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(CTracely::GM_DATACURSOR, m_graph.GetCurMode());
}

TEST_F(GraphControl, DataLabelIsPinnedMovedByKeysAndDeleted)
{
    m_graph.DataCursor();
    // At x = 5.5 the drawn segment runs at 30.5, so 31 is half a unit above it: close enough to
    // pin the label to the curve, without hitting it exactly.
    const CPoint p = ScreenOf(5.5, 31.0);
    Post(WM_LBUTTONDBLCLK, p);
    Settle();
    ASSERT_EQ(1, m_graph.GetDataLabelCount());
    CTracelyDataLabel* label = m_graph.GetDataLabel(0);
    EXPECT_EQ(Curve(), label->GetCurve());
    // Leaves the data cursor mode, so that the next click selects instead of working as a cursor.
    m_graph.CancelAction();
    Settle();
    ASSERT_TRUE(label->IsPlaced());
    // A click on the box selects the label (its drag ends at once).
    const CRect box = label->GetRect();
    Click(box.CenterPoint());
    ASSERT_EQ(label, m_graph.GetSelectedDataLabel());
    // The click is a press and a release at one point, so the box must not have moved.
    EXPECT_EQ(box, label->GetRect());
    const int before = label->GetAnchor().x;
    Key(VK_LEFT);
    EXPECT_EQ(before - 1, label->GetAnchor().x);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    // One step left and two steps right must end at or beyond the start.
    EXPECT_GE(label->GetAnchor().x, before);
    Key(VK_DELETE);
    EXPECT_EQ(0, m_graph.GetDataLabelCount());
    EXPECT_EQ(nullptr, m_graph.GetSelectedDataLabel());
}

TEST_F(GraphControl, DataLabelBoxIsDraggedInsideItsSubplot)
{
    m_graph.DataCursor();
    Post(WM_LBUTTONDBLCLK, ScreenOf(5.5, 31.0));
    Settle();
    m_graph.CancelAction();
    Settle();
    CTracelyDataLabel* label = m_graph.GetDataLabel(0);
    const CRect box = label->GetRect();
    const CPoint from = box.CenterPoint();
    // The drag is queued as a whole before Settle, as the box follows the mouse from press to
    // release.
    Post(WM_LBUTTONDOWN, from, MK_LBUTTON);
    Post(WM_MOUSEMOVE, CPoint(from.x + 30, from.y + 20), MK_LBUTTON);
    Post(WM_LBUTTONUP, CPoint(from.x + 30, from.y + 20));
    Settle();
    // The box moves by exactly the mouse's travel, whatever point inside it was grabbed.
    EXPECT_EQ(box.left + 30, label->GetRect().left);
    EXPECT_EQ(box.top + 20, label->GetRect().top);
    // Far beyond the subplot the box stops at its edge.
    const CPoint at = label->GetRect().CenterPoint();
    Post(WM_LBUTTONDOWN, at, MK_LBUTTON);
    Post(WM_MOUSEMOVE, CPoint(at.x - 1000, at.y), MK_LBUTTON);
    // The release lies 1000 pixels to the left, far outside the window, so the box has to be
    // limited by the subplot's edge and not by the mouse.
    Post(WM_LBUTTONUP, CPoint(at.x - 1000, at.y));
    Settle();
    EXPECT_EQ(Subplot()->GetRect().left, label->GetRect().left);
}

TEST_F(GraphControl, LabelsGoWithTheirCurve)
{
    m_graph.DataCursor();
    Post(WM_LBUTTONDBLCLK, ScreenOf(5.5, 31.0));
    Settle();
    const double xs[] = {0.0, 10.0}, ys[] = {50.0, 60.0};
    const DWORD other = m_graph.AddDataSeries("other", 2, xs, ys, 0, FALSE, FALSE, FALSE);
    Settle();
    // At x = 5.5 the new curve runs at 55.5 and the parabola at 30.5, so this label belongs to the
    // new curve.
    Post(WM_LBUTTONDBLCLK, ScreenOf(5.5, 56.0));
    Settle();
    ASSERT_EQ(2, m_graph.GetDataLabelCount());
    EXPECT_TRUE(m_graph.DeleteDataSeries(m_curve));
    ASSERT_EQ(1, m_graph.GetDataLabelCount());
    // The label that remains must be the other curve's, which shows that labels are removed by
    // curve and not by position.
    EXPECT_EQ((CTracelyPlotData*)(UINT_PTR)other, m_graph.GetDataLabel(0)->GetCurve());
    // A handle that was already deleted is refused rather than deleted twice.
    EXPECT_FALSE(m_graph.DeleteDataSeries(m_curve));
    m_graph.DeleteAllDataSeries(0);
    EXPECT_EQ(0, m_graph.GetDataLabelCount());
    // Without a curve there is nothing to snap to, so the data cursor can't be switched on.
    EXPECT_FALSE(m_graph.EnableDataCursor());
}

// Walks through the states that shape the context menu: nothing selected, border, X axis, zoom
// mode and data line. Opening it with choice 0 only inspects it, while a command id also carries
// out the item.
TEST_F(GraphControl, ContextMenuFollowsModeAndSelection)
{
    ContextMenu(CPoint(2, 2), 0);
    ASSERT_EQ(1, menuSeen.shown);
    EXPECT_EQ("Cancel Action", menuSeen.items.at(ID_TRACELY_CANCEL).text);
    EXPECT_FALSE(Enabled(ID_TRACELY_CANCEL));
    // Nothing selected: the last item reads "Properties", disabled.
    EXPECT_EQ("Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    EXPECT_FALSE(Enabled(ID_TRACELY_PROPERTIES));
    EXPECT_TRUE(Enabled(ID_TRACELY_MOVE));
    EXPECT_TRUE(Enabled(ID_TRACELY_DATACURSOR));
    // Without a mode the default item is Properties, even though it is disabled here.
    EXPECT_EQ((UINT)ID_TRACELY_PROPERTIES, menuSeen.defaultItem);

    // Selecting the border names its sheet and offers deselection.
    Click(CPoint(2, 2));
    ASSERT_TRUE(m_graph.GetBorder()->IsSelected());
    ContextMenu(CPoint(2, 2), 0);
    EXPECT_EQ("Border Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    EXPECT_TRUE(Enabled(ID_TRACELY_PROPERTIES));
    EXPECT_EQ("Deselect Object", menuSeen.items.at(ID_TRACELY_CANCEL).text);
    EXPECT_TRUE(Enabled(ID_TRACELY_CANCEL));
    // The X axis outranks the border.
    Click(Subplot()->GetXAxis()->GetRect().CenterPoint());
    ContextMenu(CPoint(2, 2), 0);
    EXPECT_EQ("X-axis Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    ContextMenu(CPoint(2, 2), ID_TRACELY_CANCEL);
    // One cancel clears the border's selection as well as the axis's.
    EXPECT_FALSE(m_graph.GetBorder()->IsSelected());
    // Deselected again: the item's own text comes back, disabled.
    ContextMenu(CPoint(2, 2), 0);
    EXPECT_EQ("Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    EXPECT_FALSE(Enabled(ID_TRACELY_PROPERTIES));

    ContextMenu(Plot().CenterPoint(), ID_TRACELY_SCALEY);
    EXPECT_EQ(CTracely::GM_SCALEY, m_graph.GetCurMode());
    ContextMenu(Plot().CenterPoint(), 0);
    EXPECT_TRUE(Checked(ID_TRACELY_SCALEY));
    // With a mode active the same item ends the mode, so its text is about the action and no
    // longer about a selected object.
    EXPECT_EQ("Cancel Action", menuSeen.items.at(ID_TRACELY_CANCEL).text);
    EXPECT_TRUE(Enabled(ID_TRACELY_CANCEL));
    m_graph.DataLine();
    ContextMenu(Plot().CenterPoint(), 0);
    // In the data line mode no item is marked as default, unlike in the zoom mode above.
    EXPECT_EQ((UINT)-1, menuSeen.defaultItem);
    EXPECT_TRUE(m_graph.GetDataLine()->IsVisible());
    // Cancelling has to hide the line too, not just reset the mode.
    ContextMenu(Plot().CenterPoint(), ID_TRACELY_CANCEL);
    EXPECT_EQ(CTracely::GM_NONE, m_graph.GetCurMode());
    EXPECT_FALSE(m_graph.GetDataLine()->IsVisible());
}

TEST_F(GraphControl, RussianMenuAndLabels)
{
    m_graph.SetLanguage(1049);
    Click(CPoint(2, 2));
    ContextMenu(CPoint(2, 2), 0);
    // The language goes back before the checks, as it is shared by the process and a failing
    // lookup would otherwise leave it Russian. The texts are already copied into the record.
    m_graph.SetLanguage(1033);
    // Texts of the Russian table, as the ANSI code page of the run shows them.
    EXPECT_FALSE(menuSeen.items.at(ID_TRACELY_PROPERTIES).text.empty());
    EXPECT_NE("Border Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    // The expected bytes are valid in code page 1251 only. On other systems the test settles for a
    // text that isn't empty and isn't the English one.
    if (::GetACP() == 1251) {
        EXPECT_EQ("\xD1\xE2\xEE\xE9\xF1\xF2\xE2\xE0 \xF0\xE0\xEC\xEA\xE8",
                  menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    }
    // Nothing selected: the item's own Russian text, disabled.
    ContextMenu(CPoint(2, 2), ID_TRACELY_CANCEL);
    m_graph.SetLanguage(1049);
    ContextMenu(CPoint(2, 2), 0);
    m_graph.SetLanguage(1033);
    EXPECT_FALSE(menuSeen.items.at(ID_TRACELY_PROPERTIES).text.empty());
    EXPECT_FALSE(Enabled(ID_TRACELY_PROPERTIES));
    if (::GetACP() == 1251) {
        EXPECT_EQ("\xD1\xE2\xEE\xE9\xF1\xF2\xE2\xE0", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    }
}

// The language can be chosen before Create; the call must manage without a window and without any
// subplot to redraw.
TEST(GraphLanguage, SetBeforeTheWindowExistsDrawsNothing)
{
    CTracely graph;
    graph.SetLanguage(1049);
    EXPECT_EQ(1049, graph.GetLanguage());
    graph.SetLanguage(1033);
    EXPECT_EQ(1033, graph.GetLanguage());
    EXPECT_EQ(0, graph.GetSubplotCount());
}


TEST_F(GraphControl, BorderSheetFromADoubleClickAppliesOnOkOnly)
{
    CTracelyBorder* border = m_graph.GetBorder();
    // The initial state is read rather than assumed, and both scripts set its opposite.
    const BOOL visible = border->IsVisible();
    std::string caption, cancelText;
    // The lambda runs while the sheet is open and has to close it, since Settle is held in the
    // sheet's modal loop until then.
    harness::ModalScript cancel([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        char text[64] = "";
        ::GetWindowTextA(sheet.Handle(), text, sizeof(text));
        caption = text;
        ::GetWindowTextA(::GetDlgItem(sheet.Handle(), IDCANCEL), text, sizeof(text));
        cancelText = text;
        EXPECT_EQ(visible ? 1 : 0, sheet.Page().Checked(IDC_TRACELY_BORDER_SHOW));
        // Changes the box before cancelling, so that a page which writes its values too early
        // would be caught.
        sheet.Page().SetCheck(IDC_TRACELY_BORDER_SHOW, visible ? 0 : 1);
        sheet.Cancel();
    });
    Click(CPoint(2, 2));
    Post(WM_LBUTTONDBLCLK, CPoint(2, 2));
    Settle();
    // Checks inside a script count for nothing if it never ran, so the number of sheets opened is
    // checked as well.
    EXPECT_EQ(1, cancel.Opened());
    EXPECT_EQ("Border Properties", caption);
    EXPECT_EQ("Cancel", cancelText);
    EXPECT_EQ(visible, border->IsVisible());

    harness::ModalScript ok([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        sheet.Page().SetCheck(IDC_TRACELY_BORDER_SHOW, visible ? 0 : 1);
        sheet.Ok();
    });
    Post(WM_LBUTTONDBLCLK, CPoint(2, 2));
    Settle();
    EXPECT_EQ(1, ok.Opened());
    // Only this second run, closed with OK, may change the border.
    EXPECT_EQ(!visible, border->IsVisible() != 0);
}

TEST_F(GraphControl, CaptionSheetSetsTextAndFont)
{
    CTracelyCaption* caption = Subplot()->GetCaption();
    caption->SetText("Old");
    const CPoint at = caption->GetRect().CenterPoint();
    Click(at);
    // The double click isn't the only way in: a selected caption offers its sheet through the
    // context menu, and that way is used here.
    ASSERT_TRUE(caption->IsSelected());
    ContextMenu(at, 0);
    EXPECT_EQ("Caption Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        // The page must start from the caption's current text before the script replaces it.
        EXPECT_EQ("Old", sheet.Page().Text(IDC_TRACELY_CAPTION_TEXT));
        sheet.Page().SetText(IDC_TRACELY_CAPTION_TEXT, "New caption");
        sheet.Page().SetText(IDC_TRACELY_CAPTION_HEIGHT, "22");
        sheet.Ok();
    });
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ(1, script.Opened());
    EXPECT_STREQ("New caption", caption->GetText());
    EXPECT_EQ(22, caption->GetFontHeight());
    LOGFONT font = {};
    caption->GetLogFont(&font);
    // Changing the height must leave the type face as it was.
    EXPECT_STREQ("Times New Roman", font.lfFaceName);
}

TEST_F(GraphControl, LegendSheetAppliesShadowAndFont)
{
    CTracelyLegend* legend = Subplot()->GetLegend();
    // The test clears the shadow, so it has to be on at the start for the change to show.
    ASSERT_TRUE(legend->GetShadow());
    const CPoint at = legend->GetRect().CenterPoint();
    Click(at);
    ASSERT_TRUE(legend->IsSelected());
    ContextMenu(at, 0);
    EXPECT_EQ("Legend Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        // Dialog and legend must agree before anything is changed; the box is then cleared and the
        // height typed in as text.
        EXPECT_EQ(1, sheet.Page().Checked(IDC_TRACELY_LEGEND_SHADOW));
        sheet.Page().SetCheck(IDC_TRACELY_LEGEND_SHADOW, 0);
        sheet.Page().SetText(IDC_TRACELY_LEGEND_HEIGHT, "18");
        sheet.Ok();
    });
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ(1, script.Opened());
    EXPECT_FALSE(legend->GetShadow());
    EXPECT_EQ(18, legend->GetFontHeight());
}

// Uses the sheet twice: OK on the second page stores text and page number, then Cancel shows that
// the page number was kept and the texts weren't touched.
TEST_F(GraphControl, DataLabelSheetKeepsItsLastPageAndSetsDefaultNames)
{
    m_graph.DataCursor();
    Post(WM_LBUTTONDBLCLK, ScreenOf(5.5, 31.0));
    Settle();
    m_graph.CancelAction();
    Settle();
    ASSERT_EQ(1, m_graph.GetDataLabelCount());
    CTracelyDataLabel* label = m_graph.GetDataLabel(0);
    const CPoint at = label->GetRect().CenterPoint();
    Click(at);
    ASSERT_EQ(label, m_graph.GetSelectedDataLabel());
    ContextMenu(at, 0);
    EXPECT_EQ("Data Label Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    std::string xBefore;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        EXPECT_EQ(0, sheet.ActiveIndex());
        sheet.SelectPage(1);
        // Page() gives the active page, so it is called after SelectPage.
        harness::DialogDriver text = sheet.Page();
        // The name is emptied first, so that the default button visibly fills in the X axis name.
        text.SetText(IDC_TRACELY_LABEL_XNAME, "");
        text.SetText(IDC_TRACELY_LABEL_COMMENT, "peak");
        text.Click(IDC_TRACELY_LABEL_DEFAULT);
        xBefore = text.Text(IDC_TRACELY_LABEL_XNAME);
        sheet.Ok();
    });
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ(1, script.Opened());
    EXPECT_EQ("x", xBefore);
    EXPECT_STREQ("peak", label->GetComment());
    EXPECT_STREQ("x", label->GetXName());
    // The label itself remembers its page, counted from 0.
    EXPECT_EQ(1, label->GetLastPage());
    // Cancel leaves everything; the sheet opens on the page seen last.
    int opened = -1;
    harness::ModalScript cancel([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        opened = sheet.ActiveIndex();
        // The sheet has opened on the second page by itself, which is where the comment field
        // lives.
        sheet.Page().SetText(IDC_TRACELY_LABEL_COMMENT, "other");
        sheet.Cancel();
    });
    Click(at);
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ(1, opened);
    EXPECT_STREQ("peak", label->GetComment());
}

TEST_F(GraphControl, AxisSheetLogarithmicTypeForcesAutomaticTicks)
{
    CTracelyAxis* y = Subplot()->GetYAxis();
    // Automatic ticks start switched off, so the forced change to automatic can be seen in both
    // the page and the axis.
    y->SetAutoTicks(FALSE);
    const CPoint at = y->GetRect().CenterPoint();
    Click(at);
    ASSERT_TRUE(y->IsSelected());
    // The starting values are the opposite of those expected, so they can't pass for results if
    // the script doesn't run.
    bool autoChecked = false, autoEnabled = true, majorEnabled = true;
    std::vector<std::string> types;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        harness::DialogDriver view = sheet.Page();
        types = view.ComboItems(IDC_TRACELY_AXIS_TYPE);
        view.SetText(IDC_TRACELY_AXIS_TEXT, "Energy");
        // Entry 1 is the logarithmic type. The ticks page, opened next in the same sheet, must
        // react before OK has written anything to the axis.
        view.SelectCombo(IDC_TRACELY_AXIS_TYPE, 1);
        sheet.SelectPage(1);
        harness::DialogDriver ticks = sheet.Page();
        autoChecked = ticks.Checked(IDC_TRACELY_TICKS_AUTO_TICKS) == 1;
        autoEnabled = ticks.Enabled(IDC_TRACELY_TICKS_AUTO_TICKS);
        majorEnabled = ticks.Enabled(IDC_TRACELY_TICKS_MAJOR);
        // Moving to the third page shows that it is the page left last that the axis remembers.
        sheet.SelectPage(2);
        sheet.Ok();
    });
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    ASSERT_EQ(1, script.Opened());
    EXPECT_EQ((std::vector<std::string>{"Normal", "Logarithmic"}), types);
    EXPECT_TRUE(autoChecked);
    EXPECT_FALSE(autoEnabled);
    EXPECT_FALSE(majorEnabled);
    EXPECT_STREQ("Energy", y->GetText());
    EXPECT_TRUE(y->IsLog());
    EXPECT_TRUE(y->GetAutoTicks());
    EXPECT_EQ(2, y->GetLastPage());

    // Cancel changes nothing.
    harness::ModalScript cancel([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        // The sheet opens on the third page this time, while the text field is on the first.
        sheet.SelectPage(0);
        sheet.Page().SetText(IDC_TRACELY_AXIS_TEXT, "Other");
        sheet.Cancel();
    });
    Click(at);
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ(1, cancel.Opened());
    EXPECT_STREQ("Energy", y->GetText());
}

TEST_F(GraphControl, CurveSheetLimitsTheMarkerSize)
{
    // The curve's value by formula, 30.25, lies slightly under the drawn segment at 30.5 but near
    // enough for the click to hit the curve.
    const CPoint onCurve = ScreenOf(5.5, 30.25);
    Click(onCurve);
    ASSERT_EQ(Curve(), Subplot()->GetDataSeries()->GetSelectedCurve());
    ContextMenu(onCurve, 0);
    EXPECT_EQ("Curve Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    bool sizeEnabled = true;
    std::string xMax;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        harness::DialogDriver look = sheet.Page();
        // The size is read before markers are switched on: with markers off the field is disabled.
        sizeEnabled = look.Enabled(IDC_TRACELY_CURVE_MARKER_SIZE);
        look.SetText(IDC_TRACELY_CURVE_NAME, "renamed");
        look.SetCheck(IDC_TRACELY_CURVE_MARKERS, 1);
        // 80 is above the limit and must come back as 50.
        look.SetText(IDC_TRACELY_CURVE_MARKER_SIZE, "80");
        // The list counts from 0 and widths from 1, so entry 2 gives width 3.
        look.SelectCombo(IDC_TRACELY_CURVE_LINE_WIDTH, 2);
        sheet.SelectPage(1);
        // The second page shows the range of the data itself, whose largest x is 10.
        xMax = sheet.Page().Text(IDC_TRACELY_CURVE_XMAX);
        sheet.Ok();
    });
    ContextMenu(onCurve, ID_TRACELY_PROPERTIES);
    ASSERT_EQ(1, script.Opened());
    EXPECT_FALSE(sizeEnabled);
    EXPECT_EQ("10", xMax);
    EXPECT_STREQ("renamed", Curve()->GetText());
    EXPECT_TRUE(Curve()->GetShowMarkers());
    EXPECT_EQ(50, Curve()->GetMarkerSize());
    EXPECT_EQ(3, Curve()->GetLineWidth());
}

// Runs one script in two forms, first closing with Cancel and then with OK, to show that the
// curve's visibility changes with OK alone.
TEST_F(GraphControl, GraphSheetHidesAnUncheckedCurveOnOkOnly)
{
    const CPoint empty = AddFlatCurveAndSelectPlotArea();
    ASSERT_EQ(nullptr, Subplot()->GetDataSeries()->GetSelectedCurve());
    ContextMenu(empty, 0);
    EXPECT_EQ("Graph Properties", menuSeen.items.at(ID_TRACELY_PROPERTIES).text);
    auto script = [&](bool ok) {
        // The flag is captured by value because the returned lambda runs after this call has ended
        // and its parameter is gone.
        return [&, ok](CWnd* pSheet) {
            harness::SheetDriver sheet(pSheet);
            HWND hList = ::GetDlgItem(sheet.Page().Handle(), IDC_TRACELY_GRAPH_CURVES);
            // Row 0 is used below, and it stands for the curve added first, the parabola.
            ASSERT_EQ(2, (int)::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
            // The first row is focused and its check box cleared.
            LVITEMA item = {};
            item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
            item.state = LVIS_FOCUSED | LVIS_SELECTED;
            ::SendMessageA(hList, LVM_SETITEMSTATE, 0, (LPARAM)&item);
            item.stateMask = LVIS_STATEIMAGEMASK;
            // List view check boxes are state images: 1 is the empty box and 2 the checked one, so
            // this clears it.
            item.state = INDEXTOSTATEIMAGEMASK(1);
            ::SendMessageA(hList, LVM_SETITEMSTATE, 0, (LPARAM)&item);
            if (ok)
                sheet.Ok();
            else
                sheet.Cancel();
        };
    };
    {
        // The block ends this script's life before the second one is created, so each sheet meets
        // a single script.
        harness::ModalScript cancel(script(false));
        ContextMenu(empty, ID_TRACELY_PROPERTIES);
        EXPECT_EQ(1, cancel.Opened());
    }
    EXPECT_TRUE(Curve()->IsVisible());
    {
        harness::ModalScript ok(script(true));
        // Selects the plot area again, so that the menu offers the graph's sheet for the second
        // run too.
        Click(empty);
        ContextMenu(empty, ID_TRACELY_PROPERTIES);
        EXPECT_EQ(1, ok.Opened());
    }
    EXPECT_FALSE(Curve()->IsVisible());
}

namespace {

// A white bitmap of w x h pixels to draw owner-drawn items and images into.
class Canvas
{
public:
    Canvas(int w, int h) : m_w(w), m_h(h)
    {
        HDC hScreen = ::GetDC(nullptr);
        m_hDC = ::CreateCompatibleDC(hScreen);
        // Made from the screen DC, because a new memory DC holds a monochrome bitmap and one
        // compatible with it would have no colours.
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, w, h);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        // A new bitmap has undefined contents, so it is filled before anyone counts pixels.
        Clear();
    }
    ~Canvas()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    void Clear()
    {
        RECT all = {0, 0, m_w, m_h};
        ::FillRect(m_hDC, &all, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    }
    HDC DC() const { return m_hDC; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    // Counts exact matches, so a sample drawn in a slightly different shade doesn't count.
    int Count(COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                n += ::GetPixel(m_hDC, x, y) == colour;
        return n;
    }

private:
    int m_w, m_h;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

// The toolkit picker behind a page's combo box, null when the box is a plain one.
CZeltSamplePicker* SamplePicker(const harness::DialogDriver& page, int nID)
{
    // FromHandlePermanent finds only windows that a page has attached to a C++ object and makes no
    // temporary wrapper. The cast gives null for that case and for other classes.
    return dynamic_cast<CZeltSamplePicker*>(CWnd::FromHandlePermanent(page.Item(nID)));
}

// Pixels of the colour in the picker's drawing of one item.
int SamplePixels(CZeltSamplePicker* picker, int nItem, COLORREF colour)
{
    // The rectangle is fixed, so that the pixel counts don't depend on the combo box's real size
    // on the screen.
    Canvas canvas(60, 16);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_COMBOBOX;
    dis.itemID = nItem;
    // No selected or disabled state is set, so the sample appears in its own colour and not in
    // that of a highlight.
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = picker->m_hWnd;
    dis.hDC = canvas.DC();
    dis.rcItem = {0, 0, 60, 16};
    // Calls the picker directly, as the owner-draw message would, without opening the list.
    picker->DrawItem(&dis);
    return canvas.Count(colour);
}

} // namespace

// Checks that the samples take the curve's colour when the sheet opens and take a new one as soon
// as it is picked, and that the chosen entries reach the curve.
TEST_F(GraphControl, CurveSheetPickersDrawInTheCurveColour)
{
    const COLORREF green = RGB(0, 128, 0), purple = RGB(128, 0, 128);
    Curve()->SetColor(green);
    // Any type but the first will do here: it shows that the picker selects the curve's entry
    // instead of resting on entry 0.
    Curve()->SetLineType(1);
    const CPoint onCurve = ScreenOf(5.5, 30.25);
    Click(onCurve);
    ASSERT_EQ(Curve(), Subplot()->GetDataSeries()->GetSelectedCurve());
    std::vector<int> counts, lineTypeSamples, afterCloseUp;
    int shownType = -1;
    std::vector<std::string> sizes;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        harness::DialogDriver look = sheet.Page();
        const int pickers[] = {IDC_TRACELY_CURVE_LINE_TYPE, IDC_TRACELY_CURVE_LINE_WIDTH, IDC_TRACELY_CURVE_MARKER_TYPE};
        for (int id : pickers) {
            CZeltSamplePicker* picker = SamplePicker(look, id);
            ASSERT_NE(nullptr, picker) << id;
            counts.push_back(picker->GetCount());
            // Solid line, width 1 and the square drawn in the curve's colour.
            lineTypeSamples.push_back(SamplePixels(picker, 0, green));
        }
        shownType = SamplePicker(look, IDC_TRACELY_CURVE_LINE_TYPE)->GetCurSel();
        sizes = look.ComboItems(IDC_TRACELY_CURVE_MARKER_SIZE);
        // A new colour from the colour picker: the samples follow at its close-up.
        auto* colour = dynamic_cast<CZeltColorPicker*>(CWnd::FromHandlePermanent(look.Item(IDC_TRACELY_CURVE_COLOR)));
        ASSERT_NE(nullptr, colour);
        // The close-up message is sent to the page by hand below, as setting the colour in code
        // isn't the same as a user closing the picker.
        colour->SetColor(purple);
        ::SendMessageA(look.Handle(), COLORPICKER_CLOSEUP, purple, IDC_TRACELY_CURVE_COLOR);
        // The lookup goes through the page again and the count is now for purple; pixels left in
        // green would be missing from it.
        for (int id : pickers)
            afterCloseUp.push_back(SamplePixels(SamplePicker(look, id), 0, purple));
        // For line and marker types the entry number is the type itself, unlike the widths, which
        // start at 1.
        look.SelectCombo(IDC_TRACELY_CURVE_LINE_TYPE, 3);
        look.SetCheck(IDC_TRACELY_CURVE_MARKERS, 1);
        look.SelectCombo(IDC_TRACELY_CURVE_MARKER_TYPE, 6);
        sheet.Ok();
    });
    ContextMenu(onCurve, ID_TRACELY_PROPERTIES);
    ASSERT_EQ(1, script.Opened());
    EXPECT_EQ((std::vector<int>{5, 5, 7}), counts);
    EXPECT_EQ(1, shownType);
    // The line samples run from 5 to 55; the square's outline is 40 pixels.
    EXPECT_EQ(50, lineTypeSamples[0]);
    EXPECT_EQ(50, lineTypeSamples[1]);
    // The outline is allowed four pixels fewer, so small differences at the corners don't matter.
    EXPECT_GE(lineTypeSamples[2], 36);
    // Equal counts mean that the shapes stayed the same and every sample changed colour.
    EXPECT_EQ(lineTypeSamples, afterCloseUp);
    EXPECT_EQ((std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24"}),
              sizes);
    EXPECT_EQ(purple, Curve()->GetColor());
    EXPECT_EQ(3, Curve()->GetLineType());
    EXPECT_EQ(6, Curve()->GetMarkerType());
}

// Runs the grid page without an axis: the members are set directly, the sheet is shown, and the
// members are read back after OK.
TEST_F(GraphControl, GridPageSamplesFollowTheirGroupsColour)
{
    CTracelyAxisGridPropPage page;
    page.m_majorColor = RGB(200, 0, 0);
    page.m_minorColor = RGB(0, 0, 200);
    // Type and width of the major and minor grid have separate pickers. Members not set here keep
    // the defaults of the page.
    page.m_nMajorType = 0;
    page.m_nMinorWidth = 3;
    CTracelyPropertySheet sheet("Axis", &m_host, 0);
    // Leaves out the Apply button, so values are taken over by OK.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    std::vector<int> major, minor;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver driver(pSheet);
        harness::DialogDriver grid = driver.Page();
        // Each call adds two counts to either list, first for the type picker and then for the
        // width picker; with two calls the lists end at four.
        auto samples = [&](COLORREF majorColour, COLORREF minorColour) {
            major.push_back(SamplePixels(SamplePicker(grid, IDC_TRACELY_GRID_MAJOR_TYPE), 0, majorColour));
            major.push_back(SamplePixels(SamplePicker(grid, IDC_TRACELY_GRID_MAJOR_WIDTH), 0, majorColour));
            minor.push_back(SamplePixels(SamplePicker(grid, IDC_TRACELY_GRID_MINOR_TYPE), 0, minorColour));
            minor.push_back(SamplePixels(SamplePicker(grid, IDC_TRACELY_GRID_MINOR_WIDTH), 0, minorColour));
        };
        samples(RGB(200, 0, 0), RGB(0, 0, 200));
        // A new major colour repaints the major samples; the minor ones stay.
        auto* colour =
            dynamic_cast<CZeltColorPicker*>(CWnd::FromHandlePermanent(grid.Item(IDC_TRACELY_GRID_MAJOR_COLOR)));
        ASSERT_NE(nullptr, colour);
        colour->SetColor(RGB(0, 160, 0));
        ::SendMessageA(grid.Handle(), COLORPICKER_CLOSEUP, RGB(0, 160, 0), IDC_TRACELY_GRID_MAJOR_COLOR);
        // The minor pickers are counted with their old colour, so a repaint that wrongly used the
        // major colour for both groups would give 0.
        samples(RGB(0, 160, 0), RGB(0, 0, 200));
        grid.SelectCombo(IDC_TRACELY_GRID_MINOR_TYPE, 4);
        grid.SelectCombo(IDC_TRACELY_GRID_MAJOR_WIDTH, 2);
        driver.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    // 50 in each place means that the samples matched the expected colour before and after the
    // change.
    EXPECT_EQ((std::vector<int>{50, 50, 50, 50}), major);
    EXPECT_EQ((std::vector<int>{50, 50, 50, 50}), minor);
    EXPECT_EQ(RGB(0, 160, 0), page.m_majorColor);
    EXPECT_EQ(4, page.m_nMinorType);
    // Entry 2 was chosen, and the page turns it into width 3.
    EXPECT_EQ(3, page.m_nMajorWidth);
    // This width wasn't touched: it went in as 3 and must come out as 3, so the conversion to a
    // list entry and back loses nothing.
    EXPECT_EQ(3, page.m_nMinorWidth);
}

TEST_F(GraphControl, TextHeightsAndCurveRowsComeFromTheToolkitAndTheLibrary)
{
    // The caption's text heights are the toolkit picker's.
    CTracelyCaption* caption = Subplot()->GetCaption();
    const CPoint at = caption->GetRect().CenterPoint();
    Click(at);
    std::vector<std::string> heights;
    harness::ModalScript captionSheet([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        heights = sheet.Page().ComboItems(IDC_TRACELY_CAPTION_HEIGHT);
        // The list could be right in a plain combo box as well, so the class of the control is
        // checked separately.
        EXPECT_NE(nullptr, dynamic_cast<CZeltTextHeightPicker*>(
                               CWnd::FromHandlePermanent(sheet.Page().Item(IDC_TRACELY_CAPTION_HEIGHT))));
        sheet.Cancel();
    });
    ContextMenu(at, ID_TRACELY_PROPERTIES);
    EXPECT_EQ((std::vector<std::string>{"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"}), heights);

    // The graph page's rows show the curve sample in each curve's colour, white left transparent.
    Curve()->SetColor(RGB(0, 0, 255));
    // Gives the list a second curve whose colour the test doesn't set, and leaves the plot area
    // selected so that the graph's sheet is offered.
    const CPoint empty = AddFlatCurveAndSelectPlotArea();
    std::vector<COLORREF> marker, corner;
    int images = 0;
    harness::ModalScript graphSheet([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        HWND hList = ::GetDlgItem(sheet.Page().Handle(), IDC_TRACELY_GRAPH_CURVES);
        HIMAGELIST hImages = (HIMAGELIST)::SendMessageA(hList, LVM_GETIMAGELIST, LVSIL_SMALL, 0);
        images = ImageList_GetImageCount(hImages);
        for (int i = 0; i < images; ++i) {
            LVITEMA item = {};
            item.mask = LVIF_IMAGE;
            // Image and row numbers needn't agree, so the row is asked for its image before that
            // image is drawn.
            item.iItem = i;
            ::SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
            Canvas canvas(16, 16);
            // The canvas starts white, which is the very colour that should be transparent. On
            // black a white corner drawn by mistake can be told from one left out.
            const RECT all = {0, 0, 16, 16};
            ::FillRect(canvas.DC(), &all, (HBRUSH)::GetStockObject(BLACK_BRUSH));
            ImageList_Draw(hImages, item.iImage, canvas.DC(), 0, 0, ILD_TRANSPARENT);
            marker.push_back(canvas.Pixel(7, 8));
            corner.push_back(canvas.Pixel(0, 0));
        }
        sheet.Cancel();
    });
    ContextMenu(empty, ID_TRACELY_PROPERTIES);
    ASSERT_EQ(1, graphSheet.Opened());
    ASSERT_EQ(2, images);
    EXPECT_EQ(RGB(0, 0, 255), marker[0]);
    const CObList* curves = Subplot()->GetDataSeries()->GetCurveList();
    // The second curve is the last in the list, and its sample must have whatever colour the graph
    // gave it.
    EXPECT_EQ(static_cast<CTracelyPlotData*>(curves->GetTail())->GetColor(), marker[1]);
    EXPECT_NE(RGB(255, 0, 255), marker[1]);
    EXPECT_EQ((std::vector<COLORREF>{RGB(0, 0, 0), RGB(0, 0, 0)}), corner);
}

// Pins one label and then changes the view in every way in turn, without resetting it between
// steps. After each step the label must sit on its point's new pixel, or be hidden if the point is
// out of view.
TEST_F(GraphControl, PinnedLabelFollowsItsPointThroughZoomPanShowAllResizeAndLoad)
{
    m_graph.DataCursor();
    Post(WM_LBUTTONDBLCLK, ScreenOf(5.5, 31.0));
    Settle();
    ASSERT_EQ(1, m_graph.GetDataLabelCount());
    m_graph.CancelAction();
    Settle();
    // The label's anchor is its data point's pixel, within the plot area; hidden outside it.
    auto follows = [&](const char* what) -> bool {
        // Names the step in a failure message, as the same checks run for all of them.
        SCOPED_TRACE(what);
        EXPECT_EQ(1, m_graph.GetDataLabelCount());
        // Expects and returns instead of asserting, because ASSERT can't be used in a lambda that
        // returns a value, and without a label the next line would have nothing to work on.
        if (m_graph.GetDataLabelCount() != 1)
            return false;
        CTracelyDataLabel* label = m_graph.GetDataLabel(0);
        const CTracelyPoint& point = label->GetDataPoint();
        const CPoint s = ScreenOf(point.GetX(), point.GetY());
        const CRect P = Plot();
        // All four edges count as inside, so a point exactly on the border keeps its label.
        const bool inside = s.x >= P.left && s.x <= P.right && s.y >= P.top && s.y <= P.bottom;
        EXPECT_EQ(inside, label->IsPlaced() != FALSE);
        if (inside) {
            EXPECT_EQ(s, label->GetAnchor());
        }
        return inside;
    };
    ASSERT_TRUE(follows("pinned"));
    const CPoint pinned = m_graph.GetDataLabel(0)->GetAnchor();

    // Zoom into a rectangle around the point: the anchor moves with it.
    m_graph.ScaleXY();
    // The rectangle spans x from 3 to 8 and y from 5 to 60, around the label's point near (5.5,
    // 30.5). Corners are converted with the mapping of the moment, so this has to happen before
    // the zoom.
    const CPoint a = ScreenOf(3.0, 60.0), b = ScreenOf(8.0, 5.0);
    Click(a);
    Post(WM_MOUSEMOVE, b);
    Click(b);
    ASSERT_EQ(nullptr, m_graph.GetTracker());
    EXPECT_TRUE(follows("zoomed"));
    // The anchor must really have moved, or the zoom would have proved nothing.
    EXPECT_NE(pinned, m_graph.GetDataLabel(0)->GetAnchor());

    // The arrow keys start from where the label is now.
    m_graph.CancelAction();
    Settle();
    const CRect box = m_graph.GetDataLabel(0)->GetRect();
    Click(box.CenterPoint());
    ASSERT_EQ(m_graph.GetDataLabel(0), m_graph.GetSelectedDataLabel());
    const CPoint here = m_graph.GetDataLabel(0)->GetAnchor();
    Key(VK_LEFT);
    // One pixel from the anchor after the zoom; a step from the position before it would land
    // elsewhere.
    EXPECT_EQ(here.x - 1, m_graph.GetDataLabel(0)->GetAnchor().x);
    Key(VK_RIGHT);

    // Zoom into a rectangle that leaves the point out: the label is hidden and not selectable.
    m_graph.ScaleXY();
    // These corners are converted after the first zoom. The new range starts at x = 6.5, to the
    // right of the label's point.
    const CPoint c = ScreenOf(6.5, 55.0), d = ScreenOf(7.8, 40.0);
    Click(c);
    Post(WM_MOUSEMOVE, d);
    Click(d);
    EXPECT_FALSE(follows("zoomed away"));

    // Show all brings it back where the point is.
    m_graph.ShowAll();
    Settle();
    EXPECT_TRUE(follows("show all"));

    // Zoom out from the context menu.
    ContextMenu(Plot().CenterPoint(), ID_TRACELY_ZOOMOUT);
    EXPECT_TRUE(follows("zoomed out"));

    // Pan by dragging.
    m_graph.Move();
    const CPoint p = Plot().CenterPoint();
    Post(WM_LBUTTONDOWN, p, MK_LBUTTON);
    // The drag goes right and down, so both axes change in one gesture.
    Post(WM_MOUSEMOVE, CPoint(p.x + 25, p.y + 15), MK_LBUTTON);
    Post(WM_LBUTTONUP, CPoint(p.x + 25, p.y + 15));
    Settle();
    EXPECT_TRUE(follows("panned"));

    // A smaller window.
    m_graph.MoveWindow(0, 0, 260, 180);
    Settle();
    EXPECT_TRUE(follows("resized"));

    // Stored and read back.
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        // The block matters: the archive writes its remaining buffer when it is destroyed, and
        // that has to happen before the file is rewound and read.
        m_graph.Serialize(store);
    }
    file.SeekToBegin();
    {
        CArchive load(&file, CArchive::load);
        m_graph.Serialize(load);
    }
    Settle();
    // The label is fetched from the graph again inside the check, so no pointer from before
    // loading is used.
    EXPECT_TRUE(follows("loaded"));
}

TEST(GraphPages, ChecksEditsGroupsAndStaticsAreTheToolkitsControlsAndExchangeTheirValues)
{
    // No graph exists in this test, so the language is set directly for the texts that the pages
    // load.
    CTracelyLanguage::SetLanguage(1033);
    CTracelyBorderPropPage border;
    border.m_bVisible = 1;
    CTracelyAxisTicksPropPage ticks;
    int type = 0;
    // The ticks page reads the axis type through a pointer, which here leads to a local variable
    // instead of another page. It must remain valid while the sheet is open.
    ticks.m_pAxisType = &type;
    // Automatic limits are off, so the page works with the two limits given below.
    ticks.m_bAutoLimits = 0;
    ticks.m_dMin = 0.5;
    ticks.m_dMax = 2.0;
    CTracelyPropertySheet sheet("Pages");
    sheet.AddPage(&border);
    sheet.AddPage(&ticks);
    auto is = [](const harness::DialogDriver& page, int id, CRuntimeClass* kind) {
        // Checks for an attached object of the given MFC class or one derived from it; a control
        // without its own object gives null and fails.
        CWnd* control = CWnd::FromHandlePermanent(page.Item(id));
        return control != nullptr && control->IsKindOf(kind);
    };
    std::string shownMin;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver driver(pSheet);
        harness::DialogDriver page = driver.Page();
        EXPECT_TRUE(is(page, IDC_TRACELY_BORDER_SHOW, RUNTIME_CLASS(CZeltCheckBox)));
        EXPECT_TRUE(is(page, IDC_TRACELY_SEPARATOR1, RUNTIME_CLASS(CZeltStatic)));
        EXPECT_EQ(1, page.Checked(IDC_TRACELY_BORDER_SHOW));
        // A click switches the box from 1 to 0, and the member must follow on OK.
        page.Click(IDC_TRACELY_BORDER_SHOW);
        driver.SelectPage(1);
        // The driver is fetched again because the second page is now the active one.
        page = driver.Page();
        EXPECT_TRUE(is(page, IDC_TRACELY_TICKS_MIN, RUNTIME_CLASS(CZeltEdit)));
        EXPECT_TRUE(is(page, IDC_TRACELY_TICKS_MIN_LABEL, RUNTIME_CLASS(CZeltStatic)));
        EXPECT_TRUE(is(page, IDC_TRACELY_TICKS_LIMITS_GROUP, RUNTIME_CLASS(CZeltGroupBox)));
        EXPECT_TRUE(is(page, IDC_TRACELY_TICKS_AUTO_LIMITS, RUNTIME_CLASS(CZeltCheckBox)));
        shownMin = page.Text(IDC_TRACELY_TICKS_MIN);
        page.SetText(IDC_TRACELY_TICKS_MAX, "3.25");
        driver.Ok();
    });
    sheet.DoModal();
    EXPECT_EQ(1, script.Opened());
    EXPECT_EQ(0, border.m_bVisible);
    // The number reaches the field as short text without trailing zeros, and the typed 3.25 comes
    // back as a double, so the exchange is checked both ways.
    EXPECT_EQ("0.5", shownMin);
    EXPECT_DOUBLE_EQ(3.25, ticks.m_dMax);
}

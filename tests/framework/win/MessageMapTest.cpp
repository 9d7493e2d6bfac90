// Message maps: cracked window messages, registered and private messages,
// control notifications, ranges, reflection to the control and handle maps.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The number is handed out at run time, so it can't be a compile-time constant; the map entry and
// the test must both use this variable to mean the same message.
const UINT probeRegistered = ::RegisterWindowMessageA("OrvFrameTestProbe");

// Lower half of a two-level map: what DerivedProbe's map does not list is looked up here. The
// handlers leave traces in public fields which the tests read after each synchronous send.
class BaseProbe : public CWnd
{
public:
    std::vector<std::string> calls;
    CSize lastSize;
    // Filled by DerivedProbe's click handler, not by this class.
    CPoint lastClick;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // A window may be created without a title, and a std::string can't be built from a null
        // pointer, so null is logged as an empty name.
        calls.push_back(std::string("create:") + (cs->lpszName ? cs->lpszName : ""));
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT type, int cx, int cy)
    {
        // WM_SIZE carries the client area's size, not the outer size, so tests must compare this
        // with GetClientRect.
        lastSize = CSize(cx, cy);
        CWnd::OnSize(type, cx, cy);
    }
    // The sum shows that both parameters arrived and that the result travels back: 3 and 4 give 7.
    LRESULT OnProbe(WPARAM wParam, LPARAM lParam) { calls.push_back("base-probe"); return wParam + lParam; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseProbe, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_USER + 1, OnProbe)
END_MESSAGE_MAP()

class DerivedProbe : public BaseProbe
{
public:
    // Zero stands for "no handler ran", so the ids under test must not be zero.
    UINT commandRangeId = 0;
    UINT notifyRangeId = 0;
    UINT notifyCode = 0;
    int clicks = 0;

protected:
    void OnLButtonDown(UINT flags, CPoint point) { lastClick = point; CWnd::OnLButtonDown(flags, point); }
    // Doubling makes the answer differ from the input: 21 comes back as 42.
    LRESULT OnRegistered(WPARAM wParam, LPARAM) { calls.push_back("registered"); return static_cast<LRESULT>(wParam * 2); }
    void OnCommandRange(UINT id) { commandRangeId = id; }
    // A notification handler answers through the pointer; the 42 stored here becomes what
    // SendMessage returns for WM_NOTIFY.
    void OnNotifyRange(UINT id, NMHDR* header, LRESULT* result) { notifyRangeId = id; notifyCode = header->code; *result = 42; }
    void OnButtonClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

// Naming BaseProbe as the base links the two maps. Both ends of a range belong to it, so 200 and
// 209 match while 210 does not.
BEGIN_MESSAGE_MAP(DerivedProbe, BaseProbe)
    ON_WM_LBUTTONDOWN()
    ON_REGISTERED_MESSAGE(probeRegistered, OnRegistered)
    ON_COMMAND_RANGE(200, 209, OnCommandRange)
    ON_NOTIFY_RANGE(NM_CLICK, 300, 309, OnNotifyRange)
    ON_BN_CLICKED(400, OnButtonClicked)
END_MESSAGE_MAP()

// A push button that answers its own click; with passOn the parent hears it too.
class ReflectingButton : public CWnd
{
public:
    bool passOn = false;
    int ownClicks = 0;
    int drawn = 0;
    UINT drawnId = 0;

protected:
    // TRUE ends the handling at the button; FALSE lets the same click go on to the parent's
    // BN_CLICKED entry.
    BOOL OnClicked() { ++ownClicks; return passOn ? FALSE : TRUE; }
    // Runs in place of the parent's drawing. Filling the whole item black gives the test a pixel
    // colour to look for.
    void DrawItem(LPDRAWITEMSTRUCT item)
    {
        ++drawn;
        drawnId = item->CtlID;
        ::FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    DECLARE_MESSAGE_MAP()
};

// The EX form takes a handler that returns BOOL, which is what lets OnClicked decide about the
// parent.
BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

class ParentProbe : public CWnd
{
public:
    int parentClicks = 0;
    // Expected to stay zero as long as the button draws itself through reflection.
    int parentDraws = 0;

protected:
    void OnButton() { ++parentClicks; }
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item) { ++parentDraws; CWnd::OnDrawItem(id, item); }
    // Constructing CPaintDC validates the update region; without that Windows would keep sending
    // WM_PAINT. The green background tells painted parent area from the black button.
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 255, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentProbe, CWnd)
    ON_BN_CLICKED(500, OnButton)
    ON_WM_DRAWITEM()
    ON_WM_PAINT()
END_MESSAGE_MAP()

// An edit that chooses its own colours.
class ColouredEdit : public CWnd
{
public:
    // Kept as a member because the handle returned by CtlColor is used after that call ends; a
    // local brush would already be deleted.
    CBrush brush{RGB(1, 2, 3)};

protected:
    // Sets the text colour on the DC that came with the message and hands back the brush, which
    // becomes the result of the parent's WM_CTLCOLOREDIT.
    HBRUSH CtlColor(CDC* dc, UINT type)
    {
        EXPECT_EQ(type, static_cast<UINT>(CTLCOLOR_EDIT));
        dc->SetTextColor(RGB(200, 0, 0));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredEdit, CWnd)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class PreSubclassProbe : public CWnd
{
public:
    int preSubclassed = 0;
    int keys = 0;

protected:
    void PreSubclassWindow() override { ++preSubclassed; }
    // Counts first, then passes the key on, so a subclassed edit still inserts the character.
    void OnChar(UINT ch, UINT repeat, UINT flags) { ++keys; CWnd::OnChar(ch, repeat, flags); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PreSubclassProbe, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

} // namespace

// Follows messages from creation to destruction: some are answered in the derived map, some in the
// base map, some by neither.
TEST(MessageMap, CracksMessagesAndWalksBaseMaps)
{
    DerivedProbe wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "probe", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr));
    // WM_CREATE is sent inside CreateEx, so by now the handle is in the permanent map and the
    // first log entry exists.
    ASSERT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    ASSERT_FALSE(wnd.calls.empty());
    EXPECT_EQ(wnd.calls[0], "create:probe");

    ::MoveWindow(wnd.m_hWnd, 0, 0, 300, 200, FALSE);
    // MoveWindow sends WM_SIZE before it returns, so lastSize is already current. The frame takes
    // part of the 300 by 200, hence the comparison with the client area.
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(wnd.lastSize, CSize(client.Width(), client.Height()));

    // The coordinates are signed 16-bit halves: -5 is packed as 0xFFFB and would come out as 65531
    // if the cracker read it unsigned.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 17));
    EXPECT_EQ(wnd.lastClick, CPoint(-5, 17));
    // Only BaseProbe maps this message, so the 7 proves the walk to the base map.
    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 3, 4), 7);
    EXPECT_EQ(wnd.SendMessage(probeRegistered, 21, 0), 42);
    // A message nobody maps goes to the window's own procedure.
    EXPECT_EQ(wnd.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("renamed")), TRUE);
    char text[32];
    wnd.GetWindowText(text, sizeof text);
    EXPECT_STREQ(text, "renamed");
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(MessageMap, RoutesRangesOfCommandsAndNotifications)
{
    DerivedProbe wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "ranges", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr));
    // Both ends of the range, one id inside it and the first id past it, which must leave the
    // field at 0.
    const struct { UINT id; UINT expected; } commands[] = {{200, 200}, {205, 205}, {209, 209}, {210, 0}};
    for (const auto& c : commands)
    {
        // Cleared each round, or the id from the previous round could pass for a routed one.
        wnd.commandRangeId = 0;
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        EXPECT_EQ(wnd.commandRangeId, c.expected) << c.id;
    }
    NMHDR header = {nullptr, 304, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 304, reinterpret_cast<LPARAM>(&header)), 42);
    EXPECT_EQ(wnd.notifyRangeId, 304u);
    // The id still lies in the range but the code differs; an entry needs both to match, so the
    // result stays 0.
    header.code = static_cast<UINT>(NM_DBLCLK);
    wnd.notifyRangeId = 0;
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 304, reinterpret_cast<LPARAM>(&header)), 0);
    EXPECT_EQ(wnd.notifyRangeId, 0u);

    // A real button's click reaches the parent's BN_CLICKED entry.
    HWND button = ::CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 40, 20, wnd.m_hWnd,
                                    reinterpret_cast<HMENU>(400), nullptr, nullptr);
    ::SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(wnd.clicks, 1);
    wnd.DestroyWindow();
}

// Control messages go to the parent window first; here the parent gives them back to the control,
// and its own handlers run only if the control declines.
TEST(MessageMap, ReflectsClicksAndDrawingToTheControl)
{
    ParentProbe parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr));
    ReflectingButton button;
    // The id 500 is the one in the parent's BN_CLICKED entry, so a click that was not stopped
    // would be counted there. BS_OWNERDRAW makes the button ask for its drawing by WM_DRAWITEM.
    ASSERT_TRUE(button.Create("BUTTON", "owner", WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 65, 35), &parent, 500));
    EXPECT_NE(button.m_pfnSuper, nullptr);

    ::SendMessageA(button.m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(button.ownClicks, 1);
    EXPECT_EQ(parent.parentClicks, 0);
    button.passOn = true;
    ::SendMessageA(button.m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(button.ownClicks, 2);
    EXPECT_EQ(parent.parentClicks, 1);

    // UpdateWindow paints at once instead of waiting for a message loop. The clicks may have
    // caused drawing too, so the count is only bounded from below.
    button.Invalidate();
    button.UpdateWindow();
    EXPECT_GE(button.drawn, 1);
    EXPECT_EQ(button.drawnId, 500u);
    EXPECT_EQ(parent.parentDraws, 0);
    CClientDC dc(&button);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 0, 0));
    parent.Invalidate();
    parent.UpdateWindow();
    CClientDC parentDC(&parent);
    // The point lies outside the button, which ends at 65, 35, so it shows the parent's own paint.
    EXPECT_EQ(parentDC.GetPixel(150, 80), RGB(0, 255, 0));

    // A control's colour message goes back to the control first.
    ColouredEdit edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_VISIBLE, CRect(70, 5, 140, 25), &parent, 501));
    CDC* editDC = edit.GetDC();
    // Sent by hand in the form an edit uses, with its DC and its handle, so that the result and
    // the DC can both be examined afterwards.
    const LRESULT brush = parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(editDC->m_hDC),
                                             reinterpret_cast<LPARAM>(edit.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(edit.brush));
    EXPECT_EQ(editDC->GetTextColor(), RGB(200, 0, 0));
    edit.ReleaseDC(editDC);
    edit.DestroyWindow();
    button.DestroyWindow();
    parent.DestroyWindow();
}

// One raw window passes through each kind of ownership in turn: unknown, temporary wrapper,
// subclassed, attached.
TEST(MessageMap, HandleMapsKeepPermanentAndMakeTemporaryWrappers)
{
    HWND plain = ::CreateWindowExA(0, "STATIC", "plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, plain);
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
    // The temporary wrapper is gone after this, so the pointer must not be used again.
    AfxDeleteTempMaps();
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);

    // Subclassing puts the window into the permanent map and its messages into ours.
    PreSubclassProbe probe;
    ASSERT_TRUE(probe.SubclassWindow(plain));
    EXPECT_EQ(probe.preSubclassed, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), &probe);
    ::SendMessageA(plain, WM_CHAR, 'a', 1);
    EXPECT_EQ(probe.keys, 1);
    // The probe does not map the request for the text, so the answer still comes from the static
    // control's procedure.
    char text[16];
    ::GetWindowTextA(plain, text, sizeof text);
    EXPECT_STREQ(text, "plain");
    EXPECT_EQ(probe.UnsubclassWindow(), plain);
    ::SendMessageA(plain, WM_CHAR, 'a', 1);
    // The second key went straight to the control, so the count stands still.
    EXPECT_EQ(probe.keys, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);

    // Attach and Detach leave the window alive.
    CWnd attached;
    ASSERT_TRUE(attached.Attach(plain));
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), &attached);
    // Detach gives the handle back, which leaves closing the window to the plain DestroyWindow
    // call below.
    EXPECT_EQ(attached.Detach(), plain);
    EXPECT_TRUE(::IsWindow(plain));
    ::DestroyWindow(plain);
}

TEST(MessageMap, SubclassesDialogItems)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr));
    ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, parent.m_hWnd, reinterpret_cast<HMENU>(77), nullptr, nullptr);
    PreSubclassProbe edit;
    // No child has the id 78; the failed attempt leaves the object free for the next one.
    EXPECT_FALSE(edit.SubclassDlgItem(78, &parent));
    ASSERT_TRUE(edit.SubclassDlgItem(77, &parent));
    ::SendMessageA(edit.m_hWnd, WM_CHAR, 'x', 1);
    EXPECT_EQ(edit.keys, 1);
    char text[8];
    ::GetWindowTextA(edit.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "x");
    parent.DestroyWindow();
    // The child dies with its parent, and the wrapper must notice this without a call of its own.
    EXPECT_EQ(edit.m_hWnd, nullptr);
}

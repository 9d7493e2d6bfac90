// Tooltips: the window's hit test decides the thread's one tool, whose text the
// window supplies on request; the tooltip control's own tools.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a window with tooltips: it answers the text request and keeps the last id it was
// asked about in askedFor.
class TipWindow : public CWnd
{
public:
    UINT askedFor = 0;

protected:
    BOOL OnToolTipText(UINT, NMHDR* header, LRESULT* result)
    {
        NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        UINT id = static_cast<UINT>(header->idFrom);
        // With TTF_IDISHWND set, idFrom carries a window handle instead of a number, so the
        // control's id has to be looked up. The button's handle gives 321 and the text becomes
        // "tip 321".
        if (info->uFlags & TTF_IDISHWND)
            id = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
        askedFor = id;
        wsprintfA(info->szText, "tip %u", id);
        *result = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TipWindow, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

MSG MouseMove(CWnd& wnd, int x, int y)
{
    // A queued mouse message carries the position twice: lParam in client coordinates, pt in
    // screen coordinates. Both are filled so that either one leads to the same place.
    POINT point = {x, y};
    ::ClientToScreen(wnd.m_hWnd, &point);
    MSG msg = {};
    msg.hwnd = wnd.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(x, y);
    msg.pt = point;
    return msg;
}

} // namespace

TEST(ToolTips, HitTestChoosesTheToolAndTheWindowGivesItsText)
{
    TipWindow wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "tips", WS_OVERLAPPEDWINDOW, 0, 0, 200, 120, nullptr, nullptr));
    HWND button = ::CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, wnd.m_hWnd,
                                    reinterpret_cast<HMENU>(321), nullptr, nullptr);
    // The return value is the previous state: FALSE here, and TRUE when the tips are switched off
    // at the end.
    EXPECT_FALSE(wnd.EnableToolTips(TRUE));

    // The button covers x 10 to 50 and y 10 to 30 of the client area, so (20, 15) hits it.
    MSG over = MouseMove(wnd, 20, 15);
    EXPECT_FALSE(wnd.PreTranslateMessage(&over));
    CToolTipCtrl* tip = AfxGetThreadState()->m_pToolTip;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetToolCount(), 1);
    TOOLINFOA info = {};
    // The control reads cbSize to tell which layout of the structure it was given, so it must be
    // set before the message is sent.
    info.cbSize = sizeof info;
    ASSERT_TRUE(tip->SendMessage(TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(button));
    EXPECT_EQ(info.hwnd, wnd.m_hWnd);

    // The tooltip asks the window for the text of its tool.
    NMTTDISPINFOA request = {};
    request.hdr.hwndFrom = tip->m_hWnd;
    request.hdr.idFrom = reinterpret_cast<UINT_PTR>(button);
    request.hdr.code = TTN_NEEDTEXTA;
    request.uFlags = TTF_IDISHWND;
    wnd.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(wnd.askedFor, 321u);
    EXPECT_STREQ(request.szText, "tip 321");

    // (150, 80) is inside the window but off the button, so the tool registered before has to go.
    MSG away = MouseMove(wnd, 150, 80);
    wnd.PreTranslateMessage(&away);
    EXPECT_EQ(tip->GetToolCount(), 0);
    EXPECT_TRUE(wnd.EnableToolTips(FALSE));
    wnd.DestroyWindow();
}

TEST(ToolTips, ControlKeepsToolsAndTheirTexts)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 120, nullptr, nullptr));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&owner));
    CRect area(0, 0, 50, 50);
    // Owner and id together name the tool; the later calls for reading, changing and deleting its
    // text pass the same pair.
    ASSERT_TRUE(tip.AddTool(&owner, "first text", &area, 1));
    EXPECT_EQ(tip.GetToolCount(), 1);
    CString text;
    tip.GetText(text, &owner, 1);
    EXPECT_STREQ(text, "first text");
    tip.UpdateTipText("second text", &owner, 1);
    tip.GetText(text, &owner, 1);
    EXPECT_STREQ(text, "second text");
    tip.DelTool(&owner, 1);
    EXPECT_EQ(tip.GetToolCount(), 0);
    tip.DestroyWindow();
    owner.DestroyWindow();
}

// Link button: subclassing, opening its target, visited colour, keys, tooltip.
#include "ToolkitWinSupport.h"
#include "ZeltGlobalData.h"
#include "ZeltShellOpen.h"
#include "ZeltURLLinkButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Opened
{
    std::string target;
    int show;
};

// One list for the whole program, because the plain function RecordOpen has no fixture to write
// to. It outlives a test, so SetUp has to empty it.
std::vector<Opened>& OpenedTargets()
{
    static std::vector<Opened> opened;
    return opened;
}

HINSTANCE RecordOpen(HWND, LPCTSTR lpszTarget, int nShowCmd)
{
    OpenedTargets().push_back({lpszTarget, nShowCmd});
    // ShellExecute reports success by a value above 32, so 33 is the smallest answer that counts
    // as opened.
    return reinterpret_cast<HINSTANCE>(33);
}

class TestLink : public CZeltURLLinkButton
{
public:
    CString TipText()
    {
        CString text;
        m_ToolTip.GetText(text, this, 1);
        return text;
    }
    // Paints the button into a canvas as the owner-draw message would.
    void PaintInto(PixelCanvas& canvas, UINT state = 0)
    {
        // Calls DrawItem directly, so a test chooses the item state itself and needs no screen
        // repaint. The client rectangle starts at (0, 0), which puts the button in the canvas's
        // upper left corner.
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = m_hWnd;
        item.hDC = canvas.DC()->m_hDC;
        GetClientRect(&item.rcItem);
        item.itemState = state;
        DrawItem(&item);
    }
};

class LinkButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearToolkitRegistry();
        OpenedTargets().clear();
        // Has to be in place before the first click, or a test would really open its target. The
        // former function is kept for TearDown to put back.
        m_previous = ZeltSetShellOpenSeam(&RecordOpen);
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Links", WS_POPUP | WS_VISIBLE, 0, 0, 400, 120,
                                      nullptr, nullptr));
        // Starts as an ordinary default push button, so that the change to owner-draw can be seen
        // after subclassing. Its identifier 100 is the one DisabledLinkOpensNothing puts into its
        // command message.
        HWND button = ::CreateWindowExA(0, "BUTTON", "www.example.invalid", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                                        20, 20, 300, 60, m_parent.m_hWnd, reinterpret_cast<HMENU>(100), nullptr,
                                        nullptr);
        ::SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        // Comes after WM_SETFONT because the first test compares the link's size with text
        // measured in that font.
        ASSERT_TRUE(m_link.SubclassWindow(button));
    }
    void TearDown() override
    {
        // Destroying the parent takes the link's window with it, before the toolkit's global data
        // is destroyed.
        m_parent.DestroyWindow();
        ZeltSetShellOpenSeam(m_previous);
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    void Click() { ::SendMessageA(m_link.m_hWnd, BM_CLICK, 0, 0); }
    // Offers the key to PreTranslateMessage first and dispatches it only if it wasn't consumed, as
    // MFC's message loop does. A plain SendMessage would bypass that step.
    void Key(UINT message, WPARAM key)
    {
        MSG msg = {m_link.m_hWnd, message, key, 0, 0, {0, 0}};
        if (!m_link.PreTranslateMessage(&msg))
            ::DispatchMessageA(&msg);
    }

    ToolkitTestApp m_app;
    CWnd m_parent;
    TestLink m_link;
    ZeltShellOpenFunc m_previous = nullptr;
};

} // namespace

TEST_F(LinkButton, SubclassingMakesAnOwnerDrawnLinkSizedToItsText)
{
    // The button type is a number in the masked bits, not a single flag, so the whole masked value
    // is compared.
    EXPECT_EQ(m_link.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    CRect rect;
    m_link.GetWindowRect(&rect);
    m_parent.ScreenToClient(&rect);
    // A fresh device context holds the system font, so the button's font is selected before
    // measuring. The former one goes back before the context is released.
    HDC dc = ::GetDC(m_link.m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE text = {};
    ::GetTextExtentPoint32A(dc, "www.example.invalid", 19, &text);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_link.m_hWnd, dc);
    EXPECT_EQ(rect.Width(), text.cx + 6);
    EXPECT_EQ(rect.Height(), text.cy + 6);
    // Centred in its former rectangle (20, 20, 320, 80).
    EXPECT_LE(std::abs((rect.left + rect.right) - 340), 1);
    // An odd remainder can't be split evenly, which moves the sum of the edges by one. A width of
    // 101 in the 300 wide rectangle leaves 199, so the edges may be 119 and 220 with the sum 339.
    EXPECT_LE(std::abs((rect.top + rect.bottom) - 100), 1);
    EXPECT_STREQ(static_cast<LPCTSTR>(m_link.TipText()), "www.example.invalid");
}

TEST_F(LinkButton, ClickOpensTheCaptionOrPrefixAndAddressAndStaysVisited)
{
    PixelCanvas before(400, 100);
    m_link.PaintInto(before);
    // Counts are only compared with 0, since the number of text pixels depends on the font.
    EXPECT_GT(before.CountPixels(::GetSysColor(COLOR_HIGHLIGHT), CRect(0, 0, 400, 100)), 0);
    EXPECT_EQ(before.CountPixels(RGB(128, 0, 128), CRect(0, 0, 400, 100)), 0);

    Click();
    ASSERT_EQ(OpenedTargets().size(), 1u);
    EXPECT_EQ(OpenedTargets()[0].target, "www.example.invalid"); // no address: the caption
    EXPECT_EQ(OpenedTargets()[0].show, SW_SHOWNORMAL);

    // From here the target is the prefix joined directly to the address, and the caption no longer
    // matters. The tooltip has to follow at once, before the next click.
    m_link.SetURLPrefix("mailto:");
    m_link.SetURL("someone@example.invalid");
    EXPECT_STREQ(static_cast<LPCTSTR>(m_link.TipText()), "mailto:someone@example.invalid");
    Click();
    ASSERT_EQ(OpenedTargets().size(), 2u);
    EXPECT_EQ(OpenedTargets()[1].target, "mailto:someone@example.invalid");

    PixelCanvas after(400, 100);
    m_link.PaintInto(after);
    EXPECT_GT(after.CountPixels(RGB(128, 0, 128), CRect(0, 0, 400, 100)), 0);
    EXPECT_EQ(after.CountPixels(::GetSysColor(COLOR_HIGHLIGHT), CRect(0, 0, 400, 100)), 0);

    // Hover wins over visited; disabled over both.
    ::SendMessageA(m_link.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    PixelCanvas hot(400, 100);
    m_link.PaintInto(hot);
    EXPECT_GT(hot.CountPixels(RGB(0, 0, 255), CRect(0, 0, 400, 100)), 0);
    PixelCanvas disabled(400, 100);
    // The hover state from the mouse move is still set, as no message is pumped in between.
    // Passing ODS_DISABLED therefore tests it against hover and visited together, while the window
    // itself stays enabled.
    m_link.PaintInto(disabled, ODS_DISABLED);
    EXPECT_GT(disabled.CountPixels(::GetSysColor(COLOR_GRAYTEXT), CRect(0, 0, 400, 100)), 0);
    EXPECT_EQ(disabled.CountPixels(RGB(0, 0, 255), CRect(0, 0, 400, 100)), 0);
}

TEST_F(LinkButton, DisabledLinkOpensNothing)
{
    // The click notification is sent straight to the parent, which MFC reflects to the control.
    // Windows' own blocking of input to a disabled window is thus bypassed, and the link has to
    // refuse by itself.
    m_link.EnableWindow(FALSE);
    ::SendMessageA(m_parent.m_hWnd, WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                   reinterpret_cast<LPARAM>(m_link.m_hWnd));
    EXPECT_TRUE(OpenedTargets().empty());
}

TEST_F(LinkButton, SpaceDoesNothingEnterOpensOnceOnRelease)
{
    Key(WM_KEYDOWN, VK_SPACE);
    Key(WM_KEYUP, VK_SPACE);
    EXPECT_TRUE(OpenedTargets().empty());
    // The press only arms the link and the release opens it. The release also disarms it, so a
    // second release finds no press to complete.
    Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(OpenedTargets().empty());
    Key(WM_KEYUP, VK_RETURN);
    EXPECT_EQ(OpenedTargets().size(), 1u);
    Key(WM_KEYUP, VK_RETURN); // a release without its press
    EXPECT_EQ(OpenedTargets().size(), 1u);
}

/*
 * Checks owner-drawn menus by measuring and drawing their items into an off-screen bitmap and
 * comparing pixels with the toolbar and check-mark bitmaps in the resources. The helpers form a
 * chain: an item's data and height are read from the menu, a draw request is built from them, and
 * the expectations read the canvas afterwards. One fixture loads the graph's context menu
 * directly, the other takes the menu bar of a real graph window, and a separate test catches the
 * context menu while the graph shows it. Draw mode, menu chooser and language are set through
 * static calls or shared between graphs, so tests set or restore them.
 */
#include "BCMenu.h"
#include "TracelyLanguage.h"
#include "PlumeriaResource.h"
#include "Tracely.h"
#include "TracelyWnd.h"

#include "DialogHarness.h"
#include "ZeltResource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const int kWidth = 220;
const int kHeight = 30;

// Finds the module that holds a resource, for calls such as LoadImageA and LoadToolbar that need
// the right instance handle.
HINSTANCE LibraryOf(UINT id, LPCSTR type) { return ZeltFindResourceHandle(MAKEINTRESOURCE(id), type, 1033); }

// A 32-bit memory DC the items are drawn into.
class Canvas
{
public:
    Canvas()
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = kWidth;
        // A negative height makes the bitmap top-down, so row 0 is the top one.
        bi.bmiHeader.biHeight = -kHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_hDC = ::CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateDIBSection(m_hDC, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The DC's first bitmap is kept because the destructor must select it back: a bitmap still
        // selected into a DC can't be deleted.
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        // Starts black, so a pixel that the drawing code misses stays black and can be counted.
        RECT all = {0, 0, kWidth, kHeight};
        ::FillRect(m_hDC, &all, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    }
    ~Canvas()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    HDC dc() const { return m_hDC; }
    // The mask drops the top byte, so colours compare equal to masked system colours and RGB
    // values. A point outside the bitmap gives CLR_INVALID, which the mask turns into white, so
    // callers have to stay inside the canvas.
    COLORREF At(int x, int y) const { return ::GetPixel(m_hDC, x, y) & 0xFFFFFF; }
    int Count(const RECT& r, COLORREF c) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == c;
        return n;
    }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

// Item data and measured height of the popup item at a position.
struct Item
{
    ULONG_PTR data = 0;
    UINT type = 0;
    int height = 0;
};

Item ItemAt(HMENU hPopup, int pos)
{
    Item item;
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    ::GetMenuItemInfoA(hPopup, pos, TRUE, &info);
    item.data = info.dwItemData;
    item.type = info.fType;
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = ::GetMenuItemID(hPopup, pos);
    mis.itemData = info.dwItemData;
    // An item that BCMenu declines to measure keeps height 0, and DrawAt would then give it an
    // empty rectangle.
    if (BCMenu::MeasureItem(&mis))
        item.height = (int)mis.itemHeight;
    return item;
}

// Draws the item at a position of a popup, kWidth wide, in the given state.
RECT DrawAt(Canvas& canvas, HMENU hPopup, int pos, UINT state)
{
    // The height comes from the menu's own measurement, so drawing is tested with the size Windows
    // would be told. The state comes from the caller and isn't read from the menu.
    const Item item = ItemAt(hPopup, pos);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = ::GetMenuItemID(hPopup, pos);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hDC = canvas.dc();
    dis.rcItem = {0, 0, kWidth, item.height};
    dis.itemData = item.data;
    EXPECT_TRUE(BCMenu::DrawItem(&dis));
    return dis.rcItem;
}

// Compares command ids only, so separators and submenus are passed over; -1 means that the popup
// has no such command.
int PositionOf(HMENU hPopup, UINT id)
{
    for (int i = 0; i < ::GetMenuItemCount(hPopup); ++i)
        if (::GetMenuItemID(hPopup, i) == id)
            return i;
    return -1;
}

// Expects the image block at (x, y) to show image `index` of a toolbar bitmap, its grey transparent.
void ExpectImage(const Canvas& canvas, int x, int y, UINT bitmapID, int index, COLORREF background)
{
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of converting them to the
    // display's format, which the exact comparison needs.
    HBITMAP hBitmap = (HBITMAP)::LoadImageA(LibraryOf(bitmapID, RT_BITMAP), MAKEINTRESOURCEA(bitmapID), IMAGE_BITMAP, 0,
                                            0, LR_CREATEDIBSECTION);
    // ASSERT leaves this helper alone, not the test that called it; the caller goes on with the
    // failure recorded.
    ASSERT_NE(nullptr, hBitmap);
    HDC hMem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hMem, hBitmap);
    int opaque = 0, wrong = 0;
    for (int j = 0; j < 15; ++j)
        for (int i = 0; i < 16; ++i) {
            // Images lie side by side, 16 pixels wide and 15 high, so image 2 starts at x = 32.
            const COLORREF src = ::GetPixel(hMem, index * 16 + i, j) & 0xFFFFFF;
            const COLORREF want = src == RGB(192, 192, 192) ? background : src;
            opaque += src != RGB(192, 192, 192);
            wrong += canvas.At(x + i, y + j) != want;
        }
    ::SelectObject(hMem, old);
    ::DeleteDC(hMem);
    ::DeleteObject(hBitmap);
    // Without a minimum of opaque pixels an entirely grey image would match an empty background
    // and the check would prove nothing.
    EXPECT_GT(opaque, 10);
    EXPECT_EQ(0, wrong);
}

// Expects a 13 x 13 check-mark bitmap centred in the image column.
void ExpectCheckBitmap(const Canvas& canvas, const RECT& rc, UINT bitmapID)
{
    HBITMAP hBitmap = (HBITMAP)::LoadImageA(LibraryOf(bitmapID, RT_BITMAP), MAKEINTRESOURCEA(bitmapID), IMAGE_BITMAP, 0,
                                            0, LR_CREATEDIBSECTION);
    ASSERT_NE(nullptr, hBitmap);
    HDC hMem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hMem, hBitmap);
    // Both offsets round down: in an item 20 high the mark starts at (20 - 13) / 2 = 3 rows below
    // the top.
    const int x = (BCMenu::IMAGE_COLUMN - 13) / 2, y = rc.top + (rc.bottom - rc.top - 13) / 2;
    int wrong = 0;
    // Unlike ExpectImage, no colour counts as transparent here: the whole 13 x 13 square must be
    // copied as it is.
    for (int j = 0; j < 13; ++j)
        for (int i = 0; i < 13; ++i)
            wrong += canvas.At(x + i, y + j) != (::GetPixel(hMem, i, j) & 0xFFFFFF);
    ::SelectObject(hMem, old);
    ::DeleteDC(hMem);
    ::DeleteObject(hBitmap);
    EXPECT_EQ(0, wrong);
}

COLORREF Sys(int index) { return ::GetSysColor(index) & 0xFFFFFF; }

} // namespace

// The graph's context menu as the kit loads it, flat, with the images of its toolbar.
class KitMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The draw mode is set by a static call and isn't put back in a teardown, so it also holds
        // for tests that run later in the same process.
        BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
        const void* pTemplate = ZeltLoadResource(RT_MENU, IDR_TRACELY_CONTEXT, 1033);
        ASSERT_NE(nullptr, pTemplate);
        ASSERT_TRUE(m_menu.LoadMenuIndirect(pTemplate));
        ASSERT_TRUE(m_menu.LoadToolbar(LibraryOf(IDR_TRACELY_CONTEXT_IMAGES, MAKEINTRESOURCE(241)),
                                       IDR_TRACELY_CONTEXT_IMAGES));
        // The loaded template is a bar whose first entry is the context popup; the tests work on
        // that popup, while m_menu stays the owner and must outlive its use.
        m_hPopup = ::GetSubMenu(m_menu.GetSafeHmenu(), 0);
        ASSERT_NE(nullptr, m_hPopup);
    }
    // The item's own image column colour, read where no image pixel lies.
    COLORREF ColumnColor(const Canvas& canvas, const RECT& rc) const { return canvas.At(1, rc.top + 1); }

    BCMenu m_menu;
    HMENU m_hPopup = nullptr;
};

// Checks that loading alone turns the whole popup, separators included, into kit items, and that
// command ids map to the right toolbar images.
TEST_F(KitMenu, EveryPopupItemIsOwnerDrawnWithItsTextAndTheToolbarImages)
{
    ASSERT_EQ(15, ::GetMenuItemCount(m_hPopup));
    for (int i = 0; i < 15; ++i) {
        const Item item = ItemAt(m_hPopup, i);
        EXPECT_TRUE(item.type & MFT_OWNERDRAW) << i;
        EXPECT_TRUE(BCMenu::IsKitItem(item.data)) << i;
    }
    EXPECT_TRUE(BCMenu::IsKitMenu(m_hPopup));
    // The bar that holds the popup isn't a kit menu, so the conversion applies to the popup and
    // not to its parent.
    EXPECT_FALSE(BCMenu::IsKitMenu(m_menu.GetSafeHmenu()));
    EXPECT_EQ("Zoom X-axis", std::string(BCMenu::GetItemText(m_hPopup, 2)));
    EXPECT_EQ("Export Data...", std::string(BCMenu::GetItemText(m_hPopup, 12)));
    EXPECT_EQ("Properties", std::string(BCMenu::GetItemText(m_hPopup, 14)));
    // The order is that of the toolbar's images, not of the ids: 32530 sits between 32512 and
    // 32513 and has index 3.
    const UINT withImage[] = {32510, 32511, 32512, 32530, 32513, 32514, 32515, 32516};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(i, m_menu.GetImageIndex(withImage[i]));
    // The ids next to the range have no button, which must give -1 rather than a neighbour's
    // image.
    EXPECT_EQ(-1, m_menu.GetImageIndex(32509));
    EXPECT_EQ(-1, m_menu.GetImageIndex(32517));
    EXPECT_EQ(8, m_menu.GetImageCount());

    // Separators are thin, items leave room for the image.
    EXPECT_EQ(3, ItemAt(m_hPopup, 1).height);
    EXPECT_GE(ItemAt(m_hPopup, 2).height, 20);

    m_menu.DestroyMenu();
    // The handle is dead by now, but its value is still in m_hPopup; the kit must have forgotten
    // it, or a later menu given the same handle value would be taken for a kit menu.
    EXPECT_FALSE(BCMenu::IsKitMenu(m_hPopup));
}

TEST_F(KitMenu, ItemDrawsItsImageAndTextInEachState)
{
    struct Case
    {
        UINT state;
        COLORREF back;
        COLORREF text;
    };
    const Case cases[] = {
        {0, Sys(COLOR_MENU), Sys(COLOR_MENUTEXT)},
        {ODS_SELECTED, Sys(COLOR_HIGHLIGHT), Sys(COLOR_HIGHLIGHTTEXT)},
    };
    const int pos = PositionOf(m_hPopup, 32512);
    for (const Case& c : cases) {
        // A fresh canvas for each state, as the check for undrawn pixels relies on the black
        // start.
        Canvas canvas;
        const RECT rc = DrawAt(canvas, m_hPopup, pos, c.state);
        const int y = rc.top + (rc.bottom - rc.top - 15) / 2;
        // Command 32512 has image 2. Transparent pixels are compared with the colour read from the
        // item itself, because the column's colour isn't a plain system colour in this mode.
        ExpectImage(canvas, 4, y, IDR_TRACELY_CONTEXT_IMAGES, 2, ColumnColor(canvas, rc));
        EXPECT_EQ(c.back, canvas.At(rc.right - 3, rc.top + 2)) << c.state;
        // The text area leaves 8 pixels free on either side, away from the image column and the
        // right edge.
        const RECT text = {BCMenu::IMAGE_COLUMN + 8, rc.top, rc.right - 8, rc.bottom};
        EXPECT_GT(canvas.Count(text, c.text), 20) << c.state;
        // Nothing is left undrawn.
        EXPECT_EQ(0, canvas.Count(rc, RGB(0, 0, 0)) - canvas.Count(text, RGB(0, 0, 0)) -
                         canvas.Count({4, y, 20, y + 15}, RGB(0, 0, 0)));
    }
    // The flat look sets the image column apart from the text.
    Canvas canvas;
    const RECT rc = DrawAt(canvas, m_hPopup, pos, 0);
    EXPECT_NE(Sys(COLOR_MENU), ColumnColor(canvas, rc));
}

TEST_F(KitMenu, DisabledItemShowsItsImageGreyedAndGreyText)
{
    Canvas canvas;
    const RECT rc = DrawAt(canvas, m_hPopup, PositionOf(m_hPopup, 32514), ODS_GRAYED);
    const int y = rc.top + (rc.bottom - rc.top - 15) / 2;
    const RECT image = {4, y, 20, y + 15};
    const COLORREF gray = Sys(COLOR_GRAYTEXT);
    const int greyed = canvas.Count(image, gray);
    EXPECT_GT(greyed, 10);
    // Each of the 16 x 15 = 240 image pixels must be either grey or background, so no original
    // image colour may remain.
    EXPECT_EQ(16 * 15, greyed + canvas.Count(image, ColumnColor(canvas, rc)));
    const RECT text = {BCMenu::IMAGE_COLUMN + 8, rc.top, rc.right - 8, rc.bottom};
    EXPECT_GT(canvas.Count(text, gray), 20);
    // Some colour schemes use one colour for both texts, and then this count would say nothing.
    if (gray != Sys(COLOR_MENUTEXT)) {
        EXPECT_EQ(0, canvas.Count(text, Sys(COLOR_MENUTEXT)));
    }
}

TEST_F(KitMenu, SeparatorIsOneShadowLineRightOfTheImageColumn)
{
    Canvas canvas;
    const RECT rc = DrawAt(canvas, m_hPopup, 1, 0);
    // The rectangles below are built for rows 0, 1 and 2, so another height ends the test here.
    ASSERT_EQ(3, rc.bottom);
    const RECT line = {BCMenu::IMAGE_COLUMN + 4, 1, kWidth, 2};
    // The line starts 4 pixels right of the image column and runs to the item's edge in row 1;
    // every one of those pixels must have the shadow colour.
    EXPECT_EQ(kWidth - BCMenu::IMAGE_COLUMN - 4, canvas.Count(line, Sys(COLOR_3DSHADOW)));
    const RECT above = {BCMenu::IMAGE_COLUMN, 0, kWidth, 1};
    EXPECT_EQ(kWidth - BCMenu::IMAGE_COLUMN, canvas.Count(above, Sys(COLOR_MENU)));
    EXPECT_EQ(BCMenu::IMAGE_COLUMN * 3, canvas.Count({0, 0, BCMenu::IMAGE_COLUMN, 3}, ColumnColor(canvas, rc)));
}

TEST_F(KitMenu, CommandTextChangeIsKeptWhenTheItemIsRefreshed)
{
    // As an update handler does it: the item becomes a plain string.
    ::ModifyMenuA(m_hPopup, 0, MF_BYPOSITION | MF_STRING, 32509, "Deselect");
    // Confirms that ModifyMenuA really removed the owner-draw flag, otherwise the refresh would
    // have nothing to restore.
    EXPECT_FALSE(ItemAt(m_hPopup, 0).type & MFT_OWNERDRAW);
    BCMenu::RefreshItems(m_hPopup);
    EXPECT_TRUE(ItemAt(m_hPopup, 0).type & MFT_OWNERDRAW);
    // The refresh must take over the new string rather than bring back the text the item was
    // loaded with.
    EXPECT_EQ("Deselect", std::string(BCMenu::GetItemText(m_hPopup, 0)));
    EXPECT_EQ(15, ::GetMenuItemCount(m_hPopup));
}

// The two requests fail for different reasons: the first has the menu control type but foreign
// item data, the second has real item data but comes from a button. Both conditions have to be
// tested before the data is used.
TEST_F(KitMenu, RequestsAboutOtherItemsAreLeftToTheCaller)
{
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemData = 12345;
    EXPECT_FALSE(BCMenu::MeasureItem(&mis));
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.itemData = ItemAt(m_hPopup, 2).data;
    EXPECT_FALSE(BCMenu::DrawItem(&dis));
    // A menu that isn't a kit menu yields 0 instead of a match.
    EXPECT_EQ(0, BCMenu::FindKeyboardShortcut('z', MF_POPUP, m_menu.GetSafeHmenu()));
}

// The graph window's menu bar: plain top level, kit popups with the images of toolbar 7032 and check marks.
class KitMenuBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before Create, so that the window builds its menu with the English texts the tests
        // compare.
        m_wnd.GetTracely()->SetLanguage(1033);
        ASSERT_TRUE(m_wnd.Create("Plot", FALSE, nullptr));
        m_wnd.ShowWindow(SW_SHOW);
        harness::Pump();
        m_hBar = ::GetMenu(m_wnd.m_hWnd);
        ASSERT_NE(nullptr, m_hBar);
    }
    void TearDown() override
    {
        // SetUp can stop at a failed Create, and TearDown still runs then, without a window to
        // destroy.
        if (m_wnd.GetSafeHwnd())
            m_wnd.DestroyWindow();
    }
    HMENU Popup(int pos)
    {
        HMENU h = ::GetSubMenu(m_hBar, pos);
        // Windows sends this message just before it opens a popup. Sending it by hand lets the
        // window bring check marks and texts up to date without starting the modal menu loop.
        m_wnd.SendMessage(WM_INITMENUPOPUP, (WPARAM)h, pos);
        return h;
    }

    CTracelyWnd m_wnd;
    // The bar's handle as of SetUp. A language switch gives the window another menu, and then it
    // has to be fetched again before Popup is used.
    HMENU m_hBar = nullptr;
};

TEST_F(KitMenuBar, TopLevelStaysTextAndPopupsAreKitMenus)
{
    char text[32] = "";
    ::GetMenuStringA(m_hBar, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_EQ("&File", std::string(text));
    EXPECT_FALSE(ItemAt(m_hBar, 0).type & MFT_OWNERDRAW);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(BCMenu::IsKitMenu(::GetSubMenu(m_hBar, i))) << i;
    HMENU hView = Popup(2);
    // The first entry of the View popup is a submenu, and nested popups have to be converted too.
    EXPECT_TRUE(BCMenu::IsKitMenu(::GetSubMenu(hView, 0)));
    EXPECT_EQ("Status Bar", std::string(BCMenu::GetItemText(hView, 1)));
}

TEST_F(KitMenuBar, FileItemsShowTheirImagesFromTheMenuToolbar)
{
    HMENU hFile = Popup(0);
    struct Case
    {
        UINT id;
        int image;
    };
    // The ids don't use consecutive images: print preview has image 3, so an index counted from
    // the menu position would fail.
    const Case cases[] = {{ID_TRACELY_OPEN, 0}, {ID_TRACELY_SAVE_AS, 1}, {ID_TRACELY_PRINT_PREVIEW, 3}};
    for (const Case& c : cases) {
        Canvas canvas;
        const RECT rc = DrawAt(canvas, hFile, PositionOf(hFile, c.id), 0);
        const int y = rc.top + (rc.bottom - rc.top - 15) / 2;
        ExpectImage(canvas, 4, y, IDR_TRACELY_MENU_IMAGES, c.image, canvas.At(1, rc.top + 1));
    }
    HMENU hHelp = Popup(3);
    Canvas canvas;
    const RECT rc = DrawAt(canvas, hHelp, 0, 0);
    ExpectImage(canvas, 4, rc.top + (rc.bottom - rc.top - 15) / 2, IDR_TRACELY_MENU_IMAGES, 8, canvas.At(1, rc.top + 1));
}

TEST_F(KitMenuBar, ItemsWithoutImageShowTheCheckMarkBitmaps)
{
    HMENU hView = Popup(2);
    const int pos = PositionOf(hView, ID_TRACELY_STATUS_BAR);
    // The window's handler for the popup message has set the mark. The drawings below don't depend
    // on it, since they pass their state in the request.
    ASSERT_TRUE(::GetMenuState(hView, pos, MF_BYPOSITION) & MF_CHECKED);
    {
        Canvas canvas;
        ExpectCheckBitmap(canvas, DrawAt(canvas, hView, pos, ODS_CHECKED), IDB_TRACELY_CHECKED);
    }
    {
        Canvas canvas;
        ExpectCheckBitmap(canvas, DrawAt(canvas, hView, pos, 0), IDB_TRACELY_UNCHECKED);
    }
}

TEST_F(KitMenuBar, MenuCharFindsTheItemByItsShortcut)
{
    // The result has the item's position in the low word and the action in the high word. Plain 0
    // means that no item was found.
    struct Case
    {
        int popup;
        UINT key;
        LRESULT result;
    };
    // The keys mix upper and lower case on purpose, as the shortcut must be found in either.
    const Case cases[] = {
        {0, 'o', MAKELRESULT(0, MNC_EXECUTE)}, {0, 'S', MAKELRESULT(1, MNC_EXECUTE)},
        {0, 'p', MAKELRESULT(3, MNC_EXECUTE)}, {1, 'L', MAKELRESULT(4, MNC_EXECUTE)},
        {1, 't', MAKELRESULT(0, MNC_EXECUTE)}, {0, 'z', 0},
        {1, 'f', 0}, // only a top-level entry has it
    };
    for (const Case& c : cases) {
        HMENU h = Popup(c.popup);
        EXPECT_EQ(c.result, m_wnd.SendMessage(WM_MENUCHAR, MAKEWPARAM(c.key, MF_POPUP), (LPARAM)h))
            << c.popup << " " << (char)c.key;
    }
}

TEST_F(KitMenuBar, LanguageSwitchBuildsANewKitMenu)
{
    m_wnd.SendMessage(WM_COMMAND, ID_TRACELY_RUSSIAN, 0);
    harness::Pump();
    HMENU hBar = ::GetMenu(m_wnd.m_hWnd);
    // The switch must install a new menu and not just rename the items of the old one.
    ASSERT_NE(m_hBar, hBar);
    m_hBar = hBar;
    HMENU hFile = Popup(0);
    EXPECT_TRUE(BCMenu::IsKitMenu(hFile));
    Canvas canvas;
    const RECT rc = DrawAt(canvas, hFile, PositionOf(hFile, ID_TRACELY_OPEN), 0);
    ExpectImage(canvas, 4, rc.top + (rc.bottom - rc.top - 15) / 2, IDR_TRACELY_MENU_IMAGES, 0, canvas.At(1, rc.top + 1));
    HMENU hView = Popup(2);
    Canvas marked;
    ExpectCheckBitmap(marked, DrawAt(marked, hView, PositionOf(hView, ID_TRACELY_STATUS_BAR), ODS_CHECKED),
                      IDB_TRACELY_CHECKED);
    // Returns to English because the language is shared by the whole process: strings loaded
    // through CTracelyLanguage follow what a graph has set.
    m_wnd.SendMessage(WM_COMMAND, ID_TRACELY_ENGLISH, 0);
    harness::Pump();
}

namespace {

// What the menu chooser saw. It is a plain function without a context argument, so it hands its
// findings to the test through a global.
struct ContextSeen
{
    int items = 0;
    int kitItems = 0;
    std::string zoomText;
    // Stays -1 if the chooser never ran. Otherwise it is a flag, not a count: 1 when the image
    // check added the test's first failure, else 0.
    int wrongImagePixels = -1;
};
ContextSeen contextSeen;

// Takes the place of the user: it inspects the popup while the popup still exists, then returns
// the command to run.
UINT ChooseZoomX(CTracely*, HMENU hPopup)
{
    contextSeen = ContextSeen();
    contextSeen.items = ::GetMenuItemCount(hPopup);
    for (int i = 0; i < contextSeen.items; ++i) {
        const Item item = ItemAt(hPopup, i);
        contextSeen.kitItems += (item.type & MFT_OWNERDRAW) && BCMenu::IsKitItem(item.data);
    }
    const int pos = PositionOf(hPopup, 32510);
    contextSeen.zoomText = (LPCSTR)BCMenu::GetItemText(hPopup, pos);
    Canvas canvas;
    const RECT rc = DrawAt(canvas, hPopup, pos, 0);
    const int y = rc.top + (rc.bottom - rc.top - 15) / 2;
    // Remembers an earlier failure, so that only one caused by the image check is reported as
    // such.
    const int failures = ::testing::Test::HasFailure();
    ExpectImage(canvas, 4, y, IDR_TRACELY_CONTEXT_IMAGES, 0, canvas.At(1, rc.top + 1));
    contextSeen.wrongImagePixels = ::testing::Test::HasFailure() && !failures;
    return 32510;
}

} // namespace

TEST(KitContextMenu, GraphContextMenuIsBuiltWithImagesAndItsCommandRuns)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Graph host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr));
    CTracely graph;
    graph.SetLanguage(1033);
    ASSERT_TRUE(graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1001));
    harness::Pump();
    CTracely::SetMenuChooser(&ChooseZoomX);
    // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first.
    POINT screen = {150, 100};
    ::ClientToScreen(graph.m_hWnd, &screen);
    ::SendMessageA(graph.m_hWnd, WM_CONTEXTMENU, (WPARAM)graph.m_hWnd, MAKELPARAM(screen.x, screen.y));
    harness::Pump();
    // The chooser is static; left in place it would answer the menus of graphs in later tests.
    CTracely::SetMenuChooser(nullptr);
    EXPECT_EQ(15, contextSeen.items);
    EXPECT_EQ(15, contextSeen.kitItems);
    EXPECT_EQ("Zoom X-axis", contextSeen.zoomText);
    EXPECT_EQ(0, contextSeen.wrongImagePixels);
    // The returned command must have been carried out, not merely accepted: 32510 puts the graph
    // into its X zoom mode.
    EXPECT_EQ(CTracely::GM_SCALEX, graph.GetCurMode());
    graph.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(KitMenuBar, ToolTipsComeFromTheLibraryStringsInBothForms)
{
    // The notifications come from a tip window, as the bar's tips send them.
    HWND hTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, m_wnd.m_hWnd, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(nullptr, hTip);
    NMTTDISPINFOA ansi = {};
    ansi.hdr.hwndFrom = hTip;
    ansi.hdr.idFrom = ID_TRACELY_SCALEX;
    ansi.hdr.code = TTN_NEEDTEXTA;
    m_wnd.SendMessage(WM_NOTIFY, ID_TRACELY_SCALEX, (LPARAM)&ansi);
    EXPECT_EQ("Zoom Axis X", std::string(ansi.szText));

    NMTTDISPINFOW wide = {};
    wide.hdr.hwndFrom = hTip;
    wide.hdr.idFrom = ID_TRACELY_OPEN;
    wide.hdr.code = TTN_NEEDTEXTW;
    m_wnd.SendMessage(WM_NOTIFY, ID_TRACELY_OPEN, (LPARAM)&wide);
    EXPECT_EQ(std::wstring(L"Open"), std::wstring(wide.szText));

    // A tool that is a window: its control id selects the string.
    CWnd* pBar = m_wnd.GetToolBar();
    NMTTDISPINFOA byWindow = {};
    byWindow.hdr.hwndFrom = hTip;
    byWindow.hdr.idFrom = (UINT_PTR)pBar->m_hWnd;
    byWindow.hdr.code = TTN_NEEDTEXTA;
    // The flag says that idFrom holds a window handle, so the handler has to go through that
    // window's control id, which is lent to the bar for this one message.
    byWindow.uFlags = TTF_IDISHWND;
    ::SetWindowLongA(pBar->m_hWnd, GWL_ID, ID_TRACELY_ABOUT);
    m_wnd.SendMessage(WM_NOTIFY, ID_TRACELY_ABOUT, (LPARAM)&byWindow);
    ::SetWindowLongA(pBar->m_hWnd, GWL_ID, 59392);
    EXPECT_EQ("About Graph", std::string(byWindow.szText));

    // No string: an empty tip.
    NMTTDISPINFOA none = {};
    none.hdr.hwndFrom = hTip;
    none.hdr.idFrom = 32600;
    none.hdr.code = TTN_NEEDTEXTA;
    // The old text proves that the handler clears the buffer, rather than leaving it alone when it
    // finds no string.
    lstrcpyA(none.szText, "stale");
    m_wnd.SendMessage(WM_NOTIFY, 32600, (LPARAM)&none);
    EXPECT_EQ("", std::string(none.szText));

    // The bar's own tips ask the bar, which lets the window answer in the graph's language.
    m_wnd.GetTracely()->SetLanguage(1049);
    const CString russian = CTracelyLanguage::LoadString(ID_TRACELY_SCALEX);
    // The resource string has two parts separated by a line break, and the tip is the part after
    // it.
    ASSERT_GE(russian.Find('\n'), 0);
    NMTTDISPINFOA fromBar = {};
    fromBar.hdr.hwndFrom = hTip;
    fromBar.hdr.idFrom = ID_TRACELY_SCALEX;
    fromBar.hdr.code = TTN_NEEDTEXTA;
    pBar->SendMessage(WM_NOTIFY, ID_TRACELY_SCALEX, (LPARAM)&fromBar);
    EXPECT_EQ(std::string(russian.Mid(russian.Find('\n') + 1)), std::string(fromBar.szText));
    // Guards against a Russian table that falls back to the English string, which the comparison
    // above would not notice.
    EXPECT_NE("Zoom Axis X", std::string(fromBar.szText));
    m_wnd.GetTracely()->SetLanguage(1033);
    ::DestroyWindow(hTip);
}

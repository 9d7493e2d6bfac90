// Language-aware pages and dialogs, the sheet control, the wizard's automatic
// Back and Next, the tree property sheet and the base window's tooltips.
#include "DialogHarness.h"
#include "RecordingDialog.h"
#include "ToolkitTestResource.h"
#include "ToolkitWinSupport.h"
#include "ZeltBaseWnd.h"
#include "ZeltGlobalData.h"
#include "ZeltPropertyPage.h"
#include "ZeltPropertySheetCtrl.h"
#include "ZeltPropertyWizard.h"
#include "ZeltTreePropSheet.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using harness::DialogDriver;
using harness::DialogTemplate;
using harness::ModalScript;
using harness::SheetDriver;

namespace {

// The edit gives each in-memory page one real control, so the page has something that can take the
// focus.
const int IDC_VALUE = 1001;

// A page from a template in memory.
class MemoryPage : public CZeltPropertyPage
{
public:
    // The caption doubles as tab title, caption band text and tree path. PSP_DLGINDIRECT makes the
    // sheet read the template from pResource instead of looking up a resource id, so both must be
    // set before the page is added to a sheet. cx and cy are dialog units, not pixels.
    explicit MemoryPage(const std::string& caption, int cx = 160, int cy = 80)
        : m_tmpl(caption, cx, cy, WS_CHILD | WS_CAPTION | DS_CONTROL)
    {
        m_tmpl.Edit(IDC_VALUE, 10, 10, 60);
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(m_tmpl.Get());
    }

private:
    // pResource is a raw pointer obtained from this member, so the page has to outlive every sheet
    // that creates its window.
    DialogTemplate m_tmpl;
};

// Each test starts and ends with a clean toolkit registry, so a language or sheet setting stored
// by one test cannot reach the next.
class Sheets : public ::testing::Test
{
protected:
    void SetUp() override { ClearToolkitRegistry(); }
    void TearDown() override
    {
        // The singleton goes before the second clearing, so anything it could still write on its
        // way out would be removed as well.
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
};

TEST(PageCompare, TolerancesOfFloatAndDouble)
{
    // Compare returns 1 for equal and 0 for different. Next to 1000 doubles lie 2^-43 apart, about
    // 1.137e-13. One step is inside DBL_EPSILON * 1000 = 2.220e-13 and two steps, 2.274e-13, are
    // outside, so the tolerance grows with the values.
    EXPECT_EQ(CZeltPropertyPage::Compare(1000.0, std::nextafter(1000.0, 2000.0)), 1);
    EXPECT_EQ(CZeltPropertyPage::Compare(1000.0, std::nextafter(std::nextafter(1000.0, 2000.0), 2000.0)), 0);
    // At zero a purely relative tolerance would vanish. The limit here lies between 2e-16 and
    // 3e-16, which fits DBL_EPSILON itself, 2.22e-16.
    EXPECT_EQ(CZeltPropertyPage::Compare(0.0, 2e-16), 1);
    EXPECT_EQ(CZeltPropertyPage::Compare(0.0, 3e-16), 0);
    // The float overload works with the float epsilon: above 2.0f one step is 2^-22, exactly
    // FLT_EPSILON * 2, and still counts as equal; two steps do not.
    EXPECT_EQ(CZeltPropertyPage::Compare(2.0f, std::nextafter(2.0f, 3.0f)), 1);
    EXPECT_EQ(CZeltPropertyPage::Compare(2.0f, std::nextafter(std::nextafter(2.0f, 3.0f), 3.0f)), 0);
}

TEST_F(Sheets, PagesTakeTheRussianTemplateOrTheEnglishOne)
{
    // The language has to be set before the pages are built, because the constructor already picks
    // the template: the flags are checked below before any sheet exists.
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1049);
    CZeltPropertyPage russian(IDD_TEST_PAGE);
    CZeltPropertyPage englishOnly(IDD_TEST_PAGE_ENGLISH_ONLY);
    // An id without a template leaves the page without PSP_DLGINDIRECT. Such a page is only
    // inspected and never added to the sheet.
    CZeltPropertyPage missing(4712);
    EXPECT_TRUE(russian.m_psp.dwFlags & PSP_DLGINDIRECT);
    EXPECT_TRUE(englishOnly.m_psp.dwFlags & PSP_DLGINDIRECT);
    EXPECT_FALSE(missing.m_psp.dwFlags & PSP_DLGINDIRECT);
    CPropertySheet sheet("Languages");
    sheet.AddPage(&russian);
    sheet.AddPage(&englishOnly);
    std::vector<std::wstring> titles;
    // DoModal blocks until the sheet closes, so the script is set up first and runs while the
    // sheet is open. Whatever the checks need afterwards is copied into locals, since the windows
    // are gone by then.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        CTabCtrl* pTab = sheet.GetTabControl();
        for (int i = 0; i < 2; ++i) {
            wchar_t text[64] = {};
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 64;
            // The wide message is sent directly so that Cyrillic titles arrive unchanged whatever
            // the ANSI code page is.
            pTab->SendMessage(TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
            titles.push_back(text);
        }
        s.Cancel();
    });
    sheet.DoModal();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], L"\u0420\u0443\u0441\u0441\u043a\u0430\u044f \u0441\u0442\u0440\u0430\u043d\u0438\u0446\u0430");
    EXPECT_EQ(titles[1], L"Only English page");
    // The modified flag passes to the framework page.
    EXPECT_FALSE(russian.IsModified());
}

TEST_F(Sheets, SheetControlWithTabsNeverMovesItsPages)
{
    RecordingDialog parent;
    DialogTemplate tmpl("Host", 260, 180, WS_POPUP | WS_CAPTION);
    ASSERT_TRUE(parent.Open(tmpl));
    MemoryPage first("First");
    MemoryPage second("Second");
    // The fourth argument separates this test from the next: TRUE keeps the tab control visible,
    // FALSE replaces it with the caption band.
    CZeltPropertySheetCtrl* pSheet = new CZeltPropertySheetCtrl("", &parent, 0, TRUE, TRUE);
    pSheet->AddPage(&first);
    pSheet->AddPage(&second);
    ASSERT_TRUE(pSheet->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0));
    // With tabs shown there is no band to make room for, so the margins are all zero and the pages
    // stay where the framework puts them.
    EXPECT_TRUE(pSheet->GetPageMargins().IsRectNull());
    EXPECT_TRUE(pSheet->GetTabControl()->IsWindowVisible());
    // This style lets the host dialog's Tab key handling step into the controls inside the sheet.
    EXPECT_TRUE(pSheet->GetExStyle() & WS_EX_CONTROLPARENT);
    // The extent fits the active page's template.
    const CSize extent = pSheet->GetSheetExtent();
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    // Destroying explicitly matters too: at the end of the scope the pages would go before parent,
    // which is declared first, while their windows still existed.
    parent.DestroyWindow();  // the sheet deletes itself with its window
}

TEST_F(Sheets, SheetControlWithoutTabsShowsTheCaptionBand)
{
    RecordingDialog parent;
    DialogTemplate tmpl("Host", 260, 180, WS_POPUP | WS_CAPTION);
    ASSERT_TRUE(parent.Open(tmpl));
    MemoryPage first("First");
    MemoryPage second("Second");
    CZeltPropertySheetCtrl* pSheet = new CZeltPropertySheetCtrl("", &parent, 0, FALSE, TRUE);
    pSheet->AddPage(&first);
    pSheet->AddPage(&second);
    ASSERT_TRUE(pSheet->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0));
    EXPECT_FALSE(pSheet->GetTabControl()->IsWindowVisible());
    // The band exists only as the page frame object, so the test stops here if it is missing
    // instead of dereferencing null below.
    ASSERT_NE(pSheet->GetPageFrame(), nullptr);
    EXPECT_EQ(std::string(pSheet->GetPageFrame()->GetCaption()), "First");
    EXPECT_FALSE(pSheet->GetPageMargins().IsRectNull());
    // Changing the page from code must update the band's caption and also place the new page,
    // which is measured next.
    pSheet->SetActivePage(1);
    EXPECT_EQ(std::string(pSheet->GetPageFrame()->GetCaption()), "Second");
    // The page sits on the client area less the margins.
    CRect client;
    pSheet->GetClientRect(&client);
    CRect page;
    second.GetWindowRect(&page);
    // GetWindowRect reports screen coordinates; the margins are relative to the sheet's client
    // area, so the rectangle is converted before the two are compared.
    pSheet->ScreenToClient(&page);
    EXPECT_EQ(page.left, pSheet->GetPageMargins().left);
    EXPECT_EQ(page.top, pSheet->GetPageMargins().top);
    parent.DestroyWindow();
}

// The test never sets any wizard buttons itself. The wizard must derive them from the page's
// position: no Back on the first page, both in the middle, Back and Finish on the last.
TEST_F(Sheets, WizardAutomaticBackAndNext)
{
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1033);
    MemoryPage pages[3] = {MemoryPage("One"), MemoryPage("Two"), MemoryPage("Three")};
    CZeltPropertyWizard wizard("Wizard");
    for (MemoryPage& page : pages)
        wizard.AddPage(&page);
    std::vector<int> indices;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // Lets queued messages run first, so that the button states read below are the settled
        // ones.
        harness::Pump();
        EXPECT_EQ(s.ActiveIndex(), 0);
        EXPECT_FALSE(s.ButtonEnabled(ID_WIZBACK));
        // The page already has its template's size: the system's button texts stay.
        EXPECT_EQ(DialogDriver(wnd).Text(ID_WIZNEXT), "&Next >");
        EXPECT_EQ(std::string(wizard.GetPageFrame()->GetCaption()), "One");
        s.Click(ID_WIZNEXT);
        indices.push_back(s.ActiveIndex());
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZBACK));
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZNEXT));
        EXPECT_EQ(std::string(wizard.GetPageFrame()->GetCaption()), "Two");
        s.Click(ID_WIZNEXT);
        indices.push_back(s.ActiveIndex());
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZBACK));
        // On the last page Finish has to be shown as well as enabled, since an enabled but hidden
        // button could not be used.
        EXPECT_TRUE(s.ButtonVisible(ID_WIZFINISH) && s.ButtonEnabled(ID_WIZFINISH));
        s.Click(ID_WIZBACK);
        indices.push_back(s.ActiveIndex());
        s.Click(ID_WIZBACK);
        indices.push_back(s.ActiveIndex());
        EXPECT_FALSE(s.ButtonEnabled(ID_WIZBACK));
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZNEXT));
        // Back on the first page goes nowhere.
        s.Click(ID_WIZBACK);
        indices.push_back(s.ActiveIndex());
        s.Cancel();
    });
    wizard.DoModal();
    // One entry per click after the start on page 0: Next to 1, Next to 2, Back to 1, Back to 0,
    // and the last Back stays on 0.
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 1, 0, 0}));
    EXPECT_EQ(script.LeftOpen(), 0);
}

// A Russian text as the ANSI code page of the process shows it.
std::string Ansi(const wchar_t* text)
{
    // Characters that the code page lacks become its default character, so on a system without
    // Cyrillic the expected text suffers the same loss as a text shown through the ANSI functions.
    // Length -1 converts the terminator too.
    char buffer[256] = {};
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof(buffer), nullptr, nullptr);
    return buffer;
}

TEST_F(Sheets, WizardWhosePageHasItsTemplatesSizeKeepsTheSystemsTexts)
{
    // Russian is chosen on purpose: if the wizard replaced the button texts, Next would no longer
    // read as the system's own text at the end.
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1049);
    MemoryPage small("Small", 100, 50);
    CZeltPropertyWizard wizard("Wizard");
    wizard.AddPage(&small);
    std::string next;
    CRect page, pageClient;
    ModalScript script([&](CWnd* wnd) {
        next = DialogDriver(wnd).Text(ID_WIZNEXT);
        small.GetClientRect(&pageClient);
        // The template's 100 x 50 dialog units are turned into pixels with the page's own font.
        // This needs the live page window, so it happens inside the script.
        page = CRect(0, 0, 100, 50);
        ::MapDialogRect(small.m_hWnd, &page);
        SheetDriver(wnd).Cancel();
    });
    wizard.DoModal();
    EXPECT_EQ(pageClient.Size(), page.Size());
    // The system's text follows the language of Windows, so this expectation needs an English
    // system, although the toolkit is set to Russian.
    EXPECT_EQ(next, "&Next >");
}

TEST_F(Sheets, TreeSheetButtonsInRussian)
{
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1049);
    MemoryPage one("One");
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    sheet.AddPage(&one);
    std::string ok, cancel;
    ModalScript script([&](CWnd* wnd) {
        ok = DialogDriver(wnd).Text(IDOK);
        cancel = DialogDriver(wnd).Text(IDCANCEL);
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    // OK is expected in Latin letters in Russian as well, so only the Cancel text proves that the
    // language was applied.
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(cancel, Ansi(L"\u041e\u0442\u043c\u0435\u043d\u0430"));
}

// Helpers for driving the page tree: building pages from path captions, reading the tree back as
// text, selecting an item and sending Ctrl key combinations.
class TreeSheet : public Sheets
{
protected:
    // Sheets are given plain page pointers, so the pages live on the heap and keep their addresses
    // when the vector grows. Callers declare the result before the sheet, which makes the sheet go
    // first.
    std::vector<std::unique_ptr<MemoryPage>> MakePages(const std::vector<std::string>& captions)
    {
        std::vector<std::unique_ptr<MemoryPage>> pages;
        for (const std::string& caption : captions)
            pages.push_back(std::make_unique<MemoryPage>(caption));
        return pages;
    }
    // The tree's items in depth-first order as "text:data" with indentation by level.
    static void Collect(CTreeCtrl* pTree, HTREEITEM hItem, int level, std::vector<std::string>& out)
    {
        // The loop walks the siblings and the recursion goes one level down; a null handle ends
        // both. The item data is the page index, or -1 for a node without a page, and the cast to
        // int keeps that readable as "-1".
        for (; hItem; hItem = pTree->GetNextSiblingItem(hItem)) {
            out.push_back(std::string(level * 2, ' ') + (const char*)pTree->GetItemText(hItem) + ":" +
                          std::to_string((int)pTree->GetItemData(hItem)));
            Collect(pTree, pTree->GetChildItem(hItem), level + 1, out);
        }
    }
    static std::vector<std::string> Items(CTreeCtrl* pTree)
    {
        std::vector<std::string> out;
        Collect(pTree, pTree->GetRootItem(), 0, out);
        return out;
    }
    // Each stack entry is the first item of a sibling chain. A whole chain is searched before any
    // of its children, so with "A::B::C" and "D" the items A and D are tried before B. Captions
    // that occur twice select the first match.
    static void SelectItem(CTreeCtrl* pTree, const char* text)
    {
        std::vector<HTREEITEM> stack{pTree->GetRootItem()};
        while (!stack.empty()) {
            HTREEITEM h = stack.back();
            stack.pop_back();
            for (; h; h = pTree->GetNextSiblingItem(h)) {
                if (pTree->GetItemText(h) == text) {
                    pTree->SelectItem(h);
                    // Selecting an item can switch the page; messages queued by that are handled
                    // before the caller looks at the result.
                    harness::Pump();
                    return;
                }
                // A leaf pushes a null handle, which the inner loop simply passes over when it is
                // popped.
                stack.push_back(pTree->GetChildItem(h));
            }
        }
        // Reports the failure but does not end the test, which goes on with the old selection.
        ADD_FAILURE() << "no item " << text;
    }
    // Feeds a key to the sheet's dialog message handling without a real key press. The message
    // carries no modifier state, so Ctrl and Shift are entered in the thread's keyboard state for
    // the duration of the call.
    static void CtrlKey(CWnd* pSheet, UINT vk, bool shift = false)
    {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        // The high bit, 0x80, marks a key as held down.
        keys[VK_CONTROL] = 0x80;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        // The message is addressed to the focused control, as a real key press would be.
        MSG msg = {::GetFocus(), WM_KEYDOWN, vk, 0, 0, {0, 0}};
        pSheet->SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&msg));
        // Both modifiers are released before pumping; otherwise messages handled there, and later
        // calls, would still see Ctrl held down.
        keys[VK_CONTROL] = 0;
        keys[VK_SHIFT] = 0;
        ::SetKeyboardState(keys);
        harness::Pump();
    }
};

TEST_F(TreeSheet, PagePathsBuildTheTree)
{
    // "::" separates levels and a backslash before it makes it part of the text, so "D\\::E" gives
    // one root item named D::E. No page is called A, so that node gets -1.
    auto pages = MakePages({"A::B", "A::C", "D\\::E", "F", "F"});
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    for (auto& page : pages)
        sheet.AddPage(page.get());
    std::vector<std::string> items;
    ModalScript script([&](CWnd* wnd) {
        items = Items(sheet.GetPageTreeControl());
        EXPECT_EQ(sheet.GetPageTreeControl()->GetDlgCtrlID(), 32494);
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    // Two pages with the same caption share an item, which opens the later page.
    EXPECT_EQ(items, (std::vector<std::string>{"A:-1", "  B:0", "  C:1", "D::E:2", "F:4"}));
}

TEST_F(TreeSheet, APageNamedLikeANodeMakesItAPageNodeAndImagesFollow)
{
    // A is added last: the first two pages create it as an empty node, and the third page then
    // gives that node its index 2 instead of adding a second A.
    auto pages = MakePages({"A::B", "A::C", "A"});
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, TRUE);
    CImageList defaults;
    defaults.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    defaults.Add(::LoadIcon(nullptr, IDI_APPLICATION));
    defaults.Add(::LoadIcon(nullptr, IDI_WARNING));
    // The list must hold exactly two images; SettingsBeforeTheWindowOnly shows three being
    // refused.
    ASSERT_TRUE(sheet.SetTreeDefaultImages(&defaults));
    for (auto& page : pages)
        sheet.AddPage(page.get());
    std::vector<std::string> items;
    std::vector<int> images;
    ModalScript script([&](CWnd* wnd) {
        CTreeCtrl* pTree = sheet.GetPageTreeControl();
        items = Items(pTree);
        HTREEITEM hA = pTree->GetRootItem();
        for (HTREEITEM h : {hA, pTree->GetChildItem(hA)}) {
            int image = -1, selected = -1;
            pTree->GetItemImage(h, image, selected);
            images.push_back(image);
        }
        // The image count goes third, after the images of A and B, so the expected index is
        // computed from the real list rather than fixed here.
        images.push_back(pTree->GetImageList(TVSIL_NORMAL)->GetImageCount());
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    EXPECT_EQ(items, (std::vector<std::string>{"A:2", "  B:0", "  C:1"}));
    // Pages without icons show default image 1, the last of the list.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0], images[2] - 1);
    EXPECT_EQ(images[1], images[2] - 1);
}

TEST_F(TreeSheet, EmptyNodesShowTheMessageOrAreSkipped)
{
    // Both modes run with fresh pages and a fresh sheet, so nothing carries over from the first
    // round.
    for (bool skip : {false, true}) {
        auto pages = MakePages({"A::B::C", "D"});
        CZeltTreePropSheet sheet("Tree");
        sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
        sheet.SetSkipEmptyPages(skip);
        // The sheet puts the selected node's text in place of %s, which gives "Choose a page under
        // A" below.
        sheet.SetEmptyPageText("Choose a page under %s");
        sheet.SetIsResizable(false);
        for (auto& page : pages)
            sheet.AddPage(page.get());
        std::string message;
        std::string caption;
        int active = -1;
        bool pageVisible = true;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver s(wnd);
            // Starts from D. Page 0 is the initial page, so without this step the skipping case
            // could report index 0 without having moved at all.
            s.SelectPage(1);
            SelectItem(sheet.GetPageTreeControl(), "A");
            active = s.ActiveIndex();
            message = (const char*)sheet.GetFrameControl()->GetMsgText();
            caption = (const char*)sheet.GetFrameControl()->GetCaption();
            HWND hPage = reinterpret_cast<HWND>(wnd->SendMessage(PSM_GETCURRENTPAGEHWND));
            // The page's own style bit is read because IsWindowVisible also depends on the parent
            // windows and would not tell whether the page itself was hidden.
            pageVisible = (::GetWindowLongA(hPage, GWL_STYLE) & WS_VISIBLE) != 0;
            s.Cancel();
        });
        sheet.DoModal();
        if (skip) {
            // From A the search runs into B's first child, C.
            EXPECT_EQ(active, 0);
            EXPECT_TRUE(pageVisible);
            EXPECT_EQ(caption, "C");
        } else {
            // An empty node has no page to show, so the current page window is hidden and the
            // frame shows the message under the node's name.
            EXPECT_FALSE(pageVisible);
            EXPECT_EQ(message, "Choose a page under A");
            EXPECT_EQ(caption, "A");
        }
    }
}

TEST_F(TreeSheet, ControlTabCyclesInTreeOrderAndOtherControlKeysReachThePage)
{
    auto pages = MakePages({"One", "Group::Two", "Group::Three", "Four"});
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    // Without skipping, the empty Group node would be a stop of its own in the cycle.
    sheet.SetSkipEmptyPages(true);
    for (auto& page : pages)
        sheet.AddPage(page.get());
    std::vector<int> order;
    LRESULT other = -1;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        for (int i = 0; i < 5; ++i) {
            CtrlKey(wnd, VK_TAB);
            order.push_back(s.ActiveIndex());
        }
        // Shift reverses the direction. Page Up and Page Down with Ctrl, sent below, do the same
        // as Ctrl+Shift+Tab and Ctrl+Tab.
        CtrlKey(wnd, VK_TAB, true);
        order.push_back(s.ActiveIndex());
        CtrlKey(wnd, VK_PRIOR);
        order.push_back(s.ActiveIndex());
        CtrlKey(wnd, VK_NEXT);
        order.push_back(s.ActiveIndex());
        // Other Ctrl keys are not taken as page keys.
        CtrlKey(wnd, 'C');
        other = s.ActiveIndex();
        s.Cancel();
    });
    sheet.DoModal();
    // One, (Group skipped), Two, Three, Four, back to One ...
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1, 0, 3, 0}));
    EXPECT_EQ(other, 0);
}

TEST_F(TreeSheet, ReopensOnThePageItClosedOn)
{
    auto pages = MakePages({"One", "Two", "Three"});
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    for (auto& page : pages)
        sheet.AddPage(page.get());
    {
        // The enclosing block ends this script before the second one is set up for the same sheet.
        ModalScript script([&](CWnd* wnd) {
            SelectItem(sheet.GetPageTreeControl(), "Three");
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
    }
    // The sheet stores the zero-based index of the last page even when it is closed with Cancel.
    EXPECT_EQ(sheet.m_psh.nStartPage, 2u);
    int active = -1;
    std::string selected;
    ModalScript script([&](CWnd* wnd) {
        active = SheetDriver(wnd).ActiveIndex();
        CTreeCtrl* pTree = sheet.GetPageTreeControl();
        // The new window has a new tree, so its selection is checked separately from the active
        // page.
        selected = (const char*)pTree->GetItemText(pTree->GetSelectedItem());
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    EXPECT_EQ(active, 2);
    EXPECT_EQ(selected, "Three");
}

TEST_F(TreeSheet, ResizableLayoutAndMinimumSize)
{
    auto pages = MakePages({"One", "Two"});
    CZeltTreePropSheet sheet("Tree");
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    for (auto& page : pages)
        sheet.AddPage(page.get());
    // Deliberately narrower than the two panes need, so the width and the height of the limit come
    // from different sources at the end.
    sheet.SetMinSize(CSize(200, 120));
    CRect okBefore, okAfter, treeBefore, treeAfter, pageAfter, frameAfter;
    MINMAXINFO info = {};
    ModalScript script([&](CWnd* wnd) {
        EXPECT_TRUE(wnd->GetStyle() & WS_THICKFRAME);
        ASSERT_NE(sheet.GetSplitterObject(), nullptr);
        ASSERT_NE(sheet.GetLayoutManagerObject(), nullptr);
        wnd->GetDlgItem(IDOK)->GetWindowRect(&okBefore);
        sheet.GetPageTreeControl()->GetWindowRect(&treeBefore);
        CRect window;
        wnd->GetWindowRect(&window);
        // The window grows by 60 x 40 with its top left corner fixed, so differences between
        // screen coordinates equal the movement inside the window.
        wnd->SetWindowPos(nullptr, 0, 0, window.Width() + 60, window.Height() + 40, SWP_NOMOVE | SWP_NOZORDER);
        harness::Pump();
        wnd->GetDlgItem(IDOK)->GetWindowRect(&okAfter);
        sheet.GetPageTreeControl()->GetWindowRect(&treeAfter);
        pages[0]->GetWindowRect(&pageAfter);
        sheet.GetFrameControl()->GetWnd()->GetWindowRect(&frameAfter);
        // Windows fills this structure before sending the message itself; a message sent by hand
        // needs a plausible upper limit of its own.
        info.ptMaxTrackSize = CPoint(5000, 5000);
        wnd->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    // The buttons keep their place at the bottom right, the tree keeps its width
    // (fixed mode) and grows in height, the page follows the frame.
    EXPECT_EQ(okAfter.left - okBefore.left, 60);
    EXPECT_EQ(okAfter.top - okBefore.top, 40);
    EXPECT_EQ(treeAfter.Width(), treeBefore.Width());
    EXPECT_EQ(treeAfter.Height() - treeBefore.Height(), 40);
    EXPECT_TRUE(CRect().IntersectRect(pageAfter, frameAfter));
    EXPECT_GE(pageAfter.left, frameAfter.left);
    EXPECT_LE(pageAfter.right, frameAfter.right);
    // The minimum width is at least both pane minimums and the splitter.
    EXPECT_EQ(info.ptMinTrackSize.x, 148 + 148 + 5);
    EXPECT_EQ(info.ptMinTrackSize.y, 120);
}

// Covers the cases of a menu item: 40001 has only a handler, 40002 also has an update handler that
// disables it, and 40003 has neither.
class MenuWindow : public CZeltBaseWnd
{
public:
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnHandled() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuWindow, CZeltBaseWnd)
    ON_COMMAND(40001, OnHandled)
    ON_COMMAND(40002, OnHandled)
    ON_UPDATE_COMMAND_UI(40002, OnUpdateDisabled)
END_MESSAGE_MAP()

TEST_F(Sheets, BaseWindowUpdatesItsMenusAsTheyOpen)
{
    MenuWindow window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "Menus", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, 40001, "Handled");
    ::AppendMenuA(hMenu, MF_STRING, 40002, "Disabled by its update");
    ::AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(hMenu, MF_STRING, 40003, "No handler");
    ::AppendMenuA(hMenu, MF_STRING, 0xF060, "System command");
    // Sending the message directly runs the update without opening the menu, which would start a
    // modal menu loop. The zero lParam says that this is not the system menu.
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    // GetMenuState returns all bits set for an unknown id, which would read as disabled here, so
    // only ids appended above may be asked for.
    const auto disabled = [&](UINT id) { return (::GetMenuState(hMenu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(disabled(40001));
    EXPECT_TRUE(disabled(40002));
    EXPECT_TRUE(disabled(40003));
    // This command has no handler either, yet it must stay enabled: system commands are not routed
    // through the message map like ordinary ones.
    EXPECT_FALSE(disabled(0xF060));
    ::DestroyMenu(hMenu);
    window.DestroyWindow();
}

// No window is created here. The setters must work on the bare sheet object, and a refused value
// must leave the former one in place, as with -1 after 200.
TEST_F(TreeSheet, SettingsBeforeTheWindowOnly)
{
    CZeltTreePropSheet sheet("Tree");
    EXPECT_TRUE(sheet.SetTreeWidth(200));
    EXPECT_FALSE(sheet.SetTreeWidth(-1));
    EXPECT_EQ(sheet.GetTreeWidth(), 200);
    EXPECT_TRUE(sheet.SetPaneMinimumSizes(100, 120));
    // With different minimums, 100 and 120, there is no single value to return, hence -1. Setting
    // one common value makes the getter usable again.
    EXPECT_EQ(sheet.GetPaneMinimumSize(), -1);
    EXPECT_TRUE(sheet.SetPaneMinimumSize(90));
    EXPECT_EQ(sheet.GetPaneMinimumSize(), 90);
    EXPECT_EQ(sheet.GetFrameControl(), nullptr);
    CImageList three;
    three.Create(16, 16, ILC_COLOR24, 3, 0);
    for (int i = 0; i < 3; ++i)
        three.Add(::LoadIcon(nullptr, IDI_APPLICATION));
    EXPECT_FALSE(sheet.SetTreeDefaultImages(&three));
    // Dropping one of the three images leaves the accepted number, two.
    three.Remove(0);
    EXPECT_TRUE(sheet.SetTreeDefaultImages(&three));
}

class TipWindow : public CZeltBaseWnd
{
};

TEST_F(Sheets, BaseWindowTooltipsInRussianAndEnglish)
{
    TipWindow window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "Tips", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // Builds the notification that a tooltip sends when it needs its text, with a real tooltip
    // window as the sender. The structure starts zeroed, so an empty result means that the handler
    // put nothing into szText.
    const auto tip = [&](UINT id) {
        NMTTDISPINFOA info = {};
        HWND hTip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, window.m_hWnd, nullptr, nullptr,
                                      nullptr);
        info.hdr.hwndFrom = hTip;
        info.hdr.idFrom = id;
        info.hdr.code = TTN_NEEDTEXTA;
        const LRESULT handled = window.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&info));
        ::DestroyWindow(hTip);
        return std::make_pair(handled, std::string(info.szText));
    };
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1033);
    EXPECT_EQ(tip(IDS_TEST_TIP).second, "Short tip");
    // In MFC command strings the tip follows a newline after the status bar prompt, so a string
    // without a newline has no tip part.
    EXPECT_EQ(tip(IDS_TEST_NO_NEWLINE).second, "");
    CZeltGlobalData::GetInstance()->SetCurrentLangID(1049);
    EXPECT_EQ(tip(IDS_TEST_TIP).second,
              Ansi(L"\u041a\u043e\u0440\u043e\u0442\u043a\u0430\u044f \u043f\u043e\u0434\u0441\u043a\u0430\u0437\u043a\u0430"));
    // A string missing in the current language falls back to English instead of giving an empty
    // tip.
    EXPECT_EQ(tip(IDS_TEST_TIP_ENGLISH_ONLY).second, "English tip");
    // A key with no accelerator table goes on to normal processing.
    MSG msg = {window.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(window.PreTranslateMessage(&msg));
    window.DestroyWindow();
}

} // namespace

TEST_F(TreeSheet, SheetsLeaveNoImagesOrIconsBehindWhenTheyClose)
{
    // Pages with icons, shown on the tabs, in the tree and in the caption band.
    auto run = [&](int kind) {
        // Every run makes its own pages and sheet, so all that they own is released before the
        // objects are counted.
        auto pages = MakePages({"One", "Two", "Three"});
        for (auto& page : pages) {
            page->m_psp.dwFlags |= PSP_USEHICON;
            // A stock icon is shared and not the page's to destroy, so a rising count would come
            // from what the sheets create.
            page->m_psp.hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
        }
        // Kind 0 is the tree sheet with images in the tree, kind 1 the same without them and kind
        // 2 the wizard.
        if (kind == 2) {
            CZeltPropertyWizard wizard("Wizard");
            for (auto& page : pages)
                wizard.AddPage(page.get());
            ModalScript script([&](CWnd* wnd) {
                harness::Pump();
                SheetDriver(wnd).Cancel();
            });
            wizard.DoModal();
            return;
        }
        CZeltTreePropSheet sheet("Tree");
        sheet.SetTreeViewMode(TRUE, TRUE, kind == 0);
        for (auto& page : pages)
            sheet.AddPage(page.get());
        ModalScript script([&](CWnd* wnd) {
            // Visiting the other pages makes the sheet create and show them too, not just the
            // first one.
            SelectItem(sheet.GetPageTreeControl(), "Two");
            SelectItem(sheet.GetPageTreeControl(), "Three");
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
    };
    for (int kind = 0; kind < 3; ++kind) {
        // One round first: what is made once (fonts, caches) is not left behind.
        run(kind);
        harness::Pump();
        // Counted after pumping, so that objects released by queued messages are already gone.
        const int before = harness::LiveGdiObjects();
        for (int round = 0; round < 5; ++round)
            run(kind);
        harness::Pump();
        // Five rounds magnify a leak: one object lost per run raises the count by 5. Fewer objects
        // than before are allowed.
        EXPECT_LE(harness::LiveGdiObjects(), before) << "sheet kind " << kind;
    }
}

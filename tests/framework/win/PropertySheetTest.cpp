// Property sheets and wizards over pages from templates in memory: the order of
// activation, pages that refuse to be left, OK and Cancel, wizard buttons and
// jumps, idle and keys through the sheet, a modeless child sheet in a dialog.
#include "WinTestSupport.h"
#include "DialogHarness.h"
#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <memory>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::DialogTemplate;
using harness::ModalScript;
using harness::SheetDriver;

namespace {

const int IDC_VALUE = 301;
// Wizard jumps name their target by these ids, not by the page's index.
const UINT kPageIds[3] = {201, 202, 203};

// A page whose behaviour is set from outside through public fields and which writes its
// activations into a log shared by all pages, so that their order can be compared as one list.
class LoggingPage : public CPropertyPage
{
public:
    // Keeps only the template's address and a reference to the log; both must outlive the page.
    LoggingPage(int index, std::vector<std::string>& log, const DLGTEMPLATE* tmpl)
        : m_index(index), m_log(log)
    {
        // With this flag pResource is read as a template in memory instead of a resource name.
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(tmpl);
        // The template in memory carries no id, so one is assigned here for the jumps to aim at.
        m_nIDTemplate = kPageIds[index];
    }
    int m_value = 0;
    bool refuseLeave = false;
    // Zero means the neighbouring page; a value from kPageIds means a jump to that page.
    LRESULT nextJump = 0;
    LRESULT backJump = 0;
    DWORD wizardButtons = 0;
    int okCalls = 0;
    int idleCalls = 0;

    BOOL OnSetActive() override
    {
        m_log.push_back("set" + std::to_string(m_index));
        // The buttons belong to the sheet and not to the page, so they are set anew each time this
        // page is shown. The cast relies on the page's parent being the sheet; zero leaves the
        // buttons alone.
        if (wizardButtons)
            static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(wizardButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        // Logged before the decision, so a refused attempt leaves a "kill" with no "set" after it.
        m_log.push_back("kill" + std::to_string(m_index));
        if (refuseLeave)
            return FALSE;
        return CPropertyPage::OnKillActive();
    }
    // Only counts, so a test can tell which pages were applied and how often.
    void OnOK() override { ++okCalls; }
    LRESULT OnWizardNext() override { return nextJump; }
    LRESULT OnWizardBack() override { return backJump; }

protected:
    // Runs both ways: m_value fills the edit when the page is shown, and the edit is parsed back
    // when the data is saved. Text that is no number makes the saving fail with a message box.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_value); }
    // Zero says that this page wants no more idle time.
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        ++idleCalls;
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    int m_index;
    std::vector<std::string>& m_log;
};

BEGIN_MESSAGE_MAP(LoggingPage, CPropertyPage)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

struct SheetFixture : ::testing::Test
{
    // Members are destroyed in reverse order, so the sheet goes before the pages it points to, the
    // pages before their templates and log, and the application last.
    TestApp app;
    std::vector<std::string> log;
    DialogTemplate tmpl[3] = {PageTemplate("First"), PageTemplate("Second"), PageTemplate("Third")};
    std::unique_ptr<LoggingPage> pages[3];
    CPropertySheet sheet{"Sheet"};

    // DS_CONTROL and WS_CHILD let the dialog live inside the sheet. The pages share one edit id,
    // so a test must go through the page on show to reach the right edit.
    static DialogTemplate PageTemplate(const char* caption)
    {
        DialogTemplate t(caption, 180, 90, WS_CHILD | WS_CAPTION | DS_CONTROL);
        t.Edit(IDC_VALUE, 10, 10);
        return t;
    }
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
        {
            pages[i].reset(new LoggingPage(i, log, tmpl[i].Get()));
            // Gives 10, 20 and 30, so a value tells which page it came from.
            pages[i]->m_value = 10 * (i + 1);
            // The sheet gets a plain pointer; the fixture stays the owner and can add a removed
            // page again.
            sheet.AddPage(pages[i].get());
        }
    }
};

TEST_F(SheetFixture, PagesAreActivatedInOrderAndARefusingPageKeepsTheSheet)
{
    // Has to be set before DoModal, which builds the window from this header.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // DoModal does not return while the sheet is open, so the checks on the live window are handed
    // over beforehand and run from inside it.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_EQ(log, (std::vector<std::string>{"set0"}));
        EXPECT_EQ(s.ActiveIndex(), 0);
        EXPECT_EQ(sheet.GetActivePage(), pages[0].get());
        EXPECT_EQ(s.Page().Text(IDC_VALUE), "10");
        // Either hiding or disabling the Apply button is accepted.
        EXPECT_FALSE(s.ButtonVisible(ID_APPLY_NOW) && s.ButtonEnabled(ID_APPLY_NOW));
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);

        s.SelectPage(1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        pages[1]->refuseLeave = true;
        s.SelectPage(2);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the page refused to be left";
        EXPECT_EQ(sheet.GetActivePage(), pages[1].get());
        pages[1]->refuseLeave = false;

        // Typed but never saved, so m_value must still be 20 after Cancel.
        s.Page().SetText(IDC_VALUE, "77");
        s.Cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The list ends with the refused "kill1": no "set2" followed it, and Cancel adds no "kill" of
    // its own.
    EXPECT_EQ(log, (std::vector<std::string>{"set0", "kill0", "set1", "kill1"}));
    EXPECT_EQ(pages[1]->m_value, 20) << "Cancel keeps what the page had";
    for (auto& page : pages)
        EXPECT_EQ(page->okCalls, 0);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(SheetFixture, OkSavesTheActivePageAndAppliesEveryVisitedPage)
{
    // The index counts from zero, so the sheet opens on the third page and the first two never get
    // a window.
    sheet.m_psh.nStartPage = 2;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_EQ(s.ActiveIndex(), 2);
        s.Page().SetText(IDC_VALUE, "33x");
        // Has to exist before OK is pressed, since it counts the boxes shown from here on.
        BoxCapture boxes;
        s.Ok();
        EXPECT_EQ(boxes.Count(), 1u) << "the bad number was reported";
        EXPECT_FALSE(s.Closed());
        s.Page().SetText(IDC_VALUE, "34");
        s.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(pages[2]->m_value, 34);
    // One and not two: the first OK failed at the bad number before the page's OnOK was reached.
    EXPECT_EQ(pages[2]->okCalls, 1);
    EXPECT_EQ(pages[0]->okCalls, 0) << "a page never shown is not created";
}

TEST_F(SheetFixture, KeysReachTheSheetAndIdleReachesThePageOnShow)
{
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        s.KickIdle();
        s.KickIdle(1);
        EXPECT_EQ(pages[0]->idleCalls, 2);
        // Idle goes to the active page only, so the second page hears nothing.
        EXPECT_EQ(pages[1]->idleCalls, 0);
        s.Page().Focus(IDC_VALUE);
        // Pressed in the page's edit, yet it must end the whole sheet with IDCANCEL.
        s.Page().PressEscape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(SheetFixture, PagesAreAddedAndRemoved)
{
    EXPECT_EQ(sheet.GetPageCount(), 3);
    sheet.RemovePage(1);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    // Removing the middle page moves the third from index 2 to 1, and the removed one is reported
    // as -1.
    EXPECT_EQ(sheet.GetPage(1), pages[2].get());
    EXPECT_EQ(sheet.GetPageIndex(pages[1].get()), -1);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
        // With the window open, the list and the tab control must change together; the tab count
        // goes 2, 3, 2.
        sheet.AddPage(pages[1].get());
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
        EXPECT_TRUE(sheet.SetActivePage(pages[1].get()));
        EXPECT_EQ(sheet.GetActivePage(), pages[1].get());
        sheet.RemovePage(0);
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
        s.Cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// Walks first, third, first, second, third, then Finish, so jumps and plain steps are both covered
// in either direction.
TEST_F(SheetFixture, WizardHonoursButtonsAndJumpsAndFinishes)
{
    sheet.SetWizardMode();
    pages[0]->wizardButtons = PSWIZB_NEXT;
    pages[1]->wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    pages[2]->wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    pages[0]->nextJump = kPageIds[2];
    pages[2]->backJump = kPageIds[0];
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // Lets waiting messages run first, because a change of the buttons may still be queued.
        harness::Pump();
        EXPECT_FALSE(s.ButtonEnabled(ID_WIZBACK));
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZNEXT));
        s.Next();
        EXPECT_EQ(sheet.GetActivePage(), pages[2].get()) << "the first page jumps over the second";
        s.Back();
        EXPECT_EQ(sheet.GetActivePage(), pages[0].get()) << "and the third jumps back to the first";
        // Takes the jump away, so the same button now leads to the second page.
        pages[0]->nextJump = 0;
        s.Next();
        EXPECT_EQ(sheet.GetActivePage(), pages[1].get());
        EXPECT_TRUE(s.ButtonEnabled(ID_WIZBACK));
        s.Page().SetText(IDC_VALUE, "21");
        s.Next();
        EXPECT_EQ(sheet.GetActivePage(), pages[2].get());
        s.Finish();
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    // The second page was not on show at Finish, so 21 must have been saved when Next left it.
    EXPECT_EQ(pages[1]->m_value, 21);
    EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(SheetFixture, WizardCancelledReturnsCancel)
{
    sheet.SetWizardMode();
    ModalScript script([&](CWnd* wnd) { SheetDriver(wnd).Cancel(); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// A sheet that lives as long as its window.
class ChildSheet : public CPropertySheet
{
public:
    // The counter is static because the object is gone by the time the test reads it.
    static int& Deleted()
    {
        static int count = 0;
        return count;
    }

protected:
    // The last call a window's object gets. After the delete no member may be touched, so the
    // count goes up first; the object must come from new.
    void PostNcDestroy() override
    {
        ++Deleted();
        delete this;
    }
};

TEST_F(SheetFixture, ModelessChildSheetInsideADialogGoesWithIt)
{
    DialogTemplate hostTemplate("Host", 240, 160);
    CDialog host;
    ASSERT_TRUE(host.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(hostTemplate.Get()), nullptr));
    ChildSheet* child = new ChildSheet;
    for (auto& page : pages)
        child->AddPage(page.get());
    // The count lasts for the whole process, so it starts from zero here.
    ChildSheet::Deleted() = 0;
    // WS_EX_CONTROLPARENT lets the Tab key move from the dialog into the controls of the child
    // sheet.
    ASSERT_TRUE(child->Create(&host, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT));
    EXPECT_EQ(::GetParent(child->m_hWnd), host.m_hWnd);
    EXPECT_TRUE(child->GetStyle() & WS_CHILD);
    EXPECT_EQ(child->GetActivePage(), pages[0].get());
    SheetDriver s(child);
    s.SelectPage(2);
    EXPECT_EQ(child->GetActivePage(), pages[2].get());
    // Saved now because the page forgets its handle when the window is destroyed.
    HWND pageWindow = pages[2]->m_hWnd;
    EXPECT_TRUE(::IsChild(host.m_hWnd, pageWindow));
    host.DestroyWindow();
    // The child has deleted itself, so from here only the counter may be asked, not the pointer.
    EXPECT_EQ(ChildSheet::Deleted(), 1);
    EXPECT_FALSE(::IsWindow(pageWindow));
    EXPECT_EQ(pages[2]->m_hWnd, nullptr);
}

TEST_F(SheetFixture, SetModifiedEnablesApply)
{
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_FALSE(s.ButtonEnabled(ID_APPLY_NOW));
        pages[0]->SetModified(TRUE);
        EXPECT_TRUE(s.ButtonEnabled(ID_APPLY_NOW));
        s.Apply();
        // Apply calls the page's OnOK as OK would, but leaves the sheet open.
        EXPECT_EQ(pages[0]->okCalls, 1);
        EXPECT_FALSE(s.Closed());
        s.Cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace

TEST_F(SheetFixture, AModalSheetOpensCentredOnItsOwner)
{
    HWND owner = MakeOwnerWindow();
    ASSERT_NE(owner, nullptr);
    sheet.m_pParentWnd = CWnd::FromHandle(owner);
    POINT centre = {}, expected = WindowCentre(owner);
    ModalScript script([&](CWnd* wnd) {
        // Measured while the sheet is open, since its window no longer exists when DoModal
        // returns.
        centre = WindowCentre(wnd->GetSafeHwnd());
        SheetDriver(wnd).Cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Halving an odd width or height drops half a pixel, so one pixel of difference is allowed.
    EXPECT_NEAR(centre.x, expected.x, 1);
    EXPECT_NEAR(centre.y, expected.y, 1);
    ::DestroyWindow(owner);
}

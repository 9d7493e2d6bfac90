// The report window driven as a user would: toolbar buttons, the add dialog,
// the tree, the item pages, open, save and close with their prompts.
#include "DialogHarness.h"
#include "ReportLanguage.h"
#include "SaveFaults.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportFigure.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportTemplateFile.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWndSubject.h"
#include "ZeltObserver.h"
#include "ZeltPropertySheetCtrl.h"
#include "win/FEMInterfaceReportWnd.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;

namespace
{
// The file prompt answers from a queue; every question is kept.
class TestReportWnd : public CFEMInterfaceReportWnd
{
public:
    // Answers are used up front first. An empty string stands for a prompt the user cancelled.
    std::vector<std::string> answers;
    // Each pair holds the open/save flag and the path the prompt was preset with, so tests can
    // check both whether and how the window asked.
    std::vector<std::pair<BOOL, std::string>> asked;

protected:
    BOOL PromptForFileName(BOOL bOpen, CString& strPath) override
    {
        // Recorded before the queue is looked at, so a prompt nobody prepared for still counts,
        // and before strPath is overwritten, so the preset survives.
        asked.emplace_back(bOpen, std::string(strPath));
        // An unexpected prompt acts as cancelled instead of blocking the run on a real file
        // dialog.
        if (answers.empty())
            return FALSE;
        strPath = answers.front().c_str();
        answers.erase(answers.begin());
        return !strPath.IsEmpty();
    }
};

// Logs the code and the item count at each notification, index by index, then hands control to an
// optional callback. The callback runs inside the notification, which lets a test act while the
// window is still waiting for its observers.
class RecordingObserver : public CZeltObserver
{
public:
    void Update(CZeltSubject* pSubject) override
    {
        // The cast is unchecked, so this observer may only be attached to a report window's
        // subject.
        auto* subject = static_cast<CFEMInterfaceReportWndSubject*>(pSubject);
        codes.push_back(subject->GetNotificationCode());
        counts.push_back(subject->GetReportItemCount());
        // Called after both vectors have grown, so a notification raised from within the callback
        // is logged behind the current one.
        if (during)
            during(subject->GetNotificationCode());
    }
    std::vector<unsigned> codes;
    std::vector<int> counts;
    std::function<void(unsigned)> during;
};

// A file that cannot be opened gives an empty string, the same as an empty file; the tests use
// this to ask whether a save produced anything. Binary mode keeps line ends as they are, which the
// byte comparisons need.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. Empty bytes still leave a file of length zero, which is not the
// same case as a missing one.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// One tree line as shown: the image index tells kind and enabled state, and depth is 0 for
// top-level entries, the main entry included, and 1 for a group's children.
struct Entry
{
    std::string text;
    int image;
    int depth;
};

// Gives each test a scratch folder and helpers that work the window through its controls. Entries
// are addressed by their position in the tree from top to bottom, counting children and starting
// with the main entry at 0; the item list has no main entry, so a top-level item without groups
// before it sits one place earlier there.
class ReportWndTest : public ReportLanguage
{
protected:
    void SetUp() override
    {
        ReportLanguage::SetUp();
        char temp[MAX_PATH] = "";
        ::GetTempPathA(MAX_PATH, temp);
        // The process id keeps two test runs at the same time out of each other's folder.
        m_dir = std::string(temp) + "orvanta_report_wnd_" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(m_dir.c_str(), nullptr);
    }
    void TearDown() override
    {
        for (const char* name : {"a.orq", "b.orq", "c.orq", "bad.orq", "empty.orq", "a.orq.tmp"})
            ::DeleteFileA((m_dir + "\\" + name).c_str());
        ::RemoveDirectoryA(m_dir.c_str());
        ReportLanguage::TearDown();
    }
    std::string Path(const char* name) const { return m_dir + "\\" + name; }

    static HWND Tree(CFEMInterfaceReportWnd& wnd) { return wnd.GetTree().m_hWnd; }

    // Flattens the tree parent first, then children, then the next sibling. EntryAt counts in the
    // same order, so an index into this vector can be passed to ClickEntry.
    static std::vector<Entry> Entries(CFEMInterfaceReportWnd& wnd)
    {
        std::vector<Entry> entries;
        Walk(Tree(wnd), TreeView_GetRoot(Tree(wnd)), 0, entries);
        return entries;
    }
    // Loops over siblings and recurses only into children, so the recursion is as deep as the
    // tree, not as long as the list.
    static void Walk(HWND hTree, HTREEITEM h, int depth, std::vector<Entry>& entries)
    {
        for (; h != nullptr; h = TreeView_GetNextSibling(hTree, h))
        {
            char text[256] = "";
            TVITEMA item = {};
            item.mask = TVIF_TEXT | TVIF_IMAGE;
            item.hItem = h;
            item.pszText = text;
            item.cchTextMax = sizeof(text);
            TreeView_GetItem(hTree, &item);
            entries.push_back({text, item.iImage, depth});
            Walk(hTree, TreeView_GetChild(hTree, h), depth + 1, entries);
        }
    }
    // Steps forward index times from the root in the order Entries uses, collapsed children
    // included. Gives null once the index runs past the last entry, which SelectedIndex relies on
    // to stop.
    static HTREEITEM EntryAt(CFEMInterfaceReportWnd& wnd, int index)
    {
        HWND hTree = Tree(wnd);
        HTREEITEM h = TreeView_GetRoot(hTree);
        for (int i = 0; i < index && h != nullptr; ++i)
        {
            HTREEITEM next = TreeView_GetChild(hTree, h);
            if (next == nullptr)
                next = TreeView_GetNextSibling(hTree, h);
            // Without a child or sibling, climb until an ancestor has a next sibling. With Report,
            // a group, two children and a text, index 3 is the second child: it has no sibling,
            // its parent does, so index 4 is the text.
            for (HTREEITEM up = h; next == nullptr && up != nullptr; up = TreeView_GetParent(hTree, up))
                next = TreeView_GetNextSibling(hTree, up);
            h = next;
        }
        return h;
    }
    // A click on the entry's text, as a user selects it.
    static void ClickEntry(CFEMInterfaceReportWnd& wnd, int index)
    {
        HWND hTree = Tree(wnd);
        HTREEITEM h = EntryAt(wnd, index);
        // A failed assertion leaves only this helper; the calling test carries on with the old
        // selection.
        ASSERT_NE(h, nullptr);
        RECT rect = {};
        std::memcpy(&rect, &h, sizeof h); // the item goes in where the rectangle comes out
        ::SendMessageA(hTree, TVM_GETITEMRECT, TRUE, (LPARAM)&rect);
        // The TRUE passed above asks for the text's rectangle rather than the whole row, so the
        // middle of it hits the label and not the empty space to its right.
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // The tree tracks the mouse after the press until the release it finds queued.
        ::PostMessageA(hTree, WM_LBUTTONUP, 0, at);
        ::SendMessageA(hTree, WM_LBUTTONDOWN, MK_LBUTTON, at);
        harness::Pump();
    }
    // Compares handles, walking from the root again for each index, which is fine for trees this
    // small. With nothing selected no entry matches and the result is -1.
    static int SelectedIndex(CFEMInterfaceReportWnd& wnd)
    {
        HTREEITEM selected = TreeView_GetSelection(Tree(wnd));
        for (int i = 0; HTREEITEM h = EntryAt(wnd, i); ++i)
            if (h == selected)
                return i;
        return -1;
    }
    // The toolbar's buttons as the idle update leaves them.
    static bool ButtonEnabled(CFEMInterfaceReportWnd& wnd, UINT nID)
    {
        // The button states are refreshed by the idle update, so it is run by hand here; without
        // it the answer could be the state from before the last action.
        wnd.OnIdleUpdateCmdUI();
        HWND hBar = ::GetDlgItem(wnd.m_hWnd, 59392);
        return ::SendMessageA(hBar, TB_ISBUTTONENABLED, nID, 0) != 0;
    }
    // A click on a toolbar button; a disabled button does nothing.
    static void Press(CFEMInterfaceReportWnd& wnd, UINT nID)
    {
        // Tests lean on this: pressing a command that is not available must leave the window as it
        // was, just as for a user.
        if (!ButtonEnabled(wnd, nID))
            return;
        HWND hBar = ::GetDlgItem(wnd.m_hWnd, 59392);
        // TB_GETITEMRECT wants the button's position in the bar, not its command id, so the id is
        // translated first.
        const int index = (int)::SendMessageA(hBar, TB_COMMANDTOINDEX, nID, 0);
        RECT rect = {};
        ::SendMessageA(hBar, TB_GETITEMRECT, index, (LPARAM)&rect);
        // The mouse messages below are sent, not posted, so the command and any modal dialog it
        // opens run before Press goes on. A ModalScript or BoxCapture must therefore exist before
        // the call.
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::SendMessageA(hBar, WM_MOUSEMOVE, 0, at);
        ::SendMessageA(hBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(hBar, WM_LBUTTONUP, 0, at);
        harness::Pump();
    }
    // The add dialog's script: picks the kind and confirms.
    static ModalScript::Script ChooseKind(unsigned type)
    {
        // The kind is captured by value because the returned script runs after this function has
        // ended.
        return [type](CWnd* dialog) {
            DialogDriver driver(dialog);
            HWND hTree = driver.Item(IDC_REPORT_ADD_TREE);
            // A std::function rather than a plain lambda, as the search has to call itself for the
            // children. It goes depth first and returns the first match, or null.
            std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM h) -> HTREEITEM {
                for (; h != nullptr; h = TreeView_GetNextSibling(hTree, h))
                {
                    TVITEMA item = {};
                    item.mask = TVIF_PARAM;
                    item.hItem = h;
                    TreeView_GetItem(hTree, &item);
                    // Entries are matched by the kind stored with them, not by label, so the
                    // script does not depend on the wording in the tree.
                    if ((unsigned)item.lParam == type)
                        return h;
                    if (HTREEITEM child = find(TreeView_GetChild(hTree, h)))
                        return child;
                }
                return nullptr;
            };
            HTREEITEM h = find(TreeView_GetRoot(hTree));
            // If the kind is not offered, the script ends here without clicking OK, and the
            // failure names the kind.
            ASSERT_NE(h, nullptr) << type;
            TreeView_SelectItem(hTree, h);
            driver.KickIdle();
            driver.Click(IDOK);
        };
    }
    // Adds an item of the kind through the add dialog.
    static void Add(CFEMInterfaceReportWnd& wnd, unsigned type)
    {
        // Set up before the press, since the press does not return until the dialog has closed.
        // The checks after it make sure that exactly one dialog came up and went away.
        ModalScript script(ChooseKind(type));
        Press(wnd, ID_REPORT_ADD);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    // Belongs to the page active at the time of the call. After the selection moves another page
    // may be showing, so callers fetch a new driver; without an active page it wraps a null
    // window.
    static DialogDriver ActivePage(CFEMInterfaceReportWnd& wnd)
    {
        CPropertyPage* page = wnd.GetPageHost()->GetActivePage();
        return DialogDriver(page ? page->m_hWnd : nullptr);
    }
    // Puts one '>' per level before the text, so a single comparison covers order, wording and
    // nesting: a child named Text reads ">Text".
    static std::vector<std::string> Labels(CFEMInterfaceReportWnd& wnd)
    {
        std::vector<std::string> texts;
        for (const Entry& e : Entries(wnd))
            texts.push_back(std::string(e.depth, '>') + e.text);
        return texts;
    }

    // Full path without a trailing backslash; Path adds the separator.
    std::string m_dir;
};
} // namespace

TEST_F(ReportWndTest, CreatedHiddenWithTheMainEntryOnly)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    EXPECT_FALSE(wnd.IsWindowVisible());
    CString caption;
    wnd.GetWindowText(caption);
    EXPECT_EQ(std::string(caption), "Report Generator");
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report"}));
    EXPECT_EQ(SelectedIndex(wnd), 0);
    // The main entry has a page in the host, read just below, but it is not an item's page, hence
    // null here.
    EXPECT_EQ(wnd.GetItemPage(), nullptr);
    DialogDriver page = ActivePage(wnd);
    EXPECT_EQ(page.Text(IDC_REPORT_MAIN_FILE), "GeneratedReport.html");
    // With no items and only the main entry selected, there is nothing to save, create, move,
    // delete or toggle.
    for (UINT id : {ID_REPORT_SAVE, ID_REPORT_CREATE, ID_REPORT_UP, ID_REPORT_DOWN, ID_REPORT_DELETE, ID_REPORT_ENABLE})
        EXPECT_FALSE(ButtonEnabled(wnd, id)) << id;
    for (UINT id : {ID_REPORT_OPEN, ID_REPORT_ADD})
        EXPECT_TRUE(ButtonEnabled(wnd, id)) << id;
    EXPECT_EQ(wnd.IsModified(), 0);
    // The page host sits right of the tree and keeps the page's extent.
    CRect tree;
    CRect host;
    wnd.GetTree().GetWindowRect(&tree);
    wnd.GetPageHost()->GetWindowRect(&host);
    EXPECT_LT(tree.right, host.left);
    // The host's width must equal the sheet's own extent, so it is the tree that has to give way
    // when room is short.
    EXPECT_EQ(host.Width(), wnd.GetPageHost()->GetSheetExtent().cx);
    wnd.ShowWindow(SW_SHOW);
    EXPECT_TRUE(wnd.IsWindowVisible());
}

TEST_F(ReportWndTest, ItemsAddedMovedEnabledAndDeleted)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    // With the main entry selected a new item goes to the front, after a top-level item right behind it.
    Add(wnd, 0x11);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Field picture"}));
    // The new item becomes the selection, and that decides where the next one goes.
    EXPECT_EQ(SelectedIndex(wnd), 1);
    EXPECT_TRUE(wnd.IsModified());
    EXPECT_TRUE(ButtonEnabled(wnd, ID_REPORT_SAVE));
    EXPECT_TRUE(ButtonEnabled(wnd, ID_REPORT_CREATE));
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_UP));
    // The picture is still selected, so the text lands behind it. Selecting the main entry before
    // the next addition then puts the materials at the front, which gives materials, picture,
    // text.
    Add(wnd, 0x10000);
    ClickEntry(wnd, 0);
    Add(wnd, 0x1001);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Materials", "Field picture", "Text"}));
    // Four entries in the tree but three items in the list: the main entry is not an item.
    EXPECT_EQ(wnd.GetItemList()->GetItemCount(), 3);

    // The last entry moves up; the first cannot; the last cannot move down.
    ClickEntry(wnd, 3);
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_DOWN));
    Press(wnd, ID_REPORT_UP);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Materials", "Text", "Field picture"}));
    EXPECT_EQ(SelectedIndex(wnd), 2);
    // This brings the text to the top, where Up must be disabled; the Down that follows restores
    // the order from before this press.
    Press(wnd, ID_REPORT_UP);
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_UP));
    Press(wnd, ID_REPORT_DOWN);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Materials", "Text", "Field picture"}));
    // The tree could be right while the list behind it is not, so the kinds are read from the list
    // too: materials, text, picture.
    POSITION pos = wnd.GetItemList()->GetHeadPosition();
    std::vector<unsigned> order;
    while (pos)
        order.push_back(wnd.GetItemList()->GetNext(pos)->GetType());
    EXPECT_EQ(order, std::vector<unsigned>({0x1001, 0x10000, 0x11}));

    // Disabling shows the kind's image plus one.
    ClickEntry(wnd, 2);
    // Entry 2 is the text, with image 5 when enabled and 6 when disabled; the second press must
    // bring back 5.
    EXPECT_EQ(Entries(wnd)[2].image, 5);
    Press(wnd, ID_REPORT_ENABLE);
    EXPECT_EQ(Entries(wnd)[2].image, 6);
    Press(wnd, ID_REPORT_ENABLE);
    EXPECT_EQ(Entries(wnd)[2].image, 5);

    // Deleting selects the previous sibling, and the main entry when there is none.
    Press(wnd, ID_REPORT_DELETE);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Materials", "Field picture"}));
    EXPECT_EQ(SelectedIndex(wnd), 1);
    Press(wnd, ID_REPORT_DELETE);
    EXPECT_EQ(SelectedIndex(wnd), 0);
    // The main entry is selected now, so Delete is disabled and the press does nothing. The
    // picture stays until it is clicked and deleted below.
    Press(wnd, ID_REPORT_DELETE);
    EXPECT_EQ(SelectedIndex(wnd), 0);
    ClickEntry(wnd, 1);
    Press(wnd, ID_REPORT_DELETE);
    EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report"}));
    EXPECT_EQ(SelectedIndex(wnd), 0);
    EXPECT_EQ(wnd.GetItemList()->GetItemCount(), 0);
    EXPECT_EQ(wnd.GetItemPage(), nullptr);
    // The additions and deletions have left the report changed, yet Save is off because no items
    // remain.
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_SAVE));
    // Clears what the edits left, so the window goes out of scope with no unsaved change.
    wnd.SetModifiedFlag(0);
}

TEST_F(ReportWndTest, PageEditsReachTheItemAndTheFileAndReopenEqual)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    Add(wnd, 0x10000);
    Add(wnd, 0x18);
    // Adding the items counts as a change. Clearing it here means the modified flag further down
    // can only come from the typed text.
    wnd.SetModifiedFlag(0);
    // The text's page: typed text reaches the item when the selection moves on.
    ClickEntry(wnd, 1);
    ASSERT_NE(wnd.GetItemPage(), nullptr);
    ActivePage(wnd).SetText(IDC_REPORT_TEXT, "Typed paragraph");
    // Moving to the picture is what makes the text page write its edit back; until then the item
    // need not hold the typed text.
    ClickEntry(wnd, 2);
    EXPECT_TRUE(wnd.IsModified());
    POSITION pos = wnd.GetItemList()->GetHeadPosition();
    // The cast is right because the text was added first and the picture behind it.
    auto* text = static_cast<CFEMInterfaceReportText*>(wnd.GetItemList()->GetNext(pos));
    EXPECT_EQ(std::string(text->m_strText), "Typed paragraph");
    // The picture's page shows the mesh option and the area edits follow the radios.
    DialogDriver picture = ActivePage(wnd);
    EXPECT_TRUE(picture.Visible(IDC_REPORT_PICTURE_OPTIONS));
    // A new picture does not use the window area, so its coordinate edits start disabled and
    // become usable once that radio button is clicked.
    EXPECT_FALSE(picture.Enabled(IDC_REPORT_PICTURE_X1));
    picture.Click(IDC_REPORT_PICTURE_AREA_WINDOW);
    EXPECT_TRUE(picture.Enabled(IDC_REPORT_PICTURE_X1));
    EXPECT_TRUE(picture.Enabled(IDC_REPORT_PICTURE_CORNER2));
    picture.SetText(IDC_REPORT_PICTURE_WIDTH, "321");
    picture.SetText(IDC_REPORT_PICTURE_X2, "2.5");
    // The main page's file name goes into the list before the save.
    ClickEntry(wnd, 0);
    ActivePage(wnd).SetText(IDC_REPORT_MAIN_FILE, "Out.html");

    wnd.answers = {Path("a.orq")};
    Press(wnd, ID_REPORT_SAVE);
    ASSERT_EQ(wnd.asked.size(), 1u);
    // FALSE marks a save prompt. An unnamed report is preset with the default template name rather
    // than a path.
    EXPECT_EQ(wnd.asked[0], std::make_pair(FALSE, std::string("Template.orq")));
    EXPECT_FALSE(wnd.IsModified());
    // Only the last part of the path is kept as the name, and the caption is built from it.
    EXPECT_EQ(std::string(wnd.GetFileName()), "a.orq");
    CString caption;
    wnd.GetWindowText(caption);
    EXPECT_EQ(std::string(caption), "a.orq - Report Generator");
    const std::string saved = ReadBytes(Path("a.orq"));
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(NoTemporaryLeft(m_dir));

    // An independent reader sees what the window shows.
    CFEMInterfaceReportItemList read;
    // Loaded straight through the template class, without any window, so a mistake that the window
    // makes both when writing and when reading cannot cancel itself out.
    CFEMInterfaceReportTemplateFile::Load(Path("a.orq").c_str(), &read);
    EXPECT_EQ(std::string(read.GetReportFileName()), "Out.html");
    ASSERT_EQ(read.GetItemCount(), 2);
    pos = read.GetHeadPosition();
    EXPECT_EQ(std::string(static_cast<CFEMInterfaceReportText*>(read.GetNext(pos))->m_strText), "Typed paragraph");
    auto* mesh = static_cast<CFEMInterfaceReportFigure*>(read.GetNext(pos));
    EXPECT_EQ(mesh->m_nWidth, 321);
    // Mode 1 is what clicking the window area radio button stored.
    EXPECT_EQ(mesh->m_nAreaMode, 1);
    // 2.5 has an exact binary form, so the typed decimal must come back without any rounding.
    EXPECT_DOUBLE_EQ(mesh->m_dX2, 2.5);

    // Reopened in another window: the same tree, and saved again the same bytes.
    TestReportWnd other;
    ASSERT_EQ(other.Create(nullptr), 1);
    other.answers = {Path("a.orq")};
    Press(other, ID_REPORT_OPEN);
    EXPECT_EQ(Labels(other), Labels(wnd));
    EXPECT_EQ(ActivePage(other).Text(IDC_REPORT_MAIN_FILE), "Out.html");
    other.answers = {Path("b.orq")};
    // Shows the text's page before saving, so the test also proves that visiting a page without
    // typing changes nothing in the saved bytes.
    ClickEntry(other, 1);
    Press(other, ID_REPORT_SAVE);
    // The report has a name by now, so the save prompt is preset with the full path it was opened
    // from, unlike the default name in the first window.
    EXPECT_EQ(other.asked.back(), std::make_pair(FALSE, Path("a.orq")));
    EXPECT_EQ(ReadBytes(Path("b.orq")), saved);
}

TEST_F(ReportWndTest, BadFilesAreReportedAndChangeNothing)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    Add(wnd, 0x10000);
    wnd.answers = {Path("a.orq")};
    Press(wnd, ID_REPORT_SAVE);
    // Kept as the source of the truncated case and as proof later that a failed save leaves the
    // old file untouched.
    const std::string good = ReadBytes(Path("a.orq"));
    const std::vector<std::string> shown = Labels(wnd);

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // Templates the program never writes: a figure a million pixels wide, an area that is no number.
    auto figureTemplate = [&](std::function<void(CFEMInterfaceReportFigure&)> change) {
        CFEMInterfaceReportItemList list;
        // 17 is 0x11, the picture kind, so the returned item can be treated as a figure.
        change(*static_cast<CFEMInterfaceReportFigure*>(list.AddItem(17, nullptr, 1)));
        CFEMInterfaceReportTemplateFile::Save(Path("figure.orq").c_str(), &list);
        return ReadBytes(Path("figure.orq"));
    };
    // The truncated file is the good one without its last three bytes. The missing case has no
    // bytes since it is not written at all; a file that exists but is empty is handled separately
    // at the end.
    const Case cases[] = {
        {"figure width 1000000", figureTemplate([](CFEMInterfaceReportFigure& f) { f.m_nWidth = 1000000; })},
        {"area not a number",
         figureTemplate([](CFEMInterfaceReportFigure& f) { f.m_dX2 = std::numeric_limits<double>::quiet_NaN(); })},
        {"truncated", good.substr(0, good.size() - 3)},
        {"foreign", std::string("\x0C" "ORX 1.4. r01", 13) + std::string(20, '\x01')},
        {"missing", ""},
    };
    for (const Case& c : cases)
    {
        // The cases share one path, so the file is removed first; otherwise the missing case would
        // find the one from the round before.
        const std::string path = Path("bad.orq");
        ::DeleteFileA(path.c_str());
        if (std::string(c.name) != "missing")
            WriteBytes(path, c.bytes);
        // Catches message boxes and answers them with OK. The report was just saved, so no
        // question about changes comes first and the single box must be the error.
        BoxCapture boxes(IDOK);
        wnd.answers = {path};
        Press(wnd, ID_REPORT_OPEN);
        ASSERT_EQ(boxes.Count(), 1u) << c.name;
        // For a missing file only the number of boxes is checked, not the wording.
        if (std::string(c.name) != "missing")
        {
            const std::string& text = boxes.Boxes()[0].text;
            // Searching backwards from position 0 can only match at the very start, so a result of
            // 0 means the text begins with the standard prompt; otherwise it is npos.
            EXPECT_EQ(text.rfind(BoxCapture::Prompt(AFX_IDP_FAILED_TO_OPEN_DOC), 0), 0u) << text;
            EXPECT_NE(text.find("bad.orq"), std::string::npos) << text;
            // A failed load must not have written to the file either.
            EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
        }
        // The tree, the list and the name must all be as before, so a load that fails halfway may
        // not leave part of its items behind.
        EXPECT_EQ(Labels(wnd), shown) << c.name;
        EXPECT_EQ(wnd.GetItemList()->GetItemCount(), 1) << c.name;
        EXPECT_EQ(std::string(wnd.GetFileName()), "a.orq") << c.name;
    }

    // A save that cannot create its file keeps the old file and the name.
    {
        BoxCapture boxes(IDOK);
        // The folder does not exist, so the file cannot be created there.
        wnd.answers = {m_dir + "\\no such folder\\x.orq"};
        Press(wnd, ID_REPORT_SAVE);
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(std::string(wnd.GetFileName()), "a.orq");
        EXPECT_EQ(ReadBytes(Path("a.orq")), good);
    }

    // An empty file counts as opened and keeps the items shown.
    WriteBytes(Path("empty.orq"), "");
    wnd.answers = {Path("empty.orq")};
    Press(wnd, ID_REPORT_OPEN);
    // The name does change here, in contrast to the failed files above, although the entries stay.
    EXPECT_EQ(std::string(wnd.GetFileName()), "empty.orq");
    EXPECT_EQ(Labels(wnd), shown);
}

TEST_F(ReportWndTest, ClosingAsksAboutChanges)
{
    struct Case
    {
        const char* name;
        // The button with which the message box is answered.
        int answer;
        std::vector<std::string> files; // answers of the file prompt
        bool closed;
        // Whether c.orq must have content afterwards.
        bool saved;
    };
    const Case cases[] = {
        {"cancel", IDCANCEL, {}, false, false},
        {"no", IDNO, {}, true, false},
        {"yes without a name, prompt cancelled", IDYES, {""}, false, false},
        {"yes without a name, named", IDYES, {"c.orq"}, true, true},
    };
    for (const Case& c : cases)
    {
        ::DeleteFileA(Path("c.orq").c_str());
        TestReportWnd wnd;
        RecordingObserver observer;
        // Attached before Create, so the empty list expected for a refused close also covers
        // creating the window and adding an item.
        wnd.GetSubject()->Attach(&observer);
        ASSERT_EQ(wnd.Create(nullptr), 1);
        Add(wnd, 0x1002);
        // An empty answer is passed on as it is. Run through Path it would become the folder with
        // a trailing backslash, which is not empty and would count as a chosen file.
        for (const std::string& f : c.files)
            wnd.answers.push_back(f.empty() ? f : Path(f.c_str()));
        BoxCapture boxes(c.answer);
        wnd.SendMessage(WM_CLOSE);
        harness::Pump();
        ASSERT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].text, "Save changes to Untitled.orq?") << c.name;
        // The low four bits of the type hold the button set and the icon sits above them: 0x33 and
        // 0xF give 3, which is MB_YESNOCANCEL.
        EXPECT_EQ(boxes.Boxes()[0].type & 0xF, (UINT)MB_YESNOCANCEL) << c.name;
        EXPECT_EQ(::IsWindow(wnd.m_hWnd) != FALSE, !c.closed) << c.name;
        // The close notification goes out only when the window really closes; a cancelled question
        // or file prompt must leave observers undisturbed.
        EXPECT_EQ(observer.codes, c.closed ? std::vector<unsigned>({3025}) : std::vector<unsigned>()) << c.name;
        EXPECT_EQ(!ReadBytes(Path("c.orq")).empty(), c.saved) << c.name;
        // The file prompt comes up only after "yes" to an unnamed report.
        EXPECT_EQ(wnd.asked.size(), c.files.size()) << c.name;
        wnd.SetModifiedFlag(0);
        // The observer is declared after the window and so is destroyed first; it has to be
        // detached before that.
        wnd.GetSubject()->Detach(&observer);
    }
}

TEST_F(ReportWndTest, CreateNotifiesAndDefersACloseUntilTheReportIsWritten)
{
    TestReportWnd wnd;
    RecordingObserver observer;
    wnd.GetSubject()->Attach(&observer);
    ASSERT_EQ(wnd.Create(nullptr), 1);
    Add(wnd, 0x11);
    Add(wnd, 0x10000);
    ClickEntry(wnd, 2);
    ActivePage(wnd).SetText(IDC_REPORT_TEXT, "Before the report");
    // The additions no longer count as changes, and the typed text is still only in the page, so
    // creating the report has to collect it.
    wnd.SetModifiedFlag(0);
    bool disabled = false;
    bool stillOpen = false;
    std::string textSeen;
    // A long report: the user closes the window while the writer pumps messages.
    observer.during = [&](unsigned code) {
        // The close notification arrives through the same callback and must not run the steps
        // below again.
        if (code != 3026)
            return;
        disabled = !wnd.IsWindowEnabled();
        CFEMInterfaceReportItemList copy;
        // Fills a list owned by this callback, so reading it does not touch the window's own
        // items.
        wnd.GetSubject()->GetReportItemList(&copy);
        POSITION pos = copy.GetHeadPosition();
        // Skips the picture, which was added first, to get to the text.
        copy.GetNext(pos);
        textSeen = std::string(static_cast<CFEMInterfaceReportText*>(copy.GetNext(pos))->m_strText);
        // Closing while the notification is still running must only be remembered: destroying the
        // window here would pull it away from under the command that is still using it.
        wnd.SendMessage(WM_CLOSE);
        harness::Pump();
        stillOpen = ::IsWindow(wnd.m_hWnd) != FALSE;
    };
    // The typed text is a change: the deferred close asks about it.
    BoxCapture boxes(IDNO);
    Press(wnd, ID_REPORT_CREATE);
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(textSeen, "Before the report");
    // The deferred close may already have run during the press or may still be waiting, so either
    // the text is selected or the window is gone. The pump below settles it.
    EXPECT_EQ(SelectedIndex(wnd) == 2 || !::IsWindow(wnd.m_hWnd), true);
    harness::Pump();
    EXPECT_FALSE(::IsWindow(wnd.m_hWnd));
    // The order shows that the close waited until the create notification had returned.
    EXPECT_EQ(observer.codes, std::vector<unsigned>({3026, 3025}));
    EXPECT_EQ(observer.counts[0], 2);
    // One box although a close was requested while the report was being written: the question
    // comes only when the deferred close is carried out.
    EXPECT_EQ(boxes.Count(), 1u);
    wnd.GetSubject()->Detach(&observer);
}

TEST_F(ReportWndTest, AResultGroupsChildrenFollowTheGroup)
{
    // A template holding an insulation-strength group with a picture and a table.
    {
        // The template is built in its own block, so this list is gone before the window opens the
        // file.
        CFEMInterfaceReportItemList list;
        auto* group = static_cast<CFEMInterfaceReportItemGroup*>(list.AddItem(0x100000, nullptr, 1));
        ASSERT_NE(group, nullptr);
        // In a group a null position adds at the end: the picture, added first, comes up as entry
        // 2 and the table as entry 3. The list itself puts such an item at the front.
        group->AddItem(0x100010, nullptr, 1);
        group->AddItem(0x101000, nullptr, 1);
        // Passing the group as position places the text behind it at top level, not inside it.
        list.AddItem(0x10000, group, 1);
        CFEMInterfaceReportTemplateFile::Save(Path("a.orq").c_str(), &list);
    }
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    wnd.answers = {Path("a.orq")};
    Press(wnd, ID_REPORT_OPEN);
    const std::vector<Entry> entries = Entries(wnd);
    // The main entry, the group, its two children and the text.
    ASSERT_EQ(entries.size(), 5u);
    // The group's image is 11, a picture's 1 and a table's 7; when disabled each is one higher.
    EXPECT_EQ(entries[1].image, 11);
    EXPECT_EQ(entries[2].depth, 1);
    EXPECT_EQ(entries[2].image, 1);
    EXPECT_EQ(entries[3].image, 7);
    EXPECT_EQ(entries[4].depth, 0);
    // The last child cannot move down; the first child moves down within the group.
    ClickEntry(wnd, 3);
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_DOWN));
    ClickEntry(wnd, 2);
    Press(wnd, ID_REPORT_DOWN);
    // The table now comes first and the picture second, and the later checks build on this order.
    EXPECT_EQ(Entries(wnd)[2].image, 7);
    EXPECT_EQ(Entries(wnd)[3].image, 1);
    // Disabling the group shows every child disabled, and a child of a disabled group cannot be toggled.
    ClickEntry(wnd, 1);
    Press(wnd, ID_REPORT_ENABLE);
    const std::vector<Entry> disabled = Entries(wnd);
    EXPECT_EQ(disabled[1].image, 12);
    EXPECT_EQ(disabled[2].image, 8);
    EXPECT_EQ(disabled[3].image, 2);
    // The text stands outside the group, so it keeps its enabled image.
    EXPECT_EQ(disabled[4].image, 5);
    ClickEntry(wnd, 2);
    EXPECT_FALSE(ButtonEnabled(wnd, ID_REPORT_ENABLE));
    // Moving the group down carries its children along.
    ClickEntry(wnd, 1);
    Press(wnd, ID_REPORT_DOWN);
    const std::vector<Entry> moved = Entries(wnd);
    EXPECT_EQ(moved[1].image, 5);
    EXPECT_EQ(moved[2].image, 12);
    EXPECT_EQ(moved[3].depth, 1);
    EXPECT_EQ(moved[4].depth, 1);
    // The group steps over the text alone, one entry, so its index goes from 1 to 2; its children
    // follow at 3 and 4.
    EXPECT_EQ(SelectedIndex(wnd), 2);
    wnd.SetModifiedFlag(0);
}

TEST_F(ReportWndTest, OpeningAsksBeforeDiscardingChanges)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    // The addition leaves an unsaved change, which is what makes Open ask.
    Add(wnd, 0x1004);
    {
        BoxCapture boxes(IDCANCEL);
        Press(wnd, ID_REPORT_OPEN);
        EXPECT_EQ(boxes.Count(), 1u);
        // Cancel has to stop the command before the file prompt, not after it.
        EXPECT_TRUE(wnd.asked.empty());
        EXPECT_TRUE(wnd.IsModified());
        EXPECT_EQ(Labels(wnd), std::vector<std::string>({"Report", "Boundary conditions"}));
    }
    // Answering No discards the changes and goes on to the file prompt.
    WriteBytes(Path("empty.orq"), "");
    wnd.answers = {Path("empty.orq")};
    BoxCapture boxes(IDNO);
    Press(wnd, ID_REPORT_OPEN);
    EXPECT_EQ(boxes.Count(), 1u);
    ASSERT_EQ(wnd.asked.size(), 1u);
    // TRUE marks an open prompt, so the question did not lead to a save.
    EXPECT_TRUE(wnd.asked[0].first);
    EXPECT_FALSE(wnd.IsModified());
    EXPECT_EQ(std::string(wnd.GetFileName()), "empty.orq");
}

TEST_F(ReportWndTest, ResultGroupPagesFollowTheReportMode)
{
    {
        CFEMInterfaceReportItemList list;
        // Each group goes to the front of the list, so adding them in reverse puts insulation
        // strength first, then wedge, then stressed volume.
        for (unsigned type : {0x400000u, 0x200000u, 0x100000u})
        {
            auto* group = static_cast<CFEMInterfaceReportItemGroup*>(list.AddItem(type, nullptr, 0));
            ASSERT_NE(group, nullptr);
            // Setting 0x10 on the group's kind gives its picture, such as 0x100010. Each group
            // thus takes up two entries, which puts the groups at 1, 3 and 5.
            group->AddItem(type | 0x10, nullptr, 1);
        }
        CFEMInterfaceReportTemplateFile::Save(Path("a.orq").c_str(), &list);
    }
    struct Case
    {
        unsigned mode;
        int entry; // 1 insulation strength, 3 wedge, 5 stressed volume
        UINT add;
        UINT options;
        // Whether the mode makes the group's buttons usable.
        bool commands;
        int optionRows;
    };
    const Case cases[] = {
        {0x0, 1, IDC_REPORT_MI_MAIN_ADD, IDC_REPORT_MI_MAIN_OPTIONS, false, 0},
        {0x1, 1, IDC_REPORT_MI_MAIN_ADD, IDC_REPORT_MI_MAIN_OPTIONS, true, 0},
        {0x2, 1, IDC_REPORT_MI_MAIN_ADD, IDC_REPORT_MI_MAIN_OPTIONS, true, 1},
        {0x1, 3, IDC_REPORT_WI_MAIN_ADD, IDC_REPORT_WI_MAIN_OPTIONS, false, 0},
        {0x2, 3, IDC_REPORT_WI_MAIN_ADD, IDC_REPORT_WI_MAIN_OPTIONS, true, 1},
        {0x0, 5, IDC_REPORT_SV_MAIN_ADD, IDC_REPORT_SV_MAIN_OPTIONS, false, 0},
        {0x200, 5, IDC_REPORT_SV_MAIN_ADD, IDC_REPORT_SV_MAIN_OPTIONS, true, 0},
    };
    for (const Case& c : cases)
    {
        TestReportWnd wnd;
        ASSERT_EQ(wnd.Create(nullptr), 1);
        // The mode is set before the group's page is shown, so the page comes up with the buttons
        // and option rows that go with it.
        wnd.SetReportMode(c.mode);
        wnd.answers = {Path("a.orq")};
        Press(wnd, ID_REPORT_OPEN);
        ClickEntry(wnd, c.entry);
        DialogDriver page = ActivePage(wnd);
        ASSERT_TRUE(page.Exists()) << c.mode;
        EXPECT_EQ(page.Enabled(c.add), c.commands) << c.mode << " " << c.entry;
        EXPECT_EQ(ListView_GetItemCount(page.Item(c.options)), c.optionRows) << c.mode << " " << c.entry;
        // Checking the only row is what should turn up as option value 1 in the item at the end.
        if (c.optionRows > 0)
            ListView_SetCheckState(page.Item(c.options), 0, TRUE);
        if (c.commands)
        {
            // A text added through the group's add button goes to the group's end, selected.
            ModalScript script(ChooseKind(0x10000));
            page.Click(c.add);
            harness::Pump();
            EXPECT_EQ(script.Opened(), 1);
            const std::vector<Entry> entries = Entries(wnd);
            // The main entry and three groups with one picture each make seven; the added text is
            // the eighth.
            ASSERT_EQ(entries.size(), 8u);
            // The group is at the entry's index, its picture one further and the new text two
            // further: for the wedge at 3 that is 5.
            EXPECT_EQ(entries[c.entry + 2].depth, 1);
            EXPECT_EQ(entries[c.entry + 2].image, 5);
            EXPECT_EQ(SelectedIndex(wnd), c.entry + 2);
            // Filling the group replaces its children by one picture per computation entry (none here) and the table.
            ClickEntry(wnd, c.entry);
            // Confirms the fill dialog as it opens, without changing any choice in it.
            ModalScript fill([](CWnd* dialog) { DialogDriver(dialog).Click(IDOK); });
            const UINT autoFill = c.entry == 1 ? IDC_REPORT_MI_MAIN_AUTO : c.entry == 3 ? IDC_REPORT_WI_MAIN_AUTO
                                                                                      : IDC_REPORT_SV_MAIN_AUTO;
            ActivePage(wnd).Click(autoFill);
            harness::Pump();
            EXPECT_EQ(fill.Opened(), 1);
            const std::vector<Entry> filled = Entries(wnd);
            // Of the eight entries the group loses its picture and its text and gains one table,
            // which leaves seven.
            ASSERT_EQ(filled.size(), 7u);
            EXPECT_EQ(filled[c.entry + 1].depth, 1);
            EXPECT_EQ(filled[c.entry + 1].image, 7);
            EXPECT_EQ(SelectedIndex(wnd), c.entry);
        }
        else
        {
            // An empty script only counts: a dialog opened by the disabled button would show up as
            // 1.
            ModalScript script([](CWnd*) {});
            page.Click(c.add);
            EXPECT_EQ(script.Opened(), 0);
            // In this branch nothing else has left the group's page, and leaving it is what stores
            // the options read below. In the other branch adding the text already moved the
            // selection away.
            ClickEntry(wnd, 0);
        }
        // Leaving the page stores the option row's check, 0 without a row.
        POSITION pos = wnd.GetItemList()->GetHeadPosition();
        // Tree positions count each group's picture but the list holds only the groups, so the
        // loop goes in steps of two: entry 5 skips two groups and the next one read is the third.
        for (int i = 1; i < c.entry; i += 2)
            wnd.GetItemList()->GetNext(pos);
        CFEMInterfaceReportItem* group = wnd.GetItemList()->GetNext(pos);
        const int options = group->GetType() == 0x100000   ? static_cast<CFEMInterfaceReportMIResults*>(group)->m_nOptions
                            : group->GetType() == 0x200000 ? static_cast<CFEMInterfaceReportWIResults*>(group)->m_nOptions
                                                           : static_cast<CFEMInterfaceReportSVResults*>(group)->m_nOptions;
        EXPECT_EQ(options, c.optionRows > 0 ? 1 : 0) << c.mode << " " << c.entry;
        wnd.SetModifiedFlag(0);
    }
}

TEST_F(ReportWndTest, ResultGroupSettingsSheetWorksOnCopies)
{
    {
        CFEMInterfaceReportItemList list;
        // These groups have no children, so they take the entries 1, 2 and 3 and the tree index
        // grows by one per group.
        for (unsigned type : {0x400000u, 0x200000u, 0x100000u})
            ASSERT_NE(list.AddItem(type, nullptr, 0), nullptr);
        CFEMInterfaceReportTemplateFile::Save(Path("a.orq").c_str(), &list);
    }
    struct Case
    {
        unsigned mode;
        int entry;          // 1 insulation strength, 2 wedge, 3 stressed volume
        UINT show;
        int pages;
        // Page numbers count from 0, so page 3 is the last of four.
        int coefPage;
        UINT coefControl;   // shown only when the mode asks for the coefficients
        bool coefShown;
        int editPage;
    };
    const Case cases[] = {
        {0x1, 1, IDC_REPORT_MI_MAIN_SHOW, 4, 3, IDC_ANALYSIS_FL_COEF1, true, 1},
        {0x2, 1, IDC_REPORT_MI_MAIN_SHOW, 4, 3, IDC_ANALYSIS_FL_COEF1, false, 1},
        {0x2, 2, IDC_REPORT_WI_MAIN_SHOW, 3, 2, IDC_COMPUTE_WEDGE_CLASS0, true, 2},
        {0x100, 3, IDC_REPORT_SV_MAIN_SHOW, 3, 2, IDC_COMPUTE_VOLUME_COEF4, true, 1},
        {0x200, 3, IDC_REPORT_SV_MAIN_SHOW, 3, 2, IDC_COMPUTE_VOLUME_COEF4, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        TestReportWnd wnd;
        ASSERT_EQ(wnd.Create(nullptr), 1);
        wnd.SetReportMode(c.mode);
        wnd.answers = {Path("a.orq")};
        Press(wnd, ID_REPORT_OPEN);
        POSITION pos = wnd.GetItemList()->GetHeadPosition();
        for (int i = 1; i < c.entry; ++i)
            wnd.GetItemList()->GetNext(pos);
        // Borrowed from the window's list. It stays valid through both rounds because nothing is
        // opened or deleted in between.
        CFEMInterfaceReportItem* group = wnd.GetItemList()->GetNext(pos);
        // The edited value of each family and the sheet's saved page.
        auto value = [&]() {
            switch (group->GetType())
            {
            case 0x100000:
                return static_cast<CFEMInterfaceReportMIResults*>(group)->m_FieldLinesCompData.m_ShowData.m_nShowMode;
            case 0x200000:
                return static_cast<CFEMInterfaceReportWIResults*>(group)->m_WedgeCompData.m_CoefData.m_nMethod;
            default:
                return static_cast<CFEMInterfaceReportSVResults*>(group)->m_StressedVolumeCompData.m_AdvancedData.m_nOptions;
            }
        };
        // Returns a reference, so the same helper both sets the saved page and reads it; without
        // the explicit return type it would give a copy.
        auto state = [&]() -> int& {
            switch (group->GetType())
            {
            case 0x100000:
                return static_cast<CFEMInterfaceReportMIResults*>(group)->m_FieldLinesCompData.m_nState;
            case 0x200000:
                return static_cast<CFEMInterfaceReportWIResults*>(group)->m_WedgeCompData.m_nState;
            default:
                return static_cast<CFEMInterfaceReportSVResults*>(group)->m_StressedVolumeCompData.m_nState;
            }
        };
        const int before = value();
        // The edit: show mode 2, class 2, or the first option flipped.
        const int edited = group->GetType() == 0x400000 ? before ^ 1 : 2;
        // The sheet must open on this page. For the wedge the edit is made on page 2, so a
        // confirmed sheet visibly changes the stored number.
        state() = 1;
        // A first visit stores the page's own values (the option flag without its row).
        ClickEntry(wnd, c.entry);
        ClickEntry(wnd, 0);
        wnd.SetModifiedFlag(0);
        // Cancel comes first: it must leave the old value in place, and the confirming round then
        // starts from the same state.
        for (bool confirm : {false, true})
        {
            ClickEntry(wnd, c.entry);
            DialogDriver page = ActivePage(wnd);
            ASSERT_TRUE(page.Enabled(c.show));
            std::string caption;
            int start = -1, pages = 0;
            // Starts as the opposite of what is expected, so the check fails if the script never
            // got to look.
            bool coefShown = !c.coefShown;
            ModalScript script([&](CWnd* sheetWnd) {
                harness::SheetDriver sheet(sheetWnd);
                char text[128] = "";
                ::GetWindowTextA(sheet.Handle(), text, sizeof text);
                caption = text;
                start = sheet.ActiveIndex();
                // The tab control is asked for the number of pages, since it has one tab for each.
                HWND hTab = (HWND)::SendMessageA(sheet.Handle(), PSM_GETTABCONTROL, 0, 0);
                pages = (int)::SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0);
                sheet.SelectPage(c.coefPage);
                coefShown = sheet.Page().Visible(c.coefControl);
                // The edit page is chosen last, because the page showing when OK is clicked is the
                // one the group remembers.
                sheet.SelectPage(c.editPage);
                if (group->GetType() == 0x100000)
                    sheet.Page().SelectCombo(IDC_ANALYSIS_FL_SHOW_MODE, 2);
                else if (group->GetType() == 0x200000)
                    sheet.Page().Click(IDC_COMPUTE_WEDGE_CLASS2);
                else
                {
                    HWND hList = sheet.Page().Item(IDC_COMPUTE_VOLUME_OPTIONS);
                    // Toggles from the state actually shown, in line with the flipped bit expected
                    // above.
                    ListView_SetCheckState(hList, 0, !ListView_GetCheckState(hList, 0));
                }
                if (confirm)
                    sheet.Ok();
                else
                    sheet.Cancel();
            });
            page.Click(c.show);
            harness::Pump();
            EXPECT_EQ(script.Opened(), 1);
            EXPECT_EQ(script.LeftOpen(), 0);
            EXPECT_EQ(caption, "Computation Settings");
            EXPECT_EQ(start, 1);
            EXPECT_EQ(pages, c.pages);
            EXPECT_EQ(coefShown, c.coefShown);
            // Edits go to copies while the sheet is open; only OK brings them into the group.
            EXPECT_EQ(value(), confirm ? edited : before) << confirm;
            EXPECT_EQ(state(), confirm ? c.editPage : 1) << confirm;
            // Leaving the group's page marks the template changed only after a confirmed edit.
            ClickEntry(wnd, 0);
            EXPECT_EQ(wnd.IsModified(), confirm ? 1 : 0) << confirm;
        }
        wnd.SetModifiedFlag(0);
    }
}

TEST_F(ReportWndTest, TakeTheProjectsSettingsButtonsCopyTheWindowsProjectData)
{
    {
        CFEMInterfaceReportItemList list;
        for (unsigned type : {0x400000u, 0x200000u, 0x100000u})
            ASSERT_NE(list.AddItem(type, nullptr, 0), nullptr);
        CFEMInterfaceReportTemplateFile::Save(Path("a.orq").c_str(), &list);
    }
    // Declared before the windows that are given its address, so it outlives them all.
    CFEMInterfaceProjectData project;
    project.m_TaskData.m_nTaskType = 2;
    project.m_FieldLinesCompData.m_ShowData.m_nShowMode = 2;
    // Set to 1 on purpose: the copy must arrive with this flag back at 0, so taking the settings
    // is more than a plain assignment.
    project.m_FieldLinesCompData.m_ReportData.m_nCreateReport = 1;
    project.m_WedgeCompData.m_AdvancedData.m_nOptions = 5;
    project.m_WedgeCompData.m_AdvancedData.m_nCreateReport = 1;
    // 7.5 is exact in binary, so it can be compared with == after the copy.
    project.m_StressedVolumeCompData.m_CoefData.m_dCoef1 = 7.5;
    project.m_StressedVolumeCompData.m_ReportData.m_nCreateReport = 1;
    struct Case
    {
        unsigned mode;
        int entry; // 1 insulation strength, 2 wedge, 3 stressed volume
        UINT button;
        bool enabled;
    };
    const Case cases[] = {
        {0x1, 1, IDC_REPORT_MI_MAIN_SET, true},  {0x0, 1, IDC_REPORT_MI_MAIN_SET, false},
        {0x2, 2, IDC_REPORT_WI_MAIN_SET, true},  {0x1, 2, IDC_REPORT_WI_MAIN_SET, false},
        {0x100, 3, IDC_REPORT_SV_MAIN_SET, true}, {0x2, 3, IDC_REPORT_SV_MAIN_SET, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.mode);
        TestReportWnd wnd;
        ASSERT_EQ(wnd.Create(nullptr), 1);
        wnd.SetReportMode(c.mode);
        // Given to the window before the template is opened, so it is in place by the time the
        // button is clicked.
        wnd.SetProjectData(&project);
        wnd.answers = {Path("a.orq")};
        Press(wnd, ID_REPORT_OPEN);
        ClickEntry(wnd, c.entry);
        DialogDriver page = ActivePage(wnd);
        ASSERT_TRUE(page.Exists());
        EXPECT_EQ(page.Enabled(c.button), c.enabled);
        POSITION pos = wnd.GetItemList()->GetHeadPosition();
        for (int i = 1; i < c.entry; ++i)
            wnd.GetItemList()->GetNext(pos);
        CFEMInterfaceReportItem* group = wnd.GetItemList()->GetNext(pos);
        // One of the three casts succeeds, and the non-null pointer selects which family's values
        // are checked below.
        auto* mi = dynamic_cast<CFEMInterfaceReportMIResults*>(group);
        auto* wi = dynamic_cast<CFEMInterfaceReportWIResults*>(group);
        auto* sv = dynamic_cast<CFEMInterfaceReportSVResults*>(group);
        ASSERT_TRUE(mi || wi || sv);
        // The group's own value before, and what the project's settings make of it.
        auto taken = [&] {
            return mi ? mi->m_FieldLinesCompData.m_ShowData.m_nShowMode == 2 &&
                            mi->m_FieldLinesCompData.m_AdvancedData.m_nTaskType == 2 &&
                            mi->m_FieldLinesCompData.m_ReportData.m_nCreateReport == 0
                 : wi ? wi->m_WedgeCompData.m_AdvancedData.m_nOptions == 5 &&
                            wi->m_WedgeCompData.m_AdvancedData.m_nCreateReport == 0
                      : sv->m_StressedVolumeCompData.m_CoefData.m_dCoef1 == 7.5 &&
                            sv->m_StressedVolumeCompData.m_ReportData.m_nCreateReport == 0;
        };
        // The group must differ from the project beforehand, or the check after the click would
        // prove nothing.
        ASSERT_FALSE(taken());
        page.Click(c.button);
        harness::Pump();
        // Where the mode leaves the button disabled, the click must not change the group.
        EXPECT_EQ(taken(), c.enabled);
        wnd.SetModifiedFlag(0);
    }
}

// The shown page's last list reaches down to the window's status bar, when the window
// opens and after it is made taller or shorter; the sheet's own buttons are not shown.
TEST_F(ReportWndTest, ThePagesLastListFillsTheWindowDownToTheStatusBar)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    wnd.ShowWindow(SW_SHOW);
    harness::Pump();
    struct Case
    {
        unsigned type;
        UINT list;
        UINT group;
    };
    // Type 0 stands for the main page, which is showing already and needs no item to be added.
    const Case cases[] = {{0, IDC_REPORT_MAIN_OPTIONS, IDC_REPORT_MAIN_OPTIONS_GROUP},
                          {0x11, IDC_REPORT_PICTURE_OPTIONS, IDC_REPORT_PICTURE_OPTIONS_GROUP}};
    // Child rectangles come in screen coordinates; they are turned into the window's client
    // coordinates so they can be compared. The rectangle is passed as its two corner points, hence
    // the 2.
    const auto inClient = [&wnd](HWND hChild) {
        RECT rect = {};
        ::GetWindowRect(hChild, &rect);
        ::MapWindowPoints(nullptr, wnd.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    for (const Case& c : cases)
    {
        if (c.type != 0)
            Add(wnd, c.type);
        // The steps add up, since each starts from the current size: the height stays, grows by
        // 160, then shrinks by 90 and ends 70 above the start. The second page carries on from
        // there.
        for (int grow : {0, 160, -90})
        {
            CRect window;
            wnd.GetWindowRect(&window);
            wnd.SetWindowPos(nullptr, 0, 0, window.Width() + grow / 2, window.Height() + grow,
                             SWP_NOMOVE | SWP_NOZORDER);
            harness::Pump();
            DialogDriver page = ActivePage(wnd);
            ASSERT_NE(page.Item(c.list), nullptr) << c.type;
            const RECT list = inClient(page.Item(c.list));
            const RECT group = inClient(page.Item(c.group));
            const RECT status = inClient(::GetDlgItem(wnd.m_hWnd, 59393));
            const RECT host = inClient(wnd.GetPageHost()->m_hWnd);
            // Together these checks nest the parts: the list ends inside its group box, the box
            // inside the host and the host above the status bar, with the list's end less than 30
            // pixels from the bar.
            EXPECT_GT(list.bottom, status.top - 30) << c.type << " " << grow;
            EXPECT_LT(list.bottom, group.bottom) << c.type << " " << grow;
            EXPECT_LE(group.bottom, host.bottom) << c.type << " " << grow;
            EXPECT_LE(host.bottom, status.top) << c.type << " " << grow;
            // A button that does not exist passes as well, since a null window is not visible.
            for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW})
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(wnd.GetPageHost()->m_hWnd, id))) << id;
        }
    }
}

TEST_F(ReportWndTest, EveryPageWithAllItsControlsFitsInTheWindowAsItOpens)
{
    TestReportWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr), 1);
    wnd.ShowWindow(SW_SHOW);
    harness::Pump();
    CRect client;
    wnd.GetClientRect(&client);
    const auto inClient = [&wnd](HWND hChild) {
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        ::MapWindowPoints(nullptr, wnd.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    // The main page, then a page of every kind of plain item.
    for (unsigned type : {0u, 17u, 4097u, 18u, 4098u, 20u, 4100u, 24u, 273u, 0x10000u})
    {
        if (type != 0)
            Add(wnd, type);
        harness::Pump();
        CPropertyPage* page = wnd.GetPageHost()->GetActivePage();
        ASSERT_NE(page, nullptr) << type;
        const CRect host = inClient(wnd.GetPageHost()->m_hWnd);
        const CRect tree = inClient(wnd.GetTree().m_hWnd);
        EXPECT_GE(host.left, client.left) << type;
        EXPECT_LE(host.right, client.right) << type;
        // The host keeps its width, so a page that is too wide would squeeze the tree; this sets
        // the least it may be left with.
        EXPECT_GT(tree.Width(), 50) << type << ": the tree has no room left";
        const CRect pageRect = inClient(page->m_hWnd);
        if (type == 0)
        {
            // The browse button's 16-pixel image, its margin of 5 and any text all fit on it.
            HWND hBrowse = ::GetDlgItem(page->m_hWnd, IDC_REPORT_MAIN_BROWSE);
            ASSERT_NE(hBrowse, nullptr);
            char text[32] = {};
            ::GetWindowTextA(hBrowse, text, sizeof text);
            HDC dc = ::GetDC(hBrowse);
            // The text is measured in the default GUI font, and the old font is put back before
            // the device context is released.
            HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
            SIZE extent = {};
            ::GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
            ::SelectObject(dc, old);
            ::ReleaseDC(hBrowse, dc);
            CRect button;
            ::GetClientRect(hBrowse, &button);
            // Without text the image and margin take 21 pixels, so the button must be at least 23
            // wide. A text of 30 pixels adds itself and a gap of 4, 55 in all, and needs 57.
            EXPECT_LE(5 + 16 + extent.cx + (extent.cx ? 4 : 0), button.Width() - 2) << "browse button text '" << text << "'";
        }
        for (HWND hChild = ::GetWindow(page->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            // Hidden controls take up no room on the screen, so their place does not matter.
            if (!::IsWindowVisible(hChild))
                continue;
            const CRect rect = inClient(hChild);
            char text[64] = {};
            ::GetWindowTextA(hChild, text, sizeof text);
            EXPECT_GE(rect.left, host.left) << type << " control " << ::GetDlgCtrlID(hChild) << " " << text;
            // A control can be cut off by the page's edge or by the host's, so the nearer of the
            // two is the limit.
            EXPECT_LE(rect.right, std::min(host.right, pageRect.right))
                << type << " control " << ::GetDlgCtrlID(hChild) << " " << text;
        }
    }
}

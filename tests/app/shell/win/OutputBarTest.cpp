// The output pane: lines with icon, time and text, fitting, copy and save of the
// selected lines, and when its commands are enabled.
#include "OutputBar.h"

#include "OrvantaResource.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace {

// Fixture for the tests below: a pane of 400 by 100 pixels inside a hidden popup parent, made anew
// for each test. The tests read the list control directly, where column 1 is the time and column 2
// the text.
class OutputPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP, CRect(0, 0, 600, 300), nullptr, 0));
        ASSERT_TRUE(pane.CreatePane(&parent, ID_VIEW_OUTPUT, CRect(0, 0, 400, 100)));
    }
    // The pane's window goes with its parent's; the C++ objects are destroyed later, with the
    // fixture.
    void TearDown() override { parent.DestroyWindow(); }

    CListCtrl& List() { return pane.m_wndList; }
    // Clears the selection first, so the result doesn't depend on new lines arriving selected. An
    // empty list leaves nothing selected.
    void SelectOnly(std::initializer_list<int> lines)
    {
        for (int i = 0; i < List().GetItemCount(); ++i)
            List().SetItemState(i, 0, LVIS_SELECTED);
        for (int line : lines)
            List().SetItemState(line, LVIS_SELECTED, LVIS_SELECTED);
    }

    TestApp app;
    EnglishResources resources;
    CWnd parent;
    COutputBar pane;
};

// Returns an empty string when the clipboard can't be opened or holds no text. The data handle
// belongs to the clipboard, so it is unlocked but not freed, and the text is copied out before the
// clipboard is closed.
std::string ClipboardText()
{
    std::string text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT))
    {
        text = static_cast<const char*>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

} // namespace

TEST_F(OutputPane, StartsWithItsFirstLineTimedAndAddsLinesInOrder)
{
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(std::string(List().GetItemText(0, 2)), Text(IDS_OUTPUT_FIRST_LINE));
    EXPECT_TRUE(std::regex_match(std::string(List().GetItemText(0, 1)), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")));
    // The second argument is the image and the last one the time switch: with 0 the time column
    // stays empty.
    pane.AddMessage("untimed", 11, 0);
    pane.AddMessage(IDS_PROJECT_OPENED, 2, 1);
    ASSERT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(std::string(List().GetItemText(1, 1)), "");
    EXPECT_EQ(std::string(List().GetItemText(1, 2)), "untimed");
    EXPECT_EQ(std::string(List().GetItemText(2, 2)), Text(IDS_PROJECT_OPENED));
    const struct
    {
        int line, image;
    } images[] = {{0, 1}, {1, 11}, {2, 2}};
    for (const auto& c : images)
    {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE | LVIF_STATE;
        item.iItem = c.line;
        // The list reports just the state bits named here; with a zero mask the selection check
        // below would fail for each line.
        item.stateMask = LVIS_SELECTED;
        ASSERT_TRUE(List().GetItem(&item));
        EXPECT_EQ(item.iImage, c.image);
        // New lines come selected, earlier selections stay.
        EXPECT_TRUE(item.state & LVIS_SELECTED);
    }
}

TEST_F(OutputPane, ALongTextWidensTheTextColumnBeyondIt)
{
    const std::string text(400, 'W');
    pane.AddMessage(text.c_str(), 10, 0);
    // This is the width of the bare text in the list's font, so the column has to add at least 32
    // pixels to it.
    const int width = static_cast<int>(List().SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
    EXPECT_GE(List().GetColumnWidth(2), width + 32);
    CRect client;
    List().GetClientRect(&client);
    EXPECT_GT(List().GetColumnWidth(2), client.Width());
}

TEST_F(OutputPane, CopyJoinsTheSelectedLinesInListOrder)
{
    for (int i = 1; i <= 6; ++i)
        pane.AddMessage(("line " + std::to_string(i)).c_str(), 10, 0);
    SelectOnly({5, 2});
    ASSERT_TRUE(pane.CopyToClipboard());
    // Untimed lines keep their tab, so the text stays in the second field.
    EXPECT_EQ(ClipboardText(), "\tline 2\n\tline 5\n");
    SelectOnly({0});
    const std::string time = static_cast<LPCSTR>(List().GetItemText(0, 1));
    ASSERT_TRUE(pane.CopyToClipboard());
    EXPECT_EQ(ClipboardText(), time + "\t" + Text(IDS_OUTPUT_FIRST_LINE) + "\n");
}

TEST_F(OutputPane, SaveWritesTheSelectedLinesAndOneMoreLineEnd)
{
    TempFolder folder;
    pane.AddMessage("first", 10, 0);
    pane.AddMessage("second", 11, 0);
    SelectOnly({1, 2});
    const std::string path = folder.File("Output.txt");
    ASSERT_TRUE(pane.SaveToFile(path.c_str()));
    // Binary mode keeps the CR of each line end, which text mode would drop.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A text file: line ends are CR LF on disk.
    EXPECT_EQ(bytes, "\tfirst\r\n\tsecond\r\n\r\n");
    // With nothing selected there is nothing to save, and the call returns false.
    SelectOnly({});
    EXPECT_FALSE(pane.SaveToFile(folder.File("none.txt").c_str()));
}

TEST_F(OutputPane, CommandsNeedLinesOrASelection)
{
    // Copy is enabled at once because the pane's first line arrives selected.
    EXPECT_TRUE(Enabled(pane, ID_OUTPUT_COPY));
    SelectOnly({});
    const struct
    {
        UINT command;
        bool enabled;
    } withLines[] = {{ID_OUTPUT_CLEAR, true}, {ID_OUTPUT_SELECTALL, true}, {ID_OUTPUT_COPY, false}, {ID_OUTPUT_SAVE, false}};
    for (const auto& c : withLines)
        EXPECT_EQ(Enabled(pane, c.command), c.enabled) << c.command;
    pane.AddMessage("more", 10, 0);
    Command(pane, ID_OUTPUT_SELECTALL);
    EXPECT_EQ(List().GetSelectedCount(), 2u);
    Command(pane, ID_OUTPUT_CLEAR);
    EXPECT_EQ(List().GetItemCount(), 0);
    for (UINT command : {ID_OUTPUT_CLEAR, ID_OUTPUT_SELECTALL, ID_OUTPUT_COPY, ID_OUTPUT_SAVE})
        EXPECT_FALSE(Enabled(pane, command)) << command;
}

// The shared file dialog: filter preselection, the larger record, names following the filter.
#include "DialogHarness.h"
#include "win/FileDialogEx.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <string>
#include <vector>

using harness::ModalScript;

namespace
{
// Each filter is a pair of display text and pattern, and a double bar ends the list. Indexes count
// from 1, as in nFilterIndex: *.html is 1, *.htm is 2 and *.* is 3.
const char* const kFilter = "Web pages (*.html)|*.html|Short web pages (*.htm)|*.htm|All files (*.*)|*.*||";

// Counts the type changes the system dialog reports.
class CountingDialog : public CFileDialogEx
{
public:
    using CFileDialogEx::CFileDialogEx;
    // Reads the index from the classic record before the base handler runs, so the test sees the
    // value the dialog has already put there, then forwards so that the name still follows the
    // filter.
    void OnTypeChange() override
    {
        indexes.push_back(m_ofn.nFilterIndex);
        CFileDialogEx::OnTypeChange();
    }
    std::vector<DWORD> indexes;
};

// Returns the text of the dialog's file name box. The zeroed buffer makes the result an empty
// string if the dialog writes nothing.
std::string Spec(CWnd* wnd)
{
    char text[MAX_PATH] = {};
    ::SendMessageA(AfxGetSafeHwnd(wnd), CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}
} // namespace

TEST(FileDialogEx, ExtensionsAndFilterIndex)
{
    struct Case
    {
        const char* name;
        const char* extension;
        // 0 means that no filter names this extension. The comparison respects case, so .HTM finds
        // nothing, and *.* does not count as a match for .png.
        int index;
    } cases[] = {
        {"report.htm", ".htm", 2}, {"report.html", ".html", 1}, {"plan.HTM", ".HTM", 0},
        {"notes", "", 0},          {"C:\\a.b\\notes", "", 0},   {"picture.png", ".png", 0},
    };
    CFileDialogEx dialog(FALSE, "htm", nullptr, OFN_HIDEREADONLY, kFilter);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(CFileDialogEx::GetExtension(c.name), c.extension);
        EXPECT_EQ(dialog.FindFilterIndex(CFileDialogEx::GetExtension(c.name)), c.index);
    }
    EXPECT_STREQ(CFileDialogEx::GetExtension("*.htm  "), ".htm");
}

TEST(FileDialogEx, PreselectsTheFilterAndKeepsTheClassicRecord)
{
    struct Case
    {
        const char* name;
        // The caller's index holds unless the extension has a filter of its own: report.htm turns
        // 1 into 2, while report.HTM keeps 3.
        DWORD callersIndex;
        DWORD expected;
    } cases[] = {{"report.htm", 1, 2}, {"report.HTM", 3, 3}, {"report", 1, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFileDialogEx dialog(FALSE, "htm", c.name, OFN_HIDEREADONLY, kFilter);
        dialog.m_ofn.nFilterIndex = c.callersIndex;
        DWORD seen = 0;
        ModalScript script([&](CWnd*) { seen = dialog.m_ofnEx.nFilterIndex; });
        // 2 is IDCANCEL: the dialog closes without a file being chosen.
        EXPECT_EQ(dialog.DoModal(), 2);
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(dialog.m_ofn.lStructSize, static_cast<DWORD>(OPENFILENAME_SIZE_VERSION_400A));
        EXPECT_EQ(dialog.m_ofnEx.lStructSize, static_cast<DWORD>(sizeof(OPENFILENAMEA)));
    }
}

TEST(FileDialogEx, SavedNameFollowsTheChosenFilter)
{
    CountingDialog dialog(FALSE, "html", "report.html", OFN_HIDEREADONLY, kFilter);
    std::string afterShort, afterAll;
    ModalScript script([&](CWnd* wnd) {
        HWND filters = ::GetDlgItem(AfxGetSafeHwnd(wnd), cmb1);
        ASSERT_NE(filters, nullptr);
        // The list counts from 0 and the filter index from 1, so positions 1 and 2 are filters 2
        // and 3.
        for (int index : {1, 2})
        {
            ::SendMessageA(filters, CB_SETCURSEL, index, 0);
            // As a user's choice in the list: the selection changes, then it is confirmed.
            for (WORD code : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
                ::SendMessageA(AfxGetSafeHwnd(wnd), WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(filters));
            harness::Pump();
            (index == 1 ? afterShort : afterAll) = Spec(wnd);
        }
    });
    dialog.DoModal();
    // Two notifications are sent per choice, yet one type change is expected for each.
    EXPECT_EQ(dialog.indexes, (std::vector<DWORD>{2, 3}));
    EXPECT_EQ(afterShort, "report.htm");
    EXPECT_EQ(afterAll, "report.htm") << "a pattern ending in * leaves the name alone";
}

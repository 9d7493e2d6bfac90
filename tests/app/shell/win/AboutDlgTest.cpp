// The about box: the version line from the program's version numbers and build
// date, and the texts filled at initialisation.
#include "AboutDlg.h"

#include "DialogHarness.h"
#include "OrvantaResource.h"
#include "ShellWinSupport.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

TEST(AboutBox, FormatsTheVersionLineFromTheProductVersionAndBuildDate)
{
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    CString expected;
    expected.Format(Text(IDS_ABOUT_VERSION).c_str(), 1, 4, 1, 4, 5, 3, "2012.05.19");
    EXPECT_EQ(std::string(CAboutDlg::FormatVersion(MAKELONG(4, 1), MAKELONG(3, 5))), std::string(expected));
}

TEST(AboutBox, ShowsItsTextsAndClosesWithOk)
{
    TestApp app;
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    std::string version, first, second, third;
    harness::ModalScript script([&](CWnd* dialog) {
        harness::DialogDriver about(dialog);
        version = about.Text(IDC_ABOUT_VERSION);
        first = about.Text(IDC_ABOUT_TEXT1);
        second = about.Text(IDC_ABOUT_TEXT2);
        third = about.Text(IDC_ABOUT_TEXT3);
        about.Click(IDOK);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(first, Text(IDS_ABOUT_TEXT1));
    EXPECT_EQ(second, Text(IDS_ABOUT_TEXT2));
    EXPECT_EQ(third, Text(IDS_ABOUT_TEXT3));
    // The test program has no version block: the numbers are zero, the date stays.
    EXPECT_NE(version.find("2012.05.19"), std::string::npos) << version;
}

TEST(AboutBox, ReturnClosesTheBoxWithOkAndFollowsNoLink)
{
    TestApp app;
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    HWND focus = nullptr, ok = nullptr;
    harness::ModalScript script([&](CWnd* dialog) {
        focus = ::GetFocus();
        ok = ::GetDlgItem(dialog->GetSafeHwnd(), IDOK);
        // Return where the keys go; had it pressed a link, the box would stay open.
        harness::DialogDriver(dialog).Key(VK_RETURN);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_NE(ok, nullptr);
    EXPECT_EQ(focus, ok);
}

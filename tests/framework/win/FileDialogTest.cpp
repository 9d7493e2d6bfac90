// The file dialog: its record and filter without a window, the accessors of the
// choice, and the real dialog opened through the modal seam and cancelled.
#include "WinTestSupport.h"
#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <cstring>

using harness::ModalScript;

namespace {

TEST(FileDialog, RecordHoldsTheClassicLayoutFilterAndDefaults)
{
    // Nothing here calls DoModal, so the constructor alone must have filled every member read
    // below.
    TestApp app;
    CFileDialog dlg(FALSE, "txt", "Output.txt", OFN_HIDEREADONLY, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
    // In a 32-bit build, 76 bytes is OPENFILENAMEA without its trailing pvReserved, dwReserved and
    // FlagsEx members.
    EXPECT_EQ(dlg.m_ofn.lStructSize, 76u);
    EXPECT_EQ(dlg.m_ofn.Flags & (OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY),
              static_cast<DWORD>(OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY));
    EXPECT_STREQ(dlg.m_ofn.lpstrDefExt, "txt");
    EXPECT_STREQ(dlg.m_ofn.lpstrFile, "Output.txt");
    // Each bar of the filter becomes a NUL. The literal's own terminator adds the second NUL that
    // ends the list, and sizeof counts it, so memcmp checks that ending too.
    const char expected[] = "Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
    ASSERT_GE(dlg.m_strFilter.GetLength(), static_cast<int>(sizeof expected));
    EXPECT_EQ(std::memcmp(dlg.m_ofn.lpstrFilter, expected, sizeof expected), 0);
    EXPECT_STREQ(dlg.GetFilterPattern(1), "*.txt");
    EXPECT_STREQ(dlg.GetFilterPattern(2), "*.*");
    // Pattern indexes start at 1, so both 3, past the two pairs, and 0 give an empty string.
    EXPECT_STREQ(dlg.GetFilterPattern(3), "");
    EXPECT_STREQ(dlg.GetFilterPattern(0), "");
    EXPECT_FALSE(dlg.m_bOpenFileDialog);
}

TEST(FileDialog, AccessorsSplitTheChosenPath)
{
    struct Case
    {
        const char* path;
        const char* title;
        const char* name;
        const char* ext;
        const char* fileTitle;
        const char* folder;
    };
    // The extension starts after the last dot: archive.tar.gz gives "gz" and leaves "archive.tar"
    // as title. The folder loses its final backslash, so C:\noext gives "C:", and a bare name
    // gives an empty folder.
    const Case cases[] = {
        {"C:\\work\\plan.DXF", "plan.DXF", "plan.DXF", "DXF", "plan", "C:\\work"},
        {"C:\\work\\archive.tar.gz", "", "archive.tar.gz", "gz", "archive.tar", "C:\\work"},
        {"C:\\noext", "", "noext", "", "noext", "C:"},
        {"report.html", "", "report.html", "html", "report", ""},
    };
    TestApp app;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        CFileDialog dlg(TRUE);
        // Filling the two buffers directly gives the accessors a choice to split without opening a
        // window.
        lstrcpyA(dlg.m_szFileName, c.path);
        lstrcpyA(dlg.m_szFileTitle, c.title);
        EXPECT_STREQ(dlg.GetPathName(), c.path);
        EXPECT_STREQ(dlg.GetFileName(), c.name);
        EXPECT_STREQ(dlg.GetFileExt(), c.ext);
        EXPECT_STREQ(dlg.GetFileTitle(), c.fileTitle);
        EXPECT_STREQ(dlg.GetFolderPath(), c.folder);
    }
}

class SeenDialog : public CFileDialog
{
public:
    using CFileDialog::CFileDialog;
    int initDone = 0;
    CString pathWhileOpen;
    void OnInitDone() override
    {
        ++initDone;
        CFileDialog::OnInitDone();
    }
};

TEST(FileDialog, OpensThroughTheSeamAndIsCancelled)
{
    TestApp app;
    SeenDialog dlg(FALSE, "emf", "Figure.emf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Metafiles (*.emf)|*.emf||");
    // A longer name before leaves nothing behind the new one's end.
    std::memset(dlg.m_szFileName, 'z', sizeof dlg.m_szFileName);
    // The copy writes ten characters and a NUL at index 10, so index 20 and the last byte still
    // hold 'z' when DoModal starts. The final two checks therefore show that DoModal cleared the
    // tail.
    lstrcpyA(dlg.m_szFileName, "Figure.emf");
    bool sawWindow = false;
    ModalScript script([&](CWnd* wnd) {
        sawWindow = ::IsWindow(AfxGetSafeHwnd(wnd)) && wnd == &dlg;
        // Zeroed, so the text stays an empty string if the message writes nothing.
        char text[64] = {};
        ::SendMessageA(AfxGetSafeHwnd(wnd), CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
        dlg.pathWhileOpen = text;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(dlg.initDone, 1);
    EXPECT_STREQ(dlg.pathWhileOpen, "Figure.emf");
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_szFileName[sizeof dlg.m_szFileName - 1], '\0');
    EXPECT_EQ(dlg.m_szFileName[20], '\0');
}

} // namespace

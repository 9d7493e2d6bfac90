/*
 * Drives a real graph window through its commands, documents and about box. The fixture creates an
 * English window with two curves and two subplots before each test and destroys it afterwards.
 * Menu commands go through Command, and the results are read back from the graph object, the menu
 * or the controls. The document tests save the fixture's graph to a temporary folder, open files
 * in a second window and compare them byte by byte. Harness objects that watch message boxes and
 * the modal about box are created before the call that opens them.
 */
#include "PlumeriaResource.h"
#include "TracelyAboutDlg.h"
#include "TracelySubplot.h"
#include "TracelyWnd.h"

#include "DialogHarness.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes as stored, which the file comparisons rely on. A file that cannot be
// opened yields an empty string.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Replaces any earlier contents; the stream closes on return, so the bytes are there for the
    // next open.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace

// The stand-alone graph window in English, with two curves.
class GraphWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_wnd.GetTracely()->SetLanguage(1033);
        // FALSE because this window is a member of the fixture and must not delete itself.
        ASSERT_TRUE(m_wnd.Create("Plot", FALSE, nullptr));
        m_wnd.ShowWindow(SW_SHOW);
        // The value 5 has a second use: the test with points that are not numbers searches the
        // saved file for its eight bytes.
        const double xs[] = {0, 1, 2, 3}, ys[] = {1, 3, 2, 5};
        m_wnd.GetTracely()->AddDataSeries("first", 4, xs, ys, 0, FALSE, FALSE, FALSE);
        m_wnd.GetTracely()->AddSubplot();
        m_wnd.GetTracely()->AddDataSeries("second", 4, ys, xs, 0, TRUE, FALSE, FALSE);
        harness::Pump();
    }
    void TearDown() override
    {
        // TearDown runs even when Create failed in SetUp, so there may be no window to destroy.
        if (m_wnd.GetSafeHwnd())
            m_wnd.DestroyWindow();
    }
    void Command(UINT id)
    {
        // SendMessage returns only after the command is handled, so a command that opens a modal
        // dialog comes back once that dialog has closed.
        m_wnd.SendMessage(WM_COMMAND, id, 0);
        harness::Pump();
    }
    // The state of a menu-bar item after the window updated its menu.
    UINT MenuState(UINT id)
    {
        // Fetched anew on each call, because a language switch replaces the menu.
        CMenu* pMenu = CMenu::FromHandle(::GetMenu(m_wnd.m_hWnd));
        m_wnd.UpdateMenu(pMenu);
        return ::GetMenuState(AfxGetSafeHmenu(pMenu), id, MF_BYCOMMAND);
    }
    std::string WindowText()
    {
        char text[128] = "";
        ::GetWindowTextA(m_wnd.m_hWnd, text, sizeof(text));
        return text;
    }

    CTracelyWnd m_wnd;
};

TEST_F(GraphWindow, CreationGivesTitleBarsAndTheGraphBetweenThem)
{
    EXPECT_EQ("Plot - Tracely", WindowText());
    char name[32] = "";
    ::GetClassNameA(m_wnd.m_hWnd, name, sizeof(name));
    EXPECT_STREQ("TracelyWnd", name);
    ASSERT_NE(nullptr, ::GetMenu(m_wnd.m_hWnd));
    char file[32] = "";
    ::GetMenuStringA(::GetMenu(m_wnd.m_hWnd), 0, file, sizeof(file), MF_BYPOSITION);
    EXPECT_STREQ("&File", file);
    CRect client, graph, tool, status;
    m_wnd.GetClientRect(&client);
    m_wnd.GetTracely()->GetWindowRect(&graph);
    m_wnd.GetToolBar()->GetWindowRect(&tool);
    m_wnd.GetStatusBar()->GetWindowRect(&status);
    m_wnd.ScreenToClient(&graph);
    m_wnd.ScreenToClient(&tool);
    m_wnd.ScreenToClient(&status);
    // Bottom edges lie just outside a rectangle, so equal values mean that the windows touch with
    // neither gap nor overlap.
    EXPECT_EQ(tool.bottom, graph.top);
    EXPECT_EQ(status.top, graph.bottom);
    EXPECT_EQ(client.bottom, status.bottom);
    // English windows have no accelerators: the table exists in Russian only.
    EXPECT_EQ(nullptr, m_wnd.GetAccelerators());
    // Toolbar and status bar toggle; the graph takes the room.
    Command(ID_TRACELY_TOOLBAR);
    m_wnd.GetTracely()->GetWindowRect(&graph);
    m_wnd.ScreenToClient(&graph);
    EXPECT_EQ(0, graph.top);
    EXPECT_FALSE(MenuState(ID_TRACELY_TOOLBAR) & MF_CHECKED);
    Command(ID_TRACELY_TOOLBAR);
    EXPECT_TRUE(MenuState(ID_TRACELY_TOOLBAR) & MF_CHECKED);
}

TEST_F(GraphWindow, CommonAxisCommandsAndTheirStates)
{
    CTracely* graph = m_wnd.GetTracely();
    // The mode goes from XAXIS_SHOW_ALL to both flags, then to XAXIS_COMMON alone, and back to
    // XAXIS_SHOW_ALL. The show-all item is grayed while the common axis is off.
    ASSERT_EQ((UINT)XAXIS_SHOW_ALL, graph->GetXAxisMode());
    EXPECT_TRUE(MenuState(ID_TRACELY_SHOW_ALL_AXES) & MF_GRAYED);
    EXPECT_FALSE(MenuState(ID_TRACELY_COMMON_AXIS) & MF_CHECKED);
    Command(ID_TRACELY_COMMON_AXIS);
    EXPECT_EQ((UINT)(XAXIS_SHOW_ALL | XAXIS_COMMON), graph->GetXAxisMode());
    EXPECT_TRUE(MenuState(ID_TRACELY_COMMON_AXIS) & MF_CHECKED);
    EXPECT_FALSE(MenuState(ID_TRACELY_SHOW_ALL_AXES) & MF_GRAYED);
    Command(ID_TRACELY_SHOW_ALL_AXES);
    EXPECT_EQ((UINT)XAXIS_COMMON, graph->GetXAxisMode());
    EXPECT_FALSE(graph->GetSubplot(1)->GetXAxis()->IsVisible());
    // Turning the common axis off brings XAXIS_SHOW_ALL back, although the command before had
    // removed it.
    Command(ID_TRACELY_COMMON_AXIS);
    EXPECT_EQ((UINT)XAXIS_SHOW_ALL, graph->GetXAxisMode());
    // The zoom commands toggle their mode; print and clipboard items have no handler.
    Command(ID_TRACELY_SCALEX);
    EXPECT_EQ(CTracely::GM_SCALEX, graph->GetCurMode());
    EXPECT_TRUE(MenuState(ID_TRACELY_SCALEX) & MF_CHECKED);
    Command(ID_TRACELY_SCALEX);
    EXPECT_EQ(CTracely::GM_NONE, graph->GetCurMode());
    EXPECT_TRUE(MenuState(ID_TRACELY_PRINT) & MF_GRAYED);
    EXPECT_TRUE(MenuState(ID_TRACELY_CUT) & MF_GRAYED);
    Command(ID_TRACELY_SHOW_LEGENDS);
    EXPECT_FALSE(graph->GetSubplot(1)->GetLegend()->IsVisible());
    EXPECT_FALSE(MenuState(ID_TRACELY_SHOW_LEGENDS) & MF_CHECKED);
}

TEST_F(GraphWindow, LanguageSwitchReplacesTheMenu)
{
    Command(ID_TRACELY_RUSSIAN);
    EXPECT_EQ(1049, m_wnd.GetTracely()->GetLanguage());
    char file[32] = "";
    ::GetMenuStringA(::GetMenu(m_wnd.m_hWnd), 0, file, sizeof(file), MF_BYPOSITION);
    // The Russian text read through the ANSI call depends on the code page, so only a difference
    // from the English is expected.
    EXPECT_STRNE("&File", file);
    EXPECT_TRUE(MenuState(ID_TRACELY_RUSSIAN) & MF_CHECKED);
    Command(ID_TRACELY_ENGLISH);
    ::GetMenuStringA(::GetMenu(m_wnd.m_hWnd), 0, file, sizeof(file), MF_BYPOSITION);
    EXPECT_STREQ("&File", file);
    EXPECT_TRUE(MenuState(ID_TRACELY_ENGLISH) & MF_CHECKED);
    // Prompts come from the library's table; English has none for the data line.
    m_wnd.SendMessage(WM_SETMESSAGESTRING, ID_TRACELY_SCALEX, 0);
    EXPECT_EQ((UINT)ID_TRACELY_SCALEX, m_wnd.GetShownPrompt());
    // SB_GETTEXTA takes no buffer size, so the buffer must have room for the whole pane text.
    char pane[128] = "";
    ::SendMessageA(m_wnd.GetStatusBar()->m_hWnd, SB_GETTEXTA, 0, (LPARAM)pane);
    EXPECT_STREQ("Zoom axis X", pane);
}

TEST_F(GraphWindow, DocumentsRoundTripAndDamagedFilesAreReported)
{
    TempFolder folder;
    const std::string path = folder.File("graph.grh");
    ASSERT_TRUE(m_wnd.OnSaveDocument(path.c_str()));
    const std::string saved = FileText(path);
    ASSERT_FALSE(saved.empty());

    CTracelyWnd other;
    other.GetTracely()->SetLanguage(1033);
    ASSERT_TRUE(other.Create("Other", FALSE, nullptr));
    ASSERT_TRUE(other.OnOpenDocument(path.c_str()));
    EXPECT_EQ(2, other.GetTracely()->GetSubplotCount());
    EXPECT_EQ(2, other.GetTracely()->GetDataSeriesCount(0));
    const std::string again = folder.File("again.grh");
    ASSERT_TRUE(other.OnSaveDocument(again.c_str()));
    // Equal bytes mean that loading restored what saving writes, and that the file does not depend
    // on the window, whose title differs here.
    EXPECT_EQ(saved, FileText(again));

    // An empty file opens and changes nothing.
    const std::string empty = folder.File("empty.grh");
    WriteFile(empty, "");
    EXPECT_TRUE(other.OnOpenDocument(empty.c_str()));
    EXPECT_EQ(2, other.GetTracely()->GetSubplotCount());

    // A damaged file: a warning box, an empty valid graph, the file untouched.
    const std::string damaged = folder.File("damaged.grh");
    // Half of the file keeps the original beginning, so the data runs out partway.
    const std::string cut = saved.substr(0, saved.size() / 2);
    WriteFile(damaged, cut);
    {
        // The braces end this capture before the next begins, so each counts only its own boxes.
        harness::BoxCapture boxes;
        EXPECT_FALSE(other.OnOpenDocument(damaged.c_str()));
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Failed to open document."));
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("damaged.grh"));
        EXPECT_EQ((UINT)MB_ICONWARNING, boxes.Boxes()[0].type & MB_ICONMASK);
    }
    EXPECT_EQ(cut, FileText(damaged));
    // The two subplots loaded earlier are gone: the failed open leaves one without curves,
    // numbered 1 and linked to this graph.
    ASSERT_EQ(1, other.GetTracely()->GetSubplotCount());
    EXPECT_EQ(other.GetTracely(), other.GetTracely()->GetSubplot(1)->GetGraph());
    EXPECT_EQ(0, other.GetTracely()->GetDataSeriesCount(0));

    // A missing file is reported too.
    {
        harness::BoxCapture boxes;
        EXPECT_FALSE(other.OnOpenDocument(folder.File("missing.grh").c_str()));
        EXPECT_EQ(1u, boxes.Count());
    }
    other.DestroyWindow();
}

// A graph file whose curve points are not numbers, or whose curve is drawn a million pixels wide,
// is reported like any damaged file and leaves the file as it was.
TEST_F(GraphWindow, GraphFilesWithValuesNeverWrittenAreReported)
{
    TempFolder folder;
    const std::string path = folder.File("graph.grh");
    ASSERT_TRUE(m_wnd.OnSaveDocument(path.c_str()));
    const std::string saved = FileText(path);
    std::string notANumber = saved;
    const double five = 5.0, nan = std::numeric_limits<double>::quiet_NaN();
    // The length is given because 5.0 is stored as 00 00 00 00 00 00 14 40; a string read up to
    // the first zero byte would be empty.
    const std::string from(reinterpret_cast<const char*>(&five), 8), to(reinterpret_cast<const char*>(&nan), 8);
    int replaced = 0;
    // The replacement is as long as the original, so the other data keeps its offsets. The search
    // resumes behind the eight bytes just written.
    for (size_t at = notANumber.find(from); at != std::string::npos; at = notANumber.find(from, at + 8), ++replaced)
        notANumber.replace(at, 8, to);
    // With no replacement, the altered file would be a plain copy of a good one.
    ASSERT_GT(replaced, 0);
    // Done after the first save was read, so nan.grh differs from a good file only in the replaced
    // numbers. Saving accepts this width; opening refuses it.
    m_wnd.GetTracely()->SetCurveProperties(1, 1, "first", 0xFF000000, 0, 0, 1000000, 0, 0, 10, FALSE);
    const std::string wide = folder.File("wide.grh");
    ASSERT_TRUE(m_wnd.OnSaveDocument(wide.c_str()));
    const std::string wideBytes = FileText(wide);
    const std::string nanPath = folder.File("nan.grh");
    WriteFile(nanPath, notANumber);

    for (const std::string& file : {nanPath, wide}) {
        SCOPED_TRACE(file);
        const std::string before = FileText(file);
        // A new window for each file, so the first failure cannot influence the second.
        CTracelyWnd other;
        other.GetTracely()->SetLanguage(1033);
        ASSERT_TRUE(other.Create("Other", FALSE, nullptr));
        harness::BoxCapture boxes;
        EXPECT_FALSE(other.OnOpenDocument(file.c_str()));
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Failed to open document."));
        // Looks for the bare file name, such as wide.grh. With no separator in the path, npos + 1
        // wraps to 0 and the whole string is used.
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(file.substr(file.find_last_of("\\/") + 1)));
        EXPECT_EQ(before, FileText(file));
        EXPECT_EQ(0, other.GetTracely()->GetDataSeriesCount(0));
        other.DestroyWindow();
    }
    EXPECT_EQ(wideBytes, FileText(wide));
}

TEST_F(GraphWindow, AutoDeleteWindowGoesWithItsHandle)
{
    CTracelyWnd* pWnd = new CTracelyWnd;
    ASSERT_TRUE(pWnd->Create("Gone", TRUE, nullptr));
    // Copied first, because the window object deletes itself on closing and pWnd must not be used
    // afterwards.
    const HWND hWnd = pWnd->m_hWnd;
    pWnd->SendMessage(WM_COMMAND, ID_TRACELY_CLOSE, 0);
    harness::Pump();
    EXPECT_FALSE(::IsWindow(hWnd));
}

// The about box tells the library's version and build date, in the library's language.
TEST_F(GraphWindow, AboutBoxShowsTheLibrarysVersionInItsLanguage)
{
    // Each number holds two 16-bit parts: 0x00010004 is 1 and 4, and 0x00030199 is 3 and 0x199,
    // which is 409. Of the stamp, only the date is shown.
    EXPECT_EQ("Tracely v1.4  ( build 1.4.3.409, 2026.12.19 )",
              std::string(CTracelyAboutDlg::FormatVersion(0x00010004, 0x00030199, "2026.12.19 08:15:00")));
    EXPECT_EQ("Tracely v0.0  ( build 0.0.0.0, undated )",
              std::string(CTracelyAboutDlg::FormatVersion(0, 0, "undated")));
    const std::string stamp(CTracelyAboutDlg::GetBuildStamp());
    // Asserted first, since the indexes below and the ten-character date rely on this length.
    ASSERT_EQ(19u, stamp.size()) << stamp;
    EXPECT_EQ('.', stamp[4]);
    EXPECT_EQ('.', stamp[7]);
    EXPECT_EQ(' ', stamp[10]);
    EXPECT_EQ(':', stamp[13]);

    for (WORD language : {WORD(1033), WORD(1049)})
    {
        SCOPED_TRACE(language);
        m_wnd.GetTracely()->SetLanguage(language);
        // Filled by the callback while the dialog is open and checked after it has closed.
        std::wstring caption;
        std::string version;
        HICON icon = nullptr;
        harness::ModalScript script([&](CWnd* pDialog) {
            harness::DialogDriver dialog(pDialog);
            wchar_t text[64] = L"";
            ::GetWindowTextW(dialog.Handle(), text, 64);
            caption = text;
            version = dialog.Text(IDC_TRACELY_ABOUT_VERSION);
            icon = reinterpret_cast<HICON>(::SendMessageA(dialog.Item(IDC_TRACELY_ABOUT_ICON), STM_GETICON, 0, 0));
            // GetIconInfo creates bitmaps that the caller must delete. A monochrome icon has no
            // colour bitmap and a mask of double height, but the width is the same either way.
            ICONINFO info = {};
            if (icon && ::GetIconInfo(icon, &info))
            {
                BITMAP bitmap = {};
                ::GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
                EXPECT_EQ(32, bitmap.bmWidth);
                if (info.hbmColor)
                    ::DeleteObject(info.hbmColor);
                ::DeleteObject(info.hbmMask);
            }
            dialog.Click(IDOK);
        });
        Command(ID_TRACELY_ABOUT);
        EXPECT_EQ(1, script.Opened());
        EXPECT_EQ(0, script.LeftOpen());
        // The Russian caption reads back whole only under a Russian code page.
        if (language == 1033)
        {
            EXPECT_TRUE(caption == L"About Tracely");
        }
        else
        {
            // The expected length is 17: one letter, a space, seven letters, a space and the seven
            // of Tracely. The check holds even when the Cyrillic letters are replaced one for one.
            EXPECT_TRUE(caption.size() == std::wstring(L"О графике Tracely").size() && caption != L"About Tracely" &&
                        caption.substr(caption.size() - 7) == L"Tracely");
        }
        EXPECT_EQ("Tracely v1.4  ( build 1.4.3.409, " + stamp.substr(0, 10) + " )", version);
        EXPECT_NE(nullptr, icon);
    }
}

// How files reach the program: recent files, the command line, DDE from the
// shell, dropped files, shell registration and the file prompt.
#include "DocViewFixture.h"

#include <dde.h>
#include <dlgs.h>
#include <shlobj.h>

#include <cstring>

using harness::BoxCapture;
using harness::ModalScript;

namespace {

// Looks an item up by position, counting from zero, so a test can check the order of the entries.
// The zeroed buffer makes a missing item read as an empty text.
std::string MenuText(HMENU menu, UINT position)
{
    char text[256] = {};
    ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST_F(DocView, RecentFilesFillTheMenuAndOpenByCommand)
{
    const std::string first = WriteFile("a&b.orx", "first");
    const std::string second = WriteFile("second.orx", "second");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(first.c_str()), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(second.c_str()), nullptr);
    HMENU file = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0);
    // Counted while the placeholder still stands in the menu. Two files then take the place of
    // that one item, which gives before - 1 + 2, the before + 1 expected below.
    const int before = ::GetMenuItemCount(file);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    // Newest first, numbered, ampersands kept as text.
    EXPECT_EQ(MenuText(file, 5), "&1 second.orx");
    EXPECT_EQ(MenuText(file, 6), "&2 a&&b.orx");
    EXPECT_EQ(::GetMenuItemID(file, 6), static_cast<UINT>(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(::GetMenuItemCount(file), before + 1);
    EXPECT_FALSE(::GetMenuState(file, ID_FILE_MRU_FILE1 + 1, MF_BYCOMMAND) & MF_GRAYED);
    // A second update does not duplicate the entries.
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(::GetMenuItemCount(file), before + 1);

    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(Doc()->m_text, "first");
    // Opening a listed file moves it to the front. "second.orx" is now at index 1, so the same
    // command id that opened the first file above means the second one below.
    EXPECT_STREQ((*m_app->m_pRecentFileList)[0], first.c_str());

    // A recent file that is gone leaves the list after the failed open.
    ::DeleteFileA(second.c_str());
    {
        BoxCapture boxes;
        Command(ID_FILE_MRU_FILE1 + 1);
        EXPECT_EQ(boxes.Count(), 1u);
    }
    ASSERT_EQ(m_app->m_pRecentFileList->GetCount(), 1);
    EXPECT_STREQ((*m_app->m_pRecentFileList)[0], first.c_str());
    // The failed open must leave the document that was already there as it was.
    EXPECT_EQ(Doc()->m_text, "first");
}

TEST(CommandLine, ParsesWhatTheShellPasses)
{
    TestApp app;
    // Switches may start with a slash or a dash and in either case. Those not known are skipped,
    // and a switch that needs a file falls back to FileNew without one. After /pt come file,
    // printer, driver and port; the driver is not compared here. A backslash before a quote makes
    // the quote part of the name, so a\"b.orx becomes a"b.orx.
    const struct
    {
        const char* line;
        int command;
        const char* file;
        const char* printer;
        const char* port;
        BOOL splash;
    } cases[] = {
        {"", CCommandLineInfo::FileNew, "", "", "", TRUE},
        {"project.orx", CCommandLineInfo::FileOpen, "project.orx", "", "", TRUE},
        {"\"C:\\My Projects\\two words.orx\"", CCommandLineInfo::FileOpen, "C:\\My Projects\\two words.orx", "", "", TRUE},
        {"/p \"C:\\a b.orx\"", CCommandLineInfo::FilePrint, "C:\\a b.orx", "", "", TRUE},
        {"-P a.orx", CCommandLineInfo::FilePrint, "a.orx", "", "", TRUE},
        {"/pt a.orx \"Office Printer\" winspool LPT1:", CCommandLineInfo::FilePrintTo, "a.orx", "Office Printer", "LPT1:", TRUE},
        {"/dde", CCommandLineInfo::FileDDE, "", "", "", TRUE},
        {"/nologo a.orx", CCommandLineInfo::FileOpen, "a.orx", "", "", FALSE},
        {"/p", CCommandLineInfo::FileNew, "", "", "", TRUE},
        {"/unregister", CCommandLineInfo::AppUnregister, "", "", "", TRUE},
        {"/unknown a.orx", CCommandLineInfo::FileOpen, "a.orx", "", "", TRUE},
        {"a\\\"b.orx", CCommandLineInfo::FileOpen, "a\"b.orx", "", "", TRUE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The application takes a writable line, so the literal is copied first. A case added to
        // the table has to fit into 256 characters with its terminator.
        char line[256];
        lstrcpyA(line, c.line);
        app.m_lpCmdLine = line;
        // A new info for each case, so that a file name or switch from the case before cannot
        // carry over.
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_STREQ(info.m_strFileName, c.file);
        EXPECT_STREQ(info.m_strPrinterName, c.printer);
        EXPECT_STREQ(info.m_strPortName, c.port);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
    }
    // The last buffer went out of scope with the loop, so the pointer to it must not stay behind
    // in the application.
    app.m_lpCmdLine = nullptr;
}

TEST_F(DocView, ShellCommandsNewOpenAndAFailedOpen)
{
    const std::string path = WriteFile("started.orx", "from the command line");
    {
        CCommandLineInfo info;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = path.c_str();
        EXPECT_TRUE(m_app->ProcessShellCommand(info));
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->m_text, "from the command line");
        EXPECT_EQ(Caption(), "started.orx - Orx Test");
    }
    // The first frame has to be gone before the next start. Otherwise the check for a null main
    // window after the failed open would find this one.
    Frame()->SendMessage(WM_CLOSE);
    PumpWaiting();
    ASSERT_EQ(m_app->m_pMainWnd, nullptr);
    {
        // A file that cannot be opened ends the start: no frame is left.
        BoxCapture boxes;
        CCommandLineInfo info;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = m_folder->File("absent.orx").c_str();
        EXPECT_FALSE(m_app->ProcessShellCommand(info));
        EXPECT_EQ(boxes.Count(), 1u);
        PumpWaiting();
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        // The template has a frame and a document made for the open; after the failure both must
        // be destroyed, not just hidden or detached.
        EXPECT_EQ(TestFrame::Living(), 0);
        EXPECT_EQ(TestDoc::Living(), 0);
    }
    {
        // An info left as constructed asks for a new document, the same as an empty command line.
        CCommandLineInfo info;
        EXPECT_TRUE(m_app->ProcessShellCommand(info));
        ASSERT_NE(Doc(), nullptr);
        EXPECT_STREQ(Doc()->GetTitle(), "Untitled");
    }
}

TEST(DDECommand, SplitsNameAndQuotedArguments)
{
    // Blanks are accepted around the brackets, the name and the arguments, and an argument may
    // stand without quotes. Inside quotes a doubled quote means one, so "say ""hi"".orx" gives say
    // "hi".orx. A missing bracket, parenthesis or closing quote, an empty name or text after the
    // last bracket refuses the whole command.
    const struct
    {
        const char* command;
        BOOL ok;
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"[open(\"C:\\a b\\c.orx\")]", TRUE, "open", {"C:\\a b\\c.orx"}},
        {" [ open ( \"x.orx\" ) ] ", TRUE, "open", {"x.orx"}},
        {"[printto(\"a.orx\",\"Printer\",\"drv\",\"port\")]", TRUE, "printto", {"a.orx", "Printer", "drv", "port"}},
        {"[open(\"say \"\"hi\"\".orx\")]", TRUE, "open", {"say \"hi\".orx"}},
        {"[open(plain.orx)]", TRUE, "open", {"plain.orx"}},
        {"[close]", TRUE, "close", {}},
        {"[open(\"unterminated)]", FALSE, "", {}},
        {"open(\"x\")", FALSE, "", {}},
        {"[open(\"x\")] trailing", FALSE, "", {}},
        {"[open(\"x\"]", FALSE, "", {}},
        {"[]", FALSE, "", {}},
        {"", FALSE, "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        CString name;
        std::vector<CString> arguments;
        const BOOL ok = CDocManager::ParseDDECommand(c.command, name, arguments);
        EXPECT_EQ(ok, c.ok);
        // For a refused command the return value alone counts; what name and arguments then hold
        // is not part of the contract tested here.
        if (!ok)
            continue;
        EXPECT_STREQ(name, c.name);
        ASSERT_EQ(arguments.size(), c.arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i)
            EXPECT_STREQ(arguments[i], c.arguments[i].c_str());
    }
}

// The shell's side of a DDE conversation: a window that keeps the acknowledgements.
class DdeClient : public CWnd
{
public:
    // Also tells the state of the conversation: as long as it is null, the next acknowledgement is
    // taken as the answer to the initiate.
    HWND server = nullptr;
    int acks = 0;
    int positive = 0;

protected:
    // WM_DDE_ACK has two forms with different contents in lParam: two atoms after an initiate, a
    // packed status and handle after an execute. The handler tells them apart by whether a server
    // is known, so the initiate has to be answered before a command is posted. Both forms count in
    // acks.
    LRESULT OnAck(WPARAM wParam, LPARAM lParam)
    {
        ++acks;
        if (!server)
        {
            // The answer to the initiate carries two atoms we now own.
            server = reinterpret_cast<HWND>(wParam);
            ::GlobalDeleteAtom(LOWORD(lParam));
            ::GlobalDeleteAtom(HIWORD(lParam));
            return 0;
        }
        // The values have to be unpacked before the packed lParam is freed. For an execute, the
        // second value is the command block coming back to the client, which frees it below
        // whether the answer was positive or not.
        UINT_PTR status = 0, data = 0;
        ::UnpackDDElParam(WM_DDE_ACK, lParam, &status, &data);
        ::FreeDDElParam(WM_DDE_ACK, lParam);
        // The top bit of the status word is the acceptance; without it the command was refused.
        if (status & 0x8000)
            ++positive;
        ::GlobalFree(reinterpret_cast<HGLOBAL>(data));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DdeClient, CWnd)
    ON_MESSAGE(WM_DDE_ACK, OnAck)
END_MESSAGE_MAP()

void Execute(DdeClient& client, const std::string& command)
{
    // DDE passes the command as a global memory handle, hence the movable block with room for the
    // terminator. It is not freed here: the server needs it until it answers, and OnAck frees it
    // when it comes back.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, command.size() + 1);
    std::memcpy(::GlobalLock(block), command.c_str(), command.size() + 1);
    ::GlobalUnlock(block);
    ::PostMessageA(client.server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(client.m_hWnd), reinterpret_cast<LPARAM>(block));
    // Client and server windows live on this thread, so pumping delivers the command and then its
    // acknowledgement. The counters can be checked as soon as Execute returns.
    PumpWaiting();
}

TEST_F(DocView, ShellOpensAFileByDDEInTheRunningProgram)
{
    const std::string path = WriteFile("by dde.orx", "sent");
    char program[MAX_PATH];
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    // The client must ask for this same name in its application atom, or the frame has no reason
    // to answer.
    m_app->m_pszExeName = _strdup("OrvTestProgram");
    m_app->EnableShellOpen();
    char line[] = "/dde";
    m_app->m_lpCmdLine = line;
    CCommandLineInfo info;
    m_app->ParseCommandLine(info);
    m_app->m_lpCmdLine = nullptr;
    // The start is told to show its window normally, so the hidden frame checked below is the work
    // of /dde and not of the show command.
    m_app->m_nCmdShow = SW_SHOWNORMAL;
    EXPECT_TRUE(m_app->ProcessShellCommand(info));
    // The program waits hidden for the command.
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->IsWindowVisible());

    DdeClient client;
    ASSERT_TRUE(client.CreateEx(0, AfxRegisterWndClass(0), "client", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The client owns these two atoms and deletes them itself after the initiate. That is early
    // enough because SendMessage returns after the server has handled the message. The atoms in
    // the answer are separate references, deleted in OnAck.
    const ATOM application = ::GlobalAddAtomA("OrvTestProgram");
    const ATOM topic = ::GlobalAddAtomA("System");
    ::SendMessageA(Frame()->m_hWnd, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client.m_hWnd), MAKELPARAM(application, topic));
    ::GlobalDeleteAtom(application);
    ::GlobalDeleteAtom(topic);
    // The answer to an initiate is sent, not posted, so the server is known here without pumping.
    // Without it the commands below would have no target, hence the assertion.
    ASSERT_EQ(client.server, Frame()->m_hWnd);

    Execute(client, "[open(\"" + path + "\")]");
    EXPECT_EQ(client.positive, 1);
    EXPECT_EQ(Doc()->m_text, "sent");
    EXPECT_TRUE(Frame()->IsWindowVisible());
    // Anything else is refused.
    Execute(client, "[format(\"c:\")]");
    // Three answers in all: one to the initiate, one to open and one to the refused format. The
    // refusal is still acknowledged, but the positive count stays at 1.
    EXPECT_EQ(client.acks, 3);
    EXPECT_EQ(client.positive, 1);
    ::SendMessageA(Frame()->m_hWnd, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client.m_hWnd), 0);
    PumpWaiting();
}

// Builds the block that WM_DROPFILES carries: the header, each name with its terminator, and one
// more null that ends the list. For "a" and "bc" that is sizeof(DROPFILES) + 2 + 3 + 1 bytes.
// Nothing here frees the block; it goes with the message to the window.
HDROP MakeDrop(const std::vector<std::string>& files)
{
    size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& file : files)
        size += file.size() + 1;
    // GMEM_ZEROINIT supplies the null that ends the list, as the loop below writes just the names
    // and their own terminators. It also clears the header fields that are not set.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(block));
    // The offset of the names from the start of the block. They follow the header directly, as
    // single-byte text because fWide is FALSE.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = FALSE;
    char* names = reinterpret_cast<char*>(drop + 1);
    for (const std::string& file : files)
    {
        std::memcpy(names, file.c_str(), file.size() + 1);
        names += file.size() + 1;
    }
    ::GlobalUnlock(block);
    return static_cast<HDROP>(block);
}

TEST_F(DocView, DroppedFilesOpenAfterTheQuestion)
{
    const std::string path = WriteFile("dropped.orx", "dropped");
    StartNew();
    Frame()->DragAcceptFiles();
    EXPECT_TRUE(Frame()->GetExStyle() & WS_EX_ACCEPTFILES);
    // Opening a file replaces the document, and the modified flag is what brings up the question
    // about saving it.
    Doc()->SetModifiedFlag();
    {
        BoxCapture boxes(IDCANCEL);
        Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({path})));
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(Doc()->m_text, "");
    }
    {
        // No drops the changes and lets the open go on. The message gets a new drop block, since
        // the first one was given away with the earlier message.
        BoxCapture boxes(IDNO);
        Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({path})));
    }
    EXPECT_EQ(Doc()->m_text, "dropped");
    EXPECT_STREQ(Doc()->GetPathName(), path.c_str());
}

std::string ClassesValue(const std::string& key)
{
    char value[512] = {};
    LONG size = sizeof value;
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS)
        return "<none>";
    return value;
}

TEST_F(DocView, RegistersTheDocumentTypeWithTheShell)
{
    char program[MAX_PATH];
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string quoted = std::string("\"") + program + "\"";
    // TRUE also registers the print commands. Most checks from here on are EXPECT, which does not
    // leave the test, so the unregistering at the end runs even when one of them fails.
    m_app->RegisterShellFileTypes(TRUE);
    EXPECT_EQ(ClassesValue(".orx"), "OrvTest.Project");
    EXPECT_EQ(ClassesValue("OrvTest.Project"), "OrvTest Project");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\open\\command"), quoted + " \"%1\"");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\print\\command"), quoted + " /p \"%1\"");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\printto\\command"), quoted + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\DefaultIcon"), quoted + ",0");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\open\\ddeexec"), "<none>");
    // With shell open the file comes by DDE to a program started with /dde.
    m_app->EnableShellOpen();
    // Registering again replaces the open command written before. The "%1" moves from the command
    // line into the ddeexec text, so the file name is not passed twice.
    m_app->RegisterShellFileTypes(FALSE);
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\open\\command"), quoted + " /dde");
    EXPECT_EQ(ClassesValue("OrvTest.Project\\shell\\open\\ddeexec"), "[open(\"%1\")]");
    m_app->UnregisterShellFileTypes();
    EXPECT_EQ(ClassesValue(".orx"), "<none>");
    EXPECT_EQ(ClassesValue("OrvTest.Project"), "<none>");
}

TEST_F(DocView, FilePromptOffersTheTemplatesFiltersAndAllFiles)
{
    // A second template, so that the filter has to join several types and the default extension
    // has to be chosen among them.
    m_app->AddDocTemplate(new CSingleDocTemplate(IDR_NOTESTYPE, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                                 RUNTIME_CLASS(TestView)));
    std::vector<CDocTemplate*> templates;
    for (POSITION pos = m_app->GetFirstDocTemplatePosition(); pos;)
        templates.push_back(m_app->GetNextDocTemplate(pos));
    ASSERT_EQ(templates.size(), 2u);
    CString extension;
    const CString filter = CDocManager::BuildFilter(templates, extension);
    // A description and its pattern form a pair, each closed by a newline; one more newline ends
    // the list. The default extension comes from the first template, without its dot.
    EXPECT_STREQ(filter, "Orx Projects (*.orx)\n*.orx\nNote Files (*.ont)\n*.ont\nAll Files (*.*)\n*.*\n\n");
    EXPECT_STREQ(extension, "orx");

    // The real dialog: its title and filter as the prompt set them; cancelled.
    std::string title, firstFilter;
    // The script runs while the dialog is open and just reads from it. The filter is copied up to
    // its first null, so getting the first description alone shows that the newlines were turned
    // into nulls for the dialog.
    ModalScript script([&](CWnd* wnd) {
        char text[128] = {};
        ::GetWindowTextA(wnd->m_hWnd, text, sizeof text);
        title = text;
        CFileDialog* dialog = dynamic_cast<CFileDialog*>(wnd);
        if (dialog)
            firstFilter = dialog->m_ofn.lpstrFilter;
    });
    CString name = "suggested.orx";
    EXPECT_FALSE(m_app->DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, TRUE, nullptr));
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(firstFilter, "Orx Projects (*.orx)");
    // A cancelled prompt must hand the caller's suggestion back unchanged.
    EXPECT_STREQ(name, "suggested.orx");
}

TEST_F(DocView, SaveAsTakesTheChosenName)
{
    StartNew();
    Doc()->m_text = "saved as";
    const std::string target = m_folder->File("chosen.orx");
    // The name goes to both control ids because the file box is cmb13 or edt1 depending on the
    // style of the dialog. Everything is done by messages to the dialog, as the save command is
    // still waiting inside it.
    ModalScript script([&](CWnd* wnd) {
        // Type the name into the dialog's file box and press Save.
        HWND dialog = wnd->m_hWnd;
        ::SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(target.c_str()));
        ::SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(target.c_str()));
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        // IDOK was posted, so it is handled here, after both texts have been set.
        PumpWaiting();
    });
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFile(target), "saved as");
    EXPECT_STREQ(Doc()->GetPathName(), target.c_str());
    EXPECT_EQ(Caption(), "chosen.orx - Orx Test");
}

} // namespace

/*
 * Runs a small single-document application under test control. SetUp builds the folder, the
 * application and the template; StartNew then lets the framework create document, frame and view
 * from their runtime classes. The objects record what reaches them in the shared event list, in
 * their own members and in counts of living instances, which the tests read back. TearDown closes
 * the main window and checks that those counts have returned to zero before the application is
 * released. The event list is emptied for each test, but the counts are not, so a leaked object
 * also disturbs the tests after it.
 */
#include "DocViewFixture.h"

#include <fstream>
#include <iterator>

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

IMPLEMENT_DYNCREATE(TestDoc, CDocument)

BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(ID_ROUTE, OnRoute)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
END_MESSAGE_MAP()

TestDoc::TestDoc()
{
    ++Living();
}

TestDoc::~TestDoc()
{
    --Living();
}

int& TestDoc::Living()
{
    static int count = 0;
    return count;
}

// Stores the text as raw bytes without a length, so loading reads until the archive is exhausted.
// The bytes are gathered in a local string, and m_text changes only once the content has been
// accepted.
void TestDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(m_text.data(), static_cast<UINT>(m_text.size()));
        return;
    }
    std::string text;
    char buffer[256];
    // Read returns how many bytes it got, and zero ends the loop. A file of 600 bytes arrives as
    // 256, 256 and 88.
    for (UINT got; (got = ar.Read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    // Only a file of exactly these three bytes is refused; the exception leaves before m_text is
    // assigned.
    if (text == "BAD")
        AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile()->GetFilePath());
    m_text = text;
}

void TestDoc::DeleteContents()
{
    ++m_nDeleteContents;
    m_text.clear();
}

IMPLEMENT_DYNCREATE(TestView, CView)

BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(ID_ROUTE, OnRoute)
END_MESSAGE_MAP()

void TestView::OnDraw(CDC* pDC)
{
    CRect rect;
    // A printer page has no client area, so a fixed rectangle of 20 by 10 is filled when printing.
    if (pDC->IsPrinting())
        rect.SetRect(0, 0, 20, 10);
    else
        GetClientRect(&rect);
    CBrush brush(m_colour);
    pDC->FillRect(&rect, &brush);
}

void TestView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CView::OnInitialUpdate();
}

void TestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    m_hints.push_back(lHint);
    CView::OnUpdate(pSender, lHint, pHint);
}

BOOL TestView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The page limit has to be set before DoPreparePrinting, which works from the values in pInfo.
    pInfo->SetMaxPage(m_nMaxPage);
    m_printing.push_back(pInfo->m_bPreview ? "prepare preview" : "prepare");
    return DoPreparePrinting(pInfo);
}

void TestView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    m_printing.push_back("begin");
}

void TestView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // This is also called for drawing on the screen, where there is no print info; only printed
    // pages are recorded.
    if (pDC->IsPrinting() && pInfo)
        m_printing.push_back("page " + std::to_string(pInfo->m_nCurPage));
}

void TestView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_printing.push_back("print " + std::to_string(pInfo->m_nCurPage));
    CView::OnPrint(pDC, pInfo);
}

void TestView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_printing.push_back("end");
}

BOOL SideBar::Create(CWnd* pParent, UINT nID)
{
    SetBarStyle(m_align);
    // The window starts with an empty rectangle, and the frame's layout gives it its size from
    // CalcFixedLayout.
    return CWnd::Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
}

IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_ROUTE, OnRoute)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
END_MESSAGE_MAP()

TestFrame::TestFrame()
{
    ++Living();
}

TestFrame::~TestFrame()
{
    --Living();
}

int& TestFrame::Living()
{
    static int count = 0;
    return count;
}

// Returning -1 makes the creation of the frame window fail. The bars are created in turn, and the
// first failure stops the chain.
int TestFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR};
    if (!m_wndTop.Create(this, AFX_IDW_CONTROLBAR_FIRST + 5) || !m_wndLeft.Create(this, AFX_IDW_CONTROLBAR_FIRST + 6) ||
        !m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 1))
        return -1;
    RecalcLayout();
    return 0;
}

BEGIN_MESSAGE_MAP(DocViewApp, TestApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_ROUTE, OnRoute)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

void DocView::SetUp()
{
    Events().clear();
    m_folder = std::make_unique<TempFolder>();
    m_app = std::make_unique<DocViewApp>();
    // Registers the common control classes for bars, which must be there before a frame creates
    // its status bar.
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    m_template = new CSingleDocTemplate(IDR_ORXTYPE, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
    m_app->AddDocTemplate(m_template);
    m_app->m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", 4);
    // Shown windows cost seconds each under Xvfb without a window manager; the
    // tests that look at visibility show theirs.
    m_app->m_nCmdShow = SW_HIDE;
}

void DocView::TearDown()
{
    {
        // Whatever is left closes without questions.
        harness::BoxCapture boxes(IDNO);
        // Null when the test has already closed the frame itself.
        if (CWnd* main = m_app->m_pMainWnd)
            main->SendMessage(WM_CLOSE);
        // Also removes a WM_QUIT posted by the close, which would otherwise stay in the thread's
        // queue for the next test.
        PumpWaiting();
    }
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(TestFrame::Living(), 0);
    EXPECT_EQ(TestDoc::Living(), 0);
    m_app.reset();
    m_folder.reset();
}

// A failed ASSERT here returns from this helper only; the calling test carries on.
void DocView::StartNew()
{
    m_app->OnFileNew();
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(View(), nullptr);
    PumpWaiting();
}

// Gives null without a main window, and View and Doc pass that on.
TestFrame* DocView::Frame() const
{
    return dynamic_cast<TestFrame*>(m_app->m_pMainWnd);
}

TestView* DocView::View() const
{
    TestFrame* frame = Frame();
    return frame ? dynamic_cast<TestView*>(frame->GetActiveView()) : nullptr;
}

TestDoc* DocView::Doc() const
{
    TestFrame* frame = Frame();
    return frame ? dynamic_cast<TestDoc*>(frame->GetActiveDocument()) : nullptr;
}

std::string DocView::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = m_folder->File(name);
    // Binary mode keeps line ends as given. The stream closes on leaving the function, so the
    // bytes are on disk when the caller gets the path.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

// A file that cannot be opened reads as an empty string.
std::string DocView::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int DocView::FileCount() const
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder->Path()))
        files += entry.is_regular_file() ? 1 : 0;
    return files;
}

void DocView::Command(UINT nID) const
{
    // A zero high word and a zero lParam mark the command as coming from a menu. SendMessage
    // returns after the handler has run, so the result can be checked at once.
    Frame()->SendMessage(WM_COMMAND, nID, 0);
}

std::string DocView::Caption() const
{
    char text[256] = {};
    ::GetWindowTextA(Frame()->m_hWnd, text, sizeof text);
    return text;
}

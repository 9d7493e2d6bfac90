#pragma once
// A small single-document application for the document/view tests: a document
// that keeps its file's bytes, a view that draws a colour and records what the
// framework asked of it, a frame with bars on three sides, and a fixture that
// owns the application, its template and a temporary folder.
#include "../WinTestSupport.h"
#include "DialogHarness.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

const UINT IDR_ORXTYPE = 128;
const UINT IDR_NOTESTYPE = 129;

// What happened, in order, across the test application's objects.
std::vector<std::string>& Events();

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
public:
    TestDoc();
    ~TestDoc() override;
    static int& Living();

    std::string m_text;
    int m_nDeleteContents = 0;

    // The file holds m_text's bytes; a file that reads "BAD" is refused as damaged.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

protected:
    void OnRoute() { Events().push_back("doc"); }
    void OnDocOnly() { Events().push_back("doc-only"); }
    DECLARE_MESSAGE_MAP()
};

class TestView : public CView
{
    DECLARE_DYNCREATE(TestView)
public:
    TestDoc* GetDocument() const { return static_cast<TestDoc*>(m_pDocument); }
    COLORREF m_colour = RGB(0, 128, 255);
    UINT m_nMaxPage = 1;
    int m_nInitialUpdates = 0;
    std::vector<LPARAM> m_hints;
    std::vector<std::string> m_printing;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void OnRoute() { Events().push_back("view"); }
    DECLARE_MESSAGE_MAP()
};

// A bar of fixed thickness on one side.
class SideBar : public CControlBar
{
public:
    SideBar(DWORD align, int thickness) : m_align(align), m_thickness(thickness) {}
    BOOL Create(CWnd* pParent, UINT nID);
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override
    {
        return bHorz ? CSize(32767, m_thickness) : CSize(m_thickness, 32767);
    }
    void OnUpdateCmdUI(CWnd*, BOOL) override {}

private:
    DWORD m_align;
    int m_thickness;
};

class TestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(TestFrame)
public:
    TestFrame();
    static int& Living();
    ~TestFrame() override;

    CStatusBar m_wndStatusBar;
    SideBar m_wndTop{CBRS_TOP, 30};
    SideBar m_wndLeft{CBRS_LEFT, 40};

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnRoute() { Events().push_back("frame"); }
    void OnFrameOnly() { Events().push_back("frame-only"); }
    DECLARE_MESSAGE_MAP()
};

class DocViewApp : public TestApp
{
protected:
    void OnRoute() { Events().push_back("app"); }
    void OnAppOnly() { Events().push_back("app-only"); }
    DECLARE_MESSAGE_MAP()
};

// Command ids of the routing test.
const UINT ID_ROUTE = 0x8201, ID_DOC_ONLY = 0x8202, ID_FRAME_ONLY = 0x8203, ID_APP_ONLY = 0x8204;
const UINT ID_STATUS_PROMPT = 0x8001;

class DocView : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application with a new, untitled document.
    void StartNew();
    TestFrame* Frame() const;
    TestView* View() const;
    TestDoc* Doc() const;
    // Writes bytes to a file of the temporary folder; returns its full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    static std::string ReadFile(const std::string& path);
    // Files in the temporary folder.
    int FileCount() const;
    // Runs a command as the menu does.
    void Command(UINT nID) const;
    std::string Caption() const;

    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<DocViewApp> m_app;
    CSingleDocTemplate* m_template = nullptr;
};

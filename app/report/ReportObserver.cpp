/*
 * Connects the document to the report window and runs the generation of a report. The window's
 * subject calls Update, which either releases the window or starts GenerateReport; that copies the
 * item list, clears the target file with the document, makes sure the problem is solved, and lets
 * a writer chosen by file extension do the work behind a progress window. Messages are pumped
 * during a run, so m_bGenerating guards against a second run and against deleting objects in use.
 * A release asked for meanwhile is only noted in m_bReleasePending and carried out later.
 */
#include "ReportObserver.h"

#include "HtmlReportText.h"
#include "HtmlReportWriter.h"
#include "WordReportWriter.h"
#include "OrvantaDoc.h"
#include "ReportWriter.h"
#include "TaskProgressWnd.h"
#include "orvanta/ReportResource.h"

#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportWnd.h"
#include "FEMInterfaceReportWndSubject.h"

namespace {

// The two notification codes of the report window's subject on which Update acts; other codes are
// ignored.
const unsigned kCloseCode = 3025;
const unsigned kCreateCode = 3026;

CString Loaded(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// Keeps a window disabled while it lives and enables it again afterwards.
class CDisabledWindow
{
public:
    // The handle is kept instead of the CWnd pointer, so the destructor can ask IsWindow even if
    // the window object has gone in the meantime.
    explicit CDisabledWindow(CWnd* pWnd) : m_hWnd(pWnd ? AfxGetSafeHwnd(pWnd) : nullptr), m_bWasEnabled(FALSE)
    {
        // EnableWindow returns nonzero when the window was already disabled, so the negation tells
        // whether it was enabled. A window that someone else had disabled is therefore not enabled
        // by the destructor.
        if (m_hWnd)
            m_bWasEnabled = !::EnableWindow(m_hWnd, FALSE);
    }
    ~CDisabledWindow()
    {
        if (m_hWnd && m_bWasEnabled && ::IsWindow(m_hWnd))
            ::EnableWindow(m_hWnd, TRUE);
    }
    CDisabledWindow(const CDisabledWindow&) = delete;
    CDisabledWindow& operator=(const CDisabledWindow&) = delete;

private:
    HWND m_hWnd;
    BOOL m_bWasEnabled;
};

// The extension of a report file in lower case; empty without one.
CString LowerExtension(const CString& strFileName)
{
    CString lower = strFileName;
    lower.MakeLower();
    // "C:\Out\Plan.HTML" gives "html". A name without a point, or whose only point is its first
    // character, such as ".htm", counts as having no extension.
    const int point = lower.ReverseFind('.');
    return point <= 0 ? CString() : lower.Mid(point + 1);
}

bool IsPageName(const CString& strFileName)
{
    const CString extension = LowerExtension(strFileName);
    return extension == "htm" || extension == "html";
}

} // namespace

CReportWriter* CreateReportWriter(const CString& strFileName)
{
    if (strFileName.IsEmpty())
        return nullptr;
    if (IsPageName(strFileName))
        return new CHtmlReportWriter(strFileName);
    if (LowerExtension(strFileName) == "doc")
        return new CWordReportWriter(strFileName);
    return nullptr;
}

CReportObserver::CReportObserver(COrvantaDoc* pDocument)
    : m_pSubject(nullptr), m_pDocument(pDocument), m_pReportWnd(nullptr), m_pProgressWnd(nullptr),
      m_pWriter(nullptr), m_bGenerating(0), m_bReleasePending(0)
{
}

CReportObserver::~CReportObserver()
{
    // With the flag still set, Release would only note the request and return, and the window,
    // progress window and writer would outlive their owner.
    m_bGenerating = 0;
    Release();
}

CWnd* CReportObserver::GetMainWnd() const
{
    return AfxGetMainWnd();
}

int CReportObserver::ShowMessage(LPCSTR lpszText, UINT nType)
{
    return AfxMessageBox(lpszText, nType);
}

int CReportObserver::Attach(COrvantaDoc* pDocument)
{
    m_pDocument = pDocument;
    return CreateReportWindow();
}

int CReportObserver::CreateReportWindow()
{
    // During a run the window in use must not be replaced, so the call only answers whether there
    // is one.
    if (m_bGenerating)
        return m_pReportWnd != nullptr;
    Release();
    m_pSubject = nullptr;
    CFEMInterfaceReportWnd* window = new CFEMInterfaceReportWnd;
    if (!window->Create(nullptr))
    {
        // Create may fail after the window handle exists, so the handle is destroyed before the
        // object is deleted. The members are set only after success, so they never point to a
        // half-made window.
        if (AfxGetSafeHwnd(window))
            window->DestroyWindow();
        delete window;
        return 0;
    }
    m_pReportWnd = window;
    m_pSubject = window->GetSubject();
    m_pSubject->Attach(this);
    if (m_pDocument)
        window->SetProjectData(&m_pDocument->ProjectData());
    window->SetReportMode(0);
    return 1;
}

int CReportObserver::ShowReportWindow(int)
{
    // A window closed during a run was kept until now. It is deleted here, outside its own
    // command, and a new one is made below.
    if (m_bReleasePending && !m_bGenerating)
        Release();
    if (!m_pReportWnd && !CreateReportWindow())
        return 0;
    m_pReportWnd->SetReportMode(0);
    HWND window = AfxGetSafeHwnd(m_pReportWnd);
    if (!window || !::IsWindow(window))
        return 0;
    // Visibility is read before SetWindowPos, which shows the window itself. A visible window gets
    // SW_RESTORE, so a minimized one opens again; a hidden one gets SW_SHOW.
    const BOOL wasVisible = m_pReportWnd->IsWindowVisible();
    m_pReportWnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_pReportWnd->SetFocus();
    return m_pReportWnd->ShowWindow(wasVisible ? SW_RESTORE : SW_SHOW);
}

void CReportObserver::Update(CZeltSubject* pSubject)
{
    // After a detach m_pSubject is null, so a late notification from the old subject ends here.
    if (!pSubject || pSubject != m_pSubject)
        return;
    switch (m_pSubject->GetNotificationCode())
    {
    case kCloseCode:
        if (m_bGenerating)
            m_bReleasePending = 1;
        else
            Release();
        break;
    case kCreateCode:
        // A request that the pumped queue lets through during a run is refused.
        if (!m_bGenerating)
            GenerateReport();
        break;
    default:
        break;
    }
}

void CReportObserver::Release()
{
    if (m_bGenerating)
    {
        m_bReleasePending = 1;
        return;
    }
    m_bReleasePending = 0;
    if (m_pSubject)
    {
        // The subject came from the window, so the observer detaches while the window still
        // exists. This also keeps notifications sent during DestroyWindow from re-entering Release
        // through Update.
        m_pSubject->Detach(this);
        m_pSubject = nullptr;
    }
    if (m_pReportWnd)
    {
        if (AfxGetSafeHwnd(m_pReportWnd))
            m_pReportWnd->DestroyWindow();
        delete m_pReportWnd;
        m_pReportWnd = nullptr;
    }
    delete m_pProgressWnd;
    m_pProgressWnd = nullptr;
    delete m_pWriter;
    m_pWriter = nullptr;
}

int CReportObserver::GetItemListCopy(CFEMInterfaceReportItemList* pTarget)
{
    if (!m_pSubject || !pTarget)
        return 0;
    return m_pSubject->GetReportItemList(pTarget);
}

int CReportObserver::CreateProgressWindow()
{
    delete m_pProgressWnd;
    m_pProgressWnd = new CTaskProgressWnd;
    // If creation fails, the object stays in m_pProgressWnd; GenerateReport deletes it along with
    // the rest.
    if (!m_pProgressWnd->Create(m_pReportWnd, Loaded(IDS_REPORT_PROGRESS_TITLE), 0))
        return 0;
    if (m_pSubject)
        m_pProgressWnd->SetRange(0, m_pSubject->GetReportItemCount(), 1);
    m_pProgressWnd->SetText(Loaded(IDS_REPORT_PROGRESS_TEXT));
    m_pProgressWnd->SetButtonText(Loaded(IDS_REPORT_PROGRESS_BUTTON));
    m_pProgressWnd->Show();
    m_pProgressWnd->SetFocus();
    m_pProgressWnd->PumpMessages(1);
    return 1;
}

int CReportObserver::GenerateReport()
{
    if (!m_pDocument || !m_pReportWnd || m_bGenerating)
        return 0;
    CFEMInterfaceReportItemList copy;
    if (!GetItemListCopy(&copy))
        return 0;
    // A name from the template lies beside the project; what exists there is replaced
    // only when the user chose the file in the save dialog or allows it now.
    const CString path = m_pDocument->GetAbsoluteReportPath(copy.GetReportFileName());
    // The chosen name must equal the name in use: a file picked in the dialog earlier does not
    // approve a different name entered since.
    if (!copy.GetChosenReportFileName().IsEmpty() && copy.GetChosenReportFileName() == copy.GetReportFileName())
        m_pDocument->ApproveReportFile(path);
    // Only names for which CreateReportWriter has a writer are put to the document. For a page the
    // support folder is passed too, because the run writes files there; for a Word document it
    // stays empty.
    if (IsPageName(path) || LowerExtension(path) == "doc")
    {
        CString folder, folderRef;
        if (IsPageName(path))
            CHtmlReportText::SplitReportFileName(path, folder, folderRef);
        if (!m_pDocument->MayWriteReportFile(path, folder))
            return 0;
    }
    // Refusing to solve, or a solution that fails, ends the command before any output is opened,
    // so an existing report is untouched.
    if (!m_pDocument->GetSolveState().IsSolved())
    {
        if (ShowMessage(Loaded(IDS_REPORT_SOLVE_FIRST), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        if (!m_pDocument->Solve())
            return 0;
    }
    if (!AfxGetSafeHwnd(m_pReportWnd))
        return 0;
    m_pReportWnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_pReportWnd->SetFocus();

    // Set before the progress window appears, because creating it pumps messages and a close or
    // create request may arrive there. From here on there is no return before the flag is cleared
    // below.
    m_bGenerating = 1;
    int result = 0;
    CString failure;
    int failed = 0;
    {
        // The inner block ends this object's life before the focus is set and the message shown,
        // so the main window is enabled again by then. It also does so when the writer throws.
        CDisabledWindow mainDisabled(GetMainWnd());
        try
        {
            if (CreateProgressWindow())
            {
                delete m_pWriter;
                m_pWriter = CreateReportWriter(path);
                if (m_pWriter)
                {
                    result = m_pWriter->Write(&copy, m_pDocument, m_pProgressWnd, copy.GetProperties());
                    // Asked before the writer is deleted, and regardless of the result: once Begin
                    // has opened the output, the file is approved even if some items failed.
                    if (m_pWriter->HasBegun())
                        m_pDocument->ApproveReportFile(path);
                    if (!result)
                    {
                        // Two failures are told apart: the output could not be opened, or it was
                        // opened but a number of items could not be written.
                        if (!m_pWriter->HasBegun())
                            failure.Format(Loaded(IDS_REPORT_PAGE_FAILED), static_cast<LPCSTR>(path));
                        else if (m_pWriter->GetFailedItemCount() > 0)
                            failure.Format(Loaded(IDS_REPORT_ITEMS_FAILED), m_pWriter->GetFailedItemCount());
                    }
                    delete m_pWriter;
                    m_pWriter = nullptr;
                }
            }
            delete m_pProgressWnd;
            m_pProgressWnd = nullptr;
        }
        catch (CException* e)
        {
            // The text is fetched before the exception is deleted, and is cut to fit the buffer.
            // The writer is deleted here as well, which lets the HTML writer discard its
            // unfinished page.
            char text[256] = {};
            e->GetErrorMessage(text, sizeof text);
            e->Delete();
            delete m_pWriter;
            m_pWriter = nullptr;
            delete m_pProgressWnd;
            m_pProgressWnd = nullptr;
            failure.Format(Loaded(IDS_REPORT_FAILED), text);
            failed = 1;
            result = 0;
        }
    }
    m_bGenerating = 0;
    if (m_pReportWnd && AfxGetSafeHwnd(m_pReportWnd))
        m_pReportWnd->SetFocus();
    if (!failure.IsEmpty())
        ShowMessage(failure, failed ? MB_OK : (MB_OK | MB_ICONWARNING));
    // A close during the run: the window's handle is gone, but its object may
    // still be on the stack of its own command; it is deleted by the next command.
    if (m_bReleasePending && m_pSubject)
    {
        m_pSubject->Detach(this);
        m_pSubject = nullptr;
    }
    return result;
}

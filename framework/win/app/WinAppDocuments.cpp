// The application's documents: templates, File New and Open, recent files,
// the command line, shell registration, DDE and the printer set-up.
#include "app/WinApp.h"

#include "app/MessageBox.h"
#include "app/RecentFileList.h"
#include "ctrl/Menu.h"
#include "doc/CommandLineInfo.h"
#include "doc/DocManager.h"
#include "doc/DocTemplate.h"
#include "doc/Document.h"
#include "wnd/CmdUI.h"
#include "wnd/Wnd.h"

#include <cstdlib>

// The first template brings the manager into being. Until then queries such as
// GetOpenDocumentCount answer 0 and commands such as OnFileNew do nothing.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager ? m_pDocManager->GetNextDocTemplate(pos) : nullptr;
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    // A prompt can be asked for before a template has been added, so the manager is created here
    // too instead of reporting a failure.
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

BOOL CWinApp::SaveAllModified()
{
    // Without a manager there is nothing to save, so TRUE lets the caller carry on.
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0;
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    // Sending WM_CLOSE, instead of destroying the window, leaves it to the main window's own
    // handling whether the program ends.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// Passes each word to ParseParam without its leading '/' or '-' and tells it which word is the
// last. The words /p and a.txt become ParseParam("p", TRUE, FALSE) and ParseParam("a.txt", FALSE,
// TRUE).
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    std::vector<CString> words;
    if (m_lpCmdLine)
    {
        words = CCommandLineInfo::SplitCommandLine(m_lpCmdLine);
    }
    else
    {
        // __argv[0] is the program itself, so the words start at index 1.
        for (int i = 1; i < __argc; ++i)
            words.push_back(CString(__argv[i]));
    }
    for (size_t i = 0; i < words.size(); ++i)
    {
        // The pointer refers to text held by the vector, so words must not change inside this
        // loop. An empty word starts with the terminating null and so counts as a plain parameter.
        LPCSTR word = words[i];
        const BOOL flag = word[0] == '/' || word[0] == '-';
        rCmdInfo.ParseParam(flag ? word + 1 : word, flag, i + 1 == words.size());
    }
}

// FALSE does not always mean failure: printing and registration runs return it after doing their
// work, while a new or opened document returns it only when something went wrong.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    BOOL result = TRUE;
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileDDE:
        // The window stays hidden until the DDE command shows it; it needs a
        // document and a frame to answer the conversation.
        m_nDeferredCmdShow = m_nCmdShow;
        // The old value had to be put aside first, because this overwrites the only copy of the
        // requested show command.
        m_nCmdShow = SW_HIDE;
        // fall through
    case CCommandLineInfo::FileNew:
        // A handler for ID_FILE_NEW found through command routing wins; OnFileNew is the fallback
        // when nothing handles the command.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // Neither route reports whether a document was made, so the presence of a main window
        // serves as the test.
        if (!m_pMainWnd)
            result = FALSE;
        break;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName))
            result = FALSE;
        break;
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::FilePrint:
        // Set before the open, so that a window shown by m_nCmdShow while the document loads stays
        // hidden.
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(rCmdInfo.m_strFileName) && m_pMainWnd)
        {
            // The pointer is to the caller's object and is set only while the print command runs.
            // SendMessage returns after the command is handled, so clearing it afterwards is in
            // time; a posted message would find it null.
            m_pCmdInfo = &rCmdInfo;
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
            m_pCmdInfo = nullptr;
        }
        // The program ends after printing.
        result = FALSE;
        break;
    case CCommandLineInfo::AppRegister:
        RegisterShellFileTypes(TRUE);
        result = FALSE;
        break;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        result = FALSE;
        break;
    case CCommandLineInfo::FileNothing:
    default:
        break;
    }
    return result;
}

void CWinApp::EnableShellOpen()
{
    // The system counts references to global atoms, so adding them again on a second call would
    // need additional deletes.
    if (m_atomApp || m_atomSystemTopic)
        return;
    m_atomApp = ::GlobalAddAtomA(m_pszExeName ? m_pszExeName : AfxGetAppName());
    m_atomSystemTopic = ::GlobalAddAtomA("system");
}

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    if (m_pDocManager)
        m_pDocManager->RegisterShellFileTypes(bCompat);
}

void CWinApp::UnregisterShellFileTypes()
{
    if (m_pDocManager)
        m_pDocManager->UnregisterShellFileTypes();
}

BOOL CWinApp::OnDDECommand(LPSTR lpszCommand)
{
    return m_pDocManager ? m_pDocManager->OnDDECommand(lpszCommand) : FALSE;
}

// Hands out the application's own printer handles, asking the system for the default printer only
// when neither is held yet. The caller shares the handles and must not free them. If the query
// fails, pPrintDlg is left untouched.
BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg)
{
    PRINTDLGA query = {};
    query.lStructSize = sizeof query;
    // With this flag PrintDlg shows no dialog and requires both handles to be null on entry, which
    // the zeroed structure provides.
    query.Flags = PD_RETURNDEFAULT;
    if (!m_hDevMode && !m_hDevNames)
    {
        if (!::PrintDlgA(&query))
            return FALSE;
        m_hDevMode = query.hDevMode;
        m_hDevNames = query.hDevNames;
    }
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return m_hDevNames != nullptr;
}

// Returns a device context that the caller must delete, or null when there is no printer or it
// cannot be opened.
HDC CWinApp::CreatePrinterDC()
{
    PRINTDLGA query = {};
    query.lStructSize = sizeof query;
    if (!GetPrinterDeviceDefaults(&query) || !query.hDevNames)
        return nullptr;
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(query.hDevNames));
    const DEVMODEA* mode = query.hDevMode ? static_cast<const DEVMODEA*>(::GlobalLock(query.hDevMode)) : nullptr;
    HDC dc = nullptr;
    if (names)
    {
        LPCSTR base = reinterpret_cast<LPCSTR>(names);
        // The offsets in DEVNAMES count characters from the start of the structure, which are
        // bytes in the ANSI form. A wDeviceOffset of 20 puts the device name 20 bytes after base.
        // A null mode makes the driver use its default settings.
        dc = ::CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
        ::GlobalUnlock(query.hDevNames);
    }
    if (mode)
        ::GlobalUnlock(query.hDevMode);
    return dc;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLGA setup = {};
    setup.lStructSize = sizeof setup;
    setup.Flags = PD_PRINTSETUP;
    setup.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    // The current choice goes in as the dialog's starting point. The dialog may free or replace
    // these blocks, so the handles it returns are stored when the user accepts.
    setup.hDevMode = m_hDevMode;
    setup.hDevNames = m_hDevNames;
    if (::PrintDlgA(&setup))
    {
        m_hDevMode = setup.hDevMode;
        m_hDevNames = setup.hDevNames;
    }
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    // The menu ids run in the order of the list, so ID_FILE_MRU_FILE1 + 2 gives index 2. Ids
    // outside the present entries are reported as not handled.
    const int index = static_cast<int>(nID) - ID_FILE_MRU_FILE1;
    if (index < 0 || index >= m_pRecentFileList->GetCount())
        return FALSE;
    // A copy is kept because opening a document can change the list, after which the index might
    // name another file.
    const CString name = (*m_pRecentFileList)[index];
    // A recent file that no longer exists leaves the list; a refused open keeps it.
    if (!OpenDocumentFile(name) && ::GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES)
    {
        // The entry is looked up again by name, ignoring case, since its position may have moved
        // during the open.
        for (int i = 0; i < m_pRecentFileList->GetCount(); ++i)
            if (name.CompareNoCase((*m_pRecentFileList)[i]) == 0)
            {
                m_pRecentFileList->Remove(i);
                // Removal changes the count and the positions behind i, so the loop ends here.
                break;
            }
    }
    // The command counts as handled even when the open failed.
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

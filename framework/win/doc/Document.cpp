/*
 * Holds what documents share: title and path, the list of views, and loading, saving and closing.
 * Saving runs from DoFileSave to DoSave, which finds a name, and on to OnSaveDocument, which
 * writes it through an archive. Closing asks through SaveModified first, and OnCloseDocument then
 * destroys the frames. With m_bAutoDelete set the document deletes itself at the end of that call,
 * so callers must not touch it afterwards. Views and document point at each other, and AddView,
 * RemoveView and the destructor keep both sides in step.
 */
#include "doc/Document.h"

#include "app/MessageBox.h"
#include "app/WinApp.h"
#include "doc/DocTemplate.h"
#include "doc/FrameWnd.h"
#include "doc/View.h"

#include "Archive.h"
#include "ArchiveException.h"
#include "File.h"
#include "FileException.h"
#include "SaveFile.h"
#include "UserException.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// "C:\a\b.txt" gives "b.txt"; a path that ends in a separator gives an empty name. The path must
// not be null.
CString FileNameOf(LPCSTR path)
{
    LPCSTR name = path;
    for (LPCSTR p = path; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    return CString(name);
}

// The prompt of string nID with "%1" replaced by the argument.
CString FormatPrompt(UINT nID, LPCSTR argument)
{
    CString text;
    // Without the resource string the message is the bare argument.
    if (!AfxLoadString(nID, text))
        text = "%1";
    text.Replace("%1", argument ? argument : "");
    return text;
}

} // namespace

CDocument::CDocument()
    : m_pDocTemplate(nullptr), m_bModified(FALSE), m_bAutoDelete(TRUE), m_bEmbedded(FALSE)
{
}

CDocument::~CDocument()
{
    // Views still attached forget this document.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    m_viewList.clear();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU)
{
    char full[MAX_PATH];
    LPSTR filePart = nullptr;
    const DWORD length = ::GetFullPathNameA(lpszPathName, MAX_PATH, full, &filePart);
    // When the full path cannot be had or does not fit, the given path is used, cut to MAX_PATH -
    // 1 characters.
    if (length == 0 || length >= MAX_PATH)
        lstrcpynA(full, lpszPathName, MAX_PATH);
    m_strPathName = full;
    SetTitle(FileNameOf(full));
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName);
}

void CDocument::ClearPathName()
{
    m_strPathName.Empty();
}

void CDocument::AddView(CView* pView)
{
    // A view is listed once at most; a second entry would survive RemoveView, which erases just
    // one.
    if (!pView || HasView(pView))
        return;
    // The view leaves its former document first. RemoveView does not call OnChangedViewList, so
    // that document does not close itself here even if this was its last view.
    if (pView->m_pDocument && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (found == m_viewList.end())
        return;
    m_viewList.erase(found);
    pView->m_pDocument = nullptr;
    UpdateFrameCounts();
}

BOOL CDocument::HasView(const CView* pView) const
{
    return std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    // Positions are the index plus one, with null as the end. With two views, position 1 gives
    // index 0 and moves to 2, and position 2 gives index 1 and ends the walk.
    const size_t index = reinterpret_cast<UINT_PTR>(rPosition) - 1;
    if (!rPosition || index >= m_viewList.size())
    {
        rPosition = nullptr;
        return nullptr;
    }
    CView* view = m_viewList[index];
    rPosition = index + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 2)) : nullptr;
    return view;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may leave the list while it updates: walk a copy.
    std::vector<CView*> views = m_viewList;
    // HasView only compares pointers, so a view that an earlier update removed from the list is
    // skipped without being touched.
    for (CView* view : views)
        if (view != pSender && HasView(view))
            view->OnUpdate(pSender, lHint, pHint);
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
    {
        // This may delete the document, so nothing may follow it but the return.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // Several views can share one frame; collecting the frames first updates each title once.
    // Frames without a window are left out.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList)
    {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && frame->m_hWnd && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames)
        frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    CFileException error;
    // Opened before the old contents go, so a file that cannot be opened leaves the document as it
    // was.
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error);
    if (!file)
    {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    // Until the read ends the old contents count as lost.
    SetModifiedFlag(TRUE);
    // SerializeFile closes and deletes the file whether it succeeds or not, so it must not be
    // released here. After a failed read the partial contents are dropped and the modified flag
    // stays set.
    if (!SerializeFile(file, FALSE, lpszPathName))
    {
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    // Written beside the target under a name of its own, on the disk before it replaces the target.
    CSaveFile file;
    CFileException error;
    if (!file.Create(lpszPathName, &error))
    {
        ReportSaveLoadException(lpszPathName, &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try
    {
        CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        try
        {
            Serialize(archive);
            // Writes out what the archive still buffers; it has to happen before Commit, or the
            // end of the data would be missing.
            archive.Close();
        }
        catch (...)
        {
            // The archive must be aborted here, while it is still in scope, so that its destructor
            // finds nothing left to do. The exception then goes on to the outer handler.
            archive.Abort();
            throw;
        }
        // Reached only after everything was written, so an error during Serialize never gets as
        // far as replacing the target.
        file.Commit();
    }
    catch (CException* e)
    {
        file.Discard();
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Takes over pFile: it is closed and deleted on both paths, and the caller must not use it again.
BOOL CDocument::SerializeFile(CFile* pFile, BOOL bSaving, LPCSTR lpszPathName)
{
    try
    {
        CArchive archive(pFile, (bSaving ? CArchive::store : CArchive::load) | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        Serialize(archive);
        archive.Close();
        // If closing throws, the file has not been deleted yet, so the handler below can still
        // abort and delete it.
        ReleaseFile(pFile, FALSE);
    }
    catch (CException* e)
    {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, bSaving, bSaving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // The frames go first; while they do, losing views must not close again.
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The search starts anew after each destroyed frame, because destroying one changes the view
    // list. Frames already being destroyed are passed over, or the loop would pick them again.
    for (;;)
    {
        CFrameWnd* frame = nullptr;
        for (CView* view : m_viewList)
        {
            CFrameWnd* candidate = view->GetParentFrame();
            if (candidate && candidate->m_hWnd && !candidate->m_bInDestroy)
            {
                frame = candidate;
                break;
            }
        }
        if (!frame)
            break;
        PreCloseFrame(frame);
        frame->DestroyWindow();
    }
    // The flag is restored before the contents go, since it decides whether the document is
    // deleted; that must be the last step.
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents()
{
}

// TRUE means the caller may go on and drop the contents, because nothing changed, the save
// succeeded or the user declined it.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName;
    if (name.IsEmpty())
    {
        name = m_strTitle;
        if (name.IsEmpty())
            AfxLoadString(AFX_IDS_UNTITLED, name);
    }
    else
    {
        name = FileNameOf(name);
    }
    const CString prompt = FormatPrompt(AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A failed save or a cancelled file prompt returns FALSE, so the document stays open.
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Only the last frame of the document asks.
    for (CView* view : m_viewList)
    {
        // Another frame still shows the document, so closing this one loses nothing.
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && frame != pFrame)
            return TRUE;
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    // A user exception was reported by whoever threw it.
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    if (e && e->IsKindOf(RUNTIME_CLASS(CFileException)))
    {
        CFileException* fileError = static_cast<CFileException*>(e);
        // These two causes say nothing specific, so the default message with the file's name is
        // used for them.
        if (fileError->m_cause != CFileException::none && fileError->m_cause != CFileException::generic)
        {
            // Filled in so that the error text can name the file.
            if (fileError->m_strFileName.IsEmpty())
                fileError->m_strFileName = lpszPathName;
            char text[512] = "";
            if (fileError->GetErrorMessage(text, sizeof text) && text[0])
            {
                AfxMessageBox(text, MB_ICONEXCLAMATION, nIDPDefault);
                return;
            }
        }
    }
    AfxMessageBox(FormatPrompt(nIDPDefault, lpszPathName), MB_ICONEXCLAMATION, nIDPDefault);
}

// The caller owns the returned file and gives it back through ReleaseFile. On null the reason is
// in pError.
CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* file = new CFile;
    if (!file->Open(lpszFileName, nOpenFlags, pError))
    {
        delete file;
        return nullptr;
    }
    return file;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

// A null or empty path brings up the file prompt. With bReplace FALSE the file is written but the
// document keeps its own path and title.
BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
    CString name = lpszPathName ? lpszPathName : "";
    if (name.IsEmpty())
    {
        name = m_strPathName;
        if (bReplace && name.IsEmpty())
        {
            // A new document suggests its title with the template's extension,
            // without characters a file name cannot hold.
            name = m_strTitle;
            // The name is cut at the first such character, blanks included: "Report #3" becomes
            // "Report", and a template extension of ".txt;.log" then makes it "Report.txt".
            const int bad = name.FindOneOf(" #%;/\\:*?\"<>|");
            if (bad >= 0)
                name = name.Left(bad);
            CString extension;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty())
            {
                const int semicolon = extension.Find(';');
                if (semicolon >= 0)
                    extension = extension.Left(semicolon);
                name += extension;
            }
        }
        CWinApp* app = AfxGetApp();
        // The name is both the suggestion and the answer. Cancel returns FALSE before anything is
        // written.
        if (!app || !app->DoPromptFileName(name, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(name))
        return FALSE;
    // The document takes the new name only after the save succeeded.
    if (bReplace)
        SetPathName(name);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // A read-only file cannot be replaced under its own name, so the user is asked for another,
    // with the present path as the suggestion. A file that no longer exists has no attributes and
    // is written again at its old path.
    const DWORD attributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(m_strPathName);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(nullptr);
    if (m_strPathName.IsEmpty())
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; only commands it leaves go on to the template.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    // May delete this document, so it has to stay the last statement.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

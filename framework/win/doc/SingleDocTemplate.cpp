/*
 * Opens files and new documents for a template that holds one document at a time. OpenDocumentFile
 * reuses m_pOnlyDoc and its frame when there is one, once SaveModified agrees, and otherwise makes
 * both; then it fills the document and only at the end updates the frame. AddDocument and
 * RemoveDocument keep m_pOnlyDoc current, and the position methods present it as a list of at most
 * one.
 */
#include "doc/SingleDocTemplate.h"

#include "app/MessageBox.h"
#include "app/ResourceChain.h"
#include "app/WaitCursor.h"
#include "app/WinApp.h"
#include "doc/Document.h"
#include "doc/FrameWnd.h"
#include "doc/View.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The document can outlive its template, so its pointer back is cleared.
    if (m_pOnlyDoc)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is only a non-null marker; GetNextDoc clears it, so a walk ends after one
    // document.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* document = rPos ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return document;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = nullptr;
    CFrameWnd* frame = nullptr;
    BOOL created = FALSE;
    if (m_pOnlyDoc)
    {
        document = m_pOnlyDoc;
        // A FALSE answer stops the call before anything is replaced.
        if (!document->SaveModified())
            return nullptr;
        POSITION pos = document->GetFirstViewPosition();
        if (CView* view = document->GetNextView(pos))
            frame = view->GetParentFrame();
    }
    else
    {
        document = CreateNewDocument();
        created = TRUE;
    }
    if (!document)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (!frame)
    {
        // Until the frame and its view exist the document must not close itself.
        const BOOL autoDelete = document->m_bAutoDelete;
        document->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = autoDelete;
        if (!frame)
        {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            if (created)
                delete document;
            return nullptr;
        }
    }
    if (!lpszPathName)
    {
        SetDefaultTitle(document);
        if (!bMakeVisible)
            document->m_bEmbedded = TRUE;
        if (!document->OnNewDocument())
        {
            // A frame made by this call is torn down again; one that was already in use stays
            // open.
            if (created)
                frame->DestroyWindow();
            return nullptr;
        }
    }
    else
    {
        CWaitCursor wait;
        const BOOL wasModified = document->IsModified();
        // With the flag cleared first, finding it set after a failed open shows that the read had
        // begun to replace the contents. A modified document whose open fails with the flag still
        // clear gets its TRUE back.
        document->SetModifiedFlag(FALSE);
        if (!document->OnOpenDocument(lpszPathName))
        {
            if (created)
            {
                frame->DestroyWindow();
            }
            else if (!document->IsModified())
            {
                // Nothing was read: the document keeps its contents, name and state.
                document->SetModifiedFlag(wasModified);
            }
            else
            {
                // The old contents are gone: start over as a new document.
                SetDefaultTitle(document);
                if (!document->OnNewDocument())
                    return nullptr;
                document->UpdateAllViews(nullptr);
            }
            return nullptr;
        }
        document->SetPathName(lpszPathName);
    }
    CWinThread* thread = AfxGetThread();
    if (created && thread && !thread->m_pMainWnd)
        thread->m_pMainWnd = frame;
    // Runs last so that the first update of the views finds the document filled.
    InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    // A template with no document name falls back to the shared untitled string.
    if (!GetDocString(name, docName) || name.IsEmpty())
        AfxLoadString(AFX_IDS_UNTITLED, name);
    pDocument->SetTitle(name);
}

/*
 * Ties a document class, a frame class and a view class to one resource id and creates the objects
 * from their runtime classes. The id's string, loaded once, is cut into fields on demand, and
 * those fields drive the matching by extension. Storing the documents is left to derived classes:
 * the walks here go through their GetFirstDocPosition and GetNextDoc, while AddDocument and
 * RemoveDocument keep only the document's back pointer.
 */
#include "doc/DocTemplate.h"

#include "app/MessageBox.h"
#include "app/ResourceChain.h"
#include "doc/Document.h"
#include "doc/FrameWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_bAutoDelete(TRUE)
{
}

CDocTemplate::~CDocTemplate()
{
}

void CDocTemplate::LoadTemplate()
{
    // A string that is already there is kept, so repeated calls do not load again.
    if (m_strDocStrings.IsEmpty())
        AfxLoadString(m_nIDResource, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int start = 0;
    // Skips one line feed per field. In "Win\nDoc\nNew" index 2 moves start to 4, then to 8, and
    // yields "New"; index 3 finds no third feed and returns FALSE.
    for (int field = 0; field < static_cast<int>(index); ++field)
    {
        const int feed = m_strDocStrings.Find('\n', start);
        if (feed < 0)
            return FALSE;
        start = feed + 1;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end >= 0 ? m_strDocStrings.Mid(start, end - start) : m_strDocStrings.Mid(start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that meanwhile belongs to another template keeps its pointer.
    if (pDoc->m_pDocTemplate == this)
        pDoc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos;)
    {
        CDocument* document = GetNextDoc(pos);
        // The compare ignores case but not form, so the caller should pass a full path. A document
        // without a path never matches.
        if (document && !document->GetPathName().IsEmpty() && document->GetPathName().CompareNoCase(lpszPathName) == 0)
        {
            rpDocMatch = document;
            return yesAlreadyOpen;
        }
    }
    CString extensions;
    if (GetDocString(extensions, filterExt) && !extensions.IsEmpty())
    {
        CString path(lpszPathName);
        const int dot = path.ReverseFind('.');
        const int slash = path.ReverseFind('\\');
        // The dot must come after the last backslash: in "C:\a.b\file" it is at 4 and the
        // backslash at 6, so the file has no extension.
        if (dot >= 0 && dot > slash)
        {
            const CString extension = path.Mid(dot);
            // The field may list several extensions separated by semicolons.
            int start = 0;
            while (start <= extensions.GetLength())
            {
                int end = extensions.Find(';', start);
                if (end < 0)
                    end = extensions.GetLength();
                if (extensions.Mid(start, end - start).CompareNoCase(extension) == 0)
                    return yesAttemptNative;
                start = end + 1;
            }
        }
    }
    // An unknown extension still counts as a foreign match, so unless a derived class overrides
    // this, each template is a candidate for any file.
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    // An object of the wrong class is deleted here, because the cast below would be invalid for
    // it.
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CDocument)))
    {
        delete object;
        return nullptr;
    }
    CDocument* document = static_cast<CDocument*>(object);
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // Lives on the stack, so the frame and view may use it only while LoadFrame runs.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass)
        return nullptr;
    CObject* object = m_pFrameClass->CreateObject();
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    {
        delete object;
        return nullptr;
    }
    CFrameWnd* frame = static_cast<CFrameWnd*>(object);
    // A frame whose window fails deletes itself once the window began.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos;)
    {
        CDocument* document = GetNextDoc(pos);
        if (document && !document->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing may delete a document and take it out of the template, which would upset a walk in
    // progress; hence the copy.
    std::vector<CDocument*> documents;
    for (POSITION pos = GetFirstDocPosition(); pos;)
        if (CDocument* document = GetNextDoc(pos))
            documents.push_back(document);
    for (CDocument* document : documents)
        document->OnCloseDocument();
}

void CDocTemplate::OnIdle()
{
}

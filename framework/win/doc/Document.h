#pragma once
#include "wnd/CmdTarget.h"
#include "doc/AfxDocDefs.h"

#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;
class CFile;
class CFileException;

// The data a program works on: its file, title and modified flag, and the views
// that show it. Opening and saving go through GetFile/ReleaseFile and Serialize.
class ORVFRAME_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the full form of the path; the title becomes its file name.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual void ClearPathName();
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // Views. Removing a view never closes the document; the document closes
    // when its last view is destroyed.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    int GetViewCount() const { return static_cast<int>(m_viewList.size()); }
    BOOL HasView(const CView* pView) const;
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    virtual void OnChangedViewList();
    // Refreshes the titles of the frames that show this document.
    virtual void UpdateFrameCounts();

    // File operations.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    // Writes a temporary file beside the target and renames it over the target,
    // so a failed save leaves the old file as it was.
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    virtual CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // lpszPathName null asks for a name; bReplace: the document takes the new name.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    BOOL m_bModified;
    BOOL m_bAutoDelete;
    BOOL m_bEmbedded;

    // Command handlers.
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

protected:
    // Serialize through an archive on the file, which is released either way;
    // an exception is reported and gives FALSE.
    BOOL SerializeFile(CFile* pFile, BOOL bSaving, LPCSTR lpszPathName);

    std::vector<CView*> m_viewList;

    DECLARE_MESSAGE_MAP()
};

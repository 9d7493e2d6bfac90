#pragma once
#include "app/AfxCore.h"
#include "doc/AfxDocDefs.h"

#include <vector>

class CFileDialog;

class CDocTemplate;
class CDocument;

// The application's document templates: File New and Open, the file prompt
// with the templates' filters, shell registration and DDE commands.
class ORVFRAME_API CDocManager : public CObject
{
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    ~CDocManager() override;

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const;
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual void RegisterShellFileTypes(BOOL bCompat);
    virtual void UnregisterShellFileTypes();
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual int GetOpenDocumentCount();
    // Asks for a file name; rFileName holds the suggestion and receives the choice.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // A new dialog for DoPromptFileName, which deletes it.
    virtual CFileDialog* CreateFileDialog(BOOL bOpenFileDialog);
    // "[open(\"path\")]", "[print(\"path\")]", "[printto(\"path\",\"printer\",\"driver\",\"port\")]";
    // FALSE for anything else.
    virtual BOOL OnDDECommand(LPSTR lpszCommand);
    virtual void OnFileNew();
    virtual void OnFileOpen();
    virtual void OnIdle();

    // The filter text of the file dialog: pairs of name and pattern, each ended
    // by a NUL, the list by a second NUL; rDefaultExt gets the first extension without its dot.
    static CString BuildFilter(const std::vector<CDocTemplate*>& templates, CString& rDefaultExt);
    // Splits a DDE command: its name and its quoted arguments; FALSE when it is not well formed.
    static BOOL ParseDDECommand(LPCSTR lpszCommand, CString& rName, std::vector<CString>& rArguments);

protected:
    std::vector<CDocTemplate*> m_templateList;
};

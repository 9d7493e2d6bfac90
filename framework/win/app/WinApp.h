#pragma once
#include "app/WinThread.h"
#include "app/ModuleState.h"

#include <commdlg.h>

class CRecentFileList;
class CDocManager;
class CDocTemplate;
class CDocument;
class CCommandLineInfo;
class CCmdUI;

// The application: the main thread's object, its name, settings in the registry,
// recent files, wait cursor and the process's message boxes.
class ORVFRAME_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCSTR m_pszExeName;
    LPCSTR m_pszHelpFilePath;
    LPCSTR m_pszProfileName;
    LPCSTR m_pszRegistryKey;
    CRecentFileList* m_pRecentFileList;
    DWORD m_dwPromptContext;
    int m_nWaitCursorCount;
    int m_nModelessDisabled;
    HCURSOR m_hcurWaitCursorRestore;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    // Every message box of the process comes here.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void DoWaitCursor(int nCode);
    // Around modal boxes; the application's modeless windows follow it.
    virtual void EnableModeless(BOOL bEnable);

    // Settings: HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCSTR lpszSection);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // The data is allocated with new[]; the caller deletes it.
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);

    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCSTR lpszPathName);

    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursor(nullptr, lpszCursorName); }
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIcon(nullptr, lpszIconName); }

    // Sets the application's name, replacing the profile name that follows it.
    void SetAppName(LPCSTR lpszAppName);

    // Documents: the templates, File New/Open, recent files, closing.
    CDocManager* m_pDocManager;
    // The command line being processed while it prints.
    CCommandLineInfo* m_pCmdInfo;
    // While a /dde start waits for its command: the show command it put aside (-2 none).
    int m_nDeferredCmdShow;
    ATOM m_atomApp;
    ATOM m_atomSystemTopic;
    // The printer chosen by print set-up or the last print dialog.
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The words after the program's name (m_lpCmdLine, else the process's own).
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The running program answers the shell's DDE conversation for opening files.
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void UnregisterShellFileTypes();
    virtual BOOL OnDDECommand(LPSTR lpszCommand);
    BOOL GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg);
    HDC CreatePrinterDC();

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};

ORVFRAME_API CWinApp* AfxGetApp();
ORVFRAME_API CWnd* AfxGetMainWnd();
ORVFRAME_API LPCSTR AfxGetAppName();
ORVFRAME_API BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
ORVFRAME_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

#include "app/MessageBox.h"
#include "app/ResourceChain.h"

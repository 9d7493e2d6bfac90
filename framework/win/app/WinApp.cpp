/*
 * Takes the application from start to exit and keeps its settings. The application object
 * registers itself in the module and thread state when it is constructed, which must happen before
 * AfxWinMain looks it up; AfxWinInit then fills in handles and names, and InitApplication,
 * InitInstance and Run follow. The profile methods share one switch: without a registry key they
 * use the profile file named by m_pszProfileName, with one they use keys under the current user's
 * software key. The recent file list is stored through these same methods.
 */
#include "app/WinApp.h"

#include "app/RecentFileList.h"
#include "doc/AfxDocDefs.h"
#include "doc/DocManager.h"
#include "app/ThreadState.h"
#include "wnd/Wnd.h"

#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

LPCSTR Duplicate(LPCSTR text)
{
    return text ? _strdup(text) : nullptr;
}

// The members own their strings, so the old one is freed here. The new text must not point into
// the old string, which is gone before the copy is made.
void Replace(LPCSTR& member, LPCSTR text)
{
    free(const_cast<LPSTR>(member));
    member = Duplicate(text);
}

} // namespace

// The name is copied and may be null; AfxWinInit then finds one. The constructing thread becomes
// the application's thread.
CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(Duplicate(lpszAppName)), m_hInstance(nullptr), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(nullptr), m_pszHelpFilePath(nullptr), m_pszProfileName(nullptr), m_pszRegistryKey(nullptr),
      m_pRecentFileList(nullptr), m_dwPromptContext(0), m_nWaitCursorCount(0), m_nModelessDisabled(0),
      m_hcurWaitCursorRestore(nullptr), m_pDocManager(nullptr), m_pCmdInfo(nullptr), m_nDeferredCmdShow(-2), m_atomApp(0),
      m_atomSystemTopic(0), m_hDevMode(nullptr), m_hDevNames(nullptr)
{
    AFX_MODULE_STATE* module = AfxGetModuleState();
    module->m_pCurrentWinApp = this;
    module->m_lpszCurrentAppName = m_pszAppName;
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    thread->m_pCurrentWinThread = this;
    m_nThreadID = ::GetCurrentThreadId();
    m_bAutoDelete = FALSE;
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    if (m_atomApp)
        ::GlobalDeleteAtom(m_atomApp);
    if (m_atomSystemTopic)
        ::GlobalDeleteAtom(m_atomSystemTopic);
    if (m_hDevMode)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames)
        ::GlobalFree(m_hDevNames);
    delete m_pRecentFileList;
    AFX_MODULE_STATE* module = AfxGetModuleState();
    // The module state borrows the name string, so both pointers are cleared before the string is
    // freed. Another application object registered since then is left in place.
    if (module->m_pCurrentWinApp == this)
    {
        module->m_pCurrentWinApp = nullptr;
        module->m_lpszCurrentAppName = nullptr;
    }
    free(const_cast<LPSTR>(m_pszAppName));
    free(const_cast<LPSTR>(m_pszExeName));
    free(const_cast<LPSTR>(m_pszHelpFilePath));
    free(const_cast<LPSTR>(m_pszProfileName));
    free(const_cast<LPSTR>(m_pszRegistryKey));
}

void CWinApp::SetAppName(LPCSTR lpszAppName)
{
    Replace(m_pszAppName, lpszAppName);
    // Replace freed the string the module state pointed to, so the pointer must be renewed at
    // once.
    AfxGetModuleState()->m_lpszCurrentAppName = m_pszAppName;
    // In registry mode the profile name is the name of the application's key and follows the
    // application name; in file mode it is a file name and stays.
    if (m_pszRegistryKey)
        Replace(m_pszProfileName, m_pszAppName);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // The list is written here, so files added during the run reach the profile.
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    // When the last message was WM_QUIT, its wParam is the exit code given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::Run()
{
    // With no main window, nothing would end the message loop, so a quit message is queued before
    // it starts.
    if (!m_pMainWnd)
        ::PostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    const BOOL more = CWinThread::OnIdle(lCount);
    // The document manager gets its turn only in the first round of an idle period, and it does
    // not affect whether more idle time is asked for.
    if (lCount <= 0 && m_pDocManager)
        m_pDocManager->OnIdle();
    return more;
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    EnableModeless(FALSE);
    // The help context of the box: the owner's prompt context when it keeps one.
    HWND owner = CWnd::GetSafeOwner_(nullptr, nullptr);
    // The owner may answer with the address of its own context variable; otherwise the
    // application's is used. The old value is kept and put back after the box, so nested boxes
    // each see their own context.
    DWORD* context = owner ? reinterpret_cast<DWORD*>(::SendMessageA(owner, WM_HELPPROMPTADDR, 0, 0)) : nullptr;
    if (!context)
        context = &m_dwPromptContext;
    const DWORD oldContext = *context;
    // Prompt 0xF103 gives the context 0x0003F103; with id 0 the context in force is left as it is.
    if (nIDPrompt)
        *context = HID_BASE_PROMPT + nIDPrompt;
    const int result = AfxDefaultMessageBox(lpszPrompt, nType, m_pszAppName);
    *context = oldContext;
    EnableModeless(TRUE);
    return result;
}

void CWinApp::EnableModeless(BOOL bEnable)
{
    // Disabling counts up and enabling counts down, so with nested boxes the count reaches 0 only
    // when the outermost closes. Surplus enables are held at 0, or they would cancel a later
    // disable.
    m_nModelessDisabled += bEnable ? -1 : 1;
    if (m_nModelessDisabled < 0)
        m_nModelessDisabled = 0;
}

// A positive code begins a wait, a negative one ends it, and 0 shows the wait cursor again if a
// wait is still running, for use after something else has changed the cursor.
void CWinApp::DoWaitCursor(int nCode)
{
    if (nCode > 0)
    {
        // Only the outermost begin saves the previous cursor; a nested one would save the wait
        // cursor itself. Two begins and two ends count 1, 2, 1, 0, and the saved cursor returns at
        // 0.
        if (m_nWaitCursorCount++ == 0)
            m_hcurWaitCursorRestore = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        else
            ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    }
    else if (nCode < 0)
    {
        if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0)
            ::SetCursor(m_hcurWaitCursorRestore);
    }
    else if (m_nWaitCursorCount > 0)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    }
}

// Switches the profile methods from the file to the registry, so it belongs before the first
// setting is read. If the application has no name yet, the profile name becomes null until
// SetAppName supplies it.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    Replace(m_pszRegistryKey, lpszRegistryKey);
    Replace(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    char key[256];
    // If the string cannot be loaded, the present profile settings stay as they are.
    if (AfxLoadString(nIDRegistryKey, key, sizeof key))
        SetRegistryKey(key);
}

// Opens software, then the registry key's name, then the profile name, creating the last two when
// needed. The caller closes the returned key; null means that a name is missing or a step failed.
// The parent keys can be closed here because an open subkey does not depend on them.
HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !m_pszProfileName || !*m_pszRegistryKey || !*m_pszProfileName)
        return nullptr;
    HKEY software = nullptr;
    HKEY company = nullptr;
    HKEY app = nullptr;
    DWORD disposition = 0;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_WRITE | KEY_READ, &software) == ERROR_SUCCESS)
    {
        if (::RegCreateKeyExA(software, m_pszRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                              nullptr, &company, &disposition) == ERROR_SUCCESS)
        {
            ::RegCreateKeyExA(company, m_pszProfileName, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                              nullptr, &app, &disposition);
            ::RegCloseKey(company);
        }
        ::RegCloseKey(software);
    }
    return app;
}

// The section is created if it does not exist, even when the caller only wants to read. The caller
// closes the key returned.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection)
{
    HKEY app = GetAppRegistryKey();
    if (!app)
        return nullptr;
    HKEY section = nullptr;
    DWORD disposition = 0;
    ::RegCreateKeyExA(app, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr,
                      &section, &disposition);
    ::RegCloseKey(app);
    return section;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (!m_pszRegistryKey)
        return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return nDefault;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    const LONG status = ::RegQueryValueExA(section, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(section);
    // A value of another type or size counts as missing and gives the default, so a string stored
    // under the same name is not taken for a number.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return nDefault;
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (!m_pszRegistryKey)
    {
        // The longest text, -2147483648, needs 11 characters and the terminator, so 16 are enough.
        char text[16];
        wsprintfA(text, "%d", nValue);
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    const LONG status = ::RegSetValueExA(section, lpszEntry, 0, REG_DWORD, reinterpret_cast<LPBYTE>(&value), sizeof value);
    ::RegCloseKey(section);
    return status == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    CString result(lpszDefault ? lpszDefault : "");
    if (!m_pszRegistryKey)
    {
        // An entry read from a profile file is cut at 4095 characters; the registry branch below
        // sizes its buffer to the value.
        char text[4096];
        ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", text, sizeof text, m_pszProfileName);
        return CString(text);
    }
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return result;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExA(section, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ)
    {
        // The first query gave only the size. The extra zero byte ends the text even if the value
        // was stored without its terminator.
        std::vector<char> text(size + 1, 0);
        if (::RegQueryValueExA(section, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()), &size) == ERROR_SUCCESS)
            result = text.data();
    }
    ::RegCloseKey(section);
    return result;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    // The file call treats nulls as the registry branch does: a null entry removes the section, a
    // null value removes the entry.
    if (!m_pszRegistryKey)
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (!lpszEntry)
    {
        // No entry: the whole section goes.
        HKEY app = GetAppRegistryKey();
        if (!app)
            return FALSE;
        // This call deletes no key that has subkeys, in which case the result is FALSE.
        const LONG status = ::RegDeleteKeyA(app, lpszSection);
        ::RegCloseKey(app);
        return status == ERROR_SUCCESS;
    }
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return FALSE;
    LONG status;
    // Deleting a value that does not exist also returns FALSE, though the outcome is the same.
    if (!lpszValue)
        status = ::RegDeleteValueA(section, lpszEntry);
    else
        status = ::RegSetValueExA(section, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                  static_cast<DWORD>(strlen(lpszValue) + 1));
    ::RegCloseKey(section);
    return status == ERROR_SUCCESS;
}

// On success the caller owns the array and frees it with delete[]; on failure the pointer is null
// and the count 0.
BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    if (!m_pszRegistryKey)
    {
        // In a profile file the bytes are kept as two letters each, 'A' + nibble.
        CString text = GetProfileString(lpszSection, lpszEntry);
        const int length = text.GetLength();
        // Each byte takes two letters, so an odd length cannot be valid data. An empty entry also
        // fails, whereas an empty registry value succeeds with a count of 0.
        if (length == 0 || length % 2 != 0)
            return FALSE;
        *pBytes = static_cast<UINT>(length / 2);
        *ppData = new BYTE[*pBytes];
        LPCSTR chars = text;
        // The low nibble comes first: "KD" is 10 and 3, which gives (3 << 4) | 10 = 0x3A.
        for (UINT i = 0; i < *pBytes; ++i)
            (*ppData)[i] = static_cast<BYTE>(((chars[2 * i + 1] - 'A') << 4) | (chars[2 * i] - 'A'));
        return TRUE;
    }
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    BOOL ok = FALSE;
    if (::RegQueryValueExA(section, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_BINARY)
    {
        *ppData = new BYTE[size ? size : 1];
        // The count is set only after the data has been read, and a failed read frees the buffer,
        // so pointer and count always agree.
        if (::RegQueryValueExA(section, lpszEntry, nullptr, &type, *ppData, &size) == ERROR_SUCCESS)
        {
            *pBytes = size;
            ok = TRUE;
        }
        else
        {
            delete[] *ppData;
            *ppData = nullptr;
        }
    }
    ::RegCloseKey(section);
    return ok;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (!m_pszRegistryKey)
    {
        // The extra zero byte ends the text that WriteProfileString takes. Byte 0x3A is written as
        // K for 10 and D for 3, the order GetProfileBinary expects.
        std::vector<char> text(2 * nBytes + 1, 0);
        for (UINT i = 0; i < nBytes; ++i)
        {
            text[2 * i] = static_cast<char>((pData[i] & 0x0F) + 'A');
            text[2 * i + 1] = static_cast<char>(((pData[i] >> 4) & 0x0F) + 'A');
        }
        return WriteProfileString(lpszSection, lpszEntry, text.data());
    }
    HKEY section = GetSectionKey(lpszSection);
    if (!section)
        return FALSE;
    const LONG status = ::RegSetValueExA(section, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(section);
    return status == ERROR_SUCCESS;
}

// Replaces the present list without saving it; 0 leaves the application with none. SetRegistryKey
// must come before this call, because the list is read at once from wherever the profile then
// lies.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU)
    {
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    // When no module holds the cursor, the search returns the application's resource module and
    // the load fails there with null.
    return ::LoadCursorA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), MAKEINTRESOURCEA(12)), MAKEINTRESOURCEA(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), MAKEINTRESOURCEA(14)), MAKEINTRESOURCEA(nIDResource));
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

// Gives an empty string rather than null. The pointer is borrowed and lasts until the name is
// changed or the application object is destroyed.
LPCSTR AfxGetAppName()
{
    LPCSTR name = AfxGetModuleState()->m_lpszCurrentAppName;
    return name ? name : "";
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    AFX_MODULE_STATE* module = AfxGetModuleState();
    module->m_hCurrentInstanceHandle = hInstance;
    module->m_hCurrentResourceHandle = hInstance;
    CWinApp* app = module->m_pCurrentWinApp;
    if (!app)
        return TRUE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    // GetCurrentThread would give a pseudo handle that means the caller in whichever thread uses
    // it; OpenThread gives a real one that other threads can use.
    app->m_hThread = ::OpenThread(THREAD_ALL_ACCESS, FALSE, ::GetCurrentThreadId());
    app->m_nThreadID = ::GetCurrentThreadId();

    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(hInstance, path, MAX_PATH);
    LPSTR name = strrchr(path, '\\');
    name = name ? name + 1 : path;
    char exeName[MAX_PATH];
    lstrcpynA(exeName, name, MAX_PATH);
    if (LPSTR dot = strrchr(exeName, '.'))
        *dot = 0;
    Replace(app->m_pszExeName, exeName);
    // A name given to the constructor wins, then the title string from the resources, then the
    // program's file name.
    if (!app->m_pszAppName)
    {
        char title[256];
        if (AfxLoadString(AFX_IDS_APP_TITLE, title, sizeof title))
            app->SetAppName(title);
        else
            app->SetAppName(exeName);
    }
    // Help file and profile file sit beside the program.
    char help[MAX_PATH];
    lstrcpynA(help, path, MAX_PATH);
    if (LPSTR dot = strrchr(help, '.'))
        lstrcpyA(dot, ".HLP");
    Replace(app->m_pszHelpFilePath, help);
    // This check must follow the naming above: if InitApplication's caller already chose the
    // registry, SetAppName has just set the profile name, and the file name must not replace it.
    if (!app->m_pszProfileName)
    {
        char profile[MAX_PATH];
        wsprintfA(profile, "%s.INI", exeName);
        Replace(app->m_pszProfileName, profile);
    }
    return TRUE;
}

// Returns -1 when there is no application object or InitApplication fails, in both cases without
// calling ExitInstance.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) || !app)
        return -1;
    if (!app->InitApplication())
        return -1;
    // A FALSE from InitInstance ends the program without a message loop: a main window already
    // made is destroyed, and ExitInstance still runs to save the recent files and give the exit
    // code.
    if (!app->InitInstance())
    {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

/*
 * Starts and ends the program and keeps what lasts for its whole run: settings, language
 * libraries, the default records of new projects and the redirected log streams. InitInstance
 * reads the settings first, because the stored language decides which resource libraries are
 * loaded, and only then builds the document template and opens or creates a project. m_bStarted
 * separates that first project from later File New commands, which go through the wizard.
 * ExitInstance stores the settings before it destroys the objects they come from. Message boxes
 * pass through DoMessageBox, whose hook relabels their buttons.
 */
#include "OrvantaApp.h"

#include "AboutDlg.h"
#include "DocManagerEx.h"
#include "MainFrm.h"
#include "NewProjectWizard.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "orvanta/SwitchesResource.h"

#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceGeometryPropPage.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceGlobalUnitsPropPage.h"
#include "FEMInterfaceOptionsExtraData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceProjectPropertyPropPage.h"
#include "FEMInterfaceTaskData.h"
#include "FEMInterfaceTaskPropertyPropPage.h"
#include "ZeltGlobalData.h"

#include <iostream>
#include <utility>
#include <ole2.h>

namespace {

const char kSettings[] = "Settings";
// The full path below HKEY_CURRENT_USER, for the direct registry calls; kSettings is the section
// name given to the profile functions.
const char kProgramKey[] = "Software\\Halvern Software\\Orvanta\\Settings";
const WORD kEnglish = 1033;
const WORD kRussian = 1049;
const UINT kCyrillicCodePage = 1251;

// The hook of the innermost message box being shown; null when there is none.
HHOOK g_buttonHook = nullptr;

void SetButtonText(HWND hBox, int nButton, UINT nText)
{
    // A box has only some of the buttons, so a missing one is skipped, and a text that cannot be
    // loaded leaves the system's label.
    HWND button = ::GetDlgItem(hBox, nButton);
    CString text;
    if (button && text.LoadString(nText))
        ::SetWindowTextA(button, text);
}

// Relabels the buttons of the message box being activated with the language's texts.
LRESULT CALLBACK MessageBoxButtonHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE)
    {
        HWND box = reinterpret_cast<HWND>(wParam);
        SetButtonText(box, IDOK, IDS_BUTTON_OK);
        // In a box with a single OK button Windows gives that button the id IDCANCEL, so
        // relabelling it here would make it read Cancel. The mask drops the icon bits: MB_OK |
        // MB_ICONINFORMATION is 0x40, which masks to 0 and still counts as MB_OK.
        if ((COrvantaApp::m_nMessageBoxType & MB_TYPEMASK) != MB_OK)
            SetButtonText(box, IDCANCEL, IDS_BUTTON_CANCEL);
        SetButtonText(box, IDYES, IDS_BUTTON_YES);
        SetButtonText(box, IDNO, IDS_BUTTON_NO);
        return 0;
    }
    return ::CallNextHookEx(g_buttonHook, nCode, wParam, lParam);
}

// Declared ahead because the two functions call each other, one level of the tree at a time.
BOOL DeleteKeyTree(HKEY hParent, LPCSTR lpszName);

// Deletes every subkey of an open key; FALSE at the first that cannot go.
BOOL DeleteSubkeys(HKEY hKey)
{
    // Room for the longest key name the registry allows, 255 characters, and its terminator.
    char name[256];
    for (;;)
    {
        // RegEnumKeyExA overwrites the length with that of the name found, so it is set anew in
        // each round.
        DWORD length = sizeof name;
        // The index stays 0 because each round deletes the key it found and the next one moves up;
        // a rising index would skip keys. The loop ends when the enumeration gives no further
        // name.
        if (::RegEnumKeyExA(hKey, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return TRUE;
        if (!DeleteKeyTree(hKey, name))
            return FALSE;
    }
}

// Deletes a key with everything below it; FALSE at the first part that cannot go.
BOOL DeleteKeyTree(HKEY hParent, LPCSTR lpszName)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(hParent, lpszName, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return FALSE;
    // RegDeleteKeyA refuses a key that still has subkeys, so these go first. If one of them stays,
    // the key itself is not tried, though subkeys deleted before the failure remain deleted.
    const BOOL emptied = DeleteSubkeys(key);
    ::RegCloseKey(key);
    return emptied && ::RegDeleteKeyA(hParent, lpszName) == ERROR_SUCCESS;
}

} // namespace

// Static because the hook is a plain callback with no object to ask.
UINT COrvantaApp::m_nMessageBoxType = 0;

BEGIN_MESSAGE_MAP(COrvantaApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_RESET_SETTINGS, OnResetSettings)
    // -- geometry editing and DXF export
    // -- settings sheets and plots
    // -- record commands
    // -- switches and options
    // -- capacitance analysis
    // -- report output
    // -- undo drop-downs and automation
END_MESSAGE_MAP()

COrvantaApp::COrvantaApp()
    : m_bResetSettings(0), m_hProgramResources(nullptr), m_hLibraryResources(nullptr), m_wLanguage(0),
      m_wNextLanguage(0), m_bStarted(0), m_nSplashScreen(1), m_nSaveResults(1), m_nLoadResults(1),
      m_pDefaultProjectProperties(nullptr), m_pDefaultTask(nullptr), m_pDefaultUnits(nullptr),
      m_pGeometryData(nullptr), m_pExtraOptions(nullptr), m_hPellwickModule(nullptr),
      m_pSavedStreams{nullptr, nullptr, nullptr}
{
}

COrvantaApp::~COrvantaApp()
{
    // The standard streams must not point into m_console's buffer once that member is destroyed.
    // After ExitInstance has closed the log this finds nothing left to do.
    CloseConsole();
}

COrvantaApp* GetOrvantaApp()
{
    // The cast is unchecked and relies on the program's single application object being a
    // COrvantaApp.
    return static_cast<COrvantaApp*>(AfxGetApp());
}

BOOL COrvantaApp::InitInstance()
{
    SetAppName("Orvanta");
    // Takes no reference on the module and gives null if it is not loaded; LoadLanguageLibraries
    // then swaps no resources.
    m_hPellwickModule = ::GetModuleHandleA("Pellwick.dll");
    if (FAILED(::OleInitialize(nullptr)))
    {
        AfxMessageBox("Could not initialize COM dll", MB_OK);
        return FALSE;
    }
    // The registry key has to be set before the recent files and settings are read, or the profile
    // functions would use an INI file.
    SetRegistryKey("Halvern Software");
    LoadStdProfileSettings(5);
    SetRegistryBase(kSettings);
    InitContextMenuManager();
    LoadSettings();
    // A language this system cannot show would leave no readable way back to English.
    const bool unreadable = !CanShowLanguage(m_wLanguage);
    if (unreadable)
    {
        // The next language is changed too, since that is the one SaveSettings stores; otherwise
        // the unreadable language would come back at the next start.
        m_wLanguage = m_wNextLanguage = kEnglish;
        CZeltGlobalData::GetInstance()->SetCurrentLangID(kEnglish);
    }
    LoadLanguageLibraries();
    // Shown only after the libraries are loaded, so that the text comes from the English one.
    if (unreadable)
        AfxMessageBox(IDS_SWITCHES_LANGUAGE_NOT_SHOWN, MB_OK | MB_ICONINFORMATION);

    // Must precede the command line below, because a new document copies these defaults.
    CreateDefaultObjects();

    // Set before AddDocTemplate, which creates the framework's plain manager if it finds none.
    m_pDocManager = new CDocManagerEx;
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(COrvantaView)));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    m_strProgramFolder = path;
    const int slash = m_strProgramFolder.ReverseFind('\\');
    // Keeps the closing backslash, so file names can be appended directly: for
    // "C:\Orv\Orvanta.exe" the last slash is at 6 and the first 7 characters give "C:\Orv\".
    m_strProgramFolder = m_strProgramFolder.Left(slash + 1);

    CCommandLineInfo info;
    ParseCommandLine(info);
    // m_bStarted is still 0 here, so a new project made at start-up takes the defaults without the
    // wizard and is not marked as modified.
    if (!ProcessShellCommand(info))
    {
        // A project on the command line that cannot be opened has had its message: the
        // program starts with a new project instead of ending.
        if (info.m_nShellCommand != CCommandLineInfo::FileOpen)
            return FALSE;
        info.m_nShellCommand = CCommandLineInfo::FileNew;
        if (!ProcessShellCommand(info))
            return FALSE;
    }
    // From here on File New runs the wizard, and a new document counts as modified.
    m_bStarted = 1;

    // The framework's help path is the program's with ".HLP".
    CString help = m_pszHelpFilePath && *m_pszHelpFilePath ? m_pszHelpFilePath : path;
    const int dot = help.ReverseFind('.');
    // Only a dot after the last backslash starts an extension, so a dot in a folder name cuts
    // nothing off. "C:\Orv\Orvanta.HLP" becomes "C:\Orv\Orvanta_eng.chm", or "_rus.chm" when the
    // language is 1049.
    if (dot > help.ReverseFind('\\'))
        help = help.Left(dot);
    m_strHelpPath = help + (m_wLanguage == 1049 ? "_rus.chm" : "_eng.chm");

    if (m_pMainWnd)
    {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        m_pMainWnd->DragAcceptFiles();
        m_pMainWnd->SetTimer(1, 5000, nullptr);
    }
    // Comes after m_strProgramFolder is set, since the log file is created in that folder.
    if (m_pExtraOptions && (m_pExtraOptions->m_dwOptions & CFEMInterfaceOptionsExtraData::OptionConsoleLog))
        OpenConsole();
    return TRUE;
}

int COrvantaApp::ExitInstance()
{
    BCGCBProCleanUp();
    // The reset runs before the save, so what SaveSettings writes is stored after the old subkeys
    // have gone.
    if (m_bResetSettings)
        ResetStoredSettings();
    SaveSettings();
    FreeLanguageLibraries();
    // SaveSettings reads from this object, so it can go only now.
    CZeltGlobalData::Destroy();
    DeleteDefaultObjects();
    CloseConsole();
    ::OleUninitialize();
    return CWinApp::ExitInstance();
}

bool COrvantaApp::CanShowLanguage(WORD wLanguage)
{
    return wLanguage != kRussian || ::GetACP() == kCyrillicCodePage;
}

void COrvantaApp::LoadSettings()
{
    // The current value is passed as the default, so an entry missing from the registry leaves the
    // constructor's 1 in place.
    m_nSplashScreen = static_cast<int>(GetProfileInt(kSettings, "SplashScreen", m_nSplashScreen));
    m_nSaveResults = static_cast<int>(GetProfileInt(kSettings, "SaveResults", m_nSaveResults));
    m_nLoadResults = static_cast<int>(GetProfileInt(kSettings, "LoadResults", m_nLoadResults));
    CZeltGlobalData* settings = CZeltGlobalData::GetInstance();
    settings->LoadFromRegistry(this);
    m_wLanguage = settings->GetCurrentLangID();
    // m_wLanguage is the language of this run and m_wNextLanguage the one to be stored at exit;
    // they start out equal.
    m_wNextLanguage = m_wLanguage;
}

void COrvantaApp::SaveSettings()
{
    CZeltGlobalData* settings = CZeltGlobalData::GetInstance();
    // The toolkit's object writes its language itself in SaveToRegistry, so it must be given the
    // next one before that call.
    settings->SetCurrentLangID(m_wNextLanguage);
    WriteProfileInt(kSettings, "SplashScreen", m_nSplashScreen);
    WriteProfileInt(kSettings, "SaveResults", m_nSaveResults);
    WriteProfileInt(kSettings, "LoadResults", m_nLoadResults);
    settings->SaveToRegistry(this);
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    {
        // The result is not used: a key that does not exist counts as a failure there and is no
        // problem here.
        DeleteKeyTree(key, "BCGToolBar-593980");
        ::RegCloseKey(key);
    }
    // The legend pane starts hidden.
    HKEY legend = nullptr;
    const CString legendKey = CString(kProgramKey) + "\\BCGPBaseControlBar-32074";
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, legendKey, 0, KEY_ALL_ACCESS, &legend) == ERROR_SUCCESS)
    {
        DWORD value = 0, size = sizeof value, type = 0;
        // A value that is missing or longer than four bytes fails the query and is left alone, and
        // one that is already 0 is not written again.
        if (::RegQueryValueExA(legend, "IsVisible", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
                ERROR_SUCCESS &&
            value != 0)
        {
            value = 0;
            ::RegSetValueExA(legend, "IsVisible", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        }
        ::RegCloseKey(legend);
    }
}

void COrvantaApp::CreateDefaultObjects()
{
    m_pDefaultProjectProperties = new CFEMInterfaceProjectPropertyData;
    m_pDefaultTask = new CFEMInterfaceTaskData;
    m_pDefaultUnits = new CFEMInterfaceGlobalUnitsData(1);
    m_pGeometryData = new CFEMInterfaceGeometryData;
    m_pExtraOptions = new CFEMInterfaceOptionsExtraData;
    m_pExtraOptions->LoadFromRegistry();
}

// The pointers are cleared as well as deleted, so the null checks in RunNewProjectWizard and
// OnNewDocument hold afterwards and a second call does no harm.
void COrvantaApp::DeleteDefaultObjects()
{
    delete m_pDefaultProjectProperties;
    m_pDefaultProjectProperties = nullptr;
    delete m_pDefaultTask;
    m_pDefaultTask = nullptr;
    delete m_pDefaultUnits;
    m_pDefaultUnits = nullptr;
    delete m_pGeometryData;
    m_pGeometryData = nullptr;
    delete m_pExtraOptions;
    m_pExtraOptions = nullptr;
}

void COrvantaApp::LoadLanguageLibraries()
{
    // Asks the toolkit for the language, which InitInstance has by then replaced with English if
    // the stored one could not be shown.
    const bool russian = CZeltGlobalData::GetInstance()->GetCurrentLangID() == 1049;
    m_hProgramResources = ::LoadLibraryA(russian ? "OrvantaResRUS.dll" : "OrvantaResENG.dll");
    // If the library cannot be loaded, the resource handle stays as it was and texts come from
    // there.
    if (m_hProgramResources)
        AfxSetResourceHandle(m_hProgramResources);
    m_hLibraryResources = ::LoadLibraryA(russian ? "PellwickResRUS.dll" : "PellwickResENG.dll");
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // The framework's list of extension DLLs is shared by the whole process, so it is locked while
    // it is walked and changed.
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library = state->m_libraryList; library; library = library->m_pNextDLL)
        if (m_hPellwickModule && library->m_hModule == m_hPellwickModule && m_hLibraryResources)
            library->m_hResource = m_hLibraryResources;
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
}

void COrvantaApp::FreeLanguageLibraries()
{
    if (m_hProgramResources)
    {
        // The handle goes back to the program's own module before the library is freed, so that no
        // later resource lookup reaches an unloaded one. It is left alone if someone else has set
        // it meanwhile.
        if (AfxGetResourceHandle() == m_hProgramResources)
            AfxSetResourceHandle(m_hInstance);
        ::FreeLibrary(m_hProgramResources);
        m_hProgramResources = nullptr;
    }
    if (m_hLibraryResources)
    {
        AFX_MODULE_STATE* state = AfxGetModuleState();
        AfxLockGlobals(CRIT_DYNLINKLIST);
        // Undoes the swap made on loading by giving every entry that uses the library its own
        // module again; this too must happen before FreeLibrary.
        for (CDynLinkLibrary* library = state->m_libraryList; library; library = library->m_pNextDLL)
            if (library->m_hResource == m_hLibraryResources)
                library->m_hResource = library->m_hModule;
        AfxUnlockGlobals(CRIT_DYNLINKLIST);
        ::FreeLibrary(m_hLibraryResources);
        m_hLibraryResources = nullptr;
    }
}

void COrvantaApp::ResetStoredSettings()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    // Only subkeys go: the key itself and the values held directly in it stay.
    DeleteSubkeys(key);
    ::RegCloseKey(key);
}

int COrvantaApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    m_nMessageBoxType = nType;
    // A box can open while another is shown, so the outer hook's handle is kept here and put back
    // at the end.
    HHOOK outer = g_buttonHook;
    // Limited to the current thread, so windows of other threads never reach the hook. If it
    // cannot be set, the box still appears, with the system's own labels.
    g_buttonHook = ::SetWindowsHookExA(WH_CBT, MessageBoxButtonHook, nullptr, ::GetCurrentThreadId());
    const int result = CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    if (g_buttonHook)
        ::UnhookWindowsHookEx(g_buttonHook);
    g_buttonHook = outer;
    return result;
}

void COrvantaApp::OpenConsole()
{
    // The file is emptied each time it is opened, so it holds the output since the last opening
    // only.
    if (!m_console.is_open())
        m_console.open(std::string(static_cast<LPCSTR>(m_strProgramFolder)) + "cout.txt",
                       std::ios::out | std::ios::trunc);
    // If the file could not be opened the target is null, and the standard streams then drop
    // whatever is written to them.
    std::streambuf* target = m_console.is_open() ? m_console.rdbuf() : nullptr;
    // The old buffers are kept for CloseConsole. A second call before it would store the log's
    // buffer in their place and lose the originals.
    m_pSavedStreams[0] = std::cout.rdbuf(target);
    m_pSavedStreams[1] = std::cerr.rdbuf(target);
    m_pSavedStreams[2] = std::clog.rdbuf(target);
    if (target)
    {
        std::cout.clear();
        std::cerr.clear();
        std::clog.clear();
    }
}

void COrvantaApp::CloseConsole()
{
    // The standard streams get their own buffers back before the file goes.
    if (m_pSavedStreams[0] || m_pSavedStreams[1] || m_pSavedStreams[2])
    {
        std::cout.rdbuf(m_pSavedStreams[0]);
        std::cerr.rdbuf(m_pSavedStreams[1]);
        std::clog.rdbuf(m_pSavedStreams[2]);
        // Null marks the streams as restored, so calling this again, as ExitInstance and the
        // destructor do, leaves them alone.
        m_pSavedStreams[0] = m_pSavedStreams[1] = m_pSavedStreams[2] = nullptr;
    }
    if (m_console.is_open())
        m_console.close();
}

int COrvantaApp::RunNewProjectWizard(CFEMInterfaceGeometryData* pGeometry)
{
    // Returns 0, as on Cancel, until start-up is over and the default records exist.
    if (!m_bStarted || !m_pDefaultProjectProperties || !m_pDefaultTask || !m_pDefaultUnits)
        return 0;
    // The pages are declared before the wizard, which works with their addresses, so they are
    // destroyed after it.
    CFEMInterfaceProjectPropertyPropPage project;
    CFEMInterfaceTaskPropertyPropPage task;
    CFEMInterfaceGlobalUnitsPropPage units;
    CFEMInterfaceGeometryPropPage geometry;
    // The pages edit copies; the stored defaults stay untouched until Finish.
    project.m_data = *m_pDefaultProjectProperties;
    task.m_data = *m_pDefaultTask;
    units.m_data = *m_pDefaultUnits;
    if (pGeometry)
        geometry.m_data = *pGeometry;
    CNewProjectWizard wizard(IDS_WIZARD_CAPTION, m_pMainWnd);
    wizard.SetLeftImage(IDB_WIZARD);
    wizard.AddPage(&project);
    wizard.AddPage(&task);
    wizard.AddPage(&units);
    if (pGeometry)
        wizard.AddPage(&geometry);
    // Every way out but Finish drops the copies, so a cancelled wizard changes neither the
    // defaults nor the caller's record.
    if (wizard.DoModal() != ID_WIZFINISH)
        return 0;
    *m_pDefaultProjectProperties = project.m_data;
    *m_pDefaultTask = task.m_data;
    *m_pDefaultUnits = units.m_data;
    if (pGeometry)
        *pGeometry = geometry.m_data;
    return 1;
}

void COrvantaApp::OnFileNew()
{
    // A cancelled wizard ends the command here, before the framework touches the open project.
    if (m_bStarted && !RunNewProjectWizard())
        return;
    CWinApp::OnFileNew();
}

void COrvantaApp::OnResetSettings()
{
    // Only notes the wish; ExitInstance does the deleting.
    m_bResetSettings = 1;
    AfxMessageBox(IDS_RESET_SETTINGS, MB_OK);
}

void COrvantaApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

void COrvantaApp::RegisterContextMenus()
{
    // The loop below registers each row, so a further menu needs only a row here.
    struct
    {
        const char* name;
        UINT menu;
    } const menus[] = {{"Edit Main menu", IDR_MENU_EDIT},     {"Draw Main menu", IDR_MENU_DRAW},
                       {"Mesh Main menu", IDR_MENU_MESH},     {"Graphic Main menu", IDR_MENU_GRAPHIC},
                       {"Tree Main menu", IDR_MENU_TREE},     {"Tree Material menu", IDR_MENU_TREE_MATERIAL},
                       {"Output Menu", IDR_MENU_OUTPUT},      {"Legend Menu", IDR_MENU_LEGEND}};
    for (const auto& entry : menus)
        GetContextMenuManager()->AddMenu(entry.name, entry.menu);
}

void COrvantaApp::PreLoadState()
{
    RegisterContextMenus();
}

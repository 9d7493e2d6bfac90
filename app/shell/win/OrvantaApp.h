#pragma once

#include "OrvWinDlg.h"
#include "kit/BCGPKit.h"

#include <fstream>
#include <iosfwd>
#include <streambuf>
#include <utility>
#include <vector>

class CFEMInterfaceGeometryData;
class CFEMInterfaceGlobalUnitsData;
class CFEMInterfaceOptionsExtraData;
class CFEMInterfaceProjectPropertyData;
class CFEMInterfaceTaskData;

// The program's application object: start-up and shut-down, settings, language
// libraries, the defaults of every new project and the process's message boxes.
class COrvantaApp : public CWinApp, public CBCGPWorkspace
{
public:
    COrvantaApp();
    ~COrvantaApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    // The new-project wizard: project, task and units pages, and the geometry-analysis
    // page when a record for it is given; on Finish the defaults (and the record) take
    // the pages' values and 1 is returned.
    int RunNewProjectWizard(CFEMInterfaceGeometryData* pGeometry = nullptr);
    void LoadSettings();
    // Whether the texts of a language can show on this system: Russian needs the
    // Cyrillic ANSI code page, elsewhere every text reads "??????".
    static bool CanShowLanguage(WORD wLanguage);
    void SaveSettings();
    // Language libraries for the toolkit's language; the Pellwick one replaces
    // Pellwick's own module in the resource chain.
    void LoadLanguageLibraries();
    void FreeLanguageLibraries();
    // Deletes every subkey of "Settings" with everything below it.
    void ResetStoredSettings();
    void RegisterContextMenus();
    // The kit's hook before it loads the stored layout.
    void PreLoadState() override;
    // The five defaults that live until exit; the extra options are read from "Extra".
    void CreateDefaultObjects();
    void DeleteDefaultObjects();

    // The process's message-box type while a box is shown (read by the button hook).
    static UINT m_nMessageBoxType;

    std::ofstream m_console;
    CString m_strProgramFolder;
    int m_bResetSettings;
    HINSTANCE m_hProgramResources;
    HINSTANCE m_hLibraryResources;
    WORD m_wLanguage;
    WORD m_wNextLanguage;
    int m_bStarted;
    int m_nSplashScreen;
    int m_nSaveResults;
    int m_nLoadResults;
    CFEMInterfaceProjectPropertyData* m_pDefaultProjectProperties;
    CFEMInterfaceTaskData* m_pDefaultTask;
    CFEMInterfaceGlobalUnitsData* m_pDefaultUnits;
    CFEMInterfaceGeometryData* m_pGeometryData;
    // The stored "Extra" record (option bit 0: console log).
    CFEMInterfaceOptionsExtraData* m_pExtraOptions;
    CString m_strHelpPath;

protected:
    void OpenConsole();
    void CloseConsole();

    void OnAppAbout();
    void OnFileNew();
    void OnResetSettings();
    // -- geometry editing and DXF export
    // -- settings sheets and plots
    // -- record commands
    // -- switches and options
    // -- capacitance analysis
    // -- report output
    // -- undo drop-downs and automation
    DECLARE_MESSAGE_MAP()

private:
    HMODULE m_hPellwickModule;
    std::streambuf* m_pSavedStreams[3];
};

COrvantaApp* GetOrvantaApp();

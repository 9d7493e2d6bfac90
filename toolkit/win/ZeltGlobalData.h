/*
 * Gives callers one shared object whose colours and flags are public members to be read directly.
 * GetInstance creates it when there is none; that pointer, like the one from GetPaletteManager, is
 * valid until Destroy.
 */
#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"
#include "ZeltPaletteManager.h"

// The toolkit's process-wide settings: the colour scheme derived from the system
// colours, the interface language, the flat-look flag and the colour ramps. The
// language and the flag live in the registry under the application's "Settings".
class FENWRIGHT_API CZeltGlobalData
{
public:
    CZeltGlobalData();
    virtual ~CZeltGlobalData();
    CZeltGlobalData(const CZeltGlobalData&) = delete;
    CZeltGlobalData& operator=(const CZeltGlobalData&) = delete;

    static CZeltGlobalData* GetInstance();
    static void Destroy();

    BOOL LoadFromRegistry(CWinApp* pApp);
    BOOL SaveToRegistry(CWinApp* pApp);

    WORD GetCurrentLangID() const;
    void SetCurrentLangID(WORD wLangID);
    CZeltPaletteManager* GetPaletteManager();
    void UpdateSysColors();

    COLORREF m_clrBtnFace;
    COLORREF m_clrBtnShadow;
    COLORREF m_clrBtnDkShadow;
    COLORREF m_clrBtnLight;
    COLORREF m_clrBtnHilight;
    COLORREF m_clrBtnText;
    COLORREF m_clrHilightText;
    COLORREF m_clrPressedText;
    COLORREF m_clrXPHotFill;
    COLORREF m_clrXPPressedFill;
    COLORREF m_clrXPCheckedFill;
    COLORREF m_clrFaceLight;
    COLORREF m_clrFaceDark;
    // Halfway between button face and button highlight in each channel; recomputed after those two
    // are reread.
    COLORREF m_clrFaceMid;
    COLORREF m_clrHilight;
    COLORREF m_clrFixedBlue;
    COLORREF m_clrGrayText;
    COLORREF m_clrSelText;
    COLORREF m_clrWindow;
    COLORREF m_clrWindowText;
    COLORREF m_clrWindowFrame;
    COLORREF m_clrXPMenuBack;
    COLORREF m_clrXPBorder;
    // Not owned. Null makes the key lookup fall back to AfxGetApp().
    CWinApp* m_pApp;
    // SetCurrentLangID changes it in memory; it reaches the registry with SaveToRegistry or
    // Destroy.
    WORD m_wLangID;
    int m_bOfficeXPStyle;
    CZeltPaletteManager m_PaletteManager;
    // Refilled from the application at each key lookup. If this or the profile name is empty, no
    // key is opened and reads return their defaults.
    CString m_strRegistryKey;
    CString m_strProfileName;

    // Null until the first GetInstance and again after Destroy.
    static CZeltGlobalData* m_pGlobalData;

private:
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    void ComputeFaceMid();
    void ReadButtonColours();
    void ReadTextColours();
};

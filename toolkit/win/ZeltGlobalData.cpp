/*
 * Derives a colour scheme from the Windows system colours, keeps it in one shared object and
 * stores the language and the flat-look flag in the registry. GetInstance builds the object on
 * first use and then loads the two settings over the constructor's defaults; Destroy saves them
 * and frees it. Load and save work through the static pointer, so it has to be set before either
 * runs. Registry access goes down a chain: the application's key, a section key under it, then one
 * DWORD value, with a default or FALSE when a step fails.
 */
#include "ZeltGlobalData.h"

#include "ZeltControlDraw.h"

#include <algorithm>

CZeltGlobalData* CZeltGlobalData::m_pGlobalData = nullptr;

namespace {

const WORD kRussian = 1049;
const WORD kEnglish = 1033;
const char kSection[] = "Settings";

// RGB keeps the low byte of a channel, so a lifted channel above 255 would wrap to a dark value:
// 240 * 110 / 100 is 264, which would become 8.
int Cap(int value) { return std::min(255, value); }

} // namespace

CZeltGlobalData::CZeltGlobalData()
{
    // The button colours come first, because the face midpoint, the border and the two luminance
    // variants below are computed from them.
    ReadButtonColours();
    m_clrHilightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrPressedText = CZeltControlDraw::PixelAlpha(::GetSysColor(COLOR_HIGHLIGHTTEXT), 0.941, 0.941, 0.941);

    ComputeFaceMid();
    ReadTextColours();

    m_clrXPMenuBack = CZeltControlDraw::PixelAlpha(::GetSysColor(COLOR_WINDOW), 0.976, 0.973, 0.969);
    m_clrXPBorder = CZeltControlDraw::PixelAlpha(CZeltControlDraw::PixelAlpha(m_clrBtnFace, 55), 0.879, 0.895, 0.927);

    double hue = 0, saturation = 0, luminance = 0;
    // The helpers order their parts differently: luminance is the last result here but the second
    // argument of HLStoRGB_. The lighter face is capped at full luminance, since 0.98 * 1.03 would
    // give about 1.009.
    CZeltControlDraw::RGBtoHSL_(m_clrBtnFace, &hue, &saturation, &luminance);
    m_clrFaceLight = CZeltControlDraw::HLStoRGB_(hue, std::min(luminance * 1.03, 1.0), saturation);
    m_clrFaceDark = CZeltControlDraw::HLStoRGB_(hue, luminance * 0.4, saturation);

    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF menu = m_clrXPMenuBack;
    // A weighted mean of highlight and menu background. The divisor has to be weight + 1 to keep a
    // channel within a byte. With a highlight channel of 0 and a menu channel of 249, mix(2, 3)
    // gives 166 and mix(5, 6) gives 207.
    const auto mix = [&](int weight, int divisor) {
        return RGB((GetRValue(highlight) + weight * GetRValue(menu)) / divisor,
                   (GetGValue(highlight) + weight * GetGValue(menu)) / divisor,
                   (GetBValue(highlight) + weight * GetBValue(menu)) / divisor);
    };
    const COLORREF hot = mix(2, 3);
    // One tenth brighter in integer arithmetic: 166 becomes 182.
    const COLORREF hotLifted = RGB(Cap(GetRValue(hot) * 110 / 100), Cap(GetGValue(hot) * 110 / 100),
                                   Cap(GetBValue(hot) * 110 / 100));
    m_clrXPHotFill = CZeltControlDraw::PixelAlpha(hotLifted, 0.984, 0.974, 0.955);
    m_clrXPCheckedFill = CZeltControlDraw::PixelAlpha(mix(5, 6), 1.014, 1.004, 0.968);
    // Derived from the hot fill, which therefore has to be set first.
    m_clrXPPressedFill = CZeltControlDraw::PixelAlpha(m_clrXPHotFill, 0.731, 0.773, 0.862);

    m_wLangID = kRussian;
    m_bOfficeXPStyle = 1;
    m_pApp = nullptr;
}

CZeltGlobalData::~CZeltGlobalData() = default;

void CZeltGlobalData::ComputeFaceMid()
{
    // The halved difference is signed, so the result lies between the two whichever is lighter:
    // 240 and 255 give 247, 255 and 240 give 248.
    const auto half = [](int face, int light) { return face + (light - face) / 2; };
    m_clrFaceMid = RGB(half(GetRValue(m_clrBtnFace), GetRValue(m_clrBtnHilight)),
                       half(GetGValue(m_clrBtnFace), GetGValue(m_clrBtnHilight)),
                       half(GetBValue(m_clrBtnFace), GetBValue(m_clrBtnHilight)));
}

CZeltGlobalData* CZeltGlobalData::GetInstance()
{
    if (!m_pGlobalData) {
        m_pGlobalData = new CZeltGlobalData;
        // Runs after the pointer is set, because LoadFromRegistry does nothing without it. The
        // null argument makes the key lookup use AfxGetApp().
        m_pGlobalData->LoadFromRegistry(nullptr);
    }
    return m_pGlobalData;
}

void CZeltGlobalData::Destroy()
{
    if (!m_pGlobalData)
        return;
    // Saving needs the pointer still set. Clearing it after the delete lets a later GetInstance
    // build a new object.
    m_pGlobalData->SaveToRegistry(nullptr);
    delete m_pGlobalData;
    m_pGlobalData = nullptr;
}

BOOL CZeltGlobalData::LoadFromRegistry(CWinApp* pApp)
{
    // The settings go to the shared instance, not to the object the call is made on. Without an
    // instance nothing is read and the result is still TRUE.
    CZeltGlobalData* pData = m_pGlobalData;
    if (!pData)
        return TRUE;
    pData->m_pApp = pApp;
    // Used when the registry holds no language: Russian if the user's default language is exactly
    // 1049, otherwise English.
    const int defaultLanguage = ::GetUserDefaultLangID() == kRussian ? kRussian : kEnglish;
    pData->m_wLangID = static_cast<WORD>(pData->GetProfileInt(kSection, "Language", defaultLanguage) & 0xFFFF);
    pData->m_bOfficeXPStyle = static_cast<int>(pData->GetProfileInt(kSection, "OfficeXPStyle", 1));
    return TRUE;
}

BOOL CZeltGlobalData::SaveToRegistry(CWinApp* pApp)
{
    CZeltGlobalData* pData = m_pGlobalData;
    if (!pData)
        return TRUE;
    pData->m_pApp = pApp;
    pData->WriteProfileInt(kSection, "Language", pData->m_wLangID);
    pData->WriteProfileInt(kSection, "OfficeXPStyle", pData->m_bOfficeXPStyle);
    return TRUE;
}

WORD CZeltGlobalData::GetCurrentLangID() const { return m_wLangID; }

void CZeltGlobalData::SetCurrentLangID(WORD wLangID) { m_wLangID = wLangID; }

CZeltPaletteManager* CZeltGlobalData::GetPaletteManager() { return &m_PaletteManager; }

void CZeltGlobalData::ReadButtonColours()
{
    m_clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
    m_clrBtnHilight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
}

void CZeltGlobalData::ReadTextColours()
{
    m_clrHilight = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrFixedBlue = RGB(0, 0, 255);
    m_clrGrayText = ::GetSysColor(COLOR_GRAYTEXT);
    m_clrSelText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrWindow = ::GetSysColor(COLOR_WINDOW);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
}

void CZeltGlobalData::UpdateSysColors()
{
    ReadButtonColours();
    // These two fills become fixed colours here, unlike the blends of highlight and menu
    // background that the constructor computes.
    m_clrXPHotFill = RGB(182, 189, 210);
    m_clrXPPressedFill = RGB(133, 146, 181);
    ComputeFaceMid();
    ReadTextColours();
}

HKEY CZeltGlobalData::GetAppRegistryKey()
{
    CWinApp* pApp = m_pApp ? m_pApp : AfxGetApp();
    m_strRegistryKey = pApp && pApp->m_pszRegistryKey ? pApp->m_pszRegistryKey : "";
    m_strProfileName = pApp && pApp->m_pszProfileName ? pApp->m_pszProfileName : "";
    // The strings are also empty for a null application or a null name, so past this test pApp can
    // be dereferenced. The caller has to close the returned key.
    if (m_strRegistryKey.IsEmpty() || m_strProfileName.IsEmpty())
        return nullptr;
    // HKEY_CURRENT_USER\software\<registry key>\<profile name>, as the application keeps it.
    return pApp->GetAppRegistryKey();
}

HKEY CZeltGlobalData::GetSectionKey(LPCTSTR lpszSection)
{
    HKEY hAppKey = GetAppRegistryKey();
    if (!hAppKey)
        return nullptr;
    // Stays null if the key can't be opened, which is how the callers learn of the failure. The
    // call below creates a missing section, so reading a setting can create it too. The caller
    // closes the returned handle.
    HKEY hSectionKey = nullptr;
    DWORD dw = 0;
    ::RegCreateKeyExA(hAppKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr,
                      &hSectionKey, &dw);
    ::RegCloseKey(hAppKey);
    return hSectionKey;
}

UINT CZeltGlobalData::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    HKEY hSectionKey = GetSectionKey(lpszSection);
    if (!hSectionKey)
        return static_cast<UINT>(nDefault);
    DWORD value = 0;
    DWORD type = 0;
    DWORD count = sizeof(value);
    const LONG result = ::RegQueryValueExA(hSectionKey, lpszEntry, nullptr, &type,
                                           reinterpret_cast<LPBYTE>(&value), &count);
    ::RegCloseKey(hSectionKey);
    // After the query, count holds the stored size. A value of another size, such as two bytes of
    // binary data, is treated as missing and gives the default.
    if (result != ERROR_SUCCESS || count != sizeof(value))
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CZeltGlobalData::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    HKEY hSectionKey = GetSectionKey(lpszSection);
    if (!hSectionKey)
        return FALSE;
    const DWORD value = static_cast<DWORD>(nValue);
    const LONG result = ::RegSetValueExA(hSectionKey, lpszEntry, 0, REG_DWORD,
                                         reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(hSectionKey);
    return result == ERROR_SUCCESS;
}

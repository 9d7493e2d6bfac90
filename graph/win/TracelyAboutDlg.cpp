/*
 * Runs a modal about box that shows the library's icon, version, compile date and a web link.
 * DoModal hands over to the base class, which calls OnInitDialog to fill the controls, and frees
 * the icon once the box has closed. The version line joins the containing module's product version
 * with the date part of the build stamp.
 */
#include "TracelyAboutDlg.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "ZeltResource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The product version of the library's own version resource.
BOOL ReadLibraryVersion(DWORD& dwHigh, DWORD& dwLow)
{
    // The function's own address picks the module that contains it, so a library reads its own
    // version and not the host program's. The reference count stays unchanged, so there is no
    // handle to free.
    HMODULE hModule = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(&ReadLibraryVersion), &hModule))
        return FALSE;
    return ZeltGetProductVersion(hModule, dwHigh, dwLow);
}

} // namespace

CTracelyAboutDlg::CTracelyAboutDlg(CWnd* pParent) : CDialog(IDD_TRACELY_ABOUT, pParent), m_hIcon(nullptr)
{
}

INT_PTR CTracelyAboutDlg::DoModal()
{
    // The template in the library's language, else in English.
    const void* pTemplate = ZeltLoadResource(RT_DIALOG, IDD_TRACELY_ABOUT, CTracelyLanguage::GetLanguage());
    if (pTemplate)
        InitModalIndirect(static_cast<LPCDLGTEMPLATEA>(pTemplate), m_pParentWnd);
    const INT_PTR result = CDialog::DoModal();
    if (m_hIcon)
    {
        ::DestroyIcon(m_hIcon);
        // If a later DoModal fails to create its window, OnInitDialog does not run, and a handle
        // left here would be destroyed twice.
        m_hIcon = nullptr;
    }
    return result;
}

// For "Dec 19 2026" the month is found at offset 33, and 33 / 3 + 1 = 12 gives "2026.12.19" before
// the time. The atoi call skips the blank that pads a one-digit day. The stamp is that of this
// source file's last compile.
CString CTracelyAboutDlg::GetBuildStamp()
{
    // __DATE__ is "Mmm dd yyyy", __TIME__ "hh:mm:ss".
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* date = __DATE__;
    char month[4] = {date[0], date[1], date[2], 0};
    const char* found = std::strstr(kMonths, month);
    const int number = found ? static_cast<int>(found - kMonths) / 3 + 1 : 1;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.4s.%02d.%02d %s", date + 7, number, std::atoi(date + 4), __TIME__);
    return stamp;
}

CString CTracelyAboutDlg::FormatVersion(DWORD dwHigh, DWORD dwLow, const CString& strStamp)
{
    CString date = strStamp;
    const int blank = date.Find(' ');
    // A stamp without a blank is used whole.
    if (blank >= 0)
        date = date.Left(blank);
    CString text;
    text.Format("Tracely v%u.%u  ( build %u.%u.%u.%u, %s )", HIWORD(dwHigh), LOWORD(dwHigh), HIWORD(dwHigh),
                LOWORD(dwHigh), HIWORD(dwLow), LOWORD(dwLow), static_cast<LPCSTR>(date));
    return text;
}

void CTracelyAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_ABOUT_LINE1, m_wndLine1);
    DDX_Control(pDX, IDC_TRACELY_ABOUT_LINE2, m_wndLine2);
    DDX_Control(pDX, IDC_TRACELY_ABOUT_LINK, m_wndLink);
}

BOOL CTracelyAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const WORD language = CTracelyLanguage::GetLanguage();
    m_hIcon = ZeltLoadIcon(IDI_TRACELY_WND, language, TRUE, 32, 32, 0);
    if (!m_hIcon && language != MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))
        m_hIcon = ZeltLoadIcon(IDI_TRACELY_WND, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), TRUE, 32, 32, 0);
    // The static control does not own the icon, so DoModal has to destroy it.
    if (m_hIcon)
        SendDlgItemMessage(IDC_TRACELY_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon), 0);
    DWORD high = 0, low = 0;
    if (ReadLibraryVersion(high, low))
        SetDlgItemText(IDC_TRACELY_ABOUT_VERSION, FormatVersion(high, low, GetBuildStamp()));
    m_wndLink.SetURLPrefix("http://");
    m_wndLink.SetURL("www.halvern.example");
    return TRUE;
}

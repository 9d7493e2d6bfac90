/*
 * Fills the about box when it opens: the version line is built from the product version and the
 * build date, the texts come from string resources, and the two links get their prefixes and
 * targets.
 */
#include "AboutDlg.h"

#include "OrvantaResource.h"
#include "ZeltResource.h"

namespace {

const char kBuildDate[] = "2012.05.19 12:55:22";

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}

CString CAboutDlg::FormatVersion(DWORD dwHigh, DWORD dwLow)
{
    // The date ends at the first blank, here at index 10, so the time is dropped; without a blank
    // the whole text is kept.
    CString date = kBuildDate;
    const int blank = date.Find(' ');
    if (blank >= 0)
        date = date.Left(blank);
    CString format, text;
    format.LoadString(IDS_ABOUT_VERSION);
    // The high double word's two parts are passed twice, so the resource format must take six
    // integers and then a string.
    text.Format(format, HIWORD(dwHigh), LOWORD(dwHigh), HIWORD(dwHigh), LOWORD(dwHigh), HIWORD(dwLow), LOWORD(dwLow),
                static_cast<LPCSTR>(date));
    return text;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_LINK1, m_wndLink1);
    DDX_Control(pDX, IDC_ABOUT_LINK2, m_wndLink2);
}

BOOL CAboutDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the link controls used below.
    CDialog::OnInitDialog();
    DWORD high = 0, low = 0;
    ZeltGetProductVersion(nullptr, high, low);
    SetDlgItemText(IDC_ABOUT_VERSION, FormatVersion(high, low));
    const UINT texts[][2] = {{IDC_ABOUT_TEXT1, IDS_ABOUT_TEXT1},
                             {IDC_ABOUT_TEXT2, IDS_ABOUT_TEXT2},
                             {IDC_ABOUT_TEXT3, IDS_ABOUT_TEXT3}};
    for (const auto& entry : texts)
    {
        CString text;
        text.LoadString(entry[1]);
        SetDlgItemText(entry[0], text);
    }
    m_wndLink1.SetURLPrefix("http://");
    m_wndLink1.SetURL("halvern.example");
    m_wndLink2.SetURLPrefix("mailto:");
    m_wndLink2.SetURL("support@halvern.example");
    // The links come first in the tab order; Return closes the box, it follows no link.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE keeps the focus set above; TRUE would let the dialog choose the first control.
    return FALSE;
}

/*
 * Edits the report's file name and its one option, and moves both between the dialog controls and
 * the item list behind m_pItemList. OnChangeItemListData brings the list's values to the page, and
 * UpdateItemListData takes them back, also whenever the page is left. The members
 * m_strReportFileName and m_nProperties sit in between, so both directions work before the window
 * exists.
 */
#include "FEMInterfaceReportMainPage.h"

#include "FEMInterfaceReportItemList.h"
#include "win/FileDialogEx.h"
#include "win/ReportOptionList.h"
#include "ReportPageIcon.h"

#include "../FEMInterfaceReportResource.h"
#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2100;
const UINT kBrowseImage = 2153;
const UINT kOptionText = IDS_REPORT_MAIN_OPTION;
const UINT kFilterText = IDS_REPORT_FILE_FILTER;
const UINT kTitleText = IDS_REPORT_FILE_TITLE;
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMainPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportMainPage, CPropertyPage)
    ON_BN_CLICKED(IDC_REPORT_MAIN_BROWSE, OnReportFileBrowse)
END_MESSAGE_MAP()

CFEMInterfaceReportMainPage::CFEMInterfaceReportMainPage()
    : CPropertyPage(IDD_REPORT_MAIN_PAGE), m_nProperties(0), m_pItemList(nullptr)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportMainPage::~CFEMInterfaceReportMainPage() {}

void CFEMInterfaceReportMainPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_MAIN_FILE, m_editFile);
    DDX_Control(pDX, IDC_REPORT_MAIN_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_REPORT_MAIN_OPTIONS, m_listOptions);
    DDX_Control(pDX, IDC_REPORT_MAIN_FILE_GROUP, m_groupFile);
    DDX_Control(pDX, IDC_REPORT_MAIN_OPTIONS_GROUP, m_groupOptions);
    DDX_Text(pDX, IDC_REPORT_MAIN_FILE, m_strReportFileName);
}

BOOL CFEMInterfaceReportMainPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The browse button shows its folder image alone, in the middle.
    m_btnBrowse.SetImage(kBrowseImage, RGB(0xC0, 0xC0, 0xC0));
    m_btnBrowse.SetAlignStyle(ZBS_IMAGE | ZBS_IMAGE_CENTER);
    ReportOptionList::SetUp(m_listOptions);
    ReportOptionList::AddRow(m_listOptions, kOptionText, FALSE);
    ReportOptionList::FitColumn(m_listOptions);
    // The option row must exist by now, because this call sets the check of row 0.
    OnChangeItemListData();
    return TRUE;
}

void CFEMInterfaceReportMainPage::OnChangeItemListData()
{
    if (m_pItemList == nullptr)
        return;
    m_strReportFileName = m_pItemList->GetReportFileName();
    m_nProperties = m_pItemList->GetProperties();
    // Without a window the members alone are refreshed; OnInitDialog calls this method again once
    // the controls are there.
    if (m_hWnd == nullptr)
        return;
    m_listOptions.SetCheck(0, (m_nProperties & 1) != 0);
    UpdateData(FALSE);
}

void CFEMInterfaceReportMainPage::UpdateItemListData()
{
    // With no window the controls cannot be read, so the members go to the list as they stand.
    if (m_hWnd != nullptr)
    {
        UpdateData(TRUE);
        // Row 0 is the whole property word here: checked gives 1, clear gives 0.
        m_nProperties = m_listOptions.GetCheck(0) ? 1 : 0;
    }
    if (m_pItemList == nullptr)
        return;
    m_pItemList->SetReportFileName(m_strReportFileName);
    m_pItemList->SetProperties(m_nProperties);
}

BOOL CFEMInterfaceReportMainPage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    UpdateItemListData();
    return TRUE;
}

void CFEMInterfaceReportMainPage::OnReportFileBrowse()
{
    // Takes over a name typed into the edit but not yet stored, so that the prompt proposes it.
    UpdateData(TRUE);
    CString path = m_strReportFileName.IsEmpty() ? CString("Report.html") : m_strReportFileName;
    if (!PromptForReportFile(path))
        return;
    m_strReportFileName = path;
    // The save dialog asked about an existing file already.
    if (m_pItemList)
        m_pItemList->SetChosenReportFileName(path);
    UpdateData(FALSE);
}

BOOL CFEMInterfaceReportMainPage::PromptForReportFile(CString& strPath)
{
    CString filter;
    CString title;
    filter.LoadString(kFilterText);
    title.LoadString(kTitleText);
    CFileDialogEx dialog(FALSE, "html", strPath, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    // The dialog structure keeps just the pointer, so title has to live until DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The caller's path changes on OK alone; a cancelled prompt leaves it as it was.
    strPath = dialog.GetPathName();
    return TRUE;
}

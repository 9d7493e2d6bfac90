/*
 * Lets the user choose a target file and the curves to export. The caller supplies the curve list
 * before the dialog opens; OnInitDialog shows it with nothing checked, the buttons change the path
 * or all check marks, and OnOK collects the checked curves. Writing the file is not done here.
 */
#include "TracelyDataExportPropPage.h"

#include "FileDialogEx.h"
#include "PlumeriaResource.h"
#include "TracelyCurveList.h"
#include "TracelyLanguage.h"


IMPLEMENT_DYNCREATE(CTracelyDataExportPropPage, CTracelyPropertyPage)

CTracelyDataExportPropPage::CTracelyDataExportPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_DATA_EXPORT), m_pCurveList(nullptr)
{
    // The buffer starts empty, so a failed directory query leaves a path of just the backslash and
    // file name.
    char folder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, folder);
    m_strPath = CString(folder) + "\\" + CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_FILE);
}

CTracelyDataExportPropPage::~CTracelyDataExportPropPage() = default;

void CTracelyDataExportPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_EXPORT_BROWSE, m_browseButton);
    DDX_Control(pDX, IDC_TRACELY_EXPORT_LIST, m_listCurves);
    DDX_Text(pDX, IDC_TRACELY_EXPORT_PATH, m_strPath);
}

BOOL CTracelyDataExportPropPage::OnInitDialog()
{
    // The base call comes first because it attaches the list and button windows used below.
    CTracelyPropertyPage::OnInitDialog();
    m_browseButton.SetImage(IDB_TRACELY_BROWSE, RGB(0xFF, 0x00, 0xFF));
    CTracelyCurveList::Fill(m_listCurves.m_hWnd, m_pCurveList, FALSE);
    return TRUE;
}

void CTracelyDataExportPropPage::CheckAll(BOOL bCheck)
{
    HWND hList = m_listCurves.m_hWnd;
    for (int i = 0; i < CTracelyCurveList::GetCount(hList); ++i)
        CTracelyCurveList::SetChecked(hList, i, bCheck);
}

void CTracelyDataExportPropPage::OnBrowse()
{
    // Picks up a path typed by hand, so the file dialog starts from it and not from an older
    // value.
    UpdateData(TRUE);
    const CString filter = CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_FILTER);
    // FALSE selects a Save As dialog, and an empty path falls back to a fixed file name.
    CFileDialogEx dialog(FALSE, nullptr, m_strPath.IsEmpty() ? CString("CurvesData.txt") : m_strPath,
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    const CString title = CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_TITLE);
    // Only the pointer is stored, so title has to stay alive until DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK) {
        m_strPath = dialog.GetPathName();
        UpdateData(FALSE);
    }
}

BOOL CTracelyDataExportPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_TRACELY_EXPORT_BROWSE:
            OnBrowse();
            return TRUE;
        case IDC_TRACELY_EXPORT_ALL:
            CheckAll(TRUE);
            return TRUE;
        case IDC_TRACELY_EXPORT_NONE:
            CheckAll(FALSE);
            return TRUE;
        default:
            break;
        }
    }
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}

void CTracelyDataExportPropPage::OnOK()
{
    // Clearing first prevents duplicates when OnOK runs more than once. The list holds pointers to
    // the caller's curves and does not own them.
    m_selected.RemoveAll();
    HWND hList = m_listCurves.m_hWnd;
    for (int i = 0; i < CTracelyCurveList::GetCount(hList); ++i)
        if (CTracelyCurveList::IsChecked(hList, i))
            m_selected.AddTail(CTracelyCurveList::GetCurve(hList, i));
    CTracelyPropertyPage::OnOK();
}

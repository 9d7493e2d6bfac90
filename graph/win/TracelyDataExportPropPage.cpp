#include "TracelyDataExportPropPage.h"

#include "FileDialogEx.h"
#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyPlotData.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CTracelyDataExportPropPage, CTracelyPropertyPage)

CTracelyDataExportPropPage::CTracelyDataExportPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_DATA_EXPORT), m_pCurveList(nullptr)
{
    char folder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, folder);
    m_strPath = CString(folder) + "\\" + CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_FILE);
}

CTracelyDataExportPropPage::~CTracelyDataExportPropPage() = default;

void CTracelyDataExportPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TRACELY_EXPORT_PATH, m_strPath);
}

BOOL CTracelyDataExportPropPage::OnInitDialog()
{
    CTracelyPropertyPage::OnInitDialog();
    HWND hList = ::GetDlgItem(m_hWnd, IDC_TRACELY_EXPORT_LIST);
    ::SendMessageA(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES,
                   LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    RECT client;
    ::GetClientRect(hList, &client);
    CString title = CTracelyLanguage::LoadString(IDS_TRACELY_CURVES);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = client.right - client.left;
    column.pszText = title.GetBuffer(0);
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, (LPARAM)&column);
    title.ReleaseBuffer();
    int row = 0;
    if (m_pCurveList)
        for (POSITION pos = m_pCurveList->GetHeadPosition(); pos; ++row) {
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_pCurveList->GetNext(pos));
            CString name = pCurve->GetText();
            LVITEMA item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = row;
            item.pszText = name.GetBuffer(0);
            item.lParam = (LPARAM)pCurve;
            ::SendMessageA(hList, LVM_INSERTITEMA, 0, (LPARAM)&item);
            name.ReleaseBuffer();
        }
    // Rows that do not all fit leave room for the vertical scroll bar.
    const int perPage = (int)::SendMessageA(hList, LVM_GETCOUNTPERPAGE, 0, 0);
    if (row > perPage)
        ::SendMessageA(hList, LVM_SETCOLUMNWIDTH, 0, column.cx - ::GetSystemMetrics(SM_CXVSCROLL));
    return TRUE;
}

void CTracelyDataExportPropPage::CheckAll(BOOL bCheck)
{
    HWND hList = ::GetDlgItem(m_hWnd, IDC_TRACELY_EXPORT_LIST);
    const int n = (int)::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        LVITEMA item = {};
        item.stateMask = LVIS_STATEIMAGEMASK;
        item.state = INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1);
        ::SendMessageA(hList, LVM_SETITEMSTATE, i, (LPARAM)&item);
    }
}

void CTracelyDataExportPropPage::OnBrowse()
{
    UpdateData(TRUE);
    const CString filter = CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_FILTER);
    CFileDialogEx dialog(FALSE, nullptr, m_strPath.IsEmpty() ? CString("CurvesData.txt") : m_strPath,
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    const CString title = CTracelyLanguage::LoadString(IDS_TRACELY_EXPORT_TITLE);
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
    m_selected.RemoveAll();
    HWND hList = ::GetDlgItem(m_hWnd, IDC_TRACELY_EXPORT_LIST);
    const int n = (int)::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        const UINT state = (UINT)::SendMessageA(hList, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
        if ((state & LVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(2))
            continue;
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        ::SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
        m_selected.AddTail((CObject*)item.lParam);
    }
    CTracelyPropertyPage::OnOK();
}

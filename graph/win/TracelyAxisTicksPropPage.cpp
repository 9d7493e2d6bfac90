/*
 * Edits an axis's limits and tick intervals, each pair either automatic or typed in. The two check
 * boxes enable or disable their input fields through OnAutoLimits and OnAutoTicks. FollowAxisType
 * also ties the automatic ticks box to the scale type shared through m_pAxisType, and runs at
 * creation and at each activation because another page may have changed that type.
 */
#include "TracelyAxisTicksPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyAxisTicksPropPage, CTracelyPropertyPage)

CTracelyAxisTicksPropPage::CTracelyAxisTicksPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_AXIS_TICKS), m_bShowMajorTicks(0), m_bShowMinorTicks(0), m_bAutoLimits(0),
      m_dMin(0), m_dMax(0), m_bAutoTicks(0), m_dMajor(0), m_dMinor(0), m_pAxisType(nullptr)
{
}

CTracelyAxisTicksPropPage::~CTracelyAxisTicksPropPage() = default;

void CTracelyAxisTicksPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_CheckZelt(pDX, IDC_TRACELY_TICKS_MAJOR_SHOW, m_bShowMajorTicks);
    DDX_CheckZelt(pDX, IDC_TRACELY_TICKS_MINOR_SHOW, m_bShowMinorTicks);
    DDX_CheckZelt(pDX, IDC_TRACELY_TICKS_AUTO_LIMITS, m_bAutoLimits);
    DDX_TextZelt(pDX, IDC_TRACELY_TICKS_MIN, m_dMin);
    DDX_TextZelt(pDX, IDC_TRACELY_TICKS_MAX, m_dMax);
    DDX_CheckZelt(pDX, IDC_TRACELY_TICKS_AUTO_TICKS, m_bAutoTicks);
    DDX_TextZelt(pDX, IDC_TRACELY_TICKS_MAJOR, m_dMajor);
    DDX_TextZelt(pDX, IDC_TRACELY_TICKS_MINOR, m_dMinor);
}

void CTracelyAxisTicksPropPage::OnAutoLimits()
{
    // Brings m_bAutoLimits up to date with the check box before it decides which fields are
    // enabled.
    UpdateData(TRUE);
    for (int id : {IDC_TRACELY_TICKS_MIN_LABEL, IDC_TRACELY_TICKS_MIN, IDC_TRACELY_TICKS_MAX_LABEL, IDC_TRACELY_TICKS_MAX})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), !m_bAutoLimits);
}

void CTracelyAxisTicksPropPage::OnAutoTicks()
{
    UpdateData(TRUE);
    for (int id : {IDC_TRACELY_TICKS_MAJOR_LABEL, IDC_TRACELY_TICKS_MAJOR, IDC_TRACELY_TICKS_MINOR_LABEL,
                   IDC_TRACELY_TICKS_MINOR})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), !m_bAutoTicks);
}

// Going back from a logarithmic to a normal scale enables the box again on activation but leaves
// it checked, so the user must clear it to type in intervals.
void CTracelyAxisTicksPropPage::FollowAxisType(BOOL bActivation)
{
    HWND hAuto = ::GetDlgItem(m_hWnd, IDC_TRACELY_TICKS_AUTO_TICKS);
    // Field and check box are set together: OnAutoTicks below reads the box back and would
    // otherwise overwrite the field with the old state.
    if (m_pAxisType && *m_pAxisType == 1) {
        // A logarithmic axis always takes its ticks automatically.
        m_bAutoTicks = 1;
        ::SendMessageA(hAuto, BM_SETCHECK, BST_CHECKED, 0);
        ::EnableWindow(hAuto, FALSE);
    } else if (bActivation) {
        ::EnableWindow(hAuto, TRUE);
    }
    // BM_SETCHECK sends no click notification, so the dependent fields are updated by direct
    // calls.
    OnAutoLimits();
    OnAutoTicks();
}

BOOL CTracelyAxisTicksPropPage::OnInitDialog()
{
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    FollowAxisType(FALSE);
    return result;
}

BOOL CTracelyAxisTicksPropPage::OnSetActive()
{
    const BOOL result = CTracelyPropertyPage::OnSetActive();
    FollowAxisType(TRUE);
    return result;
}

BOOL CTracelyAxisTicksPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_TRACELY_TICKS_AUTO_LIMITS) {
            OnAutoLimits();
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_TRACELY_TICKS_AUTO_TICKS) {
            OnAutoTicks();
            return TRUE;
        }
    }
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}

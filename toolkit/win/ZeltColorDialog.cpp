/*
 * Runs a colour choice over two pages that share one new colour held by the dialog. A page reports
 * its pick through SetNewColor, which updates the sample, while passing the colour on to either
 * page is a separate call. The sheet and pages exist only once OnInitDialog has run.
 */
#include "ZeltColorDialog.h"

#include "FenwrightResource.h"
#include "ZeltColorPage1.h"
#include "ZeltColorPage2.h"
#include "ZeltPropertySheetCtrl.h"

BEGIN_MESSAGE_MAP(CZeltColorDialog, CZeltDialog)
END_MESSAGE_MAP()

CZeltColorDialog::CZeltColorDialog(COLORREF crColor, int, CWnd* pParentWnd)
    : CZeltDialog(IDD_ZELT_COLOR_DIALOG, pParentWnd), m_pSheet(nullptr), m_pPage1(nullptr), m_pPage2(nullptr),
      m_crCurrentColor(crColor), m_crNewColor(crColor)
{
}

CZeltColorDialog::~CZeltColorDialog()
{
    // Both are still null if the dialog was never shown, and deleting null does nothing.
    delete m_pPage1;
    delete m_pPage2;
}

void CZeltColorDialog::DoDataExchange(CDataExchange* pDX)
{
    CZeltDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_ZELT_COLOR_SAMPLE, m_Sample);
}

BOOL CZeltColorDialog::OnInitDialog()
{
    // Runs first because it attaches the controls, and m_Sample is used right after.
    CZeltDialog::OnInitDialog();
    m_Sample.SetColors(m_crCurrentColor, m_crNewColor);
    m_pSheet = new CZeltPropertySheetCtrl("", this, 0, TRUE, TRUE);
    m_pPage1 = new CZeltColorPage1;
    m_pPage2 = new CZeltColorPage2;
    // The owners are set before the sheet is created, so page code run during creation can already
    // reach the dialog.
    m_pPage1->SetOwnerDialog(this);
    m_pPage2->SetOwnerDialog(this);
    m_pSheet->AddPage(m_pPage1);
    m_pSheet->AddPage(m_pPage2);
    m_pSheet->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0);
    CRect place;
    GetDlgItem(IDC_ZELT_COLOR_SHEETFRAME)->GetWindowRect(&place);
    // A child window is placed in its parent's client coordinates, while GetWindowRect gives
    // screen ones.
    ScreenToClient(&place);
    m_pSheet->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    ShowNewColorOnStandardPage();
    GiveNewColorToCustomPage(TRUE);
    return TRUE;
}

void CZeltColorDialog::SetNewColor(COLORREF crColor)
{
    if (crColor == m_crNewColor)
        return;
    m_crNewColor = crColor;
    m_Sample.SetNewColor(crColor);
}

void CZeltColorDialog::ShowNewColorOnStandardPage()
{
    if (m_pPage1)
        m_pPage1->SelectColor(m_crNewColor);
}

void CZeltColorDialog::GiveNewColorToCustomPage(BOOL bRefresh)
{
    if (m_pPage2)
        m_pPage2->TakeColor(m_crNewColor, bRefresh);
}

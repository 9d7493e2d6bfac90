/*
 * Hosts the honeycomb control and forwards its choice to the owner dialog. A click stores the new
 * colour there and hands it on to the custom page; a double-click stores it and closes the dialog
 * with IDOK. Without an owner dialog both are ignored.
 */
#include "ZeltColorPage1.h"

#include "FenwrightResource.h"
#include "ZeltColorDialog.h"

IMPLEMENT_DYNCREATE(CZeltColorPage1, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CZeltColorPage1, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ZELT_COLOR_HEXAGON, OnHexagonClicked)
    ON_BN_DOUBLECLICKED(IDC_ZELT_COLOR_HEXAGON, OnHexagonDoubleClicked)
END_MESSAGE_MAP()

CZeltColorPage1::CZeltColorPage1() : CZeltPropertyPage(IDD_ZELT_COLOR_STANDARD), m_pDialog(nullptr) {}

CZeltColorPage1::~CZeltColorPage1() = default;

void CZeltColorPage1::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZELT_COLOR_HEXAGON, m_Hexagon);
}

// Also works before the page has a window, since the control then just keeps the colour.
void CZeltColorPage1::SelectColor(COLORREF crColor) { m_Hexagon.SelectColor(crColor); }

void CZeltColorPage1::OnHexagonClicked()
{
    if (!m_pDialog)
        return;
    m_pDialog->SetNewColor(m_Hexagon.GetSelectedColor());
    m_pDialog->GiveNewColorToCustomPage(FALSE);
}

void CZeltColorPage1::OnHexagonDoubleClicked()
{
    if (!m_pDialog)
        return;
    m_pDialog->SetNewColor(m_Hexagon.GetSelectedColor());
    m_pDialog->EndDialog(IDOK);
}

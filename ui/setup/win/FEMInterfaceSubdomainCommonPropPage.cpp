/*
 * Adds up the areas and volumes of the selected subdomains and shows both totals with their units.
 * The sums are made once, in OnInitDialog, so the selection and the units must be set before the
 * page opens.
 */
#include "FEMInterfaceSubdomainCommonPropPage.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceSubdomainCommonPropPage, CPropertyPage)

CFEMInterfaceSubdomainCommonPropPage::CFEMInterfaceSubdomainCommonPropPage()
    : CPropertyPage(IDD_SETUPLISTS_SUBDOMAIN_COMMON), m_GlobalUnitsData(1)
{
}

CFEMInterfaceSubdomainCommonPropPage::~CFEMInterfaceSubdomainCommonPropPage() {}

// Runs the page as a modal dialog of its own, without a property sheet.
INT_PTR CFEMInterfaceSubdomainCommonPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceSubdomainCommonPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_SCOMMON_GROUP, m_groupTotals);
    DDX_Control(pDX, IDC_SETUPLISTS_SCOMMON_AREA, m_staticArea);
    DDX_Control(pDX, IDC_SETUPLISTS_SCOMMON_VOLUME, m_staticVolume);
}

CString CFEMInterfaceSubdomainCommonPropPage::FormatSum(double value)
{
    CString text;
    if (value >= 0.001 && value <= 1000.0)
    {
        text.Format("%g", value);
        return text;
    }
    text.Format("%e", value);
    // The exponent is written with three digits.
    const int e = text.ReverseFind('e');
    // Pads a two-digit exponent: 1234.5 prints as "1.234500e+03", where four characters run from
    // the 'e' to the end, and becomes "1.234500e+003". An exponent that already has three digits
    // makes five and is left alone.
    if (e >= 0 && text.GetLength() - e == 4)
        text = text.Left(e + 2) + "0" + text.Mid(e + 2);
    return text;
}

BOOL CFEMInterfaceSubdomainCommonPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // An empty selection leaves both sums at 0, which lies below 0.001 and is therefore shown in
    // exponent form.
    double area = 0.0;
    double volume = 0.0;
    for (const CFEMInterfaceSubdomainData* record : m_SelectedSubdomains)
        if (record != nullptr)
        {
            area += record->m_dValues[7];
            volume += record->m_dValues[8];
        }
    const CString length = m_GlobalUnitsData.GetLengthUnitsString(-1);
    SetDlgItemText(IDC_SETUPLISTS_SCOMMON_AREA, FormatSum(area) + "  " + length + "2");
    SetDlgItemText(IDC_SETUPLISTS_SCOMMON_VOLUME, FormatSum(volume) + "  " + length + "3");
    return result;
}

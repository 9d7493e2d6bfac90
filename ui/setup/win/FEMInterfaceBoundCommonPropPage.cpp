/*
 * Shows the total length and area of the selected boundary records and, when exactly one is
 * selected, its start and end points. The texts are composed once, in OnInitDialog, so the caller
 * has to fill the selection, units and coordinates before the page opens.
 */
#include "FEMInterfaceBoundCommonPropPage.h"

#include "SetupDialogControls.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNCREATE(CFEMInterfaceBoundCommonPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundCommonPropPage, CPropertyPage)
END_MESSAGE_MAP()

namespace
{
const int kGroups[4] = {IDC_SETUP_COMMON_GROUP1, IDC_SETUP_COMMON_GROUP2, IDC_SETUP_COMMON_START_GROUP,
                        IDC_SETUP_COMMON_END_GROUP};
// Entry i is attached to m_Texts[i]; the loop bounds in DoDataExchange and the array sizes in the
// class must follow a change here.
const int kTexts[6] = {IDC_SETUP_COMMON_LENGTH,  IDC_SETUP_COMMON_AREA,  IDC_SETUP_COMMON_START_X,
                       IDC_SETUP_COMMON_START_Y, IDC_SETUP_COMMON_END_X, IDC_SETUP_COMMON_END_Y};
} // namespace

CFEMInterfaceBoundCommonPropPage::CFEMInterfaceBoundCommonPropPage()
    : CPropertyPage(IDD_SETUP_BOUND_COMMON), m_units(1), m_dStartX(0.0), m_dStartY(0.0), m_dEndX(0.0), m_dEndY(0.0)
{
}

CFEMInterfaceBoundCommonPropPage::~CFEMInterfaceBoundCommonPropPage() {}

// Runs the page as a dialog of its own, without a property sheet.
INT_PTR CFEMInterfaceBoundCommonPropPage::DoModal() { return CDialog::DoModal(); }

CString CFEMInterfaceBoundCommonPropPage::FormatNumber(double value)
{
    CString text;
    // Six decimals are printed, then zeros and then the point are cut: 100 goes from "100.000000"
    // through "100." to "100". The point keeps the first cut away from the zeros of the whole
    // number, so the order matters. A value such as 0.0000004 shows as "0".
    text.Format("%f", value);
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

void CFEMInterfaceBoundCommonPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kGroups[i], m_Groups[i]);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kTexts[i], m_Texts[i]);
}

BOOL CFEMInterfaceBoundCommonPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    double length = 0.0, area = 0.0;
    // An empty selection leaves both totals at 0; the pointers are used unchecked, so the list
    // must not hold a null.
    for (const CFEMInterfaceBoundCondData* record : m_SelectedBounds)
    {
        length += record->m_dLength;
        area += record->m_dArea;
    }
    const CString unit = m_units.GetLengthUnitsString(-1);
    SetText(this, IDC_SETUP_COMMON_LENGTH, FormatNumber(length) + "  " + unit);
    SetText(this, IDC_SETUP_COMMON_AREA, FormatNumber(area) + "  " + unit + "2");
    // The coordinates come from the page's own members and not from the record, and they describe
    // one segment only, so for none or several the groups and texts are hidden.
    const BOOL single = m_SelectedBounds.size() == 1;
    Show(this,
         {IDC_SETUP_COMMON_START_GROUP, IDC_SETUP_COMMON_END_GROUP, IDC_SETUP_COMMON_START_X, IDC_SETUP_COMMON_START_Y,
          IDC_SETUP_COMMON_END_X, IDC_SETUP_COMMON_END_Y},
         single);
    if (single)
    {
        SetText(this, IDC_SETUP_COMMON_START_X, "x = " + FormatNumber(m_dStartX) + "  " + unit);
        SetText(this, IDC_SETUP_COMMON_START_Y, "y = " + FormatNumber(m_dStartY) + "  " + unit);
        SetText(this, IDC_SETUP_COMMON_END_X, "x = " + FormatNumber(m_dEndX) + "  " + unit);
        SetText(this, IDC_SETUP_COMMON_END_Y, "y = " + FormatNumber(m_dEndY) + "  " + unit);
    }
    return TRUE;
}

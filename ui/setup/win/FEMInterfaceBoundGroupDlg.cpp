/*
 * Collects the kind, label prefix, variation and values for a group of boundary conditions and
 * checks the prefix against existing labels. The caller may set the units and the record list
 * before opening; a null pointer drops the unit texts or the label check. The kind and variation
 * handlers read their own control directly and refresh the caption or the enabled fields, while
 * OnOK transfers everything and decides whether the dialog may close.
 */
#include "FEMInterfaceBoundGroupDlg.h"

#include "ZeltDDX.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceBoundGroupDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundGroupDlg, CDialog)
    ON_BN_CLICKED(IDC_SETUPLISTS_GROUP_KIND1, OnBoundCondType1)
    ON_BN_CLICKED(IDC_SETUPLISTS_GROUP_KIND2, OnBoundCondType2)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_GROUP_VARIATION, OnSelchangeVariation)
END_MESSAGE_MAP()

namespace
{
const int kValues[4] = {IDC_SETUPLISTS_GROUP_VALUE1, IDC_SETUPLISTS_GROUP_VALUE2, IDC_SETUPLISTS_GROUP_VALUE3,
                        IDC_SETUPLISTS_GROUP_VALUE4};
const int kLabels[4] = {IDC_SETUPLISTS_GROUP_LABEL1, IDC_SETUPLISTS_GROUP_LABEL2, IDC_SETUPLISTS_GROUP_LABEL3,
                        IDC_SETUPLISTS_GROUP_LABEL4};
// Each suffix starts with a space, so the prefix "Plate" gives "Plate left", "Plate right" and so
// on.
const char* const kSides[8] = {" left", " right", " top", " bottom", " side1", " side2", " side3", " side4"};
} // namespace

// The kind is counted from 1 here, in line with the radio numbers 1 and 2 set in OnInitDialog.
CFEMInterfaceBoundGroupDlg::CFEMInterfaceBoundGroupDlg(CWnd* pParent)
    : CDialog(IDD_SETUPLISTS_BOUND_GROUP, pParent), m_nBoundCondType(1), m_nVariation(0), m_dValue1(0.0),
      m_dValue2(0.0), m_dValue3(0.0), m_dValue4(0.0), m_pGlobalUnitsData(nullptr), m_pBoundCondData(nullptr)
{
}

CFEMInterfaceBoundGroupDlg::~CFEMInterfaceBoundGroupDlg() {}

void CFEMInterfaceBoundGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_KIND1, m_radioType1);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_KIND2, m_radioType2);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_PREFIX, m_editPrefix);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_VARIATION, m_comboVariation);
    for (int i = 0; i < 4; ++i)
    {
        DDX_Control(pDX, kValues[i], m_editValues[i]);
        DDX_Control(pDX, kLabels[i], m_staticLabels[i]);
    }
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_NOTE, m_staticNote);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_BOX1, m_groupType);
    DDX_Control(pDX, IDC_SETUPLISTS_GROUP_BOX2, m_groupValues);
    DDX_RadioZelt(pDX, IDC_SETUPLISTS_GROUP_KIND1, m_nBoundCondType);
    DDX_Text(pDX, IDC_SETUPLISTS_GROUP_PREFIX, m_strPrefix);
    DDX_CBIndex(pDX, IDC_SETUPLISTS_GROUP_VARIATION, m_nVariation);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_GROUP_VALUE1, m_dValue1);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_GROUP_VALUE2, m_dValue2);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_GROUP_VALUE3, m_dValue3);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_GROUP_VALUE4, m_dValue4);
}

BOOL CFEMInterfaceBoundGroupDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    // The entries have to be in the list before the closing UpdateData(FALSE), which selects one
    // by its index m_nVariation; their order therefore defines the meaning of that number.
    for (UINT id : {IDS_SETUPLISTS_GROUP_VARIATION0, IDS_SETUPLISTS_GROUP_VARIATION1})
    {
        CString text;
        text.LoadString(id);
        m_comboVariation.AddString(text);
    }
    CString voltage, charge, length;
    if (m_pGlobalUnitsData != nullptr)
    {
        voltage = m_pGlobalUnitsData->GetVoltageUnitsString(-1);
        charge = m_pGlobalUnitsData->GetChargeUnitsString(-1);
        length = m_pGlobalUnitsData->GetLengthUnitsString(-1);
    }
    m_strPotentialCaption.Format(IDS_SETUPLISTS_GROUP_POTENTIAL, (LPCSTR)voltage);
    // The density unit is put together from charge and length: C and m give "C/m2".
    m_strDensityCaption.Format(IDS_SETUPLISTS_GROUP_DENSITY, (LPCSTR)(charge + "/" + length + "2"));
    m_groupType.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_groupValues.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_radioType1.SetRadioNumber(1);
    m_radioType2.SetRadioNumber(2);
    // Both updates use the members preset by the caller, so the caption and the enabled fields fit
    // the initial kind and variation before any click.
    UpdateGroup2Label();
    UpdateDialogControls();
    UpdateData(FALSE);
    return result;
}

void CFEMInterfaceBoundGroupDlg::UpdateGroup2Label()
{
    m_groupValues.SetWindowText(m_nBoundCondType == 2 ? m_strDensityCaption : m_strPotentialCaption);
    CRect area;
    // GetWindowRect gives screen coordinates while RedrawWindow expects client ones, hence the
    // conversion. The area of the group box is erased and repainted with its child windows at
    // once, so the old caption and the fields inside the frame are drawn afresh.
    m_groupValues.GetWindowRect(&area);
    ScreenToClient(&area);
    RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CFEMInterfaceBoundGroupDlg::UpdateDialogControls()
{
    // Variation 0 enables fields 1 and 3, variation 1 fields 1 and 2, and a value of 2 all four.
    // Disabled fields keep their text and are still transferred, so the caller has to pick the
    // values by variation.
    const BOOL enabled[4] = {TRUE, m_nVariation != 0, m_nVariation != 1, m_nVariation == 2};
    for (int i = 0; i < 4; ++i)
    {
        m_editValues[i].EnableWindow(enabled[i]);
        m_staticLabels[i].EnableWindow(enabled[i]);
    }
}

void CFEMInterfaceBoundGroupDlg::OnBoundCondType1()
{
    // Only the radio is read, without UpdateData, so half-typed numbers are left alone while the
    // kind changes.
    m_nBoundCondType = m_radioType1.GetRadioCheck();
    UpdateGroup2Label();
}

void CFEMInterfaceBoundGroupDlg::OnBoundCondType2() { OnBoundCondType1(); }

void CFEMInterfaceBoundGroupDlg::OnSelchangeVariation()
{
    m_nVariation = m_comboVariation.GetCurSel();
    UpdateDialogControls();
}

void CFEMInterfaceBoundGroupDlg::OnOK()
{
    // A failed transfer leaves the dialog open with the members only partly updated.
    if (!UpdateData(TRUE))
        return;
    if (m_pBoundCondData != nullptr)
    {
        for (const CFEMInterfaceBoundCondData* record : *m_pBoundCondData)
        {
            if (record == nullptr)
                continue;
            // All eight side names are tried whatever the variation: with a record "Plate top" the
            // prefix "Plate" is refused even for left and right. The comparison is exact, so
            // letter case and blanks in the prefix count.
            for (const char* side : kSides)
            {
                const CString candidate = m_strPrefix + side;
                if (record->m_strLabel == candidate)
                {
                    CString message;
                    message.Format(IDS_SETUPLISTS_GROUP_EXISTS, (LPCSTR)candidate);
                    AfxMessageBox(message, MB_OK);
                    // Leaving without CDialog::OnOK keeps the dialog open so that another prefix
                    // can be entered.
                    return;
                }
            }
        }
    }
    CDialog::OnOK();
}

/*
 * Runs a page that sets how field lines are displayed: the kind, the show mode, a switch, a
 * threshold value and a count. OnInitDialog fills the two combo boxes and copies m_Data into the
 * controls; OnOK reads everything back. The show mode decides which inputs are enabled:
 * EnableForMode picks one of four small methods, and all of them end in EnableValueAndCount.
 */
#include "FEMInterfaceFieldLinesCompShowPropPage.h"

#include "FieldLinesCompChoices.h"
#include "FieldLinesCompPageSupport.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompShowPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompShowPropPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_ANALYSIS_FL_SHOW_MODE, OnSelchangeFieldlinesCompShowPropShowMode)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompShowPropPage::CFEMInterfaceFieldLinesCompShowPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_SHOW), m_nSwitch(1), m_nCount(10), m_dValue(0.0)
{
    FieldLinesCompPageSupport::UsePageIcon(*this, IDI_ANALYSIS_FL_SHOW);
}

CFEMInterfaceFieldLinesCompShowPropPage::~CFEMInterfaceFieldLinesCompShowPropPage() {}

void CFEMInterfaceFieldLinesCompShowPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_MODE, m_comboShowMode);
    DDX_Control(pDX, IDC_ANALYSIS_FL_KIND, m_comboKind);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SWITCH, m_checkSwitch);
    DDX_Control(pDX, IDC_ANALYSIS_FL_VALUE, m_editValue);
    DDX_Control(pDX, IDC_ANALYSIS_FL_VALUE_LABEL, m_labelValue);
    DDX_Control(pDX, IDC_ANALYSIS_FL_VALUE_UNIT, m_unitValue);
    DDX_Control(pDX, IDC_ANALYSIS_FL_COUNT, m_editCount);
    DDX_Control(pDX, IDC_ANALYSIS_FL_COUNT_SPIN, m_spinCount);
    DDX_Control(pDX, IDC_ANALYSIS_FL_COUNT_LABEL, m_labelCount);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_LABEL, m_label);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_GROUP, m_group);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_FL_SWITCH, m_nSwitch);
    FieldLinesCompPageSupport::ExchangeNumber(pDX, IDC_ANALYSIS_FL_VALUE, m_dValue);
    DDX_Text(pDX, IDC_ANALYSIS_FL_COUNT, m_nCount);
}

BOOL CFEMInterfaceFieldLinesCompShowPropPage::OnInitDialog()
{
    // Attaches the controls and at first shows the constructor's defaults, 1 for the switch and 10
    // for the count; the UpdateData(FALSE) at the end replaces them with the stored values.
    CPropertyPage::OnInitDialog();
    // Voltage per length, for instance V/m if the two units are V and m.
    const CString units = m_UnitsData.GetVoltageUnitsString(-1) + "/" + m_UnitsData.GetLengthUnitsString(-1);
    for (int i = 0; i < 6; ++i)
    {
        CString text;
        // The text ids come in two runs: items 0 to 3 count from KIND0, items 4 and 5 from KIND4,
        // so i = 5 loads KIND4 + 1. The position in the list is what OnOK stores, so the order
        // must stay.
        text.LoadString(i < 4 ? IDS_ANALYSIS_FL_KIND0 + i : IDS_ANALYSIS_FL_KIND4 + (i - 4));
        m_comboKind.AddString(text);
    }
    m_comboKind.SetCurSel(m_Data.m_nDisplay);
    for (int i = 0; i < 4; ++i)
    {
        CString text;
        text.LoadString(IDS_ANALYSIS_FL_MODE0 + i);
        m_comboShowMode.AddString(text);
    }
    m_comboShowMode.SetCurSel(m_Data.m_nShowMode);
    // SetCurSel sends no CBN_SELCHANGE, so the inputs have to be matched to the mode by hand here.
    EnableForMode(m_Data.m_nShowMode);
    // The range is set before the position, because the control keeps the position within it.
    m_spinCount.SetRange(0, 100);
    m_spinCount.SetPos(m_Data.m_nCount);
    m_unitValue.SetWindowText(units);
    m_nSwitch = m_Data.m_nShow;
    m_dValue = m_Data.m_dThreshold;
    m_nCount = m_Data.m_nCount;
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompShowPropPage::OnOK()
{
    UpdateData(TRUE);
    m_Data.m_nShow = m_nSwitch;
    // The combo selections are not part of DoDataExchange, so they are read from the controls
    // directly.
    m_Data.m_nDisplay = m_comboKind.GetCurSel();
    m_Data.m_nShowMode = m_comboShowMode.GetCurSel();
    m_Data.m_dThreshold = m_dValue;
    m_Data.m_nCount = m_nCount;
    CPropertyPage::OnOK();
}

void CFEMInterfaceFieldLinesCompShowPropPage::OnSelchangeFieldlinesCompShowPropShowMode()
{
    EnableForMode(m_comboShowMode.GetCurSel());
}

// Used both when the page opens and when the selection changes. A mode outside 0 to 3, such as the
// -1 of an empty selection, leaves the inputs as they are.
void CFEMInterfaceFieldLinesCompShowPropPage::EnableForMode(int nMode)
{
    switch (nMode)
    {
    case 0:
        ShowPropShowMode();
        break;
    case 1:
        ShowPropShowMode2();
        break;
    case 2:
        ShowPropShowMode3();
        break;
    case 3:
        ShowPropShowMode4();
        break;
    default:
        break;
    }
}

namespace
{
// Sets both groups of controls on each call, so the result depends only on the new mode and not on
// the one before. A label, its input and the unit or spin button are switched together.
void EnableValueAndCount(CWnd* pPage, int nMode)
{
    FieldLinesCompPageSupport::EnableControls(
        pPage, {IDC_ANALYSIS_FL_VALUE_LABEL, IDC_ANALYSIS_FL_VALUE, IDC_ANALYSIS_FL_VALUE_UNIT},
        FieldLinesCompChoices::ShowModeEnablesValue(nMode));
    FieldLinesCompPageSupport::EnableControls(
        pPage, {IDC_ANALYSIS_FL_COUNT_LABEL, IDC_ANALYSIS_FL_COUNT, IDC_ANALYSIS_FL_COUNT_SPIN},
        FieldLinesCompChoices::ShowModeEnablesCount(nMode));
}
} // namespace

// The four methods differ only in the mode they pass, and the number in the name is one higher
// than the mode: ShowPropShowMode2 stands for mode 1.
void CFEMInterfaceFieldLinesCompShowPropPage::ShowPropShowMode() { EnableValueAndCount(this, 0); }

void CFEMInterfaceFieldLinesCompShowPropPage::ShowPropShowMode2() { EnableValueAndCount(this, 1); }

void CFEMInterfaceFieldLinesCompShowPropPage::ShowPropShowMode3() { EnableValueAndCount(this, 2); }

void CFEMInterfaceFieldLinesCompShowPropPage::ShowPropShowMode4() { EnableValueAndCount(this, 3); }

/*
 * Lets the user choose a quantity for contour lines and switch three flags. DoDataExchange only
 * attaches the controls, so OnInitDialog moves m_Data into them by hand and OnOK reads it back.
 * The quantity list and its label are enabled only while the contour box is checked.
 */
#include "FEMInterfaceFieldLinesCompAdvancedPropPage.h"

#include "FieldLinesCompChoices.h"
#include "FieldLinesCompPageSupport.h"
#include "FieldLinesCompQuantities.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompAdvancedPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompAdvancedPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_CONTOUR, OnFieldlinesCompAdvancedShowContour)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompAdvancedPropPage::CFEMInterfaceFieldLinesCompAdvancedPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_ADVANCED)
{
    FieldLinesCompPageSupport::UsePageIcon(*this, IDI_ANALYSIS_FL_ADVANCED);
}

CFEMInterfaceFieldLinesCompAdvancedPropPage::~CFEMInterfaceFieldLinesCompAdvancedPropPage() {}

void CFEMInterfaceFieldLinesCompAdvancedPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_QUANTITY, m_comboQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_FL_QUANTITY_LABEL, m_labelQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_FL_CONTOUR, m_checkContour);
    DDX_Control(pDX, IDC_ANALYSIS_FL_FLAGS, m_listFlags);
    DDX_Control(pDX, IDC_ANALYSIS_FL_ADVANCED_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_FL_ADVANCED_GROUP2, m_group2);
}

BOOL CFEMInterfaceFieldLinesCompAdvancedPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Any nonzero value counts as on; OnOK stores it as exactly 1 or 0.
    const BOOL contour = m_Data.m_nShowContour != 0;
    m_comboQuantity.EnableWindow(contour);
    m_labelQuantity.EnableWindow(contour);
    FieldLinesCompQuantities::Fill(m_comboQuantity, m_Data.m_nTaskType, FALSE);
    // Selected after Fill, because an index can only be chosen once the entries exist.
    m_comboQuantity.SetCurSel(m_Data.m_nQuantity);
    m_checkContour.SetCheck(contour ? BST_CHECKED : BST_UNCHECKED);
    FieldLinesCompPageSupport::SetUpList(m_listFlags, "", LVS_EX_CHECKBOXES);
    // Adds three rows whose check marks start from m_nOptions.
    FieldLinesCompPageSupport::AddCheckRows(m_listFlags, IDS_ANALYSIS_FL_FLAG0, 3, m_Data.m_nOptions);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompAdvancedPropPage::OnOK()
{
    m_Data.m_nQuantity = m_comboQuantity.GetCurSel();
    m_Data.m_nShowContour = m_checkContour.GetCheck() == BST_CHECKED ? 1 : 0;
    // The mask keeps the lowest three bits, as many as there are rows: 13 would be stored as 5.
    m_Data.m_nOptions = FieldLinesCompPageSupport::CheckedRows(m_listFlags) & 7;
    CPropertyPage::OnOK();
}

void CFEMInterfaceFieldLinesCompAdvancedPropPage::OnFieldlinesCompAdvancedShowContour()
{
    // Reads the box itself and leaves m_Data alone, so the change is stored only by OnOK.
    const BOOL contour = m_checkContour.GetCheck() == BST_CHECKED;
    m_comboQuantity.EnableWindow(contour);
    m_labelQuantity.EnableWindow(contour);
}

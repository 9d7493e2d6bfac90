/*
 * Runs a property page for a class, a method and three coefficients. OnInitDialog copies m_Data
 * into the page's own members, settles which mode flags apply, prepares the controls and lets the
 * base class display the values; OnOK copies the members back. The mode flags have to be set
 * before the page is created, because visibility is decided only in OnInitDialog.
 */
#include "FEMInterfaceFieldLinesCompCoefPropPage.h"

#include "FieldLinesCompChoices.h"
#include "FieldLinesCompPageSupport.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The index in this array is the class number kept in m_nClass, so the order of the ids matters.
const int kClassIds[5] = {IDC_ANALYSIS_FL_CLASS0, IDC_ANALYSIS_FL_CLASS1, IDC_ANALYSIS_FL_CLASS2,
                          IDC_ANALYSIS_FL_CLASS3, IDC_ANALYSIS_FL_CLASS4};
const int kCoefIds[3] = {IDC_ANALYSIS_FL_COEF1, IDC_ANALYSIS_FL_COEF2, IDC_ANALYSIS_FL_COEF3};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompCoefPropPage, CPropertyPage)

CFEMInterfaceFieldLinesCompCoefPropPage::CFEMInterfaceFieldLinesCompCoefPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_COEF), m_bShowCoefs(0), m_bMethod1(0), m_bMethod2(0), m_nClass(0),
      m_nMethodPosition(0), m_dCoef1(0.0), m_dCoef2(0.0), m_dCoef3(0.0)
{
    FieldLinesCompPageSupport::UsePageIcon(*this, IDI_ANALYSIS_FL_COEF);
}

CFEMInterfaceFieldLinesCompCoefPropPage::~CFEMInterfaceFieldLinesCompCoefPropPage() {}

void CFEMInterfaceFieldLinesCompCoefPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kClassIds[i], m_radioClasses[i]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_CLASS_GROUP, m_groupClass);
    DDX_Control(pDX, IDC_ANALYSIS_FL_METHOD, m_comboMethod);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kCoefIds[i], m_editCoefs[i]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_COEF_GROUP, m_groupCoefs);
    DDX_RadioZelt(pDX, IDC_ANALYSIS_FL_CLASS0, m_nClass);
    DDX_CBIndex(pDX, IDC_ANALYSIS_FL_METHOD, m_nMethodPosition);
    FieldLinesCompPageSupport::ExchangeNumber(pDX, IDC_ANALYSIS_FL_COEF1, m_dCoef1);
    FieldLinesCompPageSupport::ExchangeNumber(pDX, IDC_ANALYSIS_FL_COEF2, m_dCoef2);
    FieldLinesCompPageSupport::ExchangeNumber(pDX, IDC_ANALYSIS_FL_COEF3, m_dCoef3);
}

BOOL CFEMInterfaceFieldLinesCompCoefPropPage::OnInitDialog()
{
    m_nClass = m_Data.m_nMethod;
    m_dCoef1 = m_Data.m_dCoef1;
    m_dCoef2 = m_Data.m_dCoef2;
    m_dCoef3 = m_Data.m_dCoef3;
    // Coefficient mode wins over the method flags: flags of 1, 1, 0 become 1, 0, 0, and the method
    // list stays hidden.
    if (m_bShowCoefs)
        m_bMethod1 = m_bMethod2 = 0;
    const BOOL methods = m_bMethod1 || m_bMethod2;
    if (methods)
        m_bShowCoefs = 0;
    // The list leaves out methods that are not offered, so a stored variant and a list position
    // can differ. This runs after the flags are settled, since OnOK converts back with the same
    // two flags.
    m_nMethodPosition = FieldLinesCompChoices::MethodToPosition(m_Data.m_nVariant, m_bMethod1, m_bMethod2);

    // The controls are needed before the base call at the end, so they are attached by hand here.
    // DDX_Control skips a control that is already attached, which lets DoDataExchange repeat these
    // calls.
    CDataExchange dx(this, FALSE);
    for (int i = 0; i < 5; ++i)
    {
        DDX_Control(&dx, kClassIds[i], m_radioClasses[i]);
        m_radioClasses[i].SetRadioNumber(i);
        m_radioClasses[i].EnableWindow(!m_bShowCoefs);
    }
    DDX_Control(&dx, IDC_ANALYSIS_FL_CLASS_GROUP, m_groupClass);
    m_groupClass.EnableWindow(!m_bShowCoefs);

    const int showMethods = methods ? SW_SHOW : SW_HIDE;
    const int showCoefs = m_bShowCoefs ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_ANALYSIS_FL_METHOD)->ShowWindow(showMethods);
    for (int id : {IDC_ANALYSIS_FL_COEF1, IDC_ANALYSIS_FL_COEF2, IDC_ANALYSIS_FL_COEF3, IDC_ANALYSIS_FL_COEF1_LABEL,
                   IDC_ANALYSIS_FL_COEF2_LABEL, IDC_ANALYSIS_FL_COEF3_LABEL, IDC_ANALYSIS_FL_COEF_LABEL})
        GetDlgItem(id)->ShowWindow(showCoefs);
    // Both modes share this frame; method mode also replaces its title below.
    GetDlgItem(IDC_ANALYSIS_FL_COEF_GROUP)->ShowWindow(methods || m_bShowCoefs ? SW_SHOW : SW_HIDE);
    if (methods)
    {
        CString title;
        title.LoadString(IDS_ANALYSIS_FL_METHOD_TITLE);
        SetDlgItemText(IDC_ANALYSIS_FL_COEF_GROUP, title);
        DDX_Control(&dx, IDC_ANALYSIS_FL_METHOD, m_comboMethod);
        const UINT texts[3] = {IDS_ANALYSIS_FL_METHOD0, IDS_ANALYSIS_FL_METHOD1, IDS_ANALYSIS_FL_METHOD2};
        // Method 0 is offered in each case, the other two by flag. With m_bMethod1 at 0 and
        // m_bMethod2 at 1, method 0 is added first and method 2 second.
        const int offered[3] = {1, m_bMethod1, m_bMethod2};
        for (int i = 0; i < 3; ++i)
            if (offered[i])
            {
                CString text;
                text.LoadString(texts[i]);
                m_comboMethod.AddString(text);
            }
    }
    // The base call comes last because it runs DoDataExchange, which shows the members loaded
    // above and can select a method only once the list has its items.
    CPropertyPage::OnInitDialog();
    return TRUE;
}

void CFEMInterfaceFieldLinesCompCoefPropPage::OnOK()
{
    UpdateData(TRUE);
    m_Data.m_nMethod = m_nClass;
    m_Data.m_nVariant = FieldLinesCompChoices::PositionToMethod(m_nMethodPosition, m_bMethod1, m_bMethod2);
    m_Data.m_dCoef1 = m_dCoef1;
    m_Data.m_dCoef2 = m_dCoef2;
    m_Data.m_dCoef3 = m_dCoef3;
    CPropertyPage::OnOK();
}

/*
 * Moves one shared set of edit fields from label to label. A selection change stores the fields
 * for the label being left and then loads the new one; OK stores the last label. Derived classes
 * supply the kind value and the store and show steps.
 */
#include "FEMInterfaceLabelListDlg.h"

#include "ZeltDDX.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceLabelListDlg, CDialog)

CFEMInterfaceLabelListDlg::CFEMInterfaceLabelListDlg(UINT nIDTemplate, const Controls& controls, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_pDocument(nullptr), m_nProblemType(0), m_pSelectionNumbers(nullptr),
      m_nPrevItem(-1), m_nCurItem(-1), m_fAlpha(0.0f), m_fValue1(0.0f), m_fValue2(0.0f), m_fAmbient(0.0f),
      m_controls(controls)
{
}

CFEMInterfaceLabelListDlg::~CFEMInterfaceLabelListDlg() {}

INT_PTR CFEMInterfaceLabelListDlg::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceLabelListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_controls.nList, m_listLabels);
    DDX_Radio(pDX, m_controls.nKind0, KindValue());
    DDX_TextZelt(pDX, m_controls.nAlpha, m_fAlpha);
    DDX_TextZelt(pDX, m_controls.nValue1, m_fValue1);
    DDX_TextZelt(pDX, m_controls.nValue2, m_fValue2);
    DDX_TextZelt(pDX, m_controls.nAmbient, m_fAmbient);
}

void CFEMInterfaceLabelListDlg::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (SetupLabelList::MoveSelection(pNMHDR, m_nPrevItem, m_nCurItem))
    {
        // Storing comes first: both steps use the same fields, and showing would overwrite the
        // edits.
        StorePreviousItem();
        ShowCurrentItem();
    }
}

void CFEMInterfaceLabelListDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // StorePreviousItem works on m_nPrevItem. With previous 2 and current 5, the values must go to
    // item 5.
    m_nPrevItem = m_nCurItem;
    StorePreviousItem();
    CDialog::OnOK();
}

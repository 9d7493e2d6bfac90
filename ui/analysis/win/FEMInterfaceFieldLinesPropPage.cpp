/*
 * Moves field-line settings between m_FieldLinesData and the page's controls. OnInitDialog unpacks
 * the settings into the switch members and fills a checkbox list with the distinct boundary names;
 * OnOK packs the switches again and stores the names of the ticked rows. The opener must set
 * m_FieldLinesData and m_Bounds before the page is created and read the result after OK.
 */
#include "FEMInterfaceFieldLinesPropPage.h"

#include "PlotPageControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceFieldLinesPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesPropPage, CZeltPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesPropPage::CFEMInterfaceFieldLinesPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_FIELD_LINES), m_nShow(0), m_nShow2(0), m_nNumbers(0), m_nDots(0)
{
    SetPageIcon(this, IDI_ANALYSIS_FIELD_LINES);
}

CFEMInterfaceFieldLinesPropPage::~CFEMInterfaceFieldLinesPropPage() {}

void CFEMInterfaceFieldLinesPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_SHOW, m_checkShow);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_SHOW2, m_checkShow2);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_NUMBERS, m_checkNumbers);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_DOTS, m_checkDots);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_BOUNDS, m_listBounds);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_LINES_LABEL, m_label);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_LINES_SHOW, m_nShow);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_LINES_SHOW2, m_nShow2);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_LINES_NUMBERS, m_nNumbers);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_LINES_DOTS, m_nDots);
}

BOOL CFEMInterfaceFieldLinesPropPage::OnInitDialog()
{
    // The members are set before the base call, whose data exchange passes them on to the check
    // boxes.
    m_nShow = m_FieldLinesData.m_nShow;
    m_nShow2 = m_FieldLinesData.m_nShow2;
    // Bit 1 of the options stands for the numbers and bit 2 for the dots, so 2 means dots without
    // numbers.
    m_nNumbers = (m_FieldLinesData.m_nOptions & 1) ? 1 : 0;
    m_nDots = (m_FieldLinesData.m_nOptions & 2) ? 1 : 0;
    CZeltPropertyPage::OnInitDialog();

    // The check box style is what makes SetCheck and GetCheck work on the rows.
    m_listBounds.SetExtendedStyle(m_listBounds.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    CRect client;
    m_listBounds.GetClientRect(&client);
    m_listBounds.InsertColumn(0, LoadText(IDS_ANALYSIS_BOUNDARY), LVCFMT_LEFT, client.Width());
    if (CreateImageList(m_Images, IDB_ANALYSIS_LIST_IMAGES))
        m_listBounds.SetImageList(&m_Images, LVSIL_SMALL);

    for (const CFEMInterfaceBoundCondData* pBound : m_Bounds)
    {
        if (pBound == nullptr)
            continue;
        CString name = pBound->m_strLabel;
        name.TrimLeft();
        name.TrimRight();
        // Several segments can carry the same boundary name. It gets one row, made by the first
        // entry that has it; blank names get none.
        if (name.IsEmpty() || FindRow(m_listBounds, name) >= 0)
            continue;
        // New rows go in at the top and push the others down, so the returned index is used at
        // once for the check mark.
        const int row =
            m_listBounds.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, 0, name, LVIS_SELECTED, LVIS_SELECTED, 3, 0);
        BOOL stored = FALSE;
        for (const CString& label : m_FieldLinesData.m_BoundLabels)
            if (label == pBound->m_strLabel)
                stored = TRUE;
        m_listBounds.SetCheck(row, stored);
    }
    FitSingleColumn(m_listBounds);
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceFieldLinesPropPage::OnOK()
{
    // Brings the check box states into the members first; otherwise the old values would be
    // stored.
    UpdateData(TRUE);
    m_FieldLinesData.m_nShow = m_nShow;
    m_FieldLinesData.m_nShow2 = m_nShow2;
    // The reverse of the unpacking in OnInitDialog: numbers and dots together give 3.
    m_FieldLinesData.m_nOptions = (m_nNumbers ? 1 : 0) + (m_nDots ? 2 : 0);
    // The stored names are replaced, not extended, so an unticked boundary drops out and no ticks
    // leave an empty list.
    m_FieldLinesData.m_BoundLabels.clear();
    for (int row = 0; row < m_listBounds.GetItemCount(); ++row)
        if (m_listBounds.GetCheck(row))
            m_FieldLinesData.m_BoundLabels.push_back(m_listBounds.GetItemText(row, 0));
    CZeltPropertyPage::OnOK();
}

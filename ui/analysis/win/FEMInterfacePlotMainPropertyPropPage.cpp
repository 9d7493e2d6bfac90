/*
 * Lets the user switch boundaries and mesh on or off and choose the subdomains in which results
 * are drawn. OnInitDialog fills two check lists from m_PlotPropertyData and m_Subdomains, which
 * the caller must set beforehand. The select buttons change check marks only; OnOK collects the
 * marks and passes them to the subdomain filter together with the stored fields. Each subdomain
 * row carries its position as item data, which ties it to its entry in m_PlotInSubdomain.
 */
#include "FEMInterfacePlotMainPropertyPropPage.h"

#include "FEMInterfacePlotSubdomainFilter.h"
#include "PlotPageControls.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfacePlotMainPropertyPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfacePlotMainPropertyPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_PLOT_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_ANALYSIS_PLOT_UNSELECT_ALL, OnUnselectAll)
END_MESSAGE_MAP()

CFEMInterfacePlotMainPropertyPropPage::CFEMInterfacePlotMainPropertyPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_PLOT_MAIN)
{
    SetPageIcon(this, IDI_ANALYSIS_PLOT_MAIN);
}

CFEMInterfacePlotMainPropertyPropPage::~CFEMInterfacePlotMainPropertyPropPage() {}

void CFEMInterfacePlotMainPropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_SWITCHES, m_listSwitches);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_SUBDOMAINS, m_listSubdomains);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_SELECT_ALL, m_btnSelectAll);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_UNSELECT_ALL, m_btnUnselectAll);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_PLOT_GROUP2, m_group2);
}

BOOL CFEMInterfacePlotMainPropertyPropPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    // The check box style has to be on before the SetCheck calls below, as it creates the state
    // images that hold the marks.
    for (CZeltListCtrl* pList : {&m_listSwitches, &m_listSubdomains})
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    if (m_listSwitches.m_bXPStyle)
        for (CZeltListCtrl* pList : {&m_listSwitches, &m_listSubdomains})
            pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_FLATSB);

    CRect client;
    m_listSwitches.GetClientRect(&client);
    m_listSwitches.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    m_listSwitches.InsertItem(0, LoadText(IDS_ANALYSIS_PLOT_BOUNDARIES));
    m_listSwitches.InsertItem(1, LoadText(IDS_ANALYSIS_PLOT_MESH));
    // Bit 0 of each flag word holds its switch; OnOK reads the same two rows back by number.
    m_listSwitches.SetCheck(0, (m_PlotPropertyData.m_dwFlags1 & 1u) != 0);
    m_listSwitches.SetCheck(1, (m_PlotPropertyData.m_dwFlags2 & 1u) != 0);

    m_listSubdomains.InsertColumn(0, LoadText(IDS_ANALYSIS_PLOT_SUBDOMAINS), LVCFMT_LEFT, client.Width());
    // The list goes on using the image list after this call, so it is a member and not a local.
    if (CreateImageList(m_Images, IDB_ANALYSIS_LIST_IMAGES))
        m_listSubdomains.SetImageList(&m_Images, LVSIL_SMALL);

    // With no named subdomains there is nothing to choose, so the list and its buttons are
    // disabled and OnOK later works with an empty vector.
    if (m_Subdomains.empty())
    {
        m_listSubdomains.EnableWindow(FALSE);
        m_btnSelectAll.EnableWindow(FALSE);
        m_btnUnselectAll.EnableWindow(FALSE);
        return TRUE;
    }
    const std::vector<int>& shown = m_PlotPropertyData.m_PlotInSubdomain;
    for (size_t i = 0; i < m_Subdomains.size(); ++i)
    {
        // A null entry still gets a row with an empty name, so the positions of later subdomains
        // do not shift.
        const CString name = m_Subdomains[i] != nullptr ? m_Subdomains[i]->m_strLabel : CString();
        // The item data is the position counted from 1. The returned row is used for the check
        // mark because it need not equal i.
        const int row = m_listSubdomains.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, (int)i, name, 0, 0, 0,
                                                    (LPARAM)(i + 1));
        // The stored vector may be shorter than the subdomain list: with {1, 0} and three
        // subdomains, only the first is checked.
        m_listSubdomains.SetCheck(row, i < shown.size() && shown[i] == 1);
    }
    FitSingleColumn(m_listSubdomains);
    return TRUE;
}

// Touches only the check marks; the stored choice changes in OnOK.
void CFEMInterfacePlotMainPropertyPropPage::CheckAll(BOOL bCheck)
{
    for (int i = 0; i < m_listSubdomains.GetItemCount(); ++i)
        m_listSubdomains.SetCheck(i, bCheck);
}

void CFEMInterfacePlotMainPropertyPropPage::OnSelectAll() { CheckAll(TRUE); }

void CFEMInterfacePlotMainPropertyPropPage::OnUnselectAll() { CheckAll(FALSE); }

void CFEMInterfacePlotMainPropertyPropPage::OnOK()
{
    UpdateData(TRUE);
    // Rows may have been sorted: each row's item data is its subdomain's position.
    std::vector<int> checked(m_listSubdomains.GetItemCount(), 0);
    for (int row = 0; row < m_listSubdomains.GetItemCount(); ++row)
    {
        const size_t position = (size_t)m_listSubdomains.GetItemData(row);
        // A checked row with item data 3 sets checked[2], wherever the row stands. The range test
        // keeps the index inside the vector.
        if (position >= 1 && position <= checked.size() && m_listSubdomains.GetCheck(row))
            checked[position - 1] = 1;
    }
    CFEMInterfacePlotSubdomainFilter::Store(m_listSwitches.GetCheck(0), m_listSwitches.GetCheck(1), checked,
                                            m_PlotPropertyData.m_dwFlags1, m_PlotPropertyData.m_dwFlags2,
                                            m_PlotPropertyData.m_PlotInSubdomain);
    CZeltPropertyPage::OnOK();
}

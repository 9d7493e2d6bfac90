/*
 * Runs the main page of a result group: it edits the group's caption and one option and offers
 * four commands on the group. The family's class supplies the group and its data through virtual
 * methods, and the control ids come in through m_Ids. OnInitDialog reads the group into the
 * members and OnKillActive writes them back. A button click goes from OnCommand to a handler that
 * tests CommandsWork first, and the handlers that add children end in ShowNewChildren, which
 * brings the window up to date with the group.
 */
#include "ReportResultMainPage.h"

#include "FEMInterfaceReportAddItemDlg.h"
#include "FEMInterfaceReportAutoAddDlg.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportWnd.h"
#include "win/ReportOptionList.h"
#include "ReportPageIcon.h"

IMPLEMENT_DYNAMIC(CReportResultMainPage, CPropertyPage)

CReportResultMainPage::CReportResultMainPage(const ReportResultMainIds& ids)
    : CPropertyPage(ids.page), m_nOptions(0), m_nReportMode(0), m_pUnitsData(nullptr), m_pBoundData(nullptr),
      m_dLengthRatio(1.0), m_dVoltageRatio(1.0), m_Ids(ids)
{
    ReportSetPageIcon(*this, ids.icon);
}

CReportResultMainPage::~CReportResultMainPage() {}

void CReportResultMainPage::SetProjectData(const CFEMInterfaceProjectData* pProjectData,
                                           const CFEMInterfaceGlobalUnitsData* pGroupUnits)
{
    if (pProjectData == nullptr)
        return;
    m_pUnitsData = pGroupUnits;
    m_pBoundData = &pProjectData->m_BoundCondData;
    const CFEMInterfaceGlobalUnitsData& current = pProjectData->m_GlobalUnitsData;
    // Each ratio is the mesh unit's coefficient over the project's current one: 1 over 0.001 gives
    // 1000. Without project data both stay at 1.0.
    m_dLengthRatio = pProjectData->m_MeshUnitsData.GetLengthUnitsCoef() / current.GetLengthUnitsCoef(-1);
    m_dVoltageRatio = pProjectData->m_MeshUnitsData.GetVoltageUnitsCoef() / current.GetVoltageUnitsCoef(-1);
}

void CReportResultMainPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The position here fixes each button's index in m_buttons, which OnInitDialog uses for the
    // images and the enabling.
    const int buttons[] = {m_Ids.show, m_Ids.set, m_Ids.add, m_Ids.autoFill};
    for (int i = 0; i < 4; ++i)
    {
        DDX_Control(pDX, buttons[i], m_buttons[i]);
        DDX_Control(pDX, m_Ids.groups[i], m_groups[i]);
    }
    DDX_Control(pDX, m_Ids.caption, m_editCaption);
    DDX_Control(pDX, m_Ids.options, m_listOptions);
    DDX_Text(pDX, m_Ids.caption, m_strCaption);
}

BOOL CReportResultMainPage::CommandsWork() const
{
    CFEMInterfaceReportItemGroup* pGroup = GetGroup();
    return pGroup != nullptr && pGroup->GetParentWnd() != nullptr && ModeAllows();
}

BOOL CReportResultMainPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CFEMInterfaceReportItemGroup* pGroup = GetGroup();
    if (pGroup != nullptr && pGroup->GetParentWnd() != nullptr)
    {
        ReadGroup(m_strCaption, m_nOptions);
        // Set before the CommandsWork calls below, because a ModeAllows that looks at
        // m_nReportMode would otherwise see the initial 0.
        m_nReportMode = pGroup->GetParentWnd()->GetReportMode();
    }
    m_buttons[0].SetImage(2189, RGB(0xFF, 0x00, 0xFF));
    m_buttons[1].SetImage(2163, RGB(0xFF, 0x00, 0xFF));
    m_buttons[2].SetImage(2190, RGB(0xFF, 0x00, 0xFF));
    m_buttons[3].SetImage(2167, RGB(0xC0, 0xC0, 0xC0));
    ReportOptionList::SetUp(m_listOptions);
    if (OptionRowShown() && m_Ids.optionText != 0)
        ReportOptionList::AddRow(m_listOptions, m_Ids.optionText, (m_nOptions & 1) != 0);
    ReportOptionList::FitColumn(m_listOptions);
    // Covers show, set and add; index 3, auto-fill, relies on the CommandsWork test in OnAddAuto.
    for (int i = 0; i < 3; ++i)
        m_buttons[i].EnableWindow(CommandsWork());
    // The base OnInitDialog already filled the caption edit, but before ReadGroup ran, so the
    // members are sent to the controls again.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CReportResultMainPage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // The whole && chain is the condition of the ?:, so the result is 1 or 0, and a family without
    // the option row stores 0. The check is read here because DoDataExchange does not carry it.
    m_nOptions = OptionRowShown() && m_listOptions.GetItemCount() > 0 && m_listOptions.GetCheck(0) ? 1 : 0;
    if (GetGroup() != nullptr)
        WriteGroup(m_strCaption, m_nOptions);
    return TRUE;
}

BOOL CReportResultMainPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        const int id = LOWORD(wParam);
        // The ids are known only at run time, so a static message map cannot name them; a matched
        // click ends here and does not reach the base class.
        void (CReportResultMainPage::*handler)() = id == m_Ids.show       ? &CReportResultMainPage::OnShowProperty
                                                   : id == m_Ids.set      ? &CReportResultMainPage::OnSetProperty
                                                   : id == m_Ids.add      ? &CReportResultMainPage::OnAddObject
                                                   : id == m_Ids.autoFill ? &CReportResultMainPage::OnAddAuto
                                                                          : nullptr;
        if (handler != nullptr)
        {
            (this->*handler)();
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CReportResultMainPage::OnShowProperty()
{
    if (CommandsWork())
        EditSettings();
}

void CReportResultMainPage::OnSetProperty()
{
    if (CommandsWork())
        ApplyCurrentProjectSettings();
}

void CReportResultMainPage::ShowNewChildren(int nFirst, BOOL bSelectLast)
{
    // The callers have passed CommandsWork, so the group is not null here.
    CFEMInterfaceReportItemGroup* pGroup = GetGroup();
    CFEMInterfaceReportWnd* pWnd = pGroup->GetParentWnd();
    if (pWnd == nullptr)
        return;
    const int count = pGroup->GetItemCount();
    int index = 0;
    for (POSITION pos = pGroup->GetHeadPosition(); pos; ++index)
    {
        CFEMInterfaceReportItem* pChild = pGroup->GetNext(pos);
        // With 3 children before and 5 now, nFirst is 3: the children at 3 and 4 are added, and
        // with bSelectLast only the one at 4 gets TRUE. This needs new children to stand at the
        // end of the group's list.
        if (index >= nFirst)
            pWnd->AddChildItem(pGroup, pChild, bSelectLast && index == count - 1);
    }
}

void CReportResultMainPage::OnAddObject()
{
    if (!CommandsWork())
        return;
    CFEMInterfaceReportAddItemDlg dialog(this);
    dialog.m_nContext = m_Ids.addContext;
    dialog.m_nReportMode = m_nReportMode;
    if (dialog.DoModal() != IDOK)
        return;
    CFEMInterfaceReportItemGroup* pGroup = GetGroup();
    const int before = pGroup->GetItemCount();
    if (pGroup->AddItem(dialog.m_nType, nullptr, 1) != nullptr)
        ShowNewChildren(before, TRUE);
}

void CReportResultMainPage::OnAddAuto()
{
    if (!CommandsWork())
        return;
    CFEMInterfaceReportAutoAddDlg dialog(this);
    dialog.m_bDeleteItems = dialog.m_bAddPictures = dialog.m_bAddTable = 1;
    if (dialog.DoModal() != IDOK)
        return;
    CFEMInterfaceReportItemGroup* pGroup = GetGroup();
    if (dialog.m_bDeleteItems)
    {
        // The window's entries go first, while the items they were added for still exist.
        if (CFEMInterfaceReportWnd* pWnd = pGroup->GetParentWnd())
            pWnd->DeleteChildItems(pGroup);
        pGroup->DeleteAllItems(1);
    }
    // Counted after the deletion: with 4 old children removed and 3 added, a count of 4 taken
    // earlier would leave the new ones out of the window.
    const int before = pGroup->GetItemCount();
    if (dialog.m_bAddPictures)
        AddPictures();
    if (dialog.m_bAddTable)
        pGroup->AddItem(m_Ids.tableCode, nullptr, 1);
    ShowNewChildren(before, FALSE);
}

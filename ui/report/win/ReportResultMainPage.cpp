#include "ReportResultMainPage.h"

#include "FEMInterfaceReportAddItemDlg.h"
#include "FEMInterfaceReportAutoAddDlg.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportWnd.h"
#include "ReportOptionList.h"

namespace
{
// Shows the group's children added from index nFirst on in the window's tree.
void ShowNewChildren(CFEMInterfaceReportItemGroup* pGroup, int nFirst, BOOL bSelectLast)
{
    CFEMInterfaceReportWnd* pWnd = pGroup->GetParentWnd();
    if (pWnd == nullptr)
        return;
    const int count = pGroup->GetItemCount();
    int index = 0;
    for (POSITION pos = pGroup->GetHeadPosition(); pos; ++index)
    {
        CFEMInterfaceReportItem* pChild = pGroup->GetNext(pos);
        if (index >= nFirst)
            pWnd->AddChildItem(pGroup, pChild, bSelectLast && index == count - 1);
    }
}
} // namespace

namespace ReportResultMainPage
{
void Init(const ReportResultMainIds& ids, CZeltButton* buttons, CZeltListCtrl& list, BOOL bCommands, BOOL bOptionRow,
          int nOptions)
{
    buttons[0].SetImage(2189, RGB(0xFF, 0x00, 0xFF));
    buttons[1].SetImage(2163, RGB(0xFF, 0x00, 0xFF));
    buttons[2].SetImage(2190, RGB(0xFF, 0x00, 0xFF));
    buttons[3].SetImage(2167, RGB(0xC0, 0xC0, 0xC0));
    ReportOptionList::SetUp(list);
    if (bOptionRow && ids.optionText != 0)
        ReportOptionList::AddRow(list, ids.optionText, (nOptions & 1) != 0);
    ReportOptionList::FitColumn(list);
    for (int i = 0; i < 3; ++i)
        buttons[i].EnableWindow(bCommands);
}

int ReadOption(CZeltListCtrl& list, BOOL bOptionRow)
{
    return bOptionRow && list.GetItemCount() > 0 && list.GetCheck(0) ? 1 : 0;
}

void AddObject(CWnd* pPage, const ReportResultMainIds& ids, CFEMInterfaceReportItemGroup* pGroup, unsigned nMode)
{
    CFEMInterfaceReportAddItemDlg dialog(pPage);
    dialog.m_nContext = ids.addContext;
    dialog.m_nReportMode = nMode;
    if (dialog.DoModal() != IDOK)
        return;
    const int before = pGroup->GetItemCount();
    if (pGroup->AddItem(dialog.m_nType, nullptr, 1) != nullptr)
        ShowNewChildren(pGroup, before, TRUE);
}

void AddAuto(CWnd* pPage, const ReportResultMainIds& ids, CFEMInterfaceReportItemGroup* pGroup,
             void (*fAddPictures)(CFEMInterfaceReportItemGroup*))
{
    CFEMInterfaceReportAutoAddDlg dialog(pPage);
    dialog.m_bDeleteItems = dialog.m_bAddPictures = dialog.m_bAddTable = 1;
    if (dialog.DoModal() != IDOK)
        return;
    if (dialog.m_bDeleteItems)
    {
        if (CFEMInterfaceReportWnd* pWnd = pGroup->GetParentWnd())
            pWnd->DeleteChildItems(pGroup);
        pGroup->DeleteAllItems(1);
    }
    const int before = pGroup->GetItemCount();
    if (dialog.m_bAddPictures)
        fAddPictures(pGroup);
    if (dialog.m_bAddTable)
        pGroup->AddItem(ids.tableCode, nullptr, 1);
    ShowNewChildren(pGroup, before, FALSE);
}
} // namespace ReportResultMainPage

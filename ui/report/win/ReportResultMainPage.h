#pragma once

#include "OrvWinDlg.h"
#include "ZeltButton.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportItemGroup;

// What differs between the result groups' main pages.
struct ReportResultMainIds
{
    int show, set, add, autoFill;
    UINT optionText;   // 0: the family has no option row
    int addContext;    // the add dialog's context of the family
    unsigned tableCode;
};

namespace ReportResultMainPage
{
// Button images, the option list and the buttons' states.
void Init(const ReportResultMainIds& ids, CZeltButton* buttons, CZeltListCtrl& list, BOOL bCommands, BOOL bOptionRow,
          int nOptions);
// The option flag the page stores: 1 only for a shown and checked row.
int ReadOption(CZeltListCtrl& list, BOOL bOptionRow);
// One child of a kind the user picks, appended to the group and shown selected.
void AddObject(CWnd* pPage, const ReportResultMainIds& ids, CFEMInterfaceReportItemGroup* pGroup, unsigned nMode);
// The auto-fill dialog's steps on the group; fAddPictures adds the computation's pictures.
void AddAuto(CWnd* pPage, const ReportResultMainIds& ids, CFEMInterfaceReportItemGroup* pGroup,
             void (*fAddPictures)(CFEMInterfaceReportItemGroup*));
} // namespace ReportResultMainPage

#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"

class CFEMInterfaceReportText;

// The page of a free text item: its text, written back when the page is left.
class PELLWICK_API CFEMInterfaceReportTextPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportTextPage)

public:
    CFEMInterfaceReportTextPage();
    ~CFEMInterfaceReportTextPage() override;

    CFEMInterfaceReportText* m_pItem;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CZeltEdit m_editText;
    CZeltGroupBox m_Group;
};

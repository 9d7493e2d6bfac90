#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

class CFEMInterfaceBoundCondData;
class CFEMInterfaceGlobalUnitsData;
class CFEMInterfaceProjectData;
class CFEMInterfaceReportItemGroup;

// What differs between the result groups' main pages.
struct ReportResultMainIds
{
    UINT page, icon;
    int show, set, add, autoFill;
    int caption, options;
    int groups[4];
    UINT optionText;   // 0: the family has no option row
    int addContext;    // the add dialog's context of the family
    unsigned tableCode;
};

// The page of a result group: its caption, its option and the commands that fill the group.
class PELLWICK_API CReportResultMainPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CReportResultMainPage)

public:
    explicit CReportResultMainPage(const ReportResultMainIds& ids);
    ~CReportResultMainPage() override;

    CString m_strCaption;
    int m_nOptions;
    unsigned m_nReportMode;
    // Set with project data: the group's units, the project's boundaries and the factors of the solver's units
    // over the current ones.
    const CFEMInterfaceGlobalUnitsData* m_pUnitsData;
    const std::vector<CFEMInterfaceBoundCondData*>* m_pBoundData;
    double m_dLengthRatio;
    double m_dVoltageRatio;

    // Binds the project's boundaries and unit factors and the group's units; nothing without project data.
    void SetProjectData(const CFEMInterfaceProjectData* pProjectData, const CFEMInterfaceGlobalUnitsData* pGroupUnits);

protected:
    // The group the page is bound to, null when unbound.
    virtual CFEMInterfaceReportItemGroup* GetGroup() const = 0;
    // The family's report-mode condition of the commands.
    virtual BOOL ModeAllows() const = 0;
    virtual BOOL OptionRowShown() const = 0;
    virtual void ReadGroup(CString& strCaption, int& nOptions) const = 0;
    virtual void WriteGroup(const CString& strCaption, int nOptions) = 0;
    virtual void AddPictures() = 0;
    virtual int ApplyCurrentProjectSettings() = 0;
    // The computation's sheet on copies of the group's settings; the changed parts go back after OK.
    virtual void EditSettings() = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShowProperty();
    void OnSetProperty();
    void OnAddObject();
    void OnAddAuto();

    // The group is in a window and the report mode lets the commands work.
    BOOL CommandsWork() const;

private:
    // Shows the group's children added from index nFirst on in the window's tree.
    void ShowNewChildren(int nFirst, BOOL bSelectLast);

    ReportResultMainIds m_Ids;
    CZeltButton m_buttons[4];
    CZeltEdit m_editCaption;
    CZeltListCtrl m_listOptions;
    CZeltGroupBox m_groups[4];
};

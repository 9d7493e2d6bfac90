#pragma once

#include "FEMInterfaceReportItemGroup.h"

// A whole report template: version, the report file's name, the report
// properties (bit 0: figures rendered in a hidden window; not stored) and the
// root group that owns every item.
class PELLWICK_API CFEMInterfaceReportItemList : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceReportItemList)
public:
    CFEMInterfaceReportItemList();
    ~CFEMInterfaceReportItemList() override;

    // The template body: version, report file name, the root group's record.
    void Serialize(CArchive& ar) override;

    // The window showing the list and the project data it edits, handed to every group.
    void SetParentWnd(CFEMInterfaceReportWnd* pWnd, CFEMInterfaceProjectData* pProjectData);
    CFEMInterfaceReportWnd* GetParentWnd() const { return m_pParentWnd; }
    CFEMInterfaceProjectData* GetProjectData() const { return m_pProjectData; }

    CFEMInterfaceReportItem* AddItem(unsigned nType, CFEMInterfaceReportItem* pAfter, int bTail);
    int DeleteItem(CFEMInterfaceReportItem* pItem);
    void DeleteAllItems();
    int MoveItemUp(CFEMInterfaceReportItem* pItem);
    int MoveItemDown(CFEMInterfaceReportItem* pItem);
    int GetItemCount() const;
    POSITION GetHeadPosition() const;
    CFEMInterfaceReportItem* GetNext(POSITION& rPosition) const;

    CString GetReportFileName() const;
    void SetReportFileName(CString strFileName);
    // The report file the user chose in the save dialog since the template was read
    // (not stored); empty when the name came from the file or was typed.
    CString GetChosenReportFileName() const { return m_strChosenReportFileName; }
    void SetChosenReportFileName(const CString& strFileName) { m_strChosenReportFileName = strFileName; }
    unsigned GetProperties() const;
    void SetProperties(unsigned nProperties);
    CString GetVersion() const { return m_strVersion; }

    // Replaces the target's items by a deep copy of this list; 0 for no target.
    int GetCopy(CFEMInterfaceReportItemList* pTarget);

    CFEMInterfaceReportItemGroup* GetRootGroup() { return &m_RootGroup; }

private:
    CFEMInterfaceReportItemList(const CFEMInterfaceReportItemList&) = delete;
    CFEMInterfaceReportItemList& operator=(const CFEMInterfaceReportItemList&) = delete;

    CFEMInterfaceReportWnd* m_pParentWnd;
    CFEMInterfaceProjectData* m_pProjectData = nullptr;
    CString m_strVersion;
    CString m_strReportFileName;
    CString m_strChosenReportFileName;
    unsigned m_nProperties;
    CFEMInterfaceReportItemGroup m_RootGroup;
};

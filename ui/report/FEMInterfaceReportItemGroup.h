#pragma once

#include "FEMInterfaceReportItem.h"

class CFEMInterfaceReportWnd;

// A group of report items: the root of a template (type 1) and the base of the
// result groups. It owns its children and may be shown by a report window.
class PELLWICK_API CFEMInterfaceReportItemGroup : public CFEMInterfaceReportItem
{
    DECLARE_SERIAL(CFEMInterfaceReportItemGroup)
public:
    CFEMInterfaceReportItemGroup();
    CFEMInterfaceReportItemGroup(unsigned nType, CFEMInterfaceReportItem* pParent);
    // Copies type, enabled flag and window binding; Clone adds the children.
    CFEMInterfaceReportItemGroup(const CFEMInterfaceReportItemGroup* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportItemGroup() override;

    // Loading accepts only children this group may hold.
    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    // The group and its whole subtree take the state.
    void Enable(int nEnable) override;
    CString GetItemLabel() override;
    virtual CFEMInterfaceReportItem* CreateReportItem(unsigned nType);

    // Inserted after pAfter when that is a direct child, else at the end (bTail)
    // or at the front; null for a code this group cannot hold.
    CFEMInterfaceReportItem* AddItem(unsigned nType, CFEMInterfaceReportItem* pAfter, int bTail);
    int DeleteItem(CFEMInterfaceReportItem* pItem);
    void DeleteAllItems(int bNotifyWnd);
    int MoveItemUp(CFEMInterfaceReportItem* pItem);
    int MoveItemDown(CFEMInterfaceReportItem* pItem);
    POSITION GetHeadPosition() const;
    CFEMInterfaceReportItem* GetNext(POSITION& rPosition) const;
    int GetItemCount() const;
    // Appends clones of the source's children; the children held before stay.
    void MakeCopy(CFEMInterfaceReportItemGroup* pSource);
    // The window showing the group and the project data it edits (null without a window).
    void SetParentWnd(CFEMInterfaceReportWnd* pWnd, CFEMInterfaceProjectData* pProjectData);
    CFEMInterfaceReportWnd* GetParentWnd() const { return m_pParentWnd; }

    // Whether a child with the type code may sit in this group.
    BOOL CanHoldType(unsigned nType) const;

protected:
    // Children are cloned once the new group is complete, so that they see its class.
    void AppendClones(const CFEMInterfaceReportItemGroup* pSource);
    // The project data of the window showing the group; null without one.
    CFEMInterfaceProjectData* GetWndProjectData() const;

    CFEMInterfaceReportWnd* m_pParentWnd;
    CFEMInterfaceProjectData* m_pProjectData;
    CObList m_Items;

private:
    int MoveItem(CFEMInterfaceReportItem* pItem, bool bUp);
};

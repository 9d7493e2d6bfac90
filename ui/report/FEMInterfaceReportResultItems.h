#pragma once

#include "FEMInterfaceReportItem.h"

// Shared pieces of the result groups and their pictures.

// Caption and option flag of a result group; true when loading.
bool SerializeResultCaption(CArchive& ar, CString& strCaption, int& nOptions);
// The boundary names shown by a result picture.
void SerializeBoundNames(CArchive& ar, CStringList& names);
CString LoadReportLabel(UINT nID);

// The parent as the result group TGroup, or null.
template <class TGroup>
TGroup* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(TGroup)) ? static_cast<TGroup*>(pParent) : nullptr;
}

// The items a result group of kind nKind holds: texts, its pictures and its tables.
template <class TText, class TPicture, class TTable>
CFEMInterfaceReportItem* CreateResultItem(CFEMInterfaceReportItem* pGroup, unsigned nKind, unsigned nType)
{
    if (nType == REPORT_ITEM_TEXT)
        return new TText(pGroup);
    if (nType == (nKind | REPORT_ITEM_PICTURE))
        return new TPicture(pGroup);
    if (nType == (nKind | REPORT_ITEM_TABLE))
        return new TTable(pGroup);
    return nullptr;
}

// One picture per entry, each naming the entry's boundary, appended to items.
template <class TPicture, class TEntries>
void AddResultPictures(CFEMInterfaceReportItem* pGroup, const TEntries& entries, CObList& items)
{
    for (const auto& entry : entries)
    {
        TPicture* pPicture = new TPicture(pGroup);
        pPicture->m_BoundNames.AddTail(entry.GetBoundLabel());
        items.AddTail(pPicture);
    }
}

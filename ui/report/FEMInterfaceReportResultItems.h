#pragma once

#include "FEMInterfaceFieldLinesCompData.h"
#include "FEMInterfaceReportItem.h"
#include "FEMInterfaceStressedVolumeCompData.h"
#include "FEMInterfaceWedgeCompData.h"

// Shared pieces of the result groups and their pictures.

// What tells the result families apart on the item side: the group's type code, the texts of the group, its
// pictures and its tables, and a new table's column set.
struct ReportResultIds
{
    unsigned group;
    UINT groupCaption, groupLabel;
    UINT pictureCaption, pictureLabel;
    UINT tableLabel;
    int tableColumns;
};

// Caption and option flag of a result group; true when loading.
PELLWICK_API bool SerializeResultCaption(CArchive& ar, CString& strCaption, int& nOptions);
// The boundary names shown by a result picture.
PELLWICK_API void SerializeBoundNames(CArchive& ar, CStringList& names);
PELLWICK_API CString LoadReportLabel(UINT nID);

// The entries of a computation's main part: one result picture each.
inline const auto& ResultEntries(const CFEMInterfaceFieldLinesCompData& data) { return data.m_MainData.m_FieldLines; }
inline const auto& ResultEntries(const CFEMInterfaceWedgeCompData& data) { return data.m_MainData.m_Wedges; }
inline const auto& ResultEntries(const CFEMInterfaceStressedVolumeCompData& data) { return data.m_MainData.m_StressedVolumes; }

// A result group's copy of the project's settings of its computation, with the computation's own report off (the
// first value of the field-line and stressed-volume report parts, of the wedge advanced part); the field-line
// settings also take the project's task kind.
PELLWICK_API void TakeResultSettings(CFEMInterfaceFieldLinesCompData& data, const CFEMInterfaceProjectData& project);
PELLWICK_API void TakeResultSettings(CFEMInterfaceWedgeCompData& data, const CFEMInterfaceProjectData& project);
PELLWICK_API void TakeResultSettings(CFEMInterfaceStressedVolumeCompData& data, const CFEMInterfaceProjectData& project);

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

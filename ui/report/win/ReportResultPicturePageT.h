#pragma once

#include "ReportResultPicturePage.h"

// The picture page bound to a picture of one family; the family's controls are TPages::kPicture.
template <class TPicture, class TPages>
class CReportResultPicturePageT : public CReportResultPicturePage
{
public:
    CReportResultPicturePageT() : CReportResultPicturePage(TPages::kPicture), m_pItem(nullptr) {}

    TPicture* m_pItem;

protected:
    CFEMInterfaceReportFigure* GetPicture() const override { return m_pItem; }
    CStringList* GetBoundNames() const override { return m_pItem ? &m_pItem->m_BoundNames : nullptr; }
    // The boundary labels of the entries of the picture's group; false without a group.
    bool GetEntryLabels(std::vector<CString>& labels) const override
    {
        const auto* pGroup = m_pItem ? m_pItem->GetParent() : nullptr;
        if (pGroup == nullptr)
            return false;
        for (const auto& entry : pGroup->Entries())
            labels.push_back(entry.GetBoundLabel());
        return true;
    }
};

#pragma once

#include "ReportResultPicturePage.h"

// The picture page bound to a picture of one family.
template <class TPicture>
class CReportResultPicturePageT : public CReportResultPicturePage
{
public:
    CReportResultPicturePageT(UINT nIDTemplate, const ReportResultPictureIds& ids)
        : CReportResultPicturePage(nIDTemplate, ids), m_pItem(nullptr)
    {
    }

    TPicture* m_pItem;

protected:
    CFEMInterfaceReportFigure* GetPicture() const override { return m_pItem; }
    CStringList* GetBoundNames() const override { return m_pItem ? &m_pItem->m_BoundNames : nullptr; }
    // The boundary labels of the computation's entries; false without entries (no group).
    template <class TEntries>
    static bool CollectLabels(const TEntries* pEntries, std::vector<CString>& labels)
    {
        if (pEntries == nullptr)
            return false;
        for (const auto& entry : *pEntries)
            labels.push_back(entry.GetBoundLabel());
        return true;
    }
};

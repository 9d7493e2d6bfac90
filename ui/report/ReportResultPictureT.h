#pragma once

#include "FEMInterfaceReportFigure.h"
#include "ReportResultChildT.h"

// A picture of class TPicture inside the result group TGroup of one computation family (codes and texts in
// TFamily::kIds), showing the named boundaries. It starts in the third area mode.
template <class TPicture, class TFamily, class TGroup>
class CReportResultPictureT : public CReportResultChildT<TPicture, CFEMInterfaceReportFigure, TGroup>
{
    using Base = CReportResultChildT<TPicture, CFEMInterfaceReportFigure, TGroup>;

public:
    explicit CReportResultPictureT(CFEMInterfaceReportItem* pParent)
        : Base(TFamily::kIds.group | REPORT_ITEM_PICTURE, pParent)
    {
        this->m_strCaption.LoadString(TFamily::kIds.pictureCaption);
        this->m_nAreaMode = 2;
    }
    CReportResultPictureT(const CReportResultPictureT* pSource, CFEMInterfaceReportItem* pParent)
        : Base(pSource, pParent)
    {
        m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
    }

    void Serialize(CArchive& ar) override
    {
        CFEMInterfaceReportFigure::Serialize(ar);
        SerializeBoundNames(ar, m_BoundNames);
    }
    CString GetItemLabel() override { return LoadReportLabel(TFamily::kIds.pictureLabel); }

    CStringList m_BoundNames;
};

#include "FEMInterfaceReportSVPicture.h"

#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportResource.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportSVPicture, CFEMInterfaceReportFigure, 1)

namespace {

CFEMInterfaceReportSVResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportSVResults)) ? static_cast<CFEMInterfaceReportSVResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_SV_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_SV_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(const CFEMInterfaceReportSVPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportSVPicture::~CFEMInterfaceReportSVPicture() = default;

void CFEMInterfaceReportSVPicture::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<DWORD>(m_BoundNames.GetCount()));
        for (POSITION pos = m_BoundNames.GetHeadPosition(); pos;)
            ar << m_BoundNames.GetNext(pos);
        return;
    }
    m_BoundNames.RemoveAll();
    const DWORD nCount = ar.ReadCount();
    for (DWORD i = 0; i < nCount; ++i)
    {
        CString name;
        ar >> name;
        m_BoundNames.AddTail(name);
    }
}

CFEMInterfaceReportItem* CFEMInterfaceReportSVPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportSVPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportSVPicture::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportSVPicture::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_SV_PICTURE);
    return label;
}

void CFEMInterfaceReportSVPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}

#include "FEMInterfaceReportWIPicture.h"

#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportResource.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportWIPicture, CFEMInterfaceReportFigure, 1)

namespace {

CFEMInterfaceReportWIResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportWIResults)) ? static_cast<CFEMInterfaceReportWIResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_WI_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_WI_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(const CFEMInterfaceReportWIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportWIPicture::~CFEMInterfaceReportWIPicture() = default;

void CFEMInterfaceReportWIPicture::Serialize(CArchive& ar)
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

CFEMInterfaceReportItem* CFEMInterfaceReportWIPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportWIPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportWIPicture::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportWIPicture::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_WI_PICTURE);
    return label;
}

void CFEMInterfaceReportWIPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}

#include "FEMInterfaceReportMIPicture.h"

#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportResource.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportMIPicture, CFEMInterfaceReportFigure, 1)

namespace {

CFEMInterfaceReportMIResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportMIResults)) ? static_cast<CFEMInterfaceReportMIResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_MI_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_MI_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(const CFEMInterfaceReportMIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportMIPicture::~CFEMInterfaceReportMIPicture() = default;

void CFEMInterfaceReportMIPicture::Serialize(CArchive& ar)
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

CFEMInterfaceReportItem* CFEMInterfaceReportMIPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportMIPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportMIPicture::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportMIPicture::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_MI_PICTURE);
    return label;
}

void CFEMInterfaceReportMIPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}

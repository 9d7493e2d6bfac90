/*
 * Builds, copies and stores the state shared by image items: caption, pixel size, area mode and
 * two area corners. Loading goes through the base item first, because the type code restored there
 * decides which area modes are valid. Derived figures call this Serialize before handling their
 * own data.
 */
#include "FEMInterfaceReportFigure.h"

#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportTypes.h"

#include <cmath>

IMPLEMENT_SERIAL(CFEMInterfaceReportFigure, CFEMInterfaceReportItem, 1)

CFEMInterfaceReportFigure::CFEMInterfaceReportFigure() : CFEMInterfaceReportFigure(0u, nullptr) {}

CFEMInterfaceReportFigure::CFEMInterfaceReportFigure(unsigned nType, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(nType, pParent),
      m_nWidth(640), m_nHeight(480), m_nAreaMode(0), m_dX1(0.0), m_dY1(0.0), m_dX2(1.0), m_dY2(1.0)
{
    m_strCaption.LoadString(IDS_REPORT_ITEM);
}

CFEMInterfaceReportFigure::CFEMInterfaceReportFigure(const CFEMInterfaceReportFigure* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(pSource, pParent),
      m_strCaption(pSource->m_strCaption), m_nWidth(pSource->m_nWidth), m_nHeight(pSource->m_nHeight),
      m_nAreaMode(pSource->m_nAreaMode), m_dX1(pSource->m_dX1), m_dY1(pSource->m_dY1),
      m_dX2(pSource->m_dX2), m_dY2(pSource->m_dY2)
{
}

CFEMInterfaceReportFigure::~CFEMInterfaceReportFigure() = default;

void CFEMInterfaceReportFigure::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItem::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_strCaption << static_cast<LONG>(m_nWidth) << static_cast<LONG>(m_nHeight)
           << static_cast<LONG>(m_nAreaMode) << m_dX1 << m_dY1 << m_dX2 << m_dY2;
        return;
    }
    LONG nWidth = 0, nHeight = 0, nAreaMode = 0;
    ar >> m_strCaption >> nWidth >> nHeight >> nAreaMode >> m_dX1 >> m_dY1 >> m_dX2 >> m_dY2;
    // GetMaxAreaMode relies on the type code that the base call has just loaded. When this throws,
    // the caption and corners already hold the values read, while width, height and mode keep
    // their old ones.
    if (nWidth < 1 || nWidth > MaxSize || nHeight < 1 || nHeight > MaxSize || nAreaMode < 0 ||
        nAreaMode > GetMaxAreaMode() || !std::isfinite(m_dX1) || !std::isfinite(m_dY1) || !std::isfinite(m_dX2) ||
        !std::isfinite(m_dY2))
        ar.ThrowArchiveException(CArchiveException::generic);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nAreaMode = nAreaMode;
}

int CFEMInterfaceReportFigure::GetMaxAreaMode() const
{
    // One shared bit is enough, so REPORT_ITEM_MI_RESULTS | REPORT_ITEM_PICTURE gives 2.
    return (GetType() & (REPORT_ITEM_MI_RESULTS | REPORT_ITEM_WI_RESULTS | REPORT_ITEM_SV_RESULTS)) != 0 ? 2 : 1;
}

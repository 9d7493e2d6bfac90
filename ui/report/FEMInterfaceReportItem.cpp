/*
 * Gives report items their common state and maps each known type code to the one runtime class
 * that carries it. Serialize uses the mapping to refuse a stored code that does not fit the object
 * being loaded. The base versions of Clone, GetPropertyPage and Initialize give neutral results
 * for subclasses to override. The parent pointer is a plain link, neither stored nor deleted here.
 */
#include "FEMInterfaceReportItem.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportGraphLP.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportMITable.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportSVPicture.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportSVTable.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportWITable.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportItem, CObject, 1)

CFEMInterfaceReportItem::CFEMInterfaceReportItem() : CFEMInterfaceReportItem(0u, nullptr) {}

CFEMInterfaceReportItem::CFEMInterfaceReportItem(unsigned nType, CFEMInterfaceReportItem* pParent)
    : m_nType(nType), m_nEnabled(1), m_pParentItem(pParent)
{
}

// The parent comes from the argument and not from the source, since a clone belongs to the group
// it is made for.
CFEMInterfaceReportItem::CFEMInterfaceReportItem(const CFEMInterfaceReportItem* pSource, CFEMInterfaceReportItem* pParent)
    : m_nType(pSource->m_nType), m_nEnabled(pSource->m_nEnabled), m_pParentItem(pParent)
{
}

CFEMInterfaceReportItem::~CFEMInterfaceReportItem() = default;

void CFEMInterfaceReportItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(m_nType) << static_cast<LONG>(m_nEnabled);
        return;
    }
    DWORD nType = 0;
    LONG nEnabled = 0;
    ar >> nType >> nEnabled;
    // GetRuntimeClass is virtual, so the most derived class is compared. A picture object that
    // reads REPORT_TABLE_MATERIALS throws, and so does an unknown code, whose null matches no
    // class. A new subclass needs its own case in GetTypeClass before it can be loaded.
    if (GetTypeClass(nType) != GetRuntimeClass())
        ar.ThrowArchiveException(CArchiveException::badClass);
    if (nEnabled != 0 && nEnabled != 1)
        ar.ThrowArchiveException(CArchiveException::generic);
    // Assigned after both checks, so a refused item keeps its former type and flag.
    m_nType = nType;
    m_nEnabled = nEnabled;
}

CFEMInterfaceReportItem* CFEMInterfaceReportItem::Clone(CFEMInterfaceReportItem*)
{
    // AppendClones skips null, so a class without its own Clone drops out of a copied group.
    return nullptr;
}

void CFEMInterfaceReportItem::Enable(int nEnable)
{
    // Pass 0 or 1: the value is stored as given, and loading refuses anything else.
    m_nEnabled = nEnable;
}

CPropertyPage* CFEMInterfaceReportItem::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportItem::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_ITEM);
    return label;
}

void CFEMInterfaceReportItem::Initialize(CFEMInterfaceProjectData*) {}

void CFEMInterfaceReportItem::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    // Changes the back link alone; the group's list of children is not touched.
    m_pParentItem = pParent;
}

const CRuntimeClass* CFEMInterfaceReportItem::GetTypeClass(unsigned nType)
{
    switch (nType)
    {
    case REPORT_ITEM_ROOT:
        return RUNTIME_CLASS(CFEMInterfaceReportItemGroup);
    case REPORT_PICTURE_FIELD:
    case REPORT_PICTURE_MATERIALS:
    case REPORT_PICTURE_POTENTIALS:
    case REPORT_PICTURE_MESH:
        return RUNTIME_CLASS(CFEMInterfaceReportPicture);
    case REPORT_GRAPH_2D:
        return RUNTIME_CLASS(CFEMInterfaceReportGraph2D);
    case REPORT_GRAPH_LP:
        return RUNTIME_CLASS(CFEMInterfaceReportGraphLP);
    case REPORT_TABLE_MATERIALS:
    case REPORT_TABLE_SUBDOMAINS:
    case REPORT_TABLE_BOUNDARIES:
        return RUNTIME_CLASS(CFEMInterfaceReportTable);
    case REPORT_ITEM_TEXT:
        return RUNTIME_CLASS(CFEMInterfaceReportText);
    case REPORT_ITEM_MI_RESULTS:
        return RUNTIME_CLASS(CFEMInterfaceReportMIResults);
    // A result group's picture or table has the group's code combined with the kind of item, the
    // same combination that CanHoldType tests.
    case REPORT_ITEM_MI_RESULTS | REPORT_ITEM_PICTURE:
        return RUNTIME_CLASS(CFEMInterfaceReportMIPicture);
    case REPORT_ITEM_MI_RESULTS | REPORT_ITEM_TABLE:
        return RUNTIME_CLASS(CFEMInterfaceReportMITable);
    case REPORT_ITEM_WI_RESULTS:
        return RUNTIME_CLASS(CFEMInterfaceReportWIResults);
    case REPORT_ITEM_WI_RESULTS | REPORT_ITEM_PICTURE:
        return RUNTIME_CLASS(CFEMInterfaceReportWIPicture);
    case REPORT_ITEM_WI_RESULTS | REPORT_ITEM_TABLE:
        return RUNTIME_CLASS(CFEMInterfaceReportWITable);
    case REPORT_ITEM_SV_RESULTS:
        return RUNTIME_CLASS(CFEMInterfaceReportSVResults);
    case REPORT_ITEM_SV_RESULTS | REPORT_ITEM_PICTURE:
        return RUNTIME_CLASS(CFEMInterfaceReportSVPicture);
    case REPORT_ITEM_SV_RESULTS | REPORT_ITEM_TABLE:
        return RUNTIME_CLASS(CFEMInterfaceReportSVTable);
    default:
        return nullptr;
    }
}

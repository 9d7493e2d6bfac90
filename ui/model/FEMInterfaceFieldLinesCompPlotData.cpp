/*
 * Copies, resets and archives the selection for the field-line graph, where copying covers the
 * quantity and the entries but archiving only the quantity.
 */
#include "FEMInterfaceFieldLinesCompPlotData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompPlotData, CObject, 1)

CFEMInterfaceFieldLinesCompPlotData::CFEMInterfaceFieldLinesCompPlotData()
    : m_nQuantity(0)
{
}

CFEMInterfaceFieldLinesCompPlotData::CFEMInterfaceFieldLinesCompPlotData(
    const CFEMInterfaceFieldLinesCompPlotData* other)
    : CFEMInterfaceFieldLinesCompPlotData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompPlotData::CFEMInterfaceFieldLinesCompPlotData(
    const CFEMInterfaceFieldLinesCompPlotData& other)
    : CFEMInterfaceFieldLinesCompPlotData()
{
    *this = other;
}

CFEMInterfaceFieldLinesCompPlotData::~CFEMInterfaceFieldLinesCompPlotData()
{
}

// Assigning the vector replaces the entries held and copies each one, so the two objects share
// nothing at this level.
CFEMInterfaceFieldLinesCompPlotData& CFEMInterfaceFieldLinesCompPlotData::operator=(
    const CFEMInterfaceFieldLinesCompPlotData& other)
{
    if (this != &other)
    {
        m_nQuantity = other.m_nQuantity;
        m_Types = other.m_Types;
    }
    return *this;
}

// Loading leaves m_Types as it is, so entries from before the load remain.
void CFEMInterfaceFieldLinesCompPlotData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nQuantity;
    else
        ar >> m_nQuantity;
}

void CFEMInterfaceFieldLinesCompPlotData::SetDefault()
{
    m_nQuantity = 0;
    m_Types.clear();
}

/*
 * Joins the six parts of the field-line settings and passes each operation on to them in turn.
 * Copying, archiving, resetting and comparing hold no detail of the parts, so a new part has to be
 * added to each of these methods. The state value lies outside archiving and comparison.
 */
#include "FEMInterfaceFieldLinesCompData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompData, CObject, 1)

CFEMInterfaceFieldLinesCompData::CFEMInterfaceFieldLinesCompData()
    : m_nState(0)
{
}

CFEMInterfaceFieldLinesCompData::CFEMInterfaceFieldLinesCompData(const CFEMInterfaceFieldLinesCompData* other)
    : CFEMInterfaceFieldLinesCompData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompData::~CFEMInterfaceFieldLinesCompData()
{
}

CFEMInterfaceFieldLinesCompData& CFEMInterfaceFieldLinesCompData::operator=(const CFEMInterfaceFieldLinesCompData& other)
{
    // Done before the self test, so assigning an object to itself also resets the state.
    m_nState = 0;
    if (this == &other)
        return *this;
    m_MainData = other.m_MainData;
    m_ShowData = other.m_ShowData;
    m_AdvancedData = other.m_AdvancedData;
    m_CoefData = other.m_CoefData;
    m_CalcData = other.m_CalcData;
    m_ReportData = other.m_ReportData;
    return *this;
}

// No direction test is needed, since each part asks the archive itself. The order of the calls is
// the file layout and must be the same for storing and loading.
void CFEMInterfaceFieldLinesCompData::Serialize(CArchive& ar)
{
    m_MainData.Serialize(ar);
    m_ShowData.Serialize(ar);
    m_AdvancedData.Serialize(ar);
    m_CoefData.Serialize(ar);
    m_CalcData.Serialize(ar);
    m_ReportData.Serialize(ar);
}

void CFEMInterfaceFieldLinesCompData::SetDefault()
{
    m_nState = 0;
    m_MainData.SetDefault();
    m_ShowData.SetDefault();
    m_AdvancedData.SetDefault();
    m_CoefData.SetDefault();
    m_CalcData.SetDefault();
    m_ReportData.SetDefault();
}

// Stops at the first part that differs; two objects that differ only in m_nState are equal.
int CFEMInterfaceFieldLinesCompData::Compare(const CFEMInterfaceFieldLinesCompData& other) const
{
    if (m_MainData.Compare(other.m_MainData) != 1 ||
        m_ShowData.Compare(other.m_ShowData) != 1 ||
        m_AdvancedData.Compare(other.m_AdvancedData) != 1 ||
        m_CoefData.Compare(other.m_CoefData) != 1 ||
        m_CalcData.Compare(other.m_CalcData) != 1 ||
        m_ReportData.Compare(other.m_ReportData) != 1)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompData& a, const CFEMInterfaceFieldLinesCompData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompData& a, const CFEMInterfaceFieldLinesCompData& b)
{
    return a.Compare(b) != 1;
}

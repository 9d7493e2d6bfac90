/*
 * Stores, copies, compares and serializes the settings of a capacitance analysis. The pointer
 * constructor copies through operator=, and both comparison operators rest on Compare, so a new
 * field has to be added to assignment, Serialize, SetDefault and Compare alike.
 */
#include "FEMInterfaceCapacitanceData.h"

IMPLEMENT_SERIAL(CFEMInterfaceCapacitanceData, CObject, 1)

CFEMInterfaceCapacitanceData::CFEMInterfaceCapacitanceData()
    : m_nCreateReport(0)
{
}

CFEMInterfaceCapacitanceData::CFEMInterfaceCapacitanceData(const CFEMInterfaceCapacitanceData* other)
    : CFEMInterfaceCapacitanceData()
{
    // A null source leaves the defaults: report flag 0, no file name and no labels.
    if (other)
        *this = *other;
}

CFEMInterfaceCapacitanceData::~CFEMInterfaceCapacitanceData()
{
}

CFEMInterfaceCapacitanceData& CFEMInterfaceCapacitanceData::operator=(const CFEMInterfaceCapacitanceData& other)
{
    if (this == &other)
        return *this;
    m_nCreateReport = other.m_nCreateReport;
    m_strReportFile = other.m_strReportFile;
    m_Labels = other.m_Labels;
    return *this;
}

void CFEMInterfaceCapacitanceData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The label count goes before the labels, because loading needs it to know how many
        // strings to read.
        ar << m_nCreateReport << m_strReportFile << static_cast<int>(m_Labels.size());
        for (const CString& label : m_Labels)
            ar << label;
    }
    else
    {
        int count = 0;
        ar >> m_nCreateReport >> m_strReportFile >> count;
        // To end up with only the archive's labels, call SetDefault before loading into a used
        // object.
        for (int i = 0; i < count; ++i)
        {
            CString label;
            ar >> label;
            m_Labels.push_back(label);
        }
    }
}

void CFEMInterfaceCapacitanceData::SetDefault()
{
    m_nCreateReport = 0;
    m_strReportFile.Empty();
    m_Labels.clear();
}

int CFEMInterfaceCapacitanceData::Compare(const CFEMInterfaceCapacitanceData& other) const
{
    if (m_nCreateReport != other.m_nCreateReport || m_strReportFile != other.m_strReportFile)
        return 0;
    // Order and duplicates matter: labels A, B against B, A compare as 0.
    return m_Labels == other.m_Labels ? 1 : 0;
}

bool operator==(const CFEMInterfaceCapacitanceData& a, const CFEMInterfaceCapacitanceData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceCapacitanceData& a, const CFEMInterfaceCapacitanceData& b)
{
    return a.Compare(b) != 1;
}

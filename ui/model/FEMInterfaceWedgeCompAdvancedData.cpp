/*
 * Keeps the report choice, report file and option bits of the wedge analysis, and copies,
 * archives, resets and compares them. The starting values appear twice, in the default constructor
 * and in SetDefault, and the two must be changed together.
 */
#include "FEMInterfaceWedgeCompAdvancedData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeCompAdvancedData, CObject, 1)

CFEMInterfaceWedgeCompAdvancedData::CFEMInterfaceWedgeCompAdvancedData()
    : m_nCreateReport(0)
    , m_nOptions(29)
{
}

// A null pointer leaves the delegated defaults in place, including the option value 29.
CFEMInterfaceWedgeCompAdvancedData::CFEMInterfaceWedgeCompAdvancedData(const CFEMInterfaceWedgeCompAdvancedData* other)
    : CFEMInterfaceWedgeCompAdvancedData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceWedgeCompAdvancedData::~CFEMInterfaceWedgeCompAdvancedData()
{
}

CFEMInterfaceWedgeCompAdvancedData& CFEMInterfaceWedgeCompAdvancedData::operator=(const CFEMInterfaceWedgeCompAdvancedData& other)
{
    if (this == &other)
        return *this;
    m_nCreateReport = other.m_nCreateReport;
    m_strReportFile = other.m_strReportFile;
    m_nOptions = other.m_nOptions;
    return *this;
}

void CFEMInterfaceWedgeCompAdvancedData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Loading reads in this same order; the string between the two integers would be misread
        // if any line moved.
        ar << m_nCreateReport;
        ar << m_strReportFile;
        ar << m_nOptions;
    }
    else
    {
        ar >> m_nCreateReport;
        ar >> m_strReportFile;
        ar >> m_nOptions;
    }
}

void CFEMInterfaceWedgeCompAdvancedData::SetDefault()
{
    m_nCreateReport = 0;
    m_strReportFile.Empty();
    // 29 is 16 + 8 + 4 + 1, so bits 0, 2, 3 and 4 start set and bits 1, 5 and 6 start clear.
    m_nOptions = 29;
}

int CFEMInterfaceWedgeCompAdvancedData::Compare(const CFEMInterfaceWedgeCompAdvancedData& other) const
{
    // The file name counts even when no report is requested.
    if (m_nCreateReport != other.m_nCreateReport ||
        m_strReportFile != other.m_strReportFile ||
        m_nOptions != other.m_nOptions)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceWedgeCompAdvancedData& a, const CFEMInterfaceWedgeCompAdvancedData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompAdvancedData& a, const CFEMInterfaceWedgeCompAdvancedData& b)
{
    return a.Compare(b) != 1;
}

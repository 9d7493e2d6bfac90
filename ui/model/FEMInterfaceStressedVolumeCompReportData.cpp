/*
 * Keeps the report choice, the file name and a spare value of the stressed-volume analysis, and
 * copies, stores and compares them. Both constructors begin from zeroed numbers, copying goes
 * through the assignment operator, and the two equality operators go through Compare. A new field
 * must be added to assignment, Serialize and Compare alike, or it is lost on copying or reloading,
 * or ignored by ==.
 */
#include "FEMInterfaceStressedVolumeCompReportData.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompReportData, CObject, 1)

CFEMInterfaceStressedVolumeCompReportData::CFEMInterfaceStressedVolumeCompReportData()
    : m_nCreateReport(0)
    , m_nSpare(0)
{
}

// Delegating first gives every field a value, so a null pointer yields a default object.
CFEMInterfaceStressedVolumeCompReportData::CFEMInterfaceStressedVolumeCompReportData(const CFEMInterfaceStressedVolumeCompReportData* other)
    : CFEMInterfaceStressedVolumeCompReportData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompReportData::~CFEMInterfaceStressedVolumeCompReportData()
{
}

CFEMInterfaceStressedVolumeCompReportData& CFEMInterfaceStressedVolumeCompReportData::operator=(const CFEMInterfaceStressedVolumeCompReportData& other)
{
    if (this == &other)
        return *this;
    m_nCreateReport = other.m_nCreateReport;
    m_strReportFile = other.m_strReportFile;
    m_nSpare = other.m_nSpare;
    return *this;
}

void CFEMInterfaceStressedVolumeCompReportData::Serialize(CArchive& ar)
{
    // The fields are written without tags, so the loading branch must read them in exactly the
    // storing order.
    if (ar.IsStoring())
    {
        ar << m_nCreateReport;
        ar << m_strReportFile;
        ar << m_nSpare;
    }
    else
    {
        ar >> m_nCreateReport;
        ar >> m_strReportFile;
        ar >> m_nSpare;
    }
}

void CFEMInterfaceStressedVolumeCompReportData::SetDefault()
{
    // Nothing: these settings outlive a reset.
}

int CFEMInterfaceStressedVolumeCompReportData::Compare(const CFEMInterfaceStressedVolumeCompReportData& other) const
{
    if (m_nCreateReport != other.m_nCreateReport ||
        m_strReportFile != other.m_strReportFile ||
        m_nSpare != other.m_nSpare)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompReportData& a, const CFEMInterfaceStressedVolumeCompReportData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompReportData& a, const CFEMInterfaceStressedVolumeCompReportData& b)
{
    return a.Compare(b) != 1;
}

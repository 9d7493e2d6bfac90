/*
 * Extends the common volume-analysis settings with a report part. Each operation first runs the
 * base-class version and then handles m_ReportData.
 */
#include "FEMInterfaceStressedVolumeCompData.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompData, CObject, 1)

CFEMInterfaceStressedVolumeCompData::CFEMInterfaceStressedVolumeCompData() = default;

CFEMInterfaceStressedVolumeCompData::CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData* other)
{
    // With null, the base and the report part stay as their default constructors left them.
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompData::~CFEMInterfaceStressedVolumeCompData() = default;

CFEMInterfaceStressedVolumeCompData& CFEMInterfaceStressedVolumeCompData::operator=(const CFEMInterfaceStressedVolumeCompData& other)
{
    // Runs before the self-check, so the base operator itself has to cope with self-assignment.
    CFEMInterfaceVolumeCompData::operator=(other);
    if (this != &other)
        m_ReportData = other.m_ReportData;
    return *this;
}

void CFEMInterfaceStressedVolumeCompData::Serialize(CArchive& ar)
{
    // The base part must come first in both directions, as the report data follows it in the
    // archive.
    CFEMInterfaceVolumeCompData::Serialize(ar);
    m_ReportData.Serialize(ar);
}

void CFEMInterfaceStressedVolumeCompData::SetDefault()
{
    // The class name is required: an unqualified call would call this method again without end.
    CFEMInterfaceVolumeCompData::SetDefault();
    m_ReportData.SetDefault();
}

int CFEMInterfaceStressedVolumeCompData::Compare(const CFEMInterfaceStressedVolumeCompData& other) const
{
    // Both parts report equality as 1; a base mismatch skips the report comparison.
    if (CFEMInterfaceVolumeCompData::Compare(other) != 1 || m_ReportData.Compare(other.m_ReportData) != 1)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b)
{
    return a.Compare(b) != 1;
}

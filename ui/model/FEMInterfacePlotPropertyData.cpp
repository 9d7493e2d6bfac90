/*
 * Bundles the two display flag words with the contour, surface, field-line and line plot parts,
 * and copies, resets, compares and archives them together. The per-subdomain visibility list is
 * derived data: Serialize neither writes nor reads it but empties it on reading, so
 * UpdatePlotInSubdomain has to run once the number of named subdomains is known. The owner sets
 * the version string before Serialize.
 */
#include "FEMInterfacePlotPropertyData.h"

#include "FEMInterfaceDocumentVersion.h"

IMPLEMENT_SERIAL(CFEMInterfacePlotPropertyData, CObject, 1)

namespace
{
const DWORD kSubdomainBits2 = 0xFFFFFFFEu;  // bits 1-31 of flag word 2
const DWORD kSubdomainBits1 = 0xFFFFFFF0u;  // bits 4-31 of flag word 1
}

CFEMInterfacePlotPropertyData::CFEMInterfacePlotPropertyData()
    : m_strVersion(ORX_VERSION_1_3)
    , m_dwFlags1(1)
    , m_dwFlags2(0)
{
}

CFEMInterfacePlotPropertyData::CFEMInterfacePlotPropertyData(const CFEMInterfacePlotPropertyData* other)
    : CFEMInterfacePlotPropertyData()
{
    if (other)
        *this = *other;
}

CFEMInterfacePlotPropertyData::~CFEMInterfacePlotPropertyData()
{
}

CFEMInterfacePlotPropertyData& CFEMInterfacePlotPropertyData::operator=(const CFEMInterfacePlotPropertyData& other)
{
    if (this == &other)
        return *this;
    m_dwFlags1 = other.m_dwFlags1;
    m_dwFlags2 = other.m_dwFlags2;
    m_PlotInSubdomain = other.m_PlotInSubdomain;
    m_ContourPlotData = other.m_ContourPlotData;
    m_SurfacePlotData = other.m_SurfacePlotData;
    m_FieldLinesData = other.m_FieldLinesData;
    m_LinePlotData = other.m_LinePlotData;
    return *this;
}

void CFEMInterfacePlotPropertyData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dwFlags1 << m_dwFlags2;
    else
    {
        ar >> m_dwFlags1 >> m_dwFlags2;
        m_PlotInSubdomain.clear();
    }
    // The contour part consults its own copy of the version, so the copy has to be refreshed
    // before that part is stored or read.
    m_ContourPlotData.m_strVersion = m_strVersion;
    m_ContourPlotData.Serialize(ar);
    m_SurfacePlotData.Serialize(ar);
    m_FieldLinesData.Serialize(ar);
    m_LinePlotData.Serialize(ar);
}

void CFEMInterfacePlotPropertyData::SetDefault()
{
    m_dwFlags1 = 1;
    m_dwFlags2 = 0;
    m_PlotInSubdomain.clear();
    m_ContourPlotData.SetDefault();
    m_SurfacePlotData.SetDefault();
    m_FieldLinesData.SetDefault();
    m_LinePlotData.SetDefault();
}

// Returns 1 for equal and 0 otherwise. The version string takes no part, so equal objects may
// still carry different versions.
int CFEMInterfacePlotPropertyData::Compare(const CFEMInterfacePlotPropertyData& other) const
{
    if (m_dwFlags1 != other.m_dwFlags1 || m_dwFlags2 != other.m_dwFlags2 ||
        m_PlotInSubdomain.size() != other.m_PlotInSubdomain.size())
        return 0;
    if (m_ContourPlotData.Compare(other.m_ContourPlotData) != 1 ||
        m_SurfacePlotData.Compare(other.m_SurfacePlotData) != 1 ||
        m_FieldLinesData.Compare(other.m_FieldLinesData) != 1 || m_LinePlotData.Compare(other.m_LinePlotData) != 1)
        return 0;
    return m_PlotInSubdomain == other.m_PlotInSubdomain ? 1 : 0;
}

void CFEMInterfacePlotPropertyData::UpdatePlotInSubdomain(int count)
{
    m_PlotInSubdomain.clear();
    if (count <= 0)
        return;
    const bool low = (m_dwFlags2 & kSubdomainBits2) != 0;
    const bool high = (m_dwFlags1 & kSubdomainBits1) != 0;
    // The single bits decide only when exactly one word carries subdomain bits; with none in
    // either word, or some in both, the list is filled with ones.
    if (low == high)
    {
        m_PlotInSubdomain.assign(static_cast<size_t>(count), 1);
        return;
    }
    m_PlotInSubdomain.reserve(static_cast<size_t>(count));
    // Example: flag words 1 and 6 with count 3 give 1, 1, 0, since 6 has bits 1 and 2 set but not
    // bit 3. Subdomain 32 is read from bit 4 of word 1, and numbers from 60 on have no bit and
    // count as shown.
    for (int k = 1; k <= count; ++k)
    {
        bool shown = false;
        if (k <= 31)
            shown = (m_dwFlags2 >> k) & 1u;
        else if (k <= 59)
            shown = (m_dwFlags1 >> (k - 28)) & 1u;
        else
            shown = true;
        m_PlotInSubdomain.push_back(shown ? 1 : 0);
    }
}

bool operator==(const CFEMInterfacePlotPropertyData& a, const CFEMInterfacePlotPropertyData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfacePlotPropertyData& a, const CFEMInterfacePlotPropertyData& b)
{
    return a.Compare(b) != 1;
}

/*
 * Holds the contour-line settings of a result quantity and copies, compares and archives them. The
 * version string works as a switch: Serialize reads it to choose the layout, so it has to be set
 * before an object is stored or loaded. Assignment and the pointer constructor both go through
 * CopyFrom, and the two operators rest on Compare.
 */
#include "FEMInterfaceContourPlotData.h"

#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceContourPlotData, CObject, 1)

CFEMInterfaceContourPlotData::CFEMInterfaceContourPlotData()
    : m_strVersion(ORX_VERSION_1_3)
    , m_nShow(0)
    , m_nTaskType(0)
    , m_nQuantity(0)
    , m_nShow2(1)
    , m_nShow3(1)
    , m_nPalette(0)
{
}

CFEMInterfaceContourPlotData::CFEMInterfaceContourPlotData(const CFEMInterfaceContourPlotData* other)
    : CFEMInterfaceContourPlotData()
{
    // The delegated constructor has just put the 1.3 version here and CopyFrom never touches it,
    // so the string stays empty until someone assigns it.
    m_strVersion.Empty();
    if (other)
        CopyFrom(*other);
}

CFEMInterfaceContourPlotData::~CFEMInterfaceContourPlotData()
{
}

CFEMInterfaceContourPlotData& CFEMInterfaceContourPlotData::operator=(const CFEMInterfaceContourPlotData& other)
{
    // Without this test a self-assignment would clear the style list in CopyFrom before walking
    // it.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CFEMInterfaceContourPlotData::CopyFrom(const CFEMInterfaceContourPlotData& other)
{
    m_nShow = other.m_nShow;
    m_nTaskType = other.m_nTaskType;
    m_nQuantity = other.m_nQuantity;
    m_nShow2 = other.m_nShow2;
    m_nShow3 = other.m_nShow3;
    m_nPalette = other.m_nPalette;
    m_Levels = other.m_Levels;
    // AddTail appends, so the old styles have to go first; the list is then rebuilt node by node
    // in the same order.
    m_LevelStyles.RemoveAll();
    for (POSITION pos = other.m_LevelStyles.GetHeadPosition(); pos;)
    {
        tagCONTOURPLOTDATA style = other.m_LevelStyles.GetNext(pos);
        m_LevelStyles.AddTail(style);
    }
}

void CFEMInterfaceContourPlotData::Serialize(CArchive& ar)
{
    // The version is not part of the stream, so the loading object must hold one that gives the
    // same answer as when storing. "ORX 1.4. r01" counts as later and adds the palette and the
    // styles; "ORX 1.3. r01" itself does not.
    const bool later = IsLaterThanORX13(m_strVersion);
    if (ar.IsStoring())
    {
        ar << m_nShow << m_nTaskType << m_nQuantity << m_nShow2 << m_nShow3;
        if (later)
            ar << m_nPalette;
        ar << static_cast<int>(m_Levels.size());
        for (double level : m_Levels)
            ar << level;
    }
    else
    {
        ar >> m_nShow >> m_nTaskType >> m_nQuantity >> m_nShow2 >> m_nShow3;
        if (later)
            ar >> m_nPalette;
        // The count precedes the levels as an int; zero or a negative number reads no level.
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            double level = 0.0;
            ar >> level;
            m_Levels.push_back(level);
        }
    }
    if (later)
        m_LevelStyles.Serialize(ar);
}

// Leaves the version string alone, so the object keeps its archive layout.
void CFEMInterfaceContourPlotData::SetDefault()
{
    m_nShow = 0;
    m_nTaskType = 0;
    m_nQuantity = 0;
    m_nShow2 = 0;
    m_nShow3 = 0;
    m_nPalette = 0;
    m_Levels.clear();
    m_LevelStyles.RemoveAll();
}

// Returns 1 for equal and 0 at the first difference. Levels and styles are matched by position,
// after their counts have been found equal.
int CFEMInterfaceContourPlotData::Compare(const CFEMInterfaceContourPlotData& other) const
{
    if (m_nShow != other.m_nShow || m_nTaskType != other.m_nTaskType || m_nQuantity != other.m_nQuantity ||
        m_nShow2 != other.m_nShow2 || m_nShow3 != other.m_nShow3 || m_nPalette != other.m_nPalette)
        return 0;
    if (m_Levels.size() != other.m_Levels.size())
        return 0;
    for (size_t i = 0; i < m_Levels.size(); ++i)
        if (!IsEqual(m_Levels[i], other.m_Levels[i]))
            return 0;
    if (m_LevelStyles.GetCount() != other.m_LevelStyles.GetCount())
        return 0;
    POSITION mine = m_LevelStyles.GetHeadPosition();
    POSITION theirs = other.m_LevelStyles.GetHeadPosition();
    while (mine && theirs)
    {
        tagCONTOURPLOTDATA a = m_LevelStyles.GetNext(mine);
        tagCONTOURPLOTDATA b = other.m_LevelStyles.GetNext(theirs);
        if (!IsEqual(a.dLevel, b.dLevel) || a.nLineWidth != b.nLineWidth || a.crLine != b.crLine ||
            a.crFill != b.crFill)
            return 0;
    }
    return 1;
}

bool operator==(const CFEMInterfaceContourPlotData& a, const CFEMInterfaceContourPlotData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceContourPlotData& a, const CFEMInterfaceContourPlotData& b)
{
    return a.Compare(b) != 1;
}

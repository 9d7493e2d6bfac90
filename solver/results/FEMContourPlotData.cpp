/*
 * Keeps one contour plot as an owned array of levels, each with its line segments and fill
 * triangles. Initialize discards the old results and creates levels that know their percent only;
 * UpdateLevelValues later derives the values from m_MinValue and m_MaxValue, so those must be set
 * first. The add methods append geometry and clear the empty flags, and the getters read it back
 * by level and index. Methods that take a level number rely on ValidLevel, so a bad number adds no
 * geometry and reads as zero or false.
 */
#include "FEMContourPlotData.h"

#include <cstddef>

CFEMContourPlotData::CFEMContourPlotData()
    : m_Quantity(0), m_MinValue(0.0), m_MaxValue(1.0), m_MinPointX(0.0), m_MinPointY(0.0),
      m_MaxPointX(0.0), m_MaxPointY(0.0), m_MinX(0.0), m_MinY(0.0), m_MaxX(0.0), m_MaxY(0.0),
      m_IsFills(false), m_IsEmptyLines(true), m_IsEmptyFills(true), m_LevelCount(0),
      m_Levels(nullptr)
{
}

CFEMContourPlotData::CFEMContourPlotData(const CFEMContourPlotData& other) : m_Levels(nullptr)
{
    CopyFrom(other);
}

CFEMContourPlotData::~CFEMContourPlotData() { DeleteAllData(); }

CFEMContourPlotData& CFEMContourPlotData::operator=(const CFEMContourPlotData& other)
{
    // Without this test, self-assignment would delete the levels before they are copied.
    if (this != &other)
    {
        delete[] m_Levels;
        m_Levels = nullptr;
        CopyFrom(other);
    }
    return *this;
}

// Overwrites m_Levels without freeing it, so a caller that already holds an array must delete it
// first.
void CFEMContourPlotData::CopyFrom(const CFEMContourPlotData& other)
{
    m_RegionSelection = other.m_RegionSelection;
    m_Quantity = other.m_Quantity;
    m_MinValue = other.m_MinValue;
    m_MaxValue = other.m_MaxValue;
    m_MinPointX = other.m_MinPointX;
    m_MinPointY = other.m_MinPointY;
    m_MaxPointX = other.m_MaxPointX;
    m_MaxPointY = other.m_MaxPointY;
    m_MinX = other.m_MinX;
    m_MinY = other.m_MinY;
    m_MaxX = other.m_MaxX;
    m_MaxY = other.m_MaxY;
    m_IsFills = other.m_IsFills;
    m_IsEmptyLines = other.m_IsEmptyLines;
    m_IsEmptyFills = other.m_IsEmptyFills;
    // A source without an array is copied as zero levels, whatever its count says, so count and
    // pointer agree.
    m_LevelCount = other.m_Levels ? other.m_LevelCount : 0;
    m_Levels = nullptr;
    if (m_LevelCount > 0)
    {
        m_Levels = new CFEMContourLevel[m_LevelCount];
        for (int i = 0; i < m_LevelCount; ++i)
            m_Levels[i] = other.m_Levels[i];
    }
}

// Resets the request part here and the results through DeleteResults; the destructor relies on
// this to free the levels.
void CFEMContourPlotData::DeleteAllData()
{
    m_RegionSelection.clear();
    m_Quantity = 0;
    m_IsFills = false;
    DeleteResults();
}

// Keeps region selection, quantity and fill flag, and restores the value range of 0 to 1 that the
// constructor sets. Nulling the pointer lets a second call delete it again without effect.
void CFEMContourPlotData::DeleteResults()
{
    delete[] m_Levels;
    m_Levels = nullptr;
    m_LevelCount = 0;
    m_MinValue = 0.0;
    m_MaxValue = 1.0;
    m_MinPointX = m_MinPointY = 0.0;
    m_MaxPointX = m_MaxPointY = 0.0;
    m_MinX = m_MinY = m_MaxX = m_MaxY = 0.0;
    m_IsEmptyLines = true;
    m_IsEmptyFills = true;
}

void CFEMContourPlotData::Initialize(int quantity, bool fills, std::vector<double>& levels)
{
    DeleteResults();
    m_Quantity = quantity;
    m_IsFills = fills;
    // An empty list leaves the plot without an array and with a count of 0, as DeleteResults set
    // them.
    if (levels.empty())
        return;
    m_LevelCount = static_cast<int>(levels.size());
    m_Levels = new CFEMContourLevel[m_LevelCount];
    // Percents are stored as int, so the fraction is dropped: 12.5 becomes 12. m_Value stays 0
    // until UpdateLevelValues runs.
    for (int i = 0; i < m_LevelCount; ++i)
        m_Levels[i].m_Percent = static_cast<int>(levels[i]);
}

bool CFEMContourPlotData::IsEmptyLines() const { return m_IsEmptyLines; }

bool CFEMContourPlotData::IsEmptyFills() const { return m_IsEmptyFills; }

int CFEMContourPlotData::GetLevelCount() const { return m_LevelCount; }

double CFEMContourPlotData::GetLevelValue(int level)
{
    return ValidLevel(level) ? m_Levels[level].m_Value : 0.0;
}

int CFEMContourPlotData::GetLevelLineCount(int level)
{
    return ValidLevel(level) ? static_cast<int>(m_Levels[level].m_LineX1.size()) : 0;
}

int CFEMContourPlotData::GetLevelFillCount(int level)
{
    return ValidLevel(level) ? static_cast<int>(m_Levels[level].m_FillX1.size()) : 0;
}

bool CFEMContourPlotData::GetLevelLinePoints(int level, int segment, float& x1, float& y1,
                                             float& x2, float& y2)
{
    // The segment count comes from m_LineX1 alone and serves for the other three arrays because
    // AddContourSegment extends all four together. On false the output arguments keep their old
    // values.
    if (!ValidLevel(level) || segment < 0 || segment >= GetLevelLineCount(level))
        return false;
    const CFEMContourLevel& l = m_Levels[level];
    x1 = l.m_LineX1[segment];
    y1 = l.m_LineY1[segment];
    x2 = l.m_LineX2[segment];
    y2 = l.m_LineY2[segment];
    return true;
}

bool CFEMContourPlotData::GetLevelFillPoints(int level, int triangle, float& x1, float& y1,
                                             float& x2, float& y2, float& x3, float& y3)
{
    if (!ValidLevel(level) || triangle < 0 || triangle >= GetLevelFillCount(level))
        return false;
    const CFEMContourLevel& l = m_Levels[level];
    x1 = l.m_FillX1[triangle];
    y1 = l.m_FillY1[triangle];
    x2 = l.m_FillX2[triangle];
    y2 = l.m_FillY2[triangle];
    x3 = l.m_FillX3[triangle];
    y3 = l.m_FillY3[triangle];
    return true;
}

// Interpolates linearly between minimum and maximum: with a range of 2 to 10, 25 percent gives 2 +
// 8 * 25 * 0.01 = 4.
void CFEMContourPlotData::UpdateLevelValues()
{
    for (int i = 0; m_Levels && i < m_LevelCount; ++i)
        m_Levels[i].m_Value = m_MinValue + (m_MaxValue - m_MinValue) * m_Levels[i].m_Percent * 0.01;
}

// Each level gets room for the full counts, not a share of them. Reserving changes capacity but
// not size, so the line and fill counts stay as they were.
void CFEMContourPlotData::ReserveMemory(int lines, int fills)
{
    for (int i = 0; m_Levels && i < m_LevelCount; ++i)
    {
        CFEMContourLevel& l = m_Levels[i];
        if (lines > 0)
        {
            std::size_t n = static_cast<std::size_t>(lines);
            l.m_LineX1.reserve(n);
            l.m_LineY1.reserve(n);
            l.m_LineX2.reserve(n);
            l.m_LineY2.reserve(n);
        }
        if (m_IsFills && fills > 0)
        {
            std::size_t n = static_cast<std::size_t>(fills);
            l.m_FillX1.reserve(n);
            l.m_FillY1.reserve(n);
            l.m_FillX2.reserve(n);
            l.m_FillY2.reserve(n);
            l.m_FillX3.reserve(n);
            l.m_FillY3.reserve(n);
        }
    }
}

void CFEMContourPlotData::AddContourSegment(int level, double& x1, double& y1, double& x2,
                                            double& y2)
{
    if (!ValidLevel(level))
        return;
    CFEMContourLevel& l = m_Levels[level];
    // Coordinates are narrowed to float here; the reference arguments are read and not changed.
    l.m_LineX1.push_back(static_cast<float>(x1));
    l.m_LineY1.push_back(static_cast<float>(y1));
    l.m_LineX2.push_back(static_cast<float>(x2));
    l.m_LineY2.push_back(static_cast<float>(y2));
    m_IsEmptyLines = false;
}

void CFEMContourPlotData::AddContourFillSegment(int level, double x1, double y1, double x2,
                                                double y2, double x3, double y3)
{
    if (!ValidLevel(level))
        return;
    CFEMContourLevel& l = m_Levels[level];
    l.m_FillX1.push_back(static_cast<float>(x1));
    l.m_FillY1.push_back(static_cast<float>(y1));
    l.m_FillX2.push_back(static_cast<float>(x2));
    l.m_FillY2.push_back(static_cast<float>(y2));
    l.m_FillX3.push_back(static_cast<float>(x3));
    l.m_FillY3.push_back(static_cast<float>(y3));
    m_IsEmptyFills = false;
}

// Splits a polygon into triangles that share its first point, so the points must follow its
// outline in order: four points 0 to 3 become 0-1-2 and 0-2-3. Lists of different lengths are
// ignored as a whole.
void CFEMContourPlotData::AddContourFillSegment(int level, std::vector<double>& xs,
                                                std::vector<double>& ys)
{
    if (xs.size() != ys.size())
        return;
    m_IsEmptyFills = false;
    std::size_t n = xs.size();
    // Fan from the first point; at most three triangles, and only the first
    // two for a polygon of more than five points.
    if (n >= 3)
        AddContourFillSegment(level, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    if (n >= 4)
        AddContourFillSegment(level, xs[0], ys[0], xs[2], ys[2], xs[3], ys[3]);
    if (n == 5)
        AddContourFillSegment(level, xs[0], ys[0], xs[3], ys[3], xs[4], ys[4]);
}

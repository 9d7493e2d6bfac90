#pragma once

#include "SoltraneExport.h"

#include "FEMContourLevel.h"

#include <vector>

// One contour plot: the caller sets quantity, levels and fills; the field task
// fills the levels. Coordinates of the result are floats.
class SOLTRANE_API CFEMContourPlotData
{
    // the field tasks fill a plot through this
    friend class CFEMContourPlotFill;

public:
    CFEMContourPlotData();
    // Copies are deep: each object owns its own levels.
    CFEMContourPlotData(const CFEMContourPlotData& other);
    virtual ~CFEMContourPlotData();
    CFEMContourPlotData& operator=(const CFEMContourPlotData& other);

    void DeleteAllData();
    void Initialize(int quantity, bool fills, std::vector<double>& levels);

    bool IsEmptyLines() const;
    bool IsEmptyFills() const;
    int GetLevelCount() const;
    double GetLevelValue(int level);
    int GetLevelLineCount(int level);
    int GetLevelFillCount(int level);
    bool GetLevelLinePoints(int level, int segment, float& x1, float& y1, float& x2, float& y2);
    bool GetLevelFillPoints(int level, int triangle, float& x1, float& y1, float& x2, float& y2,
                            float& x3, float& y3);

    // One flag per region number k at k - 1; empty selects every region.
    std::vector<int> m_RegionSelection;
    // 0 potential, 1 x component, 2 y component, 3 magnitude of the field
    int m_Quantity;
    double m_MinValue;
    double m_MaxValue;
    double m_MinPointX;
    double m_MinPointY;
    double m_MaxPointX;
    double m_MaxPointY;
    double m_MinX;
    double m_MinY;
    double m_MaxX;
    double m_MaxY;
    bool m_IsFills;
    bool m_IsEmptyLines;
    bool m_IsEmptyFills;
    int m_LevelCount;
    CFEMContourLevel* m_Levels;

protected:
    void DeleteResults();
    void UpdateLevelValues();
    void ReserveMemory(int lines, int fills);
    void AddContourSegment(int level, double& x1, double& y1, double& x2, double& y2);
    void AddContourFillSegment(int level, double x1, double y1, double x2, double y2, double x3,
                               double y3);
    void AddContourFillSegment(int level, std::vector<double>& xs, std::vector<double>& ys);

private:
    bool ValidLevel(int level) const { return level >= 0 && level < m_LevelCount && m_Levels; }
    void CopyFrom(const CFEMContourPlotData& other);
};

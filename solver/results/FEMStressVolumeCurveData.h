#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMStressVolumeData;

// One piece of the boundary line of a stressed region.
struct SOLTRANE_API tagFEMSTRESSVOLUMELINE
{
    double x1, y1, x2, y2;
    tagFEMSTRESSVOLUMELINE() = default;
    tagFEMSTRESSVOLUMELINE(const tagFEMSTRESSVOLUMELINE& other) = default;
    tagFEMSTRESSVOLUMELINE& operator=(const tagFEMSTRESSVOLUMELINE& other);
};

// One triangle of a stressed region.
struct SOLTRANE_API tagFEMSTRESSVOLUMEELEMENT
{
    double x1, y1, x2, y2, x3, y3;
    tagFEMSTRESSVOLUMEELEMENT() = default;
    tagFEMSTRESSVOLUMEELEMENT(const tagFEMSTRESSVOLUMEELEMENT& other) = default;
    tagFEMSTRESSVOLUMEELEMENT& operator=(const tagFEMSTRESSVOLUMEELEMENT& other);
};

// The stressed region beside one electrode contour: its triangles (trimmed at
// the trim lines), their sums, and the allowable stress and safety margin.
class SOLTRANE_API CFEMStressVolumeCurveData
{
public:
    CFEMStressVolumeCurveData();
    CFEMStressVolumeCurveData(CFEMStressVolumeData* owner, int curve, double depth, int trimKind,
                              double trimX, double trimY);
    CFEMStressVolumeCurveData(CFEMStressVolumeData* owner, std::vector<int> boundaries,
                              double depth, int trimKind, double trimX, double trimY);
    // Copies are deep: each object owns its own line and triangle records.
    CFEMStressVolumeCurveData(const CFEMStressVolumeCurveData& other);
    virtual ~CFEMStressVolumeCurveData();
    CFEMStressVolumeCurveData& operator=(const CFEMStressVolumeCurveData& other);

    void SetAxialMode(bool axial);
    // Trim kind bits: 1 cut x < trim x, 2 cut x > trim x, 4 cut y < trim y, 8 cut y > trim y.
    void SetTrimLine(int kind, double x, double y);
    void AddStressVolumeLine(double x1, double y1, double x2, double y2);
    void AddStressVolumeElement(double x1, double y1, double x2, double y2, double x3, double y3);
    void AddStressVolumeElement(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);
    // The polygon is trimmed in place and fanned into triangles.
    void AddStressVolumeElement(std::vector<double>& xs, std::vector<double>& ys);
    // Scales the volume by the length unit and computes allowable stress,
    // margin and centroid; meant to run once per fill.
    void CalculateSafetyMargin(double lengthUnit);

    int m_CurveNumber;
    std::vector<int> m_Boundaries;
    double m_Depth;
    double m_MaxStress;
    double m_AllowableStress;
    double m_Volume;
    double m_SafetyMargin;
    double m_CentroidX;
    double m_CentroidY;
    double m_Area;
    std::vector<tagFEMSTRESSVOLUMELINE*> m_Lines;
    std::vector<tagFEMSTRESSVOLUMEELEMENT*> m_Elements;
    CFEMStressVolumeData* m_Owner;
    bool m_AxialMode;
    int m_TrimKind;
    double m_TrimX;
    double m_TrimY;

private:
    void TrimElementX(std::vector<double>& xs, std::vector<double>& ys);
    void TrimElementY(std::vector<double>& xs, std::vector<double>& ys);
    void AddElement(std::vector<double>& xs, std::vector<double>& ys);
    void AddElement(double x1, double y1, double x2, double y2, double x3, double y3);
    void DeleteRecords();
    void CopyFrom(const CFEMStressVolumeCurveData& other);
};

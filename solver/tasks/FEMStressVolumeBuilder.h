#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMPlotField;
class CFEMStressVolumeCurveData;
class CFEMStressVolumeData;

// The highly stressed part of the dielectric beside each requested electrode
// contour: flood-filled from the contour through element corners above the
// threshold and cut along the threshold's iso-line on the element lattice.
class SOLTRANE_API CFEMStressVolumeBuilder
{
public:
    explicit CFEMStressVolumeBuilder(CFEMPlotField* field);

    // Nothing for a null request or a task without a solved, smoothed field.
    void Build(CFEMStressVolumeData* data);

    // Flags and pushes the region's elements at the contour nodes and raises the
    // maximum by the region's smoothed magnitude at the contour's nodes and at
    // the inner lattice nodes of the element edges on it.
    void CollectContourElements(std::vector<CFEMBoundary*>& contour, std::vector<char>& flags,
                                std::vector<CFEMElement*>& stack, int region, double& maximum);

private:
    void Fill(CFEMStressVolumeCurveData* entry, std::vector<char>& flags,
              std::vector<CFEMElement*>& stack, int region, double threshold);
    double Magnitude(int r, int row, int k);

    CFEMPlotField* m_Field;
};

#pragma once

#include "PellwickExport.h"

// The ranges a project's values must lie in: the project reader refuses a project
// outside them and the settings pages refuse to take a value outside them.
class PELLWICK_API CFEMInterfaceSettingLimits
{
public:
    // Task kinds: 0 electrostatics in a plane, 1 with axial symmetry, 2 magnetostatics.
    static bool IsTaskType(int type);
    static bool IsElementOrder(int order);

    // Solver: 0 < precision < 1; at least one iteration.
    static bool IsPrecision(double precision);
    static bool IsIterationCount(int count);
    // Adaptive refinement: at least one element and one pass; 0 < error <= 100 per cent.
    static bool IsElementCount(int count);
    static bool IsPassCount(int count);
    static bool IsErrorPercent(double percent);
    static const double MaxErrorPercent;

    // Mesh: what the mesher takes.
    static bool IsRatioLimit(double ratio);
    static bool IsMeshDensity(double density);
    static const double MinRatioLimit;
    static const double MaxRatioLimit;
    static const double MaxMeshDensity;

    // Materials and regions: relative permittivity and permeability at least 1,
    // conductivity not negative.
    static bool IsPermittivity(double eps);
    static bool IsPermeability(double mu);
    static bool IsConductivity(double sigma);
};

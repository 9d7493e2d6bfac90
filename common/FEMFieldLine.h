#pragma once

#include "BasaltoExport.h"
#include "FEMNodeHelper.h"

#include <cstddef>
#include <vector>

class CFEMMethodMI;

// A field line traced from a start boundary: its points with the potential and the field
// strength at each, and the results computed from them (length, mean strength, extremes,
// allowable strength and safety margin).
class BASALTO_API CFEMFieldLine
{
public:
    CFEMFieldLine();
    explicit CFEMFieldLine(int number);
    CFEMFieldLine(const CFEMFieldLine& other);
    explicit CFEMFieldLine(CFEMFieldLine* other);
    // Copies everything but the margins, which this line keeps.
    CFEMFieldLine& operator=(const CFEMFieldLine& other);
    virtual ~CFEMFieldLine();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }
    double GetLength() const { return Length; }
    void SetLength(double length) { Length = length; }
    double GetDistance() const { return Distance; }
    void SetDistance(double distance) { Distance = distance; }
    double GetGradient() const { return Gradient; }
    void SetGradient(double gradient) { Gradient = gradient; }

    // Value, x and y of the extreme.
    void GetVmin(double& value, double& x, double& y) const;
    void GetVmax(double& value, double& x, double& y) const;
    void GetEmmin(double& value, double& x, double& y) const;
    void GetEmmax(double& value, double& x, double& y) const;
    double GetEmmin() const { return Emmin[0]; }
    double GetEmmax() const { return Emmax[0]; }

    double GetEmdop() const { return Emdop; }
    double GetKzap() const { return Kzap; }
    // Mean strength over the largest strength; 0 when that is not positive.
    double GetFieldUtilityFactor() const;

    // Orders lines by decreasing mean strength.
    bool operator<(const CFEMFieldLine& other) const;

    // Results from the built-in curves. lengthCoef and voltageCoef turn model units into metres
    // and volts; curveClass 0..4, gradientRule 0..3, boundType 0..7, delta in metres.
    void CalcParameters(double lengthCoef, double voltageCoef, int curveClass, int gradientRule, int boundType,
                        double delta);
    // Results and one margin per point from an insulation-strength method (the gradient rule is not used).
    void CalcParameters(double lengthCoef, double voltageCoef, int curveClass, int gradientRule, int boundType,
                        double delta, CFEMMethodMI* method);

public:
    // Parallel lists, one entry per point (the margins are set by CalcParameters).
    std::vector<CFEMNodeHelper> Points;
    std::vector<double> CumulativeLengths;
    std::vector<double> Potentials;
    std::vector<double> Ex;
    std::vector<double> Ey;
    std::vector<double> Em;
    std::vector<double> Margins;

    int Number;
    double Length;
    double Distance;
    double Gradient;  // kV/mm
    double Vmin[3];   // value, x, y
    double Vmax[3];
    double Emmin[3];
    double Emmax[3];
    double Emdop;     // kV/mm
    double Kzap;

private:
    void CopyFrom(const CFEMFieldLine& other);
    void ClearResults();
    // Points usable for the computation: the shortest of the lists walked in parallel,
    // or 0 when a list holds fewer than two entries.
    std::size_t GetUsableCount() const;
    // Rebuilds the cumulative lengths over the first count points; returns the total.
    double BuildCumulativeLengths(std::size_t count);
    double StraightDistance(std::size_t count) const;
    void FindMinMaxValues();
};

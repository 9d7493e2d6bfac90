#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMFieldLine;
class CFEMFieldLinesBound;

// A group of start boundaries whose lines share a bound type and bound delta;
// it marks the lines with the smallest and largest value of a quantity and
// selects the most stressed lines.
class SOLTRANE_API CFEMFieldLinesBoundGroup
{
public:
    CFEMFieldLinesBoundGroup(int number, int boundType, double boundDelta);
    virtual ~CFEMFieldLinesBoundGroup();

    // It owns its entries: no copies.
    CFEMFieldLinesBoundGroup(const CFEMFieldLinesBoundGroup&) = delete;
    CFEMFieldLinesBoundGroup& operator=(const CFEMFieldLinesBoundGroup&) = delete;

    int GetNumber() const;
    void SetNumber(int number);
    int GetBoundType() const;
    double GetBoundDelta() const;

    int GetFieldLinesBoundCount() const;
    bool GetFieldLinesBoundAt(int index, CFEMFieldLinesBound*& bound);
    // The group takes ownership.
    void AddFieldLinesBound(CFEMFieldLinesBound* bound);

    int GetMSLFieldLineCount() const;
    bool GetMSLFieldLineAt(int index, CFEMFieldLine*& line);

    bool IsLineWithMinValue(int number);
    bool IsLineWithMaxValue(int number);

    void FindMinMaxNumber();
    void FindMinMaxLength();
    void FindMinMaxGradient();
    void FindMinMaxKzap();
    void FindMinMaxEmax();
    void FindMinMaxFieldUtilityFactor();

    // Markers by quantity (0 number, 1 length, 2 gradient, 3 Kzap, 4 Emax,
    // 5 field utility factor), then the selection by rule (0 to 5).
    void CalculateMSL(int rule, int quantity, int count, double threshold);

    int m_Number;
    int m_BoundType;
    double m_BoundDelta;
    int m_MinMarker;
    int m_MaxMarker;
    std::vector<CFEMFieldLinesBound*> m_Bounds;
    // not owned: lines of the entries
    std::vector<CFEMFieldLine*> m_MSLLines;

private:
    std::vector<CFEMFieldLine*> AllLines() const;
    void FindMinMax(double (*value)(const CFEMFieldLine*));
};

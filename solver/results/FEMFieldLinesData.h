#pragma once

#include "SoltraneExport.h"

#include "FEMMethodMIFormula.h"
#include "FEMMethodMIVIT.h"
#include "FEMMethodMIWeidmann.h"

#include <vector>

class CFEMFieldLinesBoundGroup;

// Request and result of a field-line plot: tracing and assessment settings,
// and the groups of start boundaries that receive the traced lines.
class SOLTRANE_API CFEMFieldLinesData
{
public:
    CFEMFieldLinesData();
    virtual ~CFEMFieldLinesData();

    // It owns its groups: no copies.
    CFEMFieldLinesData(const CFEMFieldLinesData&) = delete;
    CFEMFieldLinesData& operator=(const CFEMFieldLinesData&) = delete;

    // Zeroes the settings (the method parameters stay), deletes the groups and
    // empties the subdomain switches.
    void ClearData();
    // Deletes the groups and empties the subdomain switches; the settings stay.
    void DeleteData();

    int GetBoundsGroupCount() const;
    bool GetBoundsGroupAt(int index, CFEMFieldLinesBoundGroup*& group);
    // The data takes ownership.
    void AddBoundsGroup(CFEMFieldLinesBoundGroup* group);

    // Every group's markers and selection with this object's settings.
    void CalculateMSL();

    bool m_IsFirstTracing;
    bool m_IsSecondTracing;
    int m_CurveClass;
    int m_MeanStrengthRule;
    int m_SelectionRule;
    int m_MarkerQuantity;
    // per region number n at n - 1; lines run only where the entry is not 0
    std::vector<int> m_SubdomainSwitches;
    int m_SelectionCount;
    double m_SelectionThreshold;
    // 0 built-in curves, 1 VIT, 2 Weidmann
    int m_StrengthMethod;
    CFEMMethodMIVIT m_MethodVIT;
    CFEMMethodMIWeidmann m_MethodWeidmann;
    bool m_IsFormula;
    CFEMMethodMIFormula m_MethodFormula;
    std::vector<CFEMFieldLinesBoundGroup*> m_Groups;
};

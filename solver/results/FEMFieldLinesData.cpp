/*
 * Holds the settings and groups of a field-line plot and hands the settings to each group in
 * CalculateMSL. The groups need their lines before that call, because markers and selections are
 * computed from the lines present at that moment. ClearData returns to the constructor's settings
 * and leaves the deletion to DeleteData.
 */
#include "FEMFieldLinesData.h"

#include "FEMFieldLinesBoundGroup.h"

#include <cstddef>

CFEMFieldLinesData::CFEMFieldLinesData()
    : m_IsFirstTracing(false), m_IsSecondTracing(false), m_CurveClass(0), m_MeanStrengthRule(0),
      m_SelectionRule(0), m_MarkerQuantity(0), m_SelectionCount(0), m_SelectionThreshold(0.0),
      m_StrengthMethod(0), m_IsFormula(false)
{
}

CFEMFieldLinesData::~CFEMFieldLinesData() { ClearData(); }

void CFEMFieldLinesData::ClearData()
{
    m_IsFirstTracing = false;
    m_IsSecondTracing = false;
    m_CurveClass = 0;
    m_MeanStrengthRule = 0;
    m_SelectionRule = 0;
    m_MarkerQuantity = 0;
    m_SelectionCount = 0;
    m_SelectionThreshold = 0.0;
    m_StrengthMethod = 0;
    m_IsFormula = false;
    DeleteData();
}

void CFEMFieldLinesData::DeleteData()
{
    // Deleting a group also deletes its entries and their lines, so pointers obtained from them
    // end here.
    for (CFEMFieldLinesBoundGroup* group : m_Groups)
        delete group;
    m_Groups.clear();
    m_SubdomainSwitches.clear();
}

int CFEMFieldLinesData::GetBoundsGroupCount() const { return static_cast<int>(m_Groups.size()); }

bool CFEMFieldLinesData::GetBoundsGroupAt(int index, CFEMFieldLinesBoundGroup*& group)
{
    group = (index >= 0 && index < GetBoundsGroupCount()) ? m_Groups[static_cast<std::size_t>(index)]
                                                          : nullptr;
    return group != nullptr;
}

void CFEMFieldLinesData::AddBoundsGroup(CFEMFieldLinesBoundGroup* group) { m_Groups.push_back(group); }

void CFEMFieldLinesData::CalculateMSL()
{
    // Each group selects among its own lines, so the count limits a group and not the whole plot.
    for (CFEMFieldLinesBoundGroup* group : m_Groups)
        if (group)
            group->CalculateMSL(m_SelectionRule, m_MarkerQuantity, m_SelectionCount,
                                m_SelectionThreshold);
}

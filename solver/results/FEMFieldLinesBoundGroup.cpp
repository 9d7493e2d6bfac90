/*
 * Gathers the lines of all its boundary entries and evaluates them in two ways. FindMinMax records
 * the numbers of the lines with the smallest and largest value of a quantity; CalculateMSL sets
 * these markers and then fills m_MSLLines by one of six rules. The selected pointers refer to
 * lines that the entries own, so they are valid only while those lines exist. Entries or lines
 * added later affect markers and selection only when these are calculated again.
 */
#include "FEMFieldLinesBoundGroup.h"

#include "FEMFieldLine.h"
#include "FEMFieldLinesBound.h"

#include <algorithm>
#include <cstddef>

namespace
{
// These wrappers give the getters one signature that returns double, so FindMinMax and TakeLargest
// can take the quantity as a function pointer.
double LineNumber(const CFEMFieldLine* line) { return line->GetNumber(); }
double LineLength(const CFEMFieldLine* line) { return line->GetLength(); }
double LineGradient(const CFEMFieldLine* line) { return line->GetGradient(); }
double LineKzap(const CFEMFieldLine* line) { return line->GetKzap(); }
double LineEmax(const CFEMFieldLine* line) { return line->GetEmmax(); }
double LineUtility(const CFEMFieldLine* line) { return line->GetFieldUtilityFactor(); }

// The first count lines by decreasing key; nothing for a negative count.
void TakeLargest(std::vector<CFEMFieldLine*> lines, double (*key)(const CFEMFieldLine*), int count,
                 std::vector<CFEMFieldLine*>& out)
{
    if (count < 0)
        return;
    // The vector came by value, so sorting leaves the caller's order alone; the stable sort keeps
    // lines with equal keys in their gathered order.
    std::stable_sort(lines.begin(), lines.end(),
                     [key](const CFEMFieldLine* a, const CFEMFieldLine* b) { return key(a) > key(b); });
    // Resizing could also lengthen the list with null pointers, hence the test: 3 lines with a
    // count of 5 stay 3.
    if (lines.size() > static_cast<std::size_t>(count))
        lines.resize(static_cast<std::size_t>(count));
    out = lines;
}
} // namespace

CFEMFieldLinesBoundGroup::CFEMFieldLinesBoundGroup(int number, int boundType, double boundDelta)
    : m_Number(number), m_BoundType(boundType), m_BoundDelta(boundDelta), m_MinMarker(0),
      m_MaxMarker(0)
{
}

CFEMFieldLinesBoundGroup::~CFEMFieldLinesBoundGroup()
{
    // Drops references only; the lines are deleted by their entries, which go next.
    m_MSLLines.clear();
    for (CFEMFieldLinesBound* bound : m_Bounds)
        delete bound;
    m_Bounds.clear();
}

int CFEMFieldLinesBoundGroup::GetNumber() const { return m_Number; }

void CFEMFieldLinesBoundGroup::SetNumber(int number) { m_Number = number; }

int CFEMFieldLinesBoundGroup::GetBoundType() const { return m_BoundType; }

double CFEMFieldLinesBoundGroup::GetBoundDelta() const { return m_BoundDelta; }

int CFEMFieldLinesBoundGroup::GetFieldLinesBoundCount() const
{
    return static_cast<int>(m_Bounds.size());
}

bool CFEMFieldLinesBoundGroup::GetFieldLinesBoundAt(int index, CFEMFieldLinesBound*& bound)
{
    bound = (index >= 0 && index < GetFieldLinesBoundCount()) ? m_Bounds[static_cast<std::size_t>(index)]
                                                              : nullptr;
    return bound != nullptr;
}

void CFEMFieldLinesBoundGroup::AddFieldLinesBound(CFEMFieldLinesBound* bound)
{
    m_Bounds.push_back(bound);
}

int CFEMFieldLinesBoundGroup::GetMSLFieldLineCount() const
{
    return static_cast<int>(m_MSLLines.size());
}

bool CFEMFieldLinesBoundGroup::GetMSLFieldLineAt(int index, CFEMFieldLine*& line)
{
    line = (index >= 0 && index < GetMSLFieldLineCount()) ? m_MSLLines[static_cast<std::size_t>(index)]
                                                          : nullptr;
    return line != nullptr;
}

// Expects a line number, not a value, because FindMinMax stores the number of the line it found.
// The marker is 0 before a search and after one over no lines.
bool CFEMFieldLinesBoundGroup::IsLineWithMinValue(int number) { return number == m_MinMarker; }

bool CFEMFieldLinesBoundGroup::IsLineWithMaxValue(int number) { return number == m_MaxMarker; }

std::vector<CFEMFieldLine*> CFEMFieldLinesBoundGroup::AllLines() const
{
    std::vector<CFEMFieldLine*> lines;
    for (CFEMFieldLinesBound* bound : m_Bounds)
    {
        // Null entries and null lines are left out here, so the callers can use each pointer
        // without a test.
        if (!bound)
            continue;
        for (CFEMFieldLine* line : bound->m_Lines)
            if (line)
                lines.push_back(line);
    }
    return lines;
}

void CFEMFieldLinesBoundGroup::FindMinMax(double (*value)(const CFEMFieldLine*))
{
    // -1 stands for "no minimum yet", so a line whose value is exactly -1 is
    // replaced by the next one; the maximum starts at -1. The first line wins ties.
    double minValue = -1.0;
    double maxValue = -1.0;
    int minNumber = 0;
    int maxNumber = 0;
    for (CFEMFieldLine* line : AllLines())
    {
        double q = value(line);
        if (minValue == -1.0 || minValue > q)
        {
            minValue = q;
            minNumber = line->GetNumber();
        }
        if (q > maxValue)
        {
            maxValue = q;
            maxNumber = line->GetNumber();
        }
    }
    m_MinMarker = minNumber;
    m_MaxMarker = maxNumber;
}

void CFEMFieldLinesBoundGroup::FindMinMaxNumber() { FindMinMax(LineNumber); }

void CFEMFieldLinesBoundGroup::FindMinMaxLength() { FindMinMax(LineLength); }

void CFEMFieldLinesBoundGroup::FindMinMaxGradient() { FindMinMax(LineGradient); }

void CFEMFieldLinesBoundGroup::FindMinMaxKzap() { FindMinMax(LineKzap); }

void CFEMFieldLinesBoundGroup::FindMinMaxEmax() { FindMinMax(LineEmax); }

void CFEMFieldLinesBoundGroup::FindMinMaxFieldUtilityFactor() { FindMinMax(LineUtility); }

void CFEMFieldLinesBoundGroup::CalculateMSL(int rule, int quantity, int count, double threshold)
{
    // Markers and selection are independent: an unknown quantity keeps the old markers, while an
    // unknown rule leaves the selection empty.
    switch (quantity)
    {
    case 0: FindMinMaxNumber(); break;
    case 1: FindMinMaxLength(); break;
    case 2: FindMinMaxGradient(); break;
    case 3: FindMinMaxKzap(); break;
    case 4: FindMinMaxEmax(); break;
    case 5: FindMinMaxFieldUtilityFactor(); break;
    default: break;
    }

    m_MSLLines.clear();
    std::vector<CFEMFieldLine*> lines = AllLines();
    auto byKzap = [](const CFEMFieldLine* a, const CFEMFieldLine* b) {
        return a->GetKzap() < b->GetKzap();
    };
    switch (rule)
    {
    case 0:
        // Rule 0 keeps every line, lowest Kzap first, and uses neither count nor threshold.
        std::stable_sort(lines.begin(), lines.end(), byKzap);
        m_MSLLines = lines;
        break;
    case 1:
        // Rule 1 keeps gradients strictly above the threshold, largest first, and ignores the
        // count.
        for (CFEMFieldLine* line : lines)
            if (line->GetGradient() > threshold)
                m_MSLLines.push_back(line);
        std::stable_sort(m_MSLLines.begin(), m_MSLLines.end(),
                         [](const CFEMFieldLine* a, const CFEMFieldLine* b) {
                             return a->GetGradient() > b->GetGradient();
                         });
        break;
    // For a negative count TakeLargest returns early, and the selection stays empty from the clear
    // above.
    case 2: TakeLargest(lines, LineGradient, count, m_MSLLines); break;
    case 3:
        // Rule 3 takes the lowest positive Kzap values: with a count of 2, the values 1.5, 0, 1.1
        // and 2 select 1.1 and then 1.5.
        std::stable_sort(lines.begin(), lines.end(), byKzap);
        for (CFEMFieldLine* line : lines)
        {
            if (line->GetKzap() <= 0.0)
                continue;
            m_MSLLines.push_back(line);
            // Tested after each candidate: a count of 0 still admits the first.
            if (static_cast<int>(m_MSLLines.size()) >= count)
                break;
        }
        break;
    case 4: TakeLargest(lines, LineEmax, count, m_MSLLines); break;
    case 5: TakeLargest(lines, LineUtility, count, m_MSLLines); break;
    default: break;
    }
}

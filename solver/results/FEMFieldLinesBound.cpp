/*
 * Keeps a list of field lines under a boundary number and deletes them with the entry. A line must
 * therefore be added once and to one entry only.
 */
#include "FEMFieldLinesBound.h"

#include "FEMFieldLine.h"

#include <cstddef>

CFEMFieldLinesBound::CFEMFieldLinesBound(int number) : m_Number(number) {}

CFEMFieldLinesBound::~CFEMFieldLinesBound()
{
    for (CFEMFieldLine* line : m_Lines)
        delete line;
    m_Lines.clear();
}

int CFEMFieldLinesBound::GetNumber() const { return m_Number; }

void CFEMFieldLinesBound::SetNumber(int number) { m_Number = number; }

int CFEMFieldLinesBound::GetFieldLineCount() const { return static_cast<int>(m_Lines.size()); }

bool CFEMFieldLinesBound::GetFieldLineAt(int index, CFEMFieldLine*& line)
{
    // A null stored in the list also gives false, since the result tests the pointer and not the
    // index.
    line = (index >= 0 && index < GetFieldLineCount()) ? m_Lines[static_cast<std::size_t>(index)] : nullptr;
    return line != nullptr;
}

void CFEMFieldLinesBound::AddFieldLine(CFEMFieldLine* line) { m_Lines.push_back(line); }

#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMFieldLine;

// The field lines traced from one start boundary; it owns them.
class SOLTRANE_API CFEMFieldLinesBound
{
public:
    explicit CFEMFieldLinesBound(int number);
    virtual ~CFEMFieldLinesBound();

    // It owns its lines: no copies.
    CFEMFieldLinesBound(const CFEMFieldLinesBound&) = delete;
    CFEMFieldLinesBound& operator=(const CFEMFieldLinesBound&) = delete;

    int GetNumber() const;
    void SetNumber(int number);
    int GetFieldLineCount() const;
    // Null and false for an index outside the list.
    bool GetFieldLineAt(int index, CFEMFieldLine*& line);
    // The entry takes ownership.
    void AddFieldLine(CFEMFieldLine* line);

    // number of the boundary segment the lines start from
    int m_Number;
    std::vector<CFEMFieldLine*> m_Lines;
};

#pragma once

#include "FEMSectionResult.h"

// What the results database's Save or Load gives inside the library; CFEMDataBase::Save
// and Load hand their callers the documented integers (the values below; DataBaseCode).
// A failed section k with section result e is SectionFailed (k, e), a failed task results
// block with the task's code e TaskFailed (e).
enum class FEMDataBaseResult
{
    Done = 0,
    NoProblem = -1,
    // an empty project path, a failed free-space query (Save), a file that cannot be opened (Load)
    NoFile = 1,
    // too little free space or a file that cannot be written in place (Save)
    NoRoom = 2,
    // the stored check value is not the problem's (Load)
    OtherCheckValue = 2,
    // the header, the task framing or the final flush not written (Save)
    NotWritten = 4,
    NoMagic = 8,
    // the sections read but do not describe a sound problem (Load)
    Unsound = 9,
    // a task flag other than 0 and 1, or a file that ends before the flag or the announced kind
    TaskFraming = 134,
};

inline int DataBaseCode(FEMDataBaseResult result) { return static_cast<int>(result); }

inline FEMDataBaseResult SectionFailed(int section, FEMSectionResult result)
{
    return static_cast<FEMDataBaseResult>(10 * section + static_cast<int>(result));
}

inline FEMDataBaseResult TaskFailed(int taskCode) { return static_cast<FEMDataBaseResult>(130 + taskCode); }

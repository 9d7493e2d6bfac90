#pragma once

#include "PellwickExport.h"

class CFEMInterfaceProjectData;

// Whether a project that was read can be meshed and solved as it stands: the geometry
// consistent and within the model's coordinate bound, every node, segment and curve that
// a record names present, every value finite and in its physical range and every setting
// in its range. Labels and material names need not resolve.
class PELLWICK_API CFEMInterfaceProjectCheck
{
public:
    // Results of Check: 0 sound, else the first fault found.
    enum
    {
        checkSound = 0,
        checkCoordinate = 1,   // a coordinate that is not finite or beyond the bound
        checkDuplicate = 2,    // a node, segment or curve number given twice
        checkReference = 3,    // a node, segment or curve that is missing
        checkParentCycle = 4,  // a curve that is its own parent or ancestor
        checkZeroLength = 5,   // a segment without length
        checkDirection = 6,    // a direction flag other than 0 and 1, or not one per segment
        checkOpenCurve = 7,    // a curve whose segments do not close around its nodes
        checkValue = 8,        // a record value that is not finite or out of its range
        checkSetting = 9       // a task, unit, solver or mesh setting out of its range
    };

    static int Check(const CFEMInterfaceProjectData& project);

private:
    static int CheckGeometry(const CFEMInterfaceProjectData& project);
    static int CheckRecords(const CFEMInterfaceProjectData& project);
    static int CheckSettings(const CFEMInterfaceProjectData& project);
};

#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMBoundary;
class CFEMCurve;
class CFEMElement;
class CFEMGlobalUnitsData;
class CFEMNode;
class CFEMRegion;
class CFEMTask;

// Makes the field task for a task kind and element order on a problem's lists.
//
// kind 0: plane electrostatics, orders 2, 3, 4
// kind 1: axisymmetric electrostatics, orders 2, 3 (order 4 is served by order 3)
// kind 2: plane magnetostatics, every order 2 to 4 served by order 2
// kind 4: complex-valued test task, orders 2, 3, 4
// Any other kind or order makes no task (null).
class SOLTRANE_API CFEMTaskFactory
{
public:
    typedef CFEMTask* (*Creator)(int kind, int order, std::vector<CFEMNode*>* nodes,
                                 std::vector<CFEMElement*>* elements,
                                 std::vector<CFEMCurve*>* curves,
                                 std::vector<CFEMRegion*>* regions,
                                 std::vector<CFEMBoundary*>* boundaries,
                                 CFEMGlobalUnitsData* units);

    // The task for (kind, order), or null for a pair without one.
    static CFEMTask* CreateTask(int kind, int order, std::vector<CFEMNode*>* nodes,
                                std::vector<CFEMElement*>* elements,
                                std::vector<CFEMCurve*>* curves,
                                std::vector<CFEMRegion*>* regions,
                                std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);

    // The order the task for (kind, order) works with; 0 when the pair has no task.
    static int ServedOrder(int kind, int order);

    // Replaces the built-in task classes by another creator (null restores
    // them); it is called only for supported pairs, with the served order.
    // Returns the previous creator. Not thread-safe: set it before solving.
    static Creator SetCreator(Creator creator);
};

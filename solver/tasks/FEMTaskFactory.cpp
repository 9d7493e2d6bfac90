/*
 * Turns a task kind and a requested order into a concrete task object. CreateTask first asks
 * ServedOrder which order really runs, then either hands the request to the installed creator or
 * builds a built-in class itself. The creator pointer is shared by the whole process, so
 * SetCreator affects each later CreateTask call.
 */
#include "FEMTaskFactory.h"

#include "FEMTask.h"
#include "FEMTaskComplex2.h"
#include "FEMTaskComplex3.h"
#include "FEMTaskComplex4.h"
#include "FEMTaskESAxisym2.h"
#include "FEMTaskESAxisym3.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskESPlane3.h"
#include "FEMTaskESPlane4.h"
#include "FEMTaskMSPlane.h"

namespace
{
CFEMTaskFactory::Creator g_Creator = nullptr;
}

int CFEMTaskFactory::ServedOrder(int kind, int order)
{
    if (order < 2 || order > 4)
        return 0;
    switch (kind)
    {
    case 0:
    case 4: return order;
    // An axisymmetric request for order 4 comes back as 3.
    case 1: return order == 2 ? 2 : 3;
    case 2: return 2;
    default: return 0;
    }
}

CFEMTask* CFEMTaskFactory::CreateTask(int kind, int order, std::vector<CFEMNode*>* nodes,
                                      std::vector<CFEMElement*>* elements,
                                      std::vector<CFEMCurve*>* curves,
                                      std::vector<CFEMRegion*>* regions,
                                      std::vector<CFEMBoundary*>* boundaries,
                                      CFEMGlobalUnitsData* units)
{
    int served = ServedOrder(kind, order);
    // The null checks come before the creator is asked, so a replacement creator gets six non-null
    // pointers too.
    if (served == 0 || !nodes || !elements || !curves || !regions || !boundaries || !units)
        return nullptr;
    if (g_Creator)
        return g_Creator(kind, served, nodes, elements, curves, regions, boundaries, units);
    // The key joins both numbers: kind 1 with order 4 is served as 3 and gives 13. The new task is
    // not kept here, so the caller has to delete it.
    switch (kind * 10 + served)
    {
    case 2: return new CFEMTaskESPlane2(nodes, elements, curves, regions, boundaries, units);
    case 3: return new CFEMTaskESPlane3(nodes, elements, curves, regions, boundaries, units);
    case 4: return new CFEMTaskESPlane4(nodes, elements, curves, regions, boundaries, units);
    case 12: return new CFEMTaskESAxisym2(nodes, elements, curves, regions, boundaries, units);
    case 13: return new CFEMTaskESAxisym3(nodes, elements, curves, regions, boundaries, units);
    case 22: return new CFEMTaskMSPlane(nodes, elements, curves, regions, boundaries, units);
    case 42: return new CFEMTaskComplex2(nodes, elements, curves, regions, boundaries, units);
    case 43: return new CFEMTaskComplex3(nodes, elements, curves, regions, boundaries, units);
    case 44: return new CFEMTaskComplex4(nodes, elements, curves, regions, boundaries, units);
    default: return nullptr;
    }
}

CFEMTaskFactory::Creator CFEMTaskFactory::SetCreator(Creator creator)
{
    Creator previous = g_Creator;
    g_Creator = creator;
    return previous;
}

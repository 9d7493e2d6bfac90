/*
 * Frees or copies lists of object pointers; copying shares the objects, so just one of the lists
 * may delete them.
 */
#include "GeometryObjectsCommand.h"

void CGeometryObjectsCommand::DeleteObjects(CObList& objects)
{
    while (!objects.IsEmpty())
        delete objects.RemoveTail();
}

void CGeometryObjectsCommand::CopyList(const CObList* from, CObList& to)
{
    if (from == nullptr)
        return;
    for (POSITION pos = from->GetHeadPosition(); pos != nullptr;)
        to.AddTail(from->GetNext(pos));
}

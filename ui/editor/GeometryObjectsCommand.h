#pragma once

#include "GeometryCommand.h"
#include "ObList.h"

// Base of the commands that work on lists of objects.
class PELLWICK_API CGeometryObjectsCommand : public CGeometryCommand
{
public:
    using CGeometryCommand::CGeometryCommand;

    // Deletes every object of an owned list and empties it.
    static void DeleteObjects(CObList& objects);
    // Appends the objects of one list to another.
    static void CopyList(const CObList* from, CObList& to);
};

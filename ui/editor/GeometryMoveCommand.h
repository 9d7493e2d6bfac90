#pragma once

#include "GeometryObjectsCommand.h"
#include "GeometryPoint.h"

// Moves objects it does not own by an offset.
class PELLWICK_API CGeometryMoveCommand : public CGeometryObjectsCommand
{
public:
    CGeometryMoveCommand(CGeometryEditor* editor, const CObList* objects, const CGeometryPoint& offset);

    int Do() override;
    int Undo() override;

private:
    CObList m_objects;
    CGeometryPoint m_ptOffset;
};

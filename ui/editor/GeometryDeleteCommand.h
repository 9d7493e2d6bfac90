#pragma once

#include "GeometryObjectsCommand.h"

// Takes objects out of the drawing; owns nothing.
class PELLWICK_API CGeometryDeleteCommand : public CGeometryObjectsCommand
{
public:
    CGeometryDeleteCommand(CGeometryEditor* editor, const CObList* objects);

    int Do() override;
    int Undo() override;

private:
    CObList m_objects;
};

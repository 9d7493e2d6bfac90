#pragma once

#include "GeometryObjectsCommand.h"

// Replaces the drawing by objects made from the model; owns the objects it made.
class PELLWICK_API CGeometryConvertCommand : public CGeometryObjectsCommand
{
public:
    // Takes over the objects of created.
    CGeometryConvertCommand(CGeometryEditor* editor, CObList* created, const CObList* replaced);
    ~CGeometryConvertCommand() override;

    int Do() override;
    int Undo() override;

    CObList* GetCreated() { return &m_created; }

private:
    CObList m_created;
    CObList m_replaced;
};

/*
 * Keeps the originals and their shifted clones in separate lists, so undo touches only the clones.
 */
#pragma once

#include "GeometryObjectsCommand.h"
#include "GeometryPoint.h"

// Adds moved copies of objects; owns the copies.
class PELLWICK_API CGeometryCopyCommand : public CGeometryObjectsCommand
{
public:
    CGeometryCopyCommand(CGeometryEditor* editor, const CObList* objects, const CGeometryPoint& offset);
    ~CGeometryCopyCommand() override;

    int Do() override;
    int Undo() override;

    CObList* GetCopies() { return &m_copies; }

protected:
    // For derived commands that supply their own undo name and build the copies differently.
    CGeometryCopyCommand(CGeometryEditor* editor, UINT nameId, const CObList* objects);

    CObList m_objects;
    CObList m_copies;
    CGeometryPoint m_ptOffset;
};

#pragma once

#include "GeometryObjectsCommand.h"

// Adds the image contour an operation made; owns it.
class PELLWICK_API CGeometryImageCommand : public CGeometryObjectsCommand
{
public:
    // Takes over the objects of created.
    CGeometryImageCommand(CGeometryEditor* editor, int result, CObList* created);
    ~CGeometryImageCommand() override;

    int Do() override;
    int Undo() override;

    CObList* GetCreated() { return &m_created; }

private:
    int m_nResult;
    CObList m_created;
};

#pragma once

#include "GeometryObjectsCommand.h"

// Adds the objects read from a DXF drawing; owns them.
class PELLWICK_API CGeometryDXFImportCommand : public CGeometryObjectsCommand
{
public:
    // Takes over the objects of created.
    CGeometryDXFImportCommand(CGeometryEditor* editor, int result, CObList* created);
    ~CGeometryDXFImportCommand() override;

    int Do() override;
    int Undo() override;

    CObList* GetCreated() { return &m_created; }

private:
    int m_nResult;
    CObList m_created;
};

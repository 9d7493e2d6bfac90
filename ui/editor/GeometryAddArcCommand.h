/*
 * Declares the undoable step for one arc; GetArc lends out a pointer that dies with the command.
 */
#pragma once

#include "GeometryCommand.h"

class CGeometryArc;

// Adds one arc, which it owns.
class PELLWICK_API CGeometryAddArcCommand : public CGeometryCommand
{
public:
    CGeometryAddArcCommand(CGeometryEditor* editor, CGeometryArc* arc);
    ~CGeometryAddArcCommand() override;

    int Do() override;
    int Undo() override;

    CGeometryArc* GetArc() const { return m_pArc; }

private:
    CGeometryArc* m_pArc;
};

/*
 * Declares the undoable step for one line; GetLine lends out a pointer that dies with the command.
 */
#pragma once

#include "GeometryCommand.h"

class CGeometryLine;

// Adds one line, which it owns.
class PELLWICK_API CGeometryAddLineCommand : public CGeometryCommand
{
public:
    CGeometryAddLineCommand(CGeometryEditor* editor, CGeometryLine* line);
    ~CGeometryAddLineCommand() override;

    int Do() override;
    int Undo() override;

    CGeometryLine* GetLine() const { return m_pLine; }

private:
    CGeometryLine* m_pLine;
};

#pragma once

#include "GeometryCommand.h"
#include "GeometryLine.h"

// New end points for a line it does not own.
class PELLWICK_API CGeometryChangeLineCommand : public CGeometryCommand
{
public:
    CGeometryChangeLineCommand(CGeometryEditor* editor, CGeometryLine* line, const tagLINEPOINTSTRUCT& newPoints);

    int Do() override;
    int Undo() override;

private:
    CGeometryLine* m_pLine;
    tagLINEPOINTSTRUCT m_oldPoints;
    tagLINEPOINTSTRUCT m_newPoints;
};

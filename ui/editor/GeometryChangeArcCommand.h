#pragma once

#include "GeometryArc.h"
#include "GeometryCommand.h"

// New points for an arc it does not own.
class PELLWICK_API CGeometryChangeArcCommand : public CGeometryCommand
{
public:
    CGeometryChangeArcCommand(CGeometryEditor* editor, CGeometryArc* arc, const tagARCPOINTSTRUCT& newValues);

    int Do() override;
    int Undo() override;

private:
    CGeometryArc* m_pArc;
    tagARCPOINTSTRUCT m_oldValues;
    tagARCPOINTSTRUCT m_newValues;
};

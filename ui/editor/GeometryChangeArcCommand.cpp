/*
 * Switches one arc between two complete sets of points. The constructor saves the present points,
 * so the command has to be built before the arc is altered, and the arc has to outlive the
 * command.
 */
#include "GeometryChangeArcCommand.h"
#include "pellwick/EditorTextsResource.h"

CGeometryChangeArcCommand::CGeometryChangeArcCommand(CGeometryEditor* editor, CGeometryArc* arc,
                                                     const tagARCPOINTSTRUCT& newValues)
    : CGeometryCommand(editor, IDS_EDITORTEXTS_UNDO_CHANGE_ARC), m_pArc(arc), m_newValues(newValues)
{
    if (m_pArc != nullptr)
        m_pArc->GetPoints(m_oldValues);
}

int CGeometryChangeArcCommand::Do()
{
    if (m_pEditor == nullptr || m_pArc == nullptr)
        return 0;
    m_pArc->SetPoints(m_newValues);
    return 1;
}

int CGeometryChangeArcCommand::Undo()
{
    if (m_pEditor == nullptr || m_pArc == nullptr)
        return 0;
    m_pArc->SetPoints(m_oldValues);
    return 1;
}

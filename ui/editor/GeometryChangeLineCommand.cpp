/*
 * Sets a line to new end points and back. The old ones are read in the constructor, ahead of Do,
 * and both directions write absolute points, so repeated undo and redo cannot drift.
 */
#include "GeometryChangeLineCommand.h"
#include "pellwick/EditorTextsResource.h"

CGeometryChangeLineCommand::CGeometryChangeLineCommand(CGeometryEditor* editor, CGeometryLine* line,
                                                       const tagLINEPOINTSTRUCT& newPoints)
    : CGeometryCommand(editor, IDS_EDITORTEXTS_UNDO_CHANGE_LINE), m_pLine(line), m_newPoints(newPoints)
{
    if (m_pLine != nullptr)
        m_pLine->GetPoints(m_oldPoints);
}

int CGeometryChangeLineCommand::Do()
{
    if (m_pEditor == nullptr || m_pLine == nullptr)
        return 0;
    m_pLine->SetPoints(m_newPoints);
    return 1;
}

int CGeometryChangeLineCommand::Undo()
{
    if (m_pEditor == nullptr || m_pLine == nullptr)
        return 0;
    m_pLine->SetPoints(m_oldPoints);
    return 1;
}

/*
 * Puts one line into the editor and takes it out again by the same pointer, so undo and redo work
 * on one object. Without an editor both return 0 and change nothing.
 */
#include "GeometryAddLineCommand.h"

#include "GeometryEditor.h"
#include "GeometryLine.h"
#include "pellwick/EditorTextsResource.h"

CGeometryAddLineCommand::CGeometryAddLineCommand(CGeometryEditor* editor, CGeometryLine* line)
    : CGeometryCommand(editor, IDS_EDITORTEXTS_UNDO_ADD_LINE), m_pLine(line)
{
}

CGeometryAddLineCommand::~CGeometryAddLineCommand() { delete m_pLine; }

int CGeometryAddLineCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->AddObject(m_pLine);
    return 1;
}

int CGeometryAddLineCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObject(m_pLine);
    return 1;
}

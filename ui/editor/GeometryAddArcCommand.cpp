/*
 * Puts one arc into the editor and takes it out again by the same pointer, so undo and redo work
 * on one object. Without an editor both return 0 and change nothing.
 */
#include "GeometryAddArcCommand.h"

#include "GeometryArc.h"
#include "GeometryEditor.h"

CGeometryAddArcCommand::CGeometryAddArcCommand(CGeometryEditor* editor, CGeometryArc* arc)
    : CGeometryCommand(editor, "\xC4\xEE\xE1\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xE0\xF0\xEA\xE8"), m_pArc(arc)
{
}

CGeometryAddArcCommand::~CGeometryAddArcCommand() { delete m_pArc; }

int CGeometryAddArcCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->AddObject(m_pArc);
    return 1;
}

int CGeometryAddArcCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObject(m_pArc);
    return 1;
}

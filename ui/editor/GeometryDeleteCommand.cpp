/*
 * Removes the listed objects in Do and puts the same ones back in Undo. It holds bare pointers, so
 * the objects must stay alive as long as the command.
 */
#include "GeometryDeleteCommand.h"

#include "GeometryEditor.h"
#include "pellwick/EditorTextsResource.h"

CGeometryDeleteCommand::CGeometryDeleteCommand(CGeometryEditor* editor, const CObList* objects)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_DELETE)
{
    CopyList(objects, m_objects);
}

int CGeometryDeleteCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObjects(&m_objects);
    return 1;
}

int CGeometryDeleteCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->AddObjects(&m_objects);
    return 1;
}

#include "GeometryDeleteCommand.h"

#include "GeometryEditor.h"

CGeometryDeleteCommand::CGeometryDeleteCommand(CGeometryEditor* editor, const CObList* objects)
    : CGeometryObjectsCommand(editor, 62280u)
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

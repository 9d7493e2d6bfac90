/*
 * Shifts the listed objects in place and undoes that with the opposite shift. Both are relative,
 * so Do and Undo have to alternate: a second Do would move the objects again.
 */
#include "GeometryMoveCommand.h"

#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

CGeometryMoveCommand::CGeometryMoveCommand(CGeometryEditor* editor, const CObList* objects,
                                           const CGeometryPoint& offset)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_MOVE), m_ptOffset(offset)
{
    CopyList(objects, m_objects);
}

int CGeometryMoveCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Move(m_ptOffset);
    return 1;
}

int CGeometryMoveCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    // An offset of (3,-2) is taken back with (-3,2).
    const CGeometryPoint back = -m_ptOffset;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Move(back);
    return 1;
}

/*
 * Clones the objects and shifts the clones while the command is constructed; Do and Undo then only
 * add and remove those same clones. Later changes to the originals therefore do not reach a redo.
 */
#include "GeometryCopyCommand.h"

#include "GeometryEditor.h"
#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

// Records the originals but makes no copies; a constructor that delegates here has to fill
// m_copies itself.
CGeometryCopyCommand::CGeometryCopyCommand(CGeometryEditor* editor, UINT nameId, const CObList* objects)
    : CGeometryObjectsCommand(editor, nameId)
{
    CopyList(objects, m_objects);
}

CGeometryCopyCommand::CGeometryCopyCommand(CGeometryEditor* editor, const CObList* objects,
                                           const CGeometryPoint& offset)
    : CGeometryCopyCommand(editor, IDS_EDITORTEXTS_UNDO_COPY, objects)
{
    m_ptOffset = offset;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* copy = static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Clone();
        // Shifting happens once, here, so repeating Do cannot add the offset again.
        copy->Move(m_ptOffset);
        m_copies.AddTail(copy);
    }
}

CGeometryCopyCommand::~CGeometryCopyCommand() { DeleteObjects(m_copies); }

int CGeometryCopyCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->AddObjects(&m_copies);
    return 1;
}

int CGeometryCopyCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObjects(&m_copies);
    return 1;
}

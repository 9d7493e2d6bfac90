/*
 * Swaps the old drawing for the created objects in Do and swaps them back in Undo. Both lists are
 * filled once in the constructor, so repeated undo and redo move the same objects.
 */
#include "GeometryConvertCommand.h"

#include "GeometryEditor.h"
#include "pellwick/EditorTextsResource.h"

CGeometryConvertCommand::CGeometryConvertCommand(CGeometryEditor* editor, CObList* created, const CObList* replaced)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_CONVERT)
{
    if (created != nullptr)
    {
        CopyList(created, m_created);
        // Emptying the caller's list leaves this command as the sole holder of the pointers it
        // later deletes.
        created->RemoveAll();
    }
    CopyList(replaced, m_replaced);
}

CGeometryConvertCommand::~CGeometryConvertCommand() { DeleteObjects(m_created); }

int CGeometryConvertCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObjects(&m_replaced);
    m_pEditor->AddObjects(&m_created);
    return 1;
}

int CGeometryConvertCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObjects(&m_created);
    m_pEditor->AddObjects(&m_replaced);
    return 1;
}

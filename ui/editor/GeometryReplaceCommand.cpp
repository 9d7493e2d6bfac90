/*
 * Replaces objects of the drawing by others as one undoable step. One constructor finds the object
 * under the pick point and lets it compute its replacements, while the other takes finished lists.
 * Do swaps the removed objects for the created ones and Undo swaps them back. A result of 0, as
 * when nothing lies under the pick, makes both leave the drawing alone.
 */
#include "GeometryReplaceCommand.h"

#include "GeometryEditor.h"
#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

UINT CGeometryReplaceCommand::NameId(int kind)
{
    switch (kind)
    {
    case Extend:
        return IDS_EDITORTEXTS_UNDO_EXTEND;
    case RoundCorners:
        return IDS_EDITORTEXTS_UNDO_ROUND_CORNERS;
    default:
        return IDS_EDITORTEXTS_UNDO_TRIM;
    }
}

CGeometryReplaceCommand::CGeometryReplaceCommand(CGeometryEditor* editor, int kind, CObList* toolObjects,
                                                 const CGeometryPoint& pick)
    : CGeometryObjectsCommand(editor, NameId(kind)), m_nResult(0)
{
    if (editor == nullptr)
        return;
    CGeometryObject* target = editor->GetObjectAtPoint(pick);
    if (target == nullptr)
        return;
    m_nResult = kind == Extend ? target->Extend(pick, toolObjects, &m_created)
                               : target->Trim(pick, toolObjects, &m_created);
    if (m_nResult != 0)
    {
        m_removed.AddTail(target);
        if (toolObjects != nullptr)
        {
            // The target is to be replaced, so it is taken out of the tool's list to keep the tool
            // from using it further.
            POSITION pos = toolObjects->Find(target);
            if (pos != nullptr)
                toolObjects->RemoveAt(pos);
        }
    }
}

CGeometryReplaceCommand::CGeometryReplaceCommand(CGeometryEditor* editor, int kind, int result,
                                                 const CObList* removed, CObList* created)
    : CGeometryObjectsCommand(editor, NameId(kind)), m_nResult(result)
{
    CopyList(removed, m_removed);
    if (created != nullptr)
    {
        // Copies the pointers and then empties the caller's list, so that the created objects are
        // not held by two lists that might both delete them. The removed list is left as it was.
        CopyList(created, m_created);
        created->RemoveAll();
    }
}

CGeometryReplaceCommand::~CGeometryReplaceCommand() { DeleteObjects(m_created); }

int CGeometryReplaceCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    if (m_nResult != 0)
    {
        m_pEditor->RemoveObjects(&m_removed);
        m_pEditor->AddObjects(&m_created);
    }
    return m_nResult;
}

int CGeometryReplaceCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    if (m_nResult != 0)
    {
        m_pEditor->RemoveObjects(&m_created);
        m_pEditor->AddObjects(&m_removed);
    }
    return m_nResult;
}

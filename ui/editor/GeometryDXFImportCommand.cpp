/*
 * Adds the imported objects in Do and takes them out again in Undo, after taking them over from
 * the caller's list.
 */
#include "GeometryDXFImportCommand.h"

#include "GeometryEditor.h"
#include "pellwick/EditorTextsResource.h"

// A result of 0 marks a failed or cancelled import: Do and Undo then return 0 without touching the
// editor.
CGeometryDXFImportCommand::CGeometryDXFImportCommand(CGeometryEditor* editor, int result, CObList* created)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_DXF_IMPORT), m_nResult(result)
{
    if (created != nullptr)
    {
        CopyList(created, m_created);
        created->RemoveAll();
    }
}

CGeometryDXFImportCommand::~CGeometryDXFImportCommand() { DeleteObjects(m_created); }

int CGeometryDXFImportCommand::Do()
{
    if (m_pEditor == nullptr || m_nResult == 0)
        return 0;
    m_pEditor->AddObjects(&m_created);
    return 1;
}

int CGeometryDXFImportCommand::Undo()
{
    if (m_pEditor == nullptr || m_nResult == 0)
        return 0;
    m_pEditor->RemoveObjects(&m_created);
    return 1;
}

/*
 * Takes over finished objects and puts them into the drawing in Do and out again in Undo, unless
 * the result was 0.
 */
#include "GeometryImageCommand.h"

#include "GeometryEditor.h"
#include "pellwick/EditorTextsResource.h"

CGeometryImageCommand::CGeometryImageCommand(CGeometryEditor* editor, int result, CObList* created)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_IMAGE), m_nResult(result)
{
    if (created != nullptr)
    {
        CopyList(created, m_created);
        created->RemoveAll();
    }
}

// Deletes the objects even while the drawing still lists them, so the command must outlive their
// use there.
CGeometryImageCommand::~CGeometryImageCommand() { DeleteObjects(m_created); }

int CGeometryImageCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    if (m_nResult != 0)
        m_pEditor->AddObjects(&m_created);
    return m_nResult;
}

int CGeometryImageCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    if (m_nResult != 0)
        m_pEditor->RemoveObjects(&m_created);
    return m_nResult;
}

/*
 * Keeps the editor and the name shared by the undoable commands; the name comes from a string
 * resource or is given as text.
 */
#include "GeometryCommand.h"

CGeometryCommand::CGeometryCommand(CGeometryEditor* editor, UINT nameId) : m_pEditor(editor)
{
    m_strName.LoadString(nameId);
}

CGeometryCommand::CGeometryCommand(CGeometryEditor* editor, const char* name) : m_strName(name), m_pEditor(editor) {}

CGeometryCommand::~CGeometryCommand() {}

/*
 * Runs commands and keeps them for undo and redo. A command enters through AddCommand and then
 * moves between the two lists as a pointer, so it sits in one list at a time and is deleted once,
 * by a clear or the destructor.
 */
#include "GeometryUndoStack.h"

#include "GeometryCommand.h"

CGeometryUndoStack::CGeometryUndoStack() {}

CGeometryUndoStack::~CGeometryUndoStack()
{
    ClearUndoList();
    ClearRedoList();
}

void CGeometryUndoStack::ClearList(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveTail();
}

void CGeometryUndoStack::ClearUndoList() { ClearList(m_undoList); }
void CGeometryUndoStack::ClearRedoList() { ClearList(m_redoList); }

int CGeometryUndoStack::AddCommand(CGeometryCommand* command)
{
    // Purged before the null check and before Do, so even a null or failing command ends the redo
    // history.
    ClearRedoList();
    if (command == nullptr)
        return 0;
    const int result = command->Do();
    if (result != 0)
        m_undoList.AddTail(command);
    else
        delete command;
    return result;
}

int CGeometryUndoStack::Undo(int n)
{
    if (n <= 0)
        n = 1;
    if (m_undoList.GetCount() < n)
        return 0;
    for (int i = 0; i < n; ++i)
    {
        // The newest command leaves the undo tail for the redo head: after A, B, C, Undo(2) leaves
        // A to undo and B, C to redo, in that order.
        CGeometryCommand* command = static_cast<CGeometryCommand*>(m_undoList.RemoveTail());
        command->Undo();
        m_redoList.AddHead(command);
    }
    return 1;
}

int CGeometryUndoStack::Redo(int n)
{
    if (n <= 0)
        n = 1;
    if (m_redoList.GetCount() < n)
        return 0;
    for (int i = 0; i < n; ++i)
    {
        CGeometryCommand* command = static_cast<CGeometryCommand*>(m_redoList.RemoveHead());
        command->Do();
        m_undoList.AddTail(command);
    }
    return 1;
}

void CGeometryUndoStack::GetUndoNameList(CStringList& names) const
{
    // Walking from the oldest and adding at the head puts the command that Undo takes next first.
    for (POSITION pos = m_undoList.GetHeadPosition(); pos != nullptr;)
        names.AddHead(static_cast<const CGeometryCommand*>(m_undoList.GetNext(pos))->GetName());
}

void CGeometryUndoStack::GetRedoNameList(CStringList& names) const
{
    for (POSITION pos = m_redoList.GetHeadPosition(); pos != nullptr;)
        names.AddTail(static_cast<const CGeometryCommand*>(m_redoList.GetNext(pos))->GetName());
}

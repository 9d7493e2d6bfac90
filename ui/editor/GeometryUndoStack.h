#pragma once

#include "ObList.h"
#include "PellwickExport.h"
#include "StringList.h"

class CGeometryCommand;

// Undo list (oldest at the head) and redo list (next to redo at the head); owns every command in them.
class PELLWICK_API CGeometryUndoStack
{
public:
    CGeometryUndoStack();
    virtual ~CGeometryUndoStack();

    // Purges the redo list, then runs the command. Recorded when Do succeeds; otherwise destroyed here.
    int AddCommand(CGeometryCommand* command);
    // All n steps or none; n <= 0 counts as 1.
    int Undo(int n);
    int Redo(int n);
    void GetUndoNameList(CStringList& names) const;
    void GetRedoNameList(CStringList& names) const;
    int CanUndo() const { return !m_undoList.IsEmpty(); }
    int CanRedo() const { return !m_redoList.IsEmpty(); }
    int GetUndoCount() const { return m_undoList.GetCount(); }
    int GetRedoCount() const { return m_redoList.GetCount(); }
    void ClearUndoList();
    void ClearRedoList();

private:
    static void ClearList(CObList& list);

    CObList m_undoList;
    CObList m_redoList;
};

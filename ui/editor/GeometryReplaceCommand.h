#pragma once

#include "GeometryObjectsCommand.h"
#include "GeometryPoint.h"

// Replaces objects by new ones (trimming, extending, rounding corners); owns what it created.
class PELLWICK_API CGeometryReplaceCommand : public CGeometryObjectsCommand
{
public:
    enum Kind
    {
        Trim = 0,
        Extend = 1,
        RoundCorners = 2
    };

    // Trims or extends the object under the pick point against the tool's objects; an object that
    // is replaced leaves the tool's list.
    CGeometryReplaceCommand(CGeometryEditor* editor, int kind, CObList* toolObjects, const CGeometryPoint& pick);
    // Takes over the pieces an operation made (created) in place of removed.
    CGeometryReplaceCommand(CGeometryEditor* editor, int kind, int result, const CObList* removed, CObList* created);
    ~CGeometryReplaceCommand() override;

    int Do() override;
    int Undo() override;

    int GetResult() const { return m_nResult; }
    CObList* GetRemoved() { return &m_removed; }
    CObList* GetCreated() { return &m_created; }

    static UINT NameId(int kind);

private:
    int m_nResult;
    CObList m_removed;
    CObList m_created;
};

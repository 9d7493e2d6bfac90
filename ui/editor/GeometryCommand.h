#pragma once

#include "FrameString.h"
#include "Object.h"
#include "PellwickExport.h"

class CGeometryEditor;

// An undoable change of the drawing. Do and Undo return nonzero on success, 0 without an editor.
class PELLWICK_API CGeometryCommand : public CObject
{
public:
    CGeometryCommand(CGeometryEditor* editor, UINT nameId);
    CGeometryCommand(CGeometryEditor* editor, const char* name);
    ~CGeometryCommand() override;

    virtual int Do() = 0;
    virtual int Undo() = 0;

    const CString& GetName() const { return m_strName; }
    CGeometryEditor* GetEditor() const { return m_pEditor; }

protected:
    CString m_strName;
    CGeometryEditor* m_pEditor;
};

/*
 * Declares the windowed version of the tools' dialogs, which takes its parent window and its
 * editor from outside.
 */
#pragma once

#include "GeometryToolDialogs.h"
#include "OrvWinDlg.h"

class CGeometryEditor;

// The tools' point dialogs as windows; labels and units follow the editor.
class PELLWICK_API CGeometryToolWinDialogs : public CGeometryToolDialogs
{
public:
    explicit CGeometryToolWinDialogs(CWnd* parent = nullptr);
    ~CGeometryToolWinDialogs() override;

    void SetParent(CWnd* parent) { m_pParent = parent; }
    void SetEditor(CGeometryEditor* editor) { m_pEditor = editor; }

    int EnterPoint(CGeometryPoint& point, UINT titleId) override;
    int EnterValue(double& value, UINT titleId, int kind) override;
    int EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId) override;
    void ShowMessage(UINT textId) override;

private:
    // The body is in the source file, so only code there can instantiate it.
    template <class Dialog>
    int Run(Dialog& dialog, UINT titleId);

    // Neither pointer is owned; the destructor deletes nothing.
    CWnd* m_pParent;
    CGeometryEditor* m_pEditor;
};

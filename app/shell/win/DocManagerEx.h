#pragma once

#include "OrvWinDlg.h"

// The document manager whose file prompt comes from a factory of file dialogs.
class CDocManagerEx : public CDocManager
{
public:
    CDocManagerEx();
    ~CDocManagerEx() override;

    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // A new dialog for DoPromptFileName, which deletes it.
    virtual CFileDialog* CreateFileDialog(BOOL bOpenFileDialog);
};

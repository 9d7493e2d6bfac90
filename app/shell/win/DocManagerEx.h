#pragma once

#include "OrvWin.h"

// The program's document manager: File Open and Save As ask through the program's own
// file dialog.
class CDocManagerEx : public CDocManager
{
    DECLARE_DYNAMIC(CDocManagerEx)

public:
    CDocManagerEx();
    ~CDocManagerEx() override;

    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // A CFileDialogEx without default extension, name, filter or parent.
    CFileDialog* CreateFileDialog(BOOL bOpenFileDialog) override;
};

#pragma once
#include "app/AfxCore.h"

#include <map>

// Which toolbar image shows a command: every loaded toolbar enters its buttons.
class ORVFRAME_API CBCGPCommandManager
{
public:
    CBCGPCommandManager();
    ~CBCGPCommandManager();

    void SetCmdImage(UINT uiCmd, int iImage);
    // The image of the command, or -1.
    int GetCmdImage(UINT uiCmd) const;
    void ClearAllCmdImages();

private:
    std::map<UINT, int> m_images;
};

ORVFRAME_API CBCGPCommandManager* GetCmdMgr();
#define CMD_MGR (*GetCmdMgr())

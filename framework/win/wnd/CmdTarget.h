#pragma once
#include "app/AfxCore.h"
#include "wnd/MsgMap.h"

class CCmdTarget;

// Where a command's handler was found (filled instead of calling it).
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// Extra data of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Base of every object that receives commands and messages through a message map.
class ORVFRAME_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI, a control's notification code, or
    // CN_NOTIFY(code) for a WM_NOTIFY with pExtra pointing at an AFX_NOTIFY.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Calls the handler of a map entry for a command or notification.
    static BOOL DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* entry, void* pExtra);

    DECLARE_MESSAGE_MAP()
};

#include "wnd/CmdThunks.h"

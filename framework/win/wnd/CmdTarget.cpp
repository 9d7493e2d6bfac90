/*
 * Routes commands, control notifications and user interface updates to handlers through message
 * maps. OnCmdMsg decodes the packed code, walks the maps from the object's own class towards its
 * bases and hands the first matching entry to DispatchCmdMsg, which calls the handler through the
 * entry's thunk. The wait cursor calls are passed on to the application object.
 */
#include "wnd/CmdTarget.h"

#include "app/WinApp.h"
#include "wnd/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The null thunk ends the scan in OnCmdMsg, and the null base function in the map ends the
    // walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

CCmdTarget::CCmdTarget() = default;

CCmdTarget::~CCmdTarget() = default;

namespace {

void Decode(int nCode, UINT& message, UINT& code)
{
    // Tested first because this code is a whole value and not a message packed with a notification
    // code.
    if (static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI)
    {
        message = WM_COMMAND;
        code = CN_UPDATE_COMMAND_UI;
    }
    else if (HIWORD(nCode) == WM_NOTIFY)
    {
        message = WM_NOTIFY;
        // Just the low 16 bits remain, so 0x004EFFFE becomes WM_NOTIFY with 0xFFFE. Map entries
        // must hold the code in the same form to match.
        code = LOWORD(nCode);
    }
    else
    {
        message = WM_COMMAND;
        code = LOWORD(nCode);
    }
}

} // namespace

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* entry, void* pExtra)
{
    UINT message = 0;
    UINT code = 0;
    Decode(nCode, message, code);
    AFX_CALL call = {message, 0, 0, nID, pExtra, 0};
    if (message == WM_NOTIFY)
    {
        AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
        call.pExtra = notify ? notify->pNMHDR : nullptr;
        // The handler starts from the caller's result, and the value is written back even if it
        // reports the message as unhandled.
        call.result = notify && notify->pResult ? *notify->pResult : 0;
        const BOOL handled = entry->pfnThunk(target, entry->pfn, call);
        if (notify && notify->pResult)
            *notify->pResult = call.result;
        return handled;
    }
    if (code == CN_UPDATE_COMMAND_UI)
    {
        CCmdUI* cmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call so that the handler can set it again to pass the update on. That
        // flag decides the return value here; the thunk's own result is dropped.
        cmdUI->m_bContinueRouting = FALSE;
        entry->pfnThunk(target, entry->pfn, call);
        return !cmdUI->m_bContinueRouting;
    }
    return entry->pfnThunk(target, entry->pfn, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT message = 0;
    UINT code = 0;
    Decode(nCode, message, code);
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnThunk; ++entry)
        {
            // The id range includes both ends: an entry for 100 to 110 takes 100 and 110.
            if (entry->nMessage != message || entry->nCode != code || nID < entry->nID || nID > entry->nLastID)
                continue;
            // With pHandlerInfo the call is just a lookup: the handler is reported but not run.
            if (pHandlerInfo)
            {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pmf = entry->pfn;
                return TRUE;
            }
            // The first match ends the search, so base class entries are not tried even if this
            // handler returns FALSE.
            return DispatchCmdMsg(this, nID, nCode, entry, pExtra);
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    // Begin adds one and End takes one away, so the calls must be paired. Without an application
    // object they do nothing.
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(0);
}

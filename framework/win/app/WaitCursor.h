#pragma once
#include "app/WinApp.h"

// Shows the wait cursor for its lifetime.
class ORVFRAME_API CWaitCursor
{
public:
    CWaitCursor() { if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(1); }
    ~CWaitCursor() { if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(-1); }
    void Restore() { if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(0); }
};

// The main frame's share of the geometry editor's toolbar buttons.
#include "MainFrm.h"

// The editor view answers its commands itself while it is current; otherwise they reach
// the frame, and a button keeps no check mark from an editor that is gone.
void CMainFrame::OnUpdateEditorCommandOff(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
}

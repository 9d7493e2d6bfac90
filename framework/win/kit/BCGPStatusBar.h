#pragma once
#include "bars/StatusBar.h"

// The kit's status bar: panes named by string ids, the first one showing the
// frame's prompts; its texts can be read from outside as those of a status control.
class ORVFRAME_API CBCGPStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(CBCGPStatusBar)
public:
    CBCGPStatusBar();
    ~CBCGPStatusBar() override;

    void SetPaneWidth(int nIndex, int cx);
    int GetPaneWidth(int nIndex) const;
};

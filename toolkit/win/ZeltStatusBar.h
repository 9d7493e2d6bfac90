#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"
#include "bars/StatusBar.h"

// A status bar with flat panes and a drawn size grip. Pane 0 keeps the common
// control's look; every further pane is framed and its text drawn by the bar.
class FENWRIGHT_API CZeltStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(CZeltStatusBar)
public:
    CZeltStatusBar();
    ~CZeltStatusBar() override;

    // The framework's panes (ID_SEPARATOR: an empty pane); then every pane gets
    // SBPS_NOBORDERS and the bar a minimum height of 20.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

protected:
    void OnPaint();

    CFont m_GripFont;

    DECLARE_MESSAGE_MAP()
};

#pragma once
// Messages, flags and resource ids of the window layer.
#include <windows.h>
#include <shellapi.h>
#include <commctrl.h>
#ifdef GetNextWindow
#undef GetNextWindow
#endif

#include "OrvFrameExport.h"
#include "FrameStringIds.h"

// Private messages of the framework.
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI  0x0363
#define WM_KICKIDLE         0x036A
#define WM_POPMESSAGESTRING 0x0375
#define WM_HELPPROMPTADDR   0x0376

// Reflected messages come back to the control as message + WM_REFLECT_BASE.
#define WM_REFLECT_BASE 0xBC00

// Command codes of OnCmdMsg.
#define CN_COMMAND            0
#define CN_UPDATE_COMMAND_UI  ((UINT)(-1))
#define CN_NOTIFY(code)       ((int)MAKELONG((WORD)(code), WM_NOTIFY))

// Flags of RunModalLoop.
#define MLF_NOIDLEMSG   0x0001
#define MLF_NOKICKIDLE  0x0002
#define MLF_SHOWONIDLE  0x0004

// CWnd::m_nFlags.
#define WF_TOOLTIPS      0x0001
#define WF_TEMPHIDE      0x0002
#define WF_STAYDISABLED  0x0004
#define WF_MODALLOOP     0x0008
#define WF_CONTINUEMODAL 0x0010
#define WF_OLECTLCONTAINER 0x0100

// Global locks.
#define CRIT_DYNLINKLIST 0
#define CRIT_REGCLASSLIST 1
#define CRIT_WINMSGCACHE 2
#define CRIT_MAX 8

// Framework string ids.
// Status-bar panes of the key states; their strings are the framework's.
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM  0xE702
#define ID_INDICATOR_SCRL 0xE703
#define AFX_IDS_APP_TITLE        0xE000
#define AFX_IDS_IDLEMESSAGE      0xE001
#define AFX_IDS_HELPMODEMESSAGE  0xE002
#define AFX_IDS_OPENFILE         0xF000
#define AFX_IDS_SAVEFILE         0xF001
#define AFX_IDS_ALLFILTER        0xF002
#define AFX_IDS_UNTITLED         0xF003
#define AFX_IDS_SCFIRST          0xEF00
#define AFX_IDS_SCSIZE           0xEF00
#define AFX_IDS_SCMOVE           0xEF01
#define AFX_IDS_SCMINIMIZE       0xEF02
#define AFX_IDS_SCMAXIMIZE       0xEF03
#define AFX_IDS_SCNEXTWINDOW     0xEF04
#define AFX_IDS_SCPREVWINDOW     0xEF05
#define AFX_IDS_SCCLOSE          0xEF06
#define AFX_IDS_SCRESTORE        0xEF12
#define AFX_IDS_SCTASKLIST       0xEF13
#define AFX_IDS_MDICHILD         0xEF1F

#define AFX_IDP_ASK_TO_SAVE           0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC  0xF104
#define AFX_IDP_FAILED_TO_START_PRINT 0xF106
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107
#define AFX_IDP_INTERNAL_FAILURE      0xF108
#define AFX_IDP_COMMAND_FAILURE       0xF109
#define AFX_IDP_PARSE_INT             0xF110
#define AFX_IDP_PARSE_REAL            0xF111
#define AFX_IDP_PARSE_INT_RANGE       0xF112
#define AFX_IDP_PARSE_REAL_RANGE      0xF113
#define AFX_IDP_PARSE_STRING_SIZE     0xF114
#define AFX_IDP_PARSE_RADIO_BUTTON    0xF115
#define AFX_IDP_PARSE_BYTE            0xF116
#define AFX_IDP_PARSE_UINT            0xF117
#define AFX_IDP_UNHANDLED_EXCEPTION   0xF140

// Help context base of prompts.
#define HID_BASE_PROMPT 0x00030000UL

// Window class of plain framework windows.
#define AFX_WND_CLASS "OrvFrameWnd"

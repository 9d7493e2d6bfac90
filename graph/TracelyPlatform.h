#pragma once

// The graph's platform seam. The Windows build takes the logical font record, the font
// object and the key state from the window layer; the native build defines the same
// font layout, a font object that holds no GDI font, and a keyboard with no key held.
#include "OrvCore.h"

#if defined(_WIN32)

#include "OrvWin.h"

// Whether the Ctrl key is held.
inline bool TracelyControlKeyDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

#else

#define LF_FACESIZE 32
typedef struct tagLOGFONTA
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, LOGFONT;
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define PROOF_QUALITY 2
#define VARIABLE_PITCH 2
#define FF_ROMAN 0x10

// A font's description without a GDI font behind it: making one always succeeds.
class CFont
{
public:
    BOOL CreateFontIndirect(const LOGFONT*) { return TRUE; }
    BOOL DeleteObject() { return TRUE; }
};

inline bool TracelyControlKeyDown()
{
    return false;
}

#endif

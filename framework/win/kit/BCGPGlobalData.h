#pragma once
#include "gdi/Font.h"

// Fonts and metrics the kit's bars and menus share.
class ORVFRAME_API CBCGPGlobalData
{
public:
    CBCGPGlobalData();
    ~CBCGPGlobalData();

    // The system's menu font, made on first use.
    CFont* GetRegularFont();
    // Height of a line of text in the regular font.
    int GetTextHeight();
    // The fonts follow the system's settings again.
    void UpdateFonts();

private:
    CFont m_fontRegular;
    int m_nTextHeight;
};

ORVFRAME_API CBCGPGlobalData& BCGPGetGlobalData();
#define globalData BCGPGetGlobalData()

/*
 * Keeps the system's menu font and its line height in one shared object. Both getters build the
 * pair when the font has no handle yet, and UpdateFonts rebuilds the two together.
 */
#include "kit/BCGPGlobalData.h"

CBCGPGlobalData::CBCGPGlobalData() : m_nTextHeight(0) {}

CBCGPGlobalData::~CBCGPGlobalData()
{
    m_fontRegular.DeleteObject();
}

void CBCGPGlobalData::UpdateFonts()
{
    m_fontRegular.DeleteObject();
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    {
        // Texts are drawn in the process's code page, whatever the menu font names.
        metrics.lfMenuFont.lfCharSet = DEFAULT_CHARSET;
        m_fontRegular.CreateFontIndirect(&metrics.lfMenuFont);
    }
    else
        m_fontRegular.Attach(::GetStockObject(DEFAULT_GUI_FONT));
    // The height is measured on the screen's device context; the old font is selected back before
    // the context is released.
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(hDC, m_fontRegular.GetSafeHandle());
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, old);
    ::ReleaseDC(nullptr, hDC);
    m_nTextHeight = tm.tmHeight;
}

CFont* CBCGPGlobalData::GetRegularFont()
{
    if (!m_fontRegular.GetSafeHandle())
        UpdateFonts();
    return &m_fontRegular;
}

int CBCGPGlobalData::GetTextHeight()
{
    if (!m_fontRegular.GetSafeHandle())
        UpdateFonts();
    return m_nTextHeight;
}

CBCGPGlobalData& BCGPGetGlobalData()
{
    // Made on the first call, so callers do not depend on the order of static construction.
    static CBCGPGlobalData data;
    return data;
}

/*
 * Keeps the toolkit's window tests on a registry key of their own and lets them check drawing by
 * reading pixels back from memory. The application, the clearing function and the settings helpers
 * build their paths from the same two names, so a value written by one is found by the others. For
 * drawing, a test makes a PixelCanvas, hands its DC to the painting code and then reads single
 * pixels or counts a colour.
 */
#pragma once
// Helpers of the toolkit's window tests: an application with its own registry
// key, and pixels of memory device contexts.
#include "OrvWin.h"

#include <shlwapi.h>

#include <string>

#define TOOLKIT_TEST_COMPANY "Orvanta Toolkit Test"
#define TOOLKIT_TEST_APP "ToolkitTest"

class ToolkitTestApp : public CWinApp
{
public:
    ToolkitTestApp() : CWinApp(TOOLKIT_TEST_APP) { SetRegistryKey(TOOLKIT_TEST_COMPANY); }
};

inline void ClearToolkitRegistry() { ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\" TOOLKIT_TEST_COMPANY); }

inline std::string SettingsKey() { return "Software\\" TOOLKIT_TEST_COMPANY "\\" TOOLKIT_TEST_APP "\\Settings"; }

// A value under the test application's "Settings": its type and four bytes, or
// type 0 when absent.
struct StoredValue
{
    DWORD type = 0;
    DWORD size = 0;
    DWORD value = 0;
};

inline StoredValue ReadSetting(const char* name)
{
    StoredValue stored;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return stored;
    // The size goes in as the room available and comes back as the length stored. A value longer
    // than four bytes makes the query fail, and the reset then reports it as type 0, just like an
    // absent one.
    stored.size = sizeof(stored.value);
    if (::RegQueryValueExA(key, name, nullptr, &stored.type, reinterpret_cast<LPBYTE>(&stored.value), &stored.size) !=
        ERROR_SUCCESS)
        stored = StoredValue();
    ::RegCloseKey(key);
    return stored;
}

inline void WriteSetting(const char* name, DWORD value)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, &disposition);
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
}

// A 32-bit memory device context of the given size, filled white.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // With 32 bits per pixel a colour is stored unrounded, so CountPixels can compare for
        // equality.
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        // The former bitmap is kept because a bitmap still selected into a context can't be
        // deleted; the destructor therefore selects it back first.
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~PixelCanvas()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        m_dc.DeleteDC();
        ::DeleteObject(m_hBitmap);
    }
    CDC* DC() { return &m_dc; }
    COLORREF Pixel(int x, int y) { return ::GetPixel(m_dc.m_hDC, x, y); }
    int CountPixels(COLORREF colour, const RECT& area)
    {
        int count = 0;
        // Right and bottom are exclusive. Points outside the canvas read as CLR_INVALID, which
        // equals no RGB colour and adds nothing.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += Pixel(x, y) == colour;
        return count;
    }

private:
    int m_width, m_height;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    CDC m_dc;
};

// Sum of the three channel differences, from 0 to 765: RGB(10, 20, 30) and RGB(12, 20, 25) are 2 +
// 0 + 5 = 7 apart.
inline int Distance(COLORREF a, COLORREF b)
{
    return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b));
}

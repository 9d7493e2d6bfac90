#pragma once

#include "PellwickExport.h"

#include <windows.h>

// A bitmap font of 256 display lists made from a Windows font.
class PELLWICK_API CGeometryGLFont
{
public:
    CGeometryGLFont();
    virtual ~CGeometryGLFont();

    // Needs a current rendering context on the device context.
    void Create(HDC dc, const char* faceName, int size);
    void DrawString(const char* text, double x, double y, double z);

    unsigned int GetListBase() const { return m_nListBase; }
    int GetCellHeight() const { return m_nCellHeight; }
    int GetCellWidth() const { return m_nCellWidth; }

private:
    unsigned int m_nListBase;
    int m_nCellHeight;
    int m_nCellWidth;
};

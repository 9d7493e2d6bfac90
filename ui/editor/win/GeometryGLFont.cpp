/*
 * Turns a Windows font into 256 display lists, one per character code, and draws a string by
 * calling the list of each byte. Create and DrawString need a current rendering context that holds
 * these lists.
 */
#include "GeometryGLFont.h"

#include <GL/gl.h>

#include <cstring>

CGeometryGLFont::CGeometryGLFont() : m_nListBase(0), m_nCellHeight(0), m_nCellWidth(0) {}

CGeometryGLFont::~CGeometryGLFont()
{
    if (m_nListBase != 0)
        glDeleteLists(m_nListBase, 256);
}

void CGeometryGLFont::Create(HDC dc, const char* faceName, int size)
{
    if (faceName == nullptr || faceName[0] == '\0')
        return;
    if (m_nListBase == 0)
    {
        // A later Create reuses the same list range, replacing the glyphs.
        m_nListBase = glGenLists(256);
        if (m_nListBase == 0)
            return;
    }
    m_nCellHeight = size;
    m_nCellWidth = size;
    const DWORD charset = std::strcmp(faceName, "symbol") == 0 ? SYMBOL_CHARSET : ANSI_CHARSET;
    HFONT font = CreateFontA(2 * size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH, faceName);
    HGDIOBJ previous = SelectObject(dc, font);
    if (!wglUseFontBitmapsA(dc, 0, 256, m_nListBase) && !wglUseFontBitmapsA(dc, 0, 256, m_nListBase))
    {
        glDeleteLists(m_nListBase, 256);
        m_nListBase = 0;
    }
    // GDI cannot delete a font that is still selected, so the old one goes back first.
    SelectObject(dc, previous);
    DeleteObject(font);
}

void CGeometryGLFont::DrawString(const char* text, double x, double y, double z)
{
    if (m_nListBase == 0 || text == nullptr)
        return;
    // A position outside the view volume makes the raster position invalid, and the whole string
    // is dropped.
    glRasterPos3d(x, y, z);
    glPushAttrib(GL_LIST_BIT);
    glListBase(m_nListBase);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

#pragma once

#include "OrvTypes.h"

// The 40-byte bitmap information header of a device-independent bitmap, laid out
// as in a bitmap file (little-endian).
struct tagZeltDIBHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(tagZeltDIBHEADER) == 40, "bitmap header is 40 bytes");

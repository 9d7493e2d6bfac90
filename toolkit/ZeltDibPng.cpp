/*
 * Encodes the bitmap through libpng, whose callbacks pass the compressed bytes to the
 * CZeltFileStream. Encode registers the callbacks, writes the image header and palette, then feeds
 * the rows one at a time through a copy buffer. A failure in a callback or in the library comes
 * back as a long jump into the setjmp branch of Encode, which frees the buffers and the libpng
 * structures and returns FALSE.
 */
#include "ZeltDibPng.h"

#include "ZeltFileStream.h"

#include <png.h>

#include <cstring>

namespace {

void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    // The pointer is the stream that Encode registered with png_set_write_fn.
    CZeltFileStream* pStream = static_cast<CZeltFileStream*>(png_get_io_ptr(png));
    if (pStream->Write(data, 1, length) != length)
        png_error(png, "Write Error");
}

void FlushData(png_structp png)
{
    CZeltFileStream* pStream = static_cast<CZeltFileStream*>(png_get_io_ptr(png));
    if (!pStream->Flush())
        png_error(png, "Flush Error");
}

// An error handler must not return to libpng. The jump lands in Encode's setjmp branch, which sets
// its own error text, so the message is dropped here.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void OnWarning(png_structp, png_const_charp) {}

} // namespace

CZeltDibPng::CZeltDibPng() = default;

CZeltDibPng::~CZeltDibPng() = default;

// Cuts the palette to the highest index in use plus one: a 256-entry table used only up to index
// 16 yields 17. The pixel scan is skipped from 65536 pixels up (such as 256 x 256) and for tables
// of two entries or fewer.
int CZeltDibPng::PaletteLength() const
{
    const int tableSize = GetColorTableSize();
    // Widened before the multiplication so that large dimensions do not overflow int.
    const long long pixels = static_cast<long long>(GetWidth()) * GetHeight();
    if (tableSize <= 2 || pixels >= 65536)
        return tableSize;
    int largest = 0;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x) {
            const int index = GetPixelIndex(x, y);
            if (index > largest)
                largest = index;
        }
    return largest + 1;
}

BOOL CZeltDibPng::Encode(CZeltFileStream* pStream)
{
    if (!IsValid() || !pStream)
        return FALSE;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) {
        SetLastError("Failed to create PNG structure");
        return FALSE;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        SetLastError("Failed to initialize PNG info structure");
        return FALSE;
    }
    // Everything the library may jump over lives outside this frame's objects.
    png_colorp volatile palette = nullptr;
    // Both pointers change after setjmp, and only volatile locals keep such values reliably across
    // the jump. They start null so that the error branch can delete them at any stage.
    png_bytep volatile rowBuffer = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        delete[] palette;
        delete[] rowBuffer;
        png_destroy_write_struct(&png, &info);
        SetLastError("Error saving PNG file");
        return FALSE;
    }
    png_set_write_fn(png, pStream, WriteData, FlushData);

    const int bits = GetBitsPerPixel();
    const int width = GetWidth();
    const int height = GetHeight();
    const bool rgb = bits == 24;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 rgb ? 8 : bits, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    png_color_16 background;
    std::memset(&background, 0, sizeof(background));
    // libpng takes the index for palette images and the red, green and blue fields for RGB images.
    background.index = 0;
    background.red = 255;
    background.green = 255;
    background.blue = 255;
    png_set_bKGD(png, info, &background);
    png_set_pHYs(png, info, static_cast<png_uint_32>(m_Header.biXPelsPerMeter),
                 static_cast<png_uint_32>(m_Header.biYPelsPerMeter), PNG_RESOLUTION_METER);

    if (!rgb) {
        const int length = PaletteLength();
        palette = new png_color[static_cast<size_t>(length)];
        for (int i = 0; i < length; ++i) {
            BYTE red = 0, green = 0, blue = 0;
            GetColorTableEntry(i, red, green, blue);
            palette[i].red = red;
            palette[i].green = green;
            palette[i].blue = blue;
        }
        // Must come before png_write_info, which puts the palette into the file ahead of the image
        // data.
        png_set_PLTE(png, info, palette, length);
    }
    png_write_info(png, info);

    const int stride = GetStride();
    rowBuffer = new png_byte[static_cast<size_t>(stride) + 10];
    // PNG stores the top row first, so row height - 1 goes out first and row 0 last. Red and blue
    // are swapped in the copy, which leaves the bitmap itself unchanged.
    for (int y = height - 1; y >= 0; --y) {
        std::memcpy(rowBuffer, GetRow(y), static_cast<size_t>(stride));
        if (rgb)
            SwapRedBlue(rowBuffer, width);
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, info);

    delete[] palette;
    // A jump after this point would find null instead of deleting the array twice.
    palette = nullptr;
    delete[] rowBuffer;
    rowBuffer = nullptr;
    png_destroy_write_struct(&png, &info);
    return TRUE;
}

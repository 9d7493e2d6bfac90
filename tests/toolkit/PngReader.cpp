/*
 * Turns the bytes of a PNG file into a list of its chunks and its decoded pixel rows. The bytes
 * are walked twice: ReadPng checks the signature, ListChunks cuts the file into chunks by hand,
 * and only if that reports no error does Decode give the same bytes to libpng. libpng pulls them
 * through a Source cursor and leaves a failure by a long jump back into Decode, with its message
 * already in image.error. A failure in either walk leaves the rows empty, but chunks found before
 * it stay in the image.
 */
#include "PngReader.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Reads a big-endian number: 00 00 01 02 gives 258. Widening before the shift keeps a high first
// byte out of the sign bit of an int.
std::uint32_t Be32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The chunks as they follow each other in the file, IEND last with nothing after it.
std::string ListChunks(const std::vector<std::uint8_t>& file, PngImage& image)
{
    // The first chunk starts after the 8 signature bytes that ReadPng has checked.
    size_t at = 8;
    // 12 bytes is the smallest chunk: length, type and CRC of four bytes each, with no data.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = Be32(&file[at]);
        // The loop condition keeps this subtraction from wrapping; adding length to at instead
        // could overflow where size_t has 32 bits.
        if (length > file.size() - at - 12)
            return "chunk past the end";
        PngChunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        chunk.data.assign(file.begin() + long(at + 8), file.begin() + long(at + 8 + length));
        image.chunks.push_back(chunk);
        // An IHDR with 13 data bytes moves at from 8 to 33.
        at += 12 + length;
        if (image.chunks.back().type == "IEND")
            break;
    }
    // Bytes after IEND leave at short of the size, and a file cut off early ends the loop without
    // an IEND.
    if (at != file.size() || image.chunks.empty() || image.chunks.back().type != "IEND")
        return "no IEND at the end";
    return "";
}

struct Source
{
    const std::uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    // at never passes size, so the difference cannot wrap.
    if (count > source->size - source->at)
        png_error(png, "read past the end");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

void OnError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that its error handler does not return; this lands at the setjmp in Decode.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng decodes (CRCs, inflate, row filters, interlace); sub-byte pixels come out one
// to a byte. What it fills lives in image, outside the frames libpng jumps across on an
// error, and those frames hold nothing that needs destroying.
void ReadAll(png_structp png, png_infop info, PngImage& image)
{
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    image.bitDepth = png_get_bit_depth(png, info);
    image.colourType = png_get_color_type(png, info);
    image.interlace = png_get_interlace_type(png, info);
    png_colorp palette = nullptr;
    int colours = 0;
    if (png_get_PLTE(png, info, &palette, &colours) & PNG_INFO_PLTE)
        for (int i = 0; i < colours; ++i)
            image.palette.insert(image.palette.end(), {palette[i].red, palette[i].green, palette[i].blue});
    // Must come before png_read_update_info, so that png_get_rowbytes counts the unpacked row: 10
    // pixels of 4 bits need 10 bytes, not 5.
    png_set_packing(png);
    // Seven passes for an interlaced image, otherwise one. The same row buffers go through every
    // pass, as later passes add pixels to what earlier ones left.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.rows.assign(image.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
    for (int pass = 0; pass < passes; ++pass)
        for (std::uint32_t y = 0; y < image.height; ++y)
            png_read_row(png, image.rows[y].data(), nullptr);
    png_read_end(png, nullptr);
}

void Decode(const std::vector<std::uint8_t>& file, PngImage& image)
{
    Source source{file.data(), file.size(), 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &image.error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Catches both a missing png and a missing info; the destroy call accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        image.error = "libpng cannot start";
        return;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    // Zero on the direct call, nonzero when OnError jumps back. Partly filled rows are then
    // dropped, while the header fields already read stay.
    if (setjmp(png_jmpbuf(png)) == 0)
        ReadAll(png, info, image);
    else
        image.rows.clear();
    png_destroy_read_struct(&png, &info, nullptr);
}

} // namespace

std::vector<std::string> PngImage::ChunkTypes() const
{
    std::vector<std::string> types;
    // A run of IDAT chunks is listed once: IHDR, IDAT, IDAT, IEND gives IHDR, IDAT, IEND.
    for (const PngChunk& chunk : chunks)
        if (types.empty() || chunk.type != "IDAT" || types.back() != "IDAT")
            types.push_back(chunk.type);
    return types;
}

// The first chunk of that type or null. The pointer leads into chunks, so it lasts only as long as
// that vector is left unchanged.
const PngChunk* PngImage::Find(const std::string& type) const
{
    for (const PngChunk& chunk : chunks)
        if (chunk.type == type)
            return &chunk;
    return nullptr;
}

// A file that cannot be opened gives an empty vector, which ReadPng then reports as a missing
// signature.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PngImage ReadPngFile(const std::string& path) { return ReadPng(ReadBytes(path)); }

PngImage ReadPng(const std::vector<std::uint8_t>& file)
{
    PngImage image;
    // The size is tested first because png_sig_cmp reads eight bytes.
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
        image.error = "no PNG signature";
        return image;
    }
    image.error = ListChunks(file, image);
    if (image.error.empty())
        Decode(file, image);
    return image;
}

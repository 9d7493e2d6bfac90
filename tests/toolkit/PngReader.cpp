#include "PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t Be32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

} // namespace

std::vector<std::string> PngImage::ChunkTypes() const
{
    std::vector<std::string> types;
    for (const PngChunk& chunk : chunks)
        if (types.empty() || chunk.type != "IDAT" || types.back() != "IDAT")
            types.push_back(chunk.type);
    return types;
}

const PngChunk* PngImage::Find(const std::string& type) const
{
    for (const PngChunk& chunk : chunks)
        if (chunk.type == type)
            return &chunk;
    return nullptr;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PngImage ReadPngFile(const std::string& path) { return ReadPng(ReadBytes(path)); }

PngImage ReadPng(const std::vector<std::uint8_t>& file)
{
    PngImage image;
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
        image.error = "no PNG signature";
        return image;
    }
    std::vector<std::uint8_t> compressed;
    size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = Be32(&file[at]);
        if (at + 12 + length > file.size()) {
            image.error = "chunk past the end";
            return image;
        }
        PngChunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        chunk.data.assign(file.begin() + long(at + 8), file.begin() + long(at + 8 + length));
        const uLong crc = crc32(0L, &file[at + 4], 4 + length);
        if (crc != Be32(&file[at + 8 + length])) {
            image.error = "bad CRC in " + chunk.type;
            return image;
        }
        if (chunk.type == "IDAT")
            compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
        if (chunk.type == "PLTE")
            image.palette = chunk.data;
        image.chunks.push_back(chunk);
        at += 12 + length;
        if (image.chunks.back().type == "IEND")
            break;
    }
    if (at != file.size() || image.chunks.empty() || image.chunks.back().type != "IEND") {
        image.error = "no IEND at the end";
        return image;
    }
    const PngChunk* header = image.Find("IHDR");
    if (!header || header->data.size() != 13) {
        image.error = "bad IHDR";
        return image;
    }
    image.width = Be32(&header->data[0]);
    image.height = Be32(&header->data[4]);
    image.bitDepth = header->data[8];
    image.colourType = header->data[9];
    image.interlace = header->data[12];
    const int channels = image.colourType == 2 ? 3 : 1;
    const size_t bitsPerPixel = size_t(channels) * image.bitDepth;
    const size_t rowBytes = (image.width * bitsPerPixel + 7) / 8;
    const size_t filterStep = (bitsPerPixel + 7) / 8;

    std::vector<std::uint8_t> raw((rowBytes + 1) * image.height);
    uLongf rawLength = raw.size();
    if (uncompress(raw.data(), &rawLength, compressed.data(), compressed.size()) != Z_OK ||
        rawLength != raw.size()) {
        image.error = "IDAT does not inflate to the image size";
        return image;
    }
    std::vector<std::uint8_t> previous(rowBytes, 0);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        const std::uint8_t* in = &raw[y * (rowBytes + 1)];
        std::vector<std::uint8_t> row(in + 1, in + 1 + rowBytes);
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= filterStep ? row[i - filterStep] : 0;
            const int up = previous[i];
            const int upLeft = i >= filterStep ? previous[i - filterStep] : 0;
            int predictor = 0;
            switch (in[0]) {
            case 0: predictor = 0; break;
            case 1: predictor = left; break;
            case 2: predictor = up; break;
            case 3: predictor = (left + up) / 2; break;
            case 4: predictor = Paeth(left, up, upLeft); break;
            default: image.error = "bad filter type"; return image;
            }
            row[i] = std::uint8_t(row[i] + predictor);
        }
        previous = row;
        std::vector<std::uint8_t> pixels;
        if (image.colourType == 2) {
            pixels = row;
        } else {
            const int perByte = 8 / image.bitDepth;
            for (std::uint32_t x = 0; x < image.width; ++x) {
                const int shift = 8 - image.bitDepth * (1 + int(x % perByte));
                pixels.push_back(std::uint8_t((row[x / perByte] >> shift) & ((1 << image.bitDepth) - 1)));
            }
        }
        image.rows.push_back(pixels);
    }
    return image;
}

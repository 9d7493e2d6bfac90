#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small PNG reader of its own (chunk list, CRCs, zlib inflate, row filters),
// independent of libpng, for checking the files the encoder writes.
struct PngChunk
{
    std::string type;
    std::vector<std::uint8_t> data;
};

struct PngImage
{
    std::string error; // empty when the file was read
    std::vector<PngChunk> chunks;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = -1;
    std::vector<std::uint8_t> palette; // red, green, blue triples
    // Top row first; palette images give one index per pixel, RGB images three bytes.
    std::vector<std::vector<std::uint8_t>> rows;

    std::vector<std::string> ChunkTypes() const;
    const PngChunk* Find(const std::string& type) const;
};

PngImage ReadPng(const std::vector<std::uint8_t>& file);
PngImage ReadPngFile(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

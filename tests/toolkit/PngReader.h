#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The PNG files the program writes, as the tests check them: their chunks in order,
// and the pixels decoded by libpng.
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
    // Empty when the file cannot be decoded (error says why).
    std::vector<std::vector<std::uint8_t>> rows;

    std::vector<std::string> ChunkTypes() const;
    const PngChunk* Find(const std::string& type) const;
};

PngImage ReadPng(const std::vector<std::uint8_t>& file);
PngImage ReadPngFile(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

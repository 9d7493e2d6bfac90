#pragma once

#include "SoltraneExport.h"

#include <cstdio>
#include <iosfwd>
#include <vector>

// Little-endian fields (4-byte integers, 8-byte doubles) from a C file or a byte
// stream. Every read either fills all it was asked for or fails; what is left of
// the source is known where the source can tell or a limit was set.
class SOLTRANE_API CFEMBinaryReader
{
public:
    explicit CFEMBinaryReader(std::FILE* file);
    explicit CFEMBinaryReader(std::istream& stream);

    // No read goes past that many more bytes.
    void SetLimit(long long bytes);
    // Bytes left; -1 when the source cannot tell.
    long long Remaining();
    // Whether that many more bytes can be in what is left.
    bool Fits(long long bytes);

    bool Bytes(void* data, long long size);
    bool Int(int& value);
    bool Ints(int* values, long long count);
    bool Doubles(double* values, long long count);
    // The same, appended in chunks, so a damaged count meets the end of the
    // source before it costs memory.
    bool Ints(std::vector<int>& values, long long count);
    bool Doubles(std::vector<double>& values, long long count);

private:
    long long Measure();
    bool Read(void* data, long long size);

    std::FILE* m_File;
    std::istream* m_Stream;
    // bytes left; -1 unknown; -2 not measured yet
    long long m_Left;
    bool m_Limited;
};

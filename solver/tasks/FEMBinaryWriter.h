#pragma once

#include "SoltraneExport.h"

#include <cstddef>
#include <cstdio>
#include <iosfwd>

// Little-endian fields (4-byte integers, 8-byte doubles) to a C file or a byte
// stream. After the first failure nothing more is written and every call fails.
class SOLTRANE_API CFEMBinaryWriter
{
public:
    explicit CFEMBinaryWriter(std::FILE* file);
    explicit CFEMBinaryWriter(std::ostream& stream);

    bool Ok() const;
    bool Bytes(const void* data, std::size_t size);
    bool Int(int value);
    bool Ints(const int* values, long long count);
    bool Doubles(const double* values, long long count);

private:
    std::FILE* m_File;
    std::ostream* m_Stream;
    bool m_Ok;
};

#pragma once

#include "LinnetExport.h"

#include <cstdio>
#include <streambuf>

// Reads a file as a text stream in every build: each CR LF pair reads as LF, nothing else changes.
class LINNET_API CFEMDXFInputBuffer : public std::streambuf
{
public:
    CFEMDXFInputBuffer();
    ~CFEMDXFInputBuffer() override;
    CFEMDXFInputBuffer(const CFEMDXFInputBuffer&) = delete;
    CFEMDXFInputBuffer& operator=(const CFEMDXFInputBuffer&) = delete;

    // False when the file cannot be opened for reading.
    bool Open(const char* path);
    void Close();

protected:
    int_type underflow() override;

private:
    std::FILE* m_pFile;
    char m_buffer[8192];
};

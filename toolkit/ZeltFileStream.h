#pragma once

#include "FenwrightExport.h"
#include "OrvTypes.h"

#include <cstdio>

// A byte stream over a C runtime file. A file handed in stays the caller's; a
// file the stream opened itself is closed with it.
class FENWRIGHT_API CZeltFileStream
{
public:
    CZeltFileStream();
    explicit CZeltFileStream(FILE* pFile);
    virtual ~CZeltFileStream();
    CZeltFileStream(const CZeltFileStream&) = delete;
    CZeltFileStream& operator=(const CZeltFileStream&) = delete;

    BOOL Open(LPCTSTR lpszPath, LPCTSTR lpszMode);

    virtual BOOL Close();
    virtual size_t Read(void* buffer, size_t size, size_t count);
    virtual size_t Write(const void* buffer, size_t size, size_t count);
    virtual BOOL Seek(long offset, int origin);
    virtual long Tell();
    virtual long Size();
    virtual BOOL Flush();
    virtual BOOL Eof();
    virtual long Error();
    virtual BOOL PutC(unsigned char c);
    virtual long GetC();

protected:
    FILE* m_pFile;
    BOOL m_bCloseFile;
};

#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"

#include <unordered_map>
#include <vector>

class CObject;
class CFile;
class CDocument;
struct CRuntimeClass;

// Binary archive on a file: little-endian values without padding, strings
// with a length prefix, and objects by tag (classes and objects numbered from
// 1 in one sequence in order of first appearance; a class by name the first
// time, then by number; an object already written by its number).
//
// Reading is safe on untrusted files: every read past the end of the file,
// every length or count larger than the bytes left, every unknown, unexpected
// or over-long class name, every other schema and every tag that refers to
// nothing it may refer to raises a CArchiveException before anything is
// allocated from the number read. An object whose Serialize fails while it is
// read is deleted again before the exception passes on. Objects nest at most
// 256 deep while read (deeper nesting raises generic), so a damaged file
// cannot exhaust the stack.
class ORVFRAME_API CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4
    };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const;
    BOOL IsStoring() const;
    BOOL IsByteSwapping() const;
    BOOL IsBufferEmpty() const;
    CFile* GetFile() const;

    // Schema of the object being read (its Serialize may ask once; then -1).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema);

    // Raw bytes. Read returns how many bytes it got (fewer at the end of the
    // file); ReadExact raises endOfFile instead.
    UINT Read(void* lpBuf, UINT nMax);
    void ReadExact(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nMax);

    // Bytes from the current read position to the end of the file.
    ULONGLONG GetBytesLeft() const;
    // Raises endOfFile unless at least nBytes are left.
    void CheckBytesLeft(ULONGLONG nBytes) const;

    void Flush();
    void Close();
    // Ends the archive without writing what is buffered and without throwing.
    void Abort();

    // Any object, new or already read, or null; raises badClass unless it is
    // of pClassRefRequested (when given) or derived from it. An object already
    // read (a back-reference) belongs to whoever took it first.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteObject(const CObject* pOb);

    // Strict read of an object the caller will own: only a new object of
    // pClass or of a class derived from it. A back-reference raises badIndex;
    // null raises badClass unless bAllowNull.
    CObject* ReadOwnedObject(const CRuntimeClass* pClass, BOOL bAllowNull);

    // Strict read of a reference: an object read before (of pClass or derived
    // from it) or null; a new object raises badIndex.
    CObject* ReadReference(const CRuntimeClass* pClass);
    // An object read before and deleted since: later tags that refer to it
    // raise badIndex.
    void ForgetObject(const CObject* pOb);

    // Class tags on their own.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                             UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);

    // Numbers an object as if it had been written or read, so that later tags
    // can refer to it.
    void MapObject(const CObject* pOb);

    // Element counts: a WORD below 0xFFFF, else 0xFFFF and a DWORD. ReadCount
    // raises endOfFile for a count larger than the bytes left.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(char ch);
    CArchive& operator<<(short w);
#if defined(ORV_INT_DISTINCT_FROM_LONG)
    CArchive& operator<<(int i);
    CArchive& operator<<(unsigned u);
#endif

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(short& w);
#if defined(ORV_INT_DISTINCT_FROM_LONG)
    CArchive& operator>>(int& i);
    CArchive& operator>>(unsigned& u);
#endif

    // Raises a CArchiveException with the file's path.
    [[noreturn]] void ThrowArchiveException(int cause) const;

    CDocument* m_pDocument;

protected:
    // Makes at least nBytesNeeded bytes available in the buffer or raises endOfFile.
    void FillBuffer(UINT nBytesNeeded);

private:
    struct LoadEntry
    {
        void* pointer;
        bool isClass;
        UINT schema;
    };

    void WriteTag(DWORD dwTag, bool bClass);
    CRuntimeClass* ReadClassTag(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                DWORD* pObTag);
    CObject* ReadNewObject(CRuntimeClass* pClassRef, UINT nSchema);
    CObject* ReadBackReference(DWORD obTag, const CRuntimeClass* pClassRefRequested);
    void StoreBuffer();
    void CheckMapCount() const;

    CFile* m_pFile;
    UINT m_nMode;
    bool m_bUserBuf;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    ULONGLONG m_nFileLeft;
    UINT m_nObjectSchema;
    UINT m_nReadDepth;
    DWORD m_nMapCount;
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadEntry> m_loadArray;
};

/*
 * Moves bytes between one buffer and a CFile, and builds values, counts, class tags and whole
 * object graphs on top of that. While loading, the bytes from m_lpBufCur to m_lpBufMax are unread
 * and m_nFileLeft counts what is still in the file; while storing, the bytes from m_lpBufStart to
 * m_lpBufCur wait to be written. Classes and objects take their numbers from m_nMapCount, kept in
 * m_storeMap on one side and m_loadArray on the other. A reader must therefore repeat the writer's
 * calls in the same order, or the numbers no longer match.
 */
#include "Archive.h"

#include "ArchiveException.h"
#include "Exception.h"
#include "File.h"
#include "MemoryException.h"
#include "Object.h"

#include <cstring>
#include <new>

namespace {

// Numbers below wBigObjectTag fit in one WORD, with wClassTag as the class bit. The WORD 0xFFFF
// would be class number 0x7FFF, but that number already takes the long form, so the value is free
// to announce a new class.
const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const DWORD dwBigClassTag = 0x80000000;
const WORD wBigObjectTag = 0x7FFF;
// Keeps the numbers clear of the dwBigClassTag bit.
const DWORD nMaxMapCount = 0x3FFFFFFE;
const UINT kNoSchema = static_cast<UINT>(-1);
const UINT kMaxReadDepth = 256;

} // namespace

// A buffer passed in lpBuf stays the caller's and must have room for at least 128 bytes, because a
// smaller nBufSize is raised to that.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(nullptr), m_pFile(pFile), m_nMode(nMode), m_bUserBuf(lpBuf != nullptr),
      m_nBufSize(nBufSize < 128 ? 128u : static_cast<UINT>(nBufSize)), m_lpBufStart(nullptr),
      m_lpBufCur(nullptr), m_lpBufMax(nullptr), m_nFileLeft(0), m_nObjectSchema(kNoSchema), m_nReadDepth(0),
      m_nMapCount(1)
{
    if (lpBuf)
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
    else
        m_lpBufStart = new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    if (IsLoading()) {
        // An empty buffer, so the first read goes to the file.
        m_lpBufMax = m_lpBufStart;
        DWORD nLength = pFile->GetLength();
        DWORD nPosition = pFile->GetPosition();
        // Measured once, here. A file of 1000 bytes at position 200 leaves 800; a position past
        // the end leaves 0.
        m_nFileLeft = nLength > nPosition ? nLength - nPosition : 0;
        // Entry 0 stands for the null tag. Real entries start at 1, in step with m_nMapCount.
        m_loadArray.push_back(LoadEntry{nullptr, false, kNoSchema});
    } else {
        m_lpBufMax = m_lpBufStart + m_nBufSize;
    }
}

// A CException from the last write ends here, since a destructor must not throw. A caller who has
// to know whether the data was written calls Close first.
CArchive::~CArchive()
{
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    Abort();
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
}

BOOL CArchive::IsLoading() const { return (m_nMode & load) != 0; }
BOOL CArchive::IsStoring() const { return (m_nMode & load) == 0; }
BOOL CArchive::IsByteSwapping() const { return FALSE; }
BOOL CArchive::IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
CFile* CArchive::GetFile() const { return m_pFile; }

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = kNoSchema;
    return nResult;
}

void CArchive::SetObjectSchema(UINT nSchema)
{
    m_nObjectSchema = nSchema;
}

void CArchive::ThrowArchiveException(int cause) const
{
    // After Close or Abort there is no file to ask, so the exception carries no path.
    AfxThrowArchiveException(cause, m_pFile ? static_cast<LPCTSTR>(m_pFile->GetFilePath()) : nullptr);
}

ULONGLONG CArchive::GetBytesLeft() const
{
    return static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur) + m_nFileLeft;
}

void CArchive::CheckBytesLeft(ULONGLONG nBytes) const
{
    if (!IsLoading())
        ThrowArchiveException(CArchiveException::writeOnly);
    if (nBytes > GetBytesLeft())
        ThrowArchiveException(CArchiveException::endOfFile);
}

// Keeps the unread bytes and tops up the buffer behind them. With a 4096-byte buffer, 3 bytes
// unread, 4 needed and 10000 left in the file, the 3 bytes move to the start, 4093 are read after
// them and m_nFileLeft becomes 5907.
void CArchive::FillBuffer(UINT nBytesNeeded)
{
    if (!IsLoading())
        ThrowArchiveException(CArchiveException::writeOnly);
    UINT nUnused = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (nUnused >= nBytesNeeded)
        return;
    // A request larger than the buffer fails too. Fixed-size values cannot hit that limit, as the
    // buffer has at least 128 bytes.
    if (static_cast<ULONGLONG>(nBytesNeeded) > nUnused + m_nFileLeft || nBytesNeeded > m_nBufSize)
        ThrowArchiveException(CArchiveException::endOfFile);
    // Keep what is left at the start and read as much as fits after it.
    if (nUnused && m_lpBufCur != m_lpBufStart)
        std::memmove(m_lpBufStart, m_lpBufCur, nUnused);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nUnused;
    UINT nWanted = m_nBufSize - nUnused;
    if (nWanted > m_nFileLeft)
        nWanted = static_cast<UINT>(m_nFileLeft);
    // Read may deliver less than asked, so it is repeated until the buffer is full or the file
    // gives nothing more.
    while (nWanted > 0) {
        UINT nRead = m_pFile->Read(m_lpBufMax, nWanted);
        if (nRead == 0) {
            m_nFileLeft = 0; // the file is shorter than it said
            break;
        }
        m_lpBufMax += nRead;
        m_nFileLeft -= nRead;
        nWanted -= nRead;
    }
    if (static_cast<UINT>(m_lpBufMax - m_lpBufCur) < nBytesNeeded)
        ThrowArchiveException(CArchiveException::endOfFile);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!IsLoading())
        ThrowArchiveException(CArchiveException::writeOnly);
    BYTE* lpOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax) {
        UINT nAvailable = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
        if (nAvailable == 0) {
            if (m_nFileLeft == 0)
                break;
            // Never asks for more than the buffer or the file can hold, so FillBuffer raises
            // endOfFile here only if the file ends early.
            UINT nNext = m_nFileLeft < m_nBufSize ? static_cast<UINT>(m_nFileLeft) : m_nBufSize;
            try {
                FillBuffer(nNext);
            } catch (CArchiveException* e) {
                // A file shorter than it said: what was read is the answer.
                e->Delete();
                // FillBuffer leaves the bytes it did get in the buffer and sets m_nFileLeft to 0,
                // so they are copied below and the next pass ends the loop.
                nAvailable = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
                if (nAvailable == 0)
                    break;
            }
            nAvailable = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
        }
        UINT nCopy = nMax - nDone < nAvailable ? nMax - nDone : nAvailable;
        std::memcpy(lpOut + nDone, m_lpBufCur, nCopy);
        m_lpBufCur += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount)
{
    // Refuses a request that is too long before a byte is copied; the comparison below catches a
    // file that ends before its stated length.
    CheckBytesLeft(nCount);
    if (Read(lpBuf, nCount) != nCount)
        ThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::StoreBuffer()
{
    UINT nUsed = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
    // Reset before the write: if Write throws, a later Close finds an empty buffer and does not
    // send the same bytes again.
    m_lpBufCur = m_lpBufStart;
    if (nUsed)
        m_pFile->Write(m_lpBufStart, nUsed);
}

// Splits the data at the buffer's end. With 4000 of 4096 bytes used, a write of 200 copies 96,
// stores the buffer and then copies the other 104. A buffer that is exactly full waits for the
// next Write, Flush or Close.
void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading())
        ThrowArchiveException(CArchiveException::readOnly);
    const BYTE* lpIn = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        UINT nRoom = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
        if (nRoom == 0) {
            StoreBuffer();
            continue;
        }
        UINT nCopy = nMax < nRoom ? nMax : nRoom;
        std::memcpy(m_lpBufCur, lpIn, nCopy);
        m_lpBufCur += nCopy;
        lpIn += nCopy;
        nMax -= nCopy;
    }
}

void CArchive::Flush()
{
    if (IsStoring() && m_pFile) {
        StoreBuffer();
        m_pFile->Flush();
    }
}

// Lets go of the CFile without closing it. If StoreBuffer throws, m_pFile stays set, and a second
// Close has nothing left to write.
void CArchive::Close()
{
    if (IsStoring() && m_pFile)
        StoreBuffer();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    // While storing, this drops the pending bytes.
    m_lpBufCur = m_lpBufStart;
}

// Fixed-size values, little-endian.
namespace {

// Copies the value's bit pattern into a 64-bit integer and takes it out lowest byte first: the
// DWORD 0x12345678 becomes 78 56 34 12. Floating-point values go the same way, so their bits are
// kept exactly. T may have at most 8 bytes.
template <class T>
void PutLittleEndian(BYTE* p, T value, UINT nBytes)
{
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, nBytes);
    for (UINT i = 0; i < nBytes; ++i)
        p[i] = static_cast<BYTE>(bits >> (8 * i));
}

template <class T>
T GetLittleEndian(const BYTE* p, UINT nBytes)
{
    unsigned long long bits = 0;
    // Each byte is widened before the shift, because a shift by up to 56 bits does not fit an int.
    for (UINT i = 0; i < nBytes; ++i)
        bits |= static_cast<unsigned long long>(p[i]) << (8 * i);
    T value;
    std::memcpy(&value, &bits, nBytes);
    return value;
}

} // namespace

// Loading calls FillBuffer first so that the whole value lies in one piece, even if it straddles
// two reads of the file. If that raises an exception, value is left unchanged.
#define ORV_ARCHIVE_VALUE(TYPE)                                             \
    CArchive& CArchive::operator<<(TYPE value)                              \
    {                                                                       \
        BYTE bytes[sizeof(TYPE)];                                           \
        PutLittleEndian(bytes, value, sizeof(TYPE));                        \
        Write(bytes, sizeof(TYPE));                                         \
        return *this;                                                       \
    }                                                                       \
    CArchive& CArchive::operator>>(TYPE& value)                             \
    {                                                                       \
        FillBuffer(sizeof(TYPE));                                           \
        value = GetLittleEndian<TYPE>(m_lpBufCur, sizeof(TYPE));            \
        m_lpBufCur += sizeof(TYPE);                                         \
        return *this;                                                       \
    }

// int and unsigned get operators of their own only where they differ from LONG and DWORD;
// otherwise the same overload would be defined twice.
ORV_ARCHIVE_VALUE(BYTE)
ORV_ARCHIVE_VALUE(WORD)
ORV_ARCHIVE_VALUE(LONG)
ORV_ARCHIVE_VALUE(DWORD)
ORV_ARCHIVE_VALUE(float)
ORV_ARCHIVE_VALUE(double)
ORV_ARCHIVE_VALUE(char)
ORV_ARCHIVE_VALUE(short)
#if defined(ORV_INT_DISTINCT_FROM_LONG)
ORV_ARCHIVE_VALUE(int)
ORV_ARCHIVE_VALUE(unsigned)
#endif

#undef ORV_ARCHIVE_VALUE

void CArchive::WriteCount(DWORD dwCount)
{
    // 65534 is written as one WORD. 65535 would look like the marker, so it takes the long form:
    // FF FF, then FF FF 00 00.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF) << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    DWORD dwCount = wCount;
    if (wCount == 0xFFFF)
        *this >> dwCount;
    // Every element takes at least one byte.
    CheckBytesLeft(dwCount);
    return dwCount;
}

void CArchive::CheckMapCount() const
{
    if (m_nMapCount >= nMaxMapCount)
        ThrowArchiveException(CArchiveException::badIndex);
}

// Number 5 is written as 0x8005 for a class and 0x0005 for an object. Number 0x7FFF no longer
// fits, so a class with it becomes the WORD 0x7FFF followed by the DWORD 0x80007FFF.
void CArchive::WriteTag(DWORD dwTag, bool bClass)
{
    if (dwTag < wBigObjectTag) {
        *this << static_cast<WORD>(bClass ? (wClassTag | dwTag) : dwTag);
    } else {
        *this << wBigObjectTag << (bClass ? (dwBigClassTag | dwTag) : dwTag);
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (IsLoading())
        ThrowArchiveException(CArchiveException::readOnly);
    if (pClassRef->m_wSchema == 0xFFFF)
        ThrowArchiveException(CArchiveException::badClass); // not serializable
    auto found = m_storeMap.find(pClassRef);
    if (found != m_storeMap.end()) {
        WriteTag(found->second, true);
        return;
    }
    CheckMapCount();
    *this << wNewClassTag;
    pClassRef->Store(*this);
    // The class takes its number before the object that caused it to be written, and ReadClassTag
    // counts in the same order.
    m_storeMap[pClassRef] = m_nMapCount++;
}

// For two objects of one new class, the class gets number 1 and the first object 2. The second
// object is written as class tag 0x8001 and gets number 3. Writing the first object again stores
// just 0x0002.
void CArchive::WriteObject(const CObject* pOb)
{
    if (IsLoading())
        ThrowArchiveException(CArchiveException::readOnly);
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    // Objects are recognised by address. They must stay alive while the archive is storing, or a
    // new object at a reused address would be written as a reference to the old one.
    auto found = m_storeMap.find(pOb);
    if (found != m_storeMap.end()) {
        WriteTag(found->second, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    CheckMapCount();
    // Numbered before its Serialize, so what it writes can refer back to it.
    m_storeMap[pOb] = m_nMapCount++;
    // Serialize is not const because the same method also loads.
    const_cast<CObject*>(pOb)->Serialize(*this);
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

// Storing and loading must call this at the same point of the data, with a non-null object that
// has no number yet, so that both sides give it the same number.
void CArchive::MapObject(const CObject* pOb)
{
    CheckMapCount();
    if (IsStoring()) {
        if (pOb && m_storeMap.find(pOb) == m_storeMap.end())
            m_storeMap[pOb] = m_nMapCount++;
    } else {
        m_loadArray.push_back(LoadEntry{const_cast<CObject*>(pOb), false, kNoSchema});
        ++m_nMapCount;
    }
}

// Returns the class if a new object or a class follows. Otherwise it returns null and puts the
// null tag or object number in *pObTag; the requested class is then not checked here but in
// ReadBackReference, against the object itself.
CRuntimeClass* CArchive::ReadClassTag(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    if (!IsLoading())
        ThrowArchiveException(CArchiveException::writeOnly);
    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag;
    // Brings both forms to 32 bits: 0x8005 becomes 0x80000005 and 0x0005 stays 5. wNewClassTag
    // becomes 0x80007FFF, which passes as a class and is told apart by wTag below.
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    if (!(obTag & dwBigClassTag)) {
        // A null tag or an object's number.
        if (pObTag)
            *pObTag = obTag;
        return nullptr;
    }
    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef)
            ThrowArchiveException(CArchiveException::badClass);
        // A versionable class accepts other schemas, and its Serialize can ask for the one in the
        // file. For the rest the number must match exactly.
        if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA) && pClassRef->m_wSchema != nSchema)
            ThrowArchiveException(CArchiveException::badSchema);
        CheckMapCount();
        // The schema is kept with the class, as later objects of that class bring only its number.
        m_loadArray.push_back(LoadEntry{pClassRef, true, nSchema});
        ++m_nMapCount;
    } else {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        // isClass must be checked before the cast, since the array holds objects and classes
        // behind the same void pointer.
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].isClass)
            ThrowArchiveException(CArchiveException::badIndex);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex].pointer);
        nSchema = m_loadArray[nClassIndex].schema;
    }
    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        ThrowArchiveException(CArchiveException::badClass);
    if (pSchema)
        *pSchema = nSchema;
    return pClassRef;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClassTag(pClassRefRequested, pSchema, &obTag);
    // A caller that passes pObTag handles null and object numbers itself; after a class tag it
    // gets 0 there.
    if (pObTag)
        *pObTag = obTag;
    else if (!pClassRef)
        ThrowArchiveException(CArchiveException::badClass); // an object where a class belongs
    return pClassRef;
}

CObject* CArchive::ReadNewObject(CRuntimeClass* pClassRef, UINT nSchema)
{
    // Tested before the object is created, so there is nothing to clean up.
    if (m_nReadDepth >= kMaxReadDepth)
        ThrowArchiveException(CArchiveException::generic);
    CObject* pOb = pClassRef->CreateObject();
    if (!pOb)
        ThrowArchiveException(CArchiveException::badClass); // not creatable
    // Remembered because objects nested in this one add entries behind it. If push_back itself
    // throws, nIndex equals the size and there is no entry to clear.
    size_t nIndex = m_loadArray.size();
    bool bEntered = false;
    try {
        CheckMapCount();
        // Entered before Serialize, as in WriteObject, so that the object's own contents can refer
        // back to it.
        m_loadArray.push_back(LoadEntry{pOb, false, kNoSchema});
        ++m_nMapCount;
        // Nested objects overwrite m_nObjectSchema, so the outer object's value is put back
        // afterwards.
        UINT nSchemaSave = m_nObjectSchema;
        m_nObjectSchema = nSchema;
        ++m_nReadDepth;
        bEntered = true;
        pOb->Serialize(*this);
        --m_nReadDepth;
        bEntered = false;
        m_nObjectSchema = nSchemaSave;
    } catch (...) {
        if (bEntered)
            --m_nReadDepth;
        // Nobody else holds it yet; later tags must not find it.
        if (nIndex < m_loadArray.size())
            m_loadArray[nIndex].pointer = nullptr;
        delete pOb;
        throw;
    }
    return pOb;
}

CObject* CArchive::ReadReference(const CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    // A class tag means that a new object follows, which is not a reference.
    if (ReadClassTag(pClass, &nSchema, &obTag))
        ThrowArchiveException(CArchiveException::badIndex);
    return ReadBackReference(obTag, pClass);
}

void CArchive::ForgetObject(const CObject* pOb)
{
    if (!pOb)
        return;
    // Clears the pointers but keeps the entries, because erasing one would shift all later
    // numbers. The whole array is searched, as MapObject may have entered an object more than
    // once.
    for (LoadEntry& entry : m_loadArray)
        if (!entry.isClass && entry.pointer == pOb)
            entry.pointer = nullptr;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClassTag(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef)
        return ReadNewObject(pClassRef, nSchema);
    return ReadBackReference(obTag, pClassRefRequested);
}

CObject* CArchive::ReadBackReference(DWORD obTag, const CRuntimeClass* pClassRefRequested)
{
    // A null tag or a back-reference to an object read before.
    if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass)
        ThrowArchiveException(CArchiveException::badIndex);
    CObject* pOb = static_cast<CObject*>(m_loadArray[obTag].pointer);
    // Only tag 0 may give null. Another empty entry belongs to an object that was forgotten or
    // whose reading failed.
    if (obTag != wNullTag && !pOb)
        ThrowArchiveException(CArchiveException::badIndex);
    if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
        ThrowArchiveException(CArchiveException::badClass);
    return pOb;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClass, BOOL bAllowNull)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClassTag(pClass, &nSchema, &obTag);
    if (pClassRef)
        return ReadNewObject(pClassRef, nSchema);
    // What is left is null or the number of an older object. Refusing the number means that an
    // object returned from here was newly created, so the caller can own it.
    if (obTag == wNullTag) {
        if (!bAllowNull)
            ThrowArchiveException(CArchiveException::badClass);
        return nullptr;
    }
    // An object already read belongs to someone else.
    ThrowArchiveException(CArchiveException::badIndex);
}

// Feeds arbitrary bytes to the framework archive's readers. The first byte
// chooses what is read; the rest is the archive. A read may fail with an
// archive exception, but it must not crash, leak or allocate from a damaged
// number, every object it made must be gone again afterwards, and an object
// that was read must store and read back to the same bytes.

#include "ArchiveBytes.h"
#include "ArchiveTestClasses.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
Bytes Store(const CObject* pOb)
{
    return StoreBytes([&](CArchive& ar) { ar << pOb; });
}

std::unique_ptr<CObject> LoadOwned(const Bytes& bytes)
{
    Bytes copy(bytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> read(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), FALSE));
    ar.Close();
    return read;
}

// Deletes objects that a lenient read returned: each once, and none that a
// record among them owns as its child (a back-reference may name a child).
void DeleteRead(const std::vector<CObject*>& objects)
{
    std::vector<CObject*> distinct;
    std::vector<CObject*> children;
    for (CObject* pOb : objects) {
        if (!pOb)
            continue;
        bool seen = false;
        for (CObject* p : distinct)
            seen = seen || p == pOb;
        if (!seen)
            distinct.push_back(pOb);
        if (pOb->IsKindOf(RUNTIME_CLASS(CArchiveTestRecord)))
            for (CArchiveTestRecord* pChild = static_cast<CArchiveTestRecord*>(pOb)->m_pChild; pChild;
                 pChild = pChild->m_pChild)
                children.push_back(pChild);
    }
    for (CObject* pOb : distinct) {
        bool owned = false;
        for (CObject* p : children)
            owned = owned || p == pOb;
        if (!owned)
            delete pOb;
    }
}

// Runs read and deletes what it collected, also when it fails.
void Collecting(const std::function<void(std::vector<CObject*>&)>& read)
{
    std::vector<CObject*> objects;
    try {
        read(objects);
    } catch (...) {
        DeleteRead(objects);
        throw;
    }
    DeleteRead(objects);
}

void ReadAs(BYTE kind, CArchive& ar)
{
    switch (kind % 6) {
    case 0: {
        // The strict read of an owned record; a result stores and reads back.
        std::unique_ptr<CObject> read(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), TRUE));
        if (read) {
            Bytes stored = Store(read.get());
            std::unique_ptr<CObject> again = LoadOwned(stored);
            if (!again || Store(again.get()) != stored)
                std::abort();
        }
        break;
    }
    case 1:
        // Any objects, back-references allowed.
        Collecting([&](std::vector<CObject*>& objects) {
            for (int i = 0; i < 8; ++i)
                objects.push_back(ar.ReadObject(nullptr));
        });
        break;
    case 2:
        Collecting([&](std::vector<CObject*>& objects) {
            CObList list;
            try {
                list.Serialize(ar);
            } catch (...) {
                for (POSITION pos = list.GetHeadPosition(); pos;)
                    objects.push_back(list.GetNext(pos));
                throw;
            }
            for (POSITION pos = list.GetHeadPosition(); pos;)
                objects.push_back(list.GetNext(pos));
        });
        break;
    case 3: {
        CStringList strings;
        strings.Serialize(ar);
        break;
    }
    case 4: {
        CDWordArray words;
        words.Serialize(ar);
        CArray<double, double> doubles;
        doubles.Serialize(ar);
        break;
    }
    default: {
        CString text;
        DWORD count = 0;
        ar >> text;
        count = ar.ReadCount();
        (void)count;
        break;
    }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    int liveRecords = CArchiveTestRecord::s_nLive;
    int liveOthers = CArchiveTestOther::s_nLive;
    Bytes bytes(data + 1, data + size);
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&file, CArchive::load);
        try {
            ReadAs(data[0], ar);
            if (ar.GetBytesLeft() > bytes.size())
                std::abort();
            ar.Close();
        } catch (CArchiveException* e) {
            if (e->m_cause < CArchiveException::generic || e->m_cause > CArchiveException::badSchema)
                std::abort();
            e->Delete();
            ar.Abort();
        }
    }
    if (CArchiveTestRecord::s_nLive != liveRecords || CArchiveTestOther::s_nLive != liveOthers)
        std::abort();
    return 0;
}

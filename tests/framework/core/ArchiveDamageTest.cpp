/*
 * Feeds hand-built, truncated and stored archive bytes to CArchive and checks that a failed read
 * ends in the expected CArchiveException cause. Inputs go through LoadBytes, which returns that
 * cause or -1; tests that must continue after an exception or use a storing archive drive CArchive
 * directly. Hand-written tags rely on classes and objects sharing one number sequence from 1, so
 * the first new class is 1 and its object 2. Live counts are statics shared by the tests, so they
 * are compared with a value taken just before the read.
 */
#include "AllocationProbe.h"
#include "ArchiveBytes.h"
#include "ArchiveTestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A record's fields after its tag: value, double, string, child tag.
Bytes RecordFields(LONG value, const Bytes& childTag, const Bytes& name = Bytes{0})
{
    // The name goes before the child tag, although the parameters come the other way round.
    // Bytes(8, 0) is eight zero bytes, the double 0.0, while the default Bytes{0} is a single
    // byte, the length prefix of an empty string. childTag may also be a whole nested record.
    return Concat({Dword(static_cast<DWORD>(value)), Bytes(8, 0), name, childTag});
}

enum ReadKind
{
    ownedRecord,          // strict read of a CArchiveTestRecord, null allowed
    ownedRecordNoNull,    // strict read, null refused
    anyObject,            // ReadObject(nullptr) twice: back-references allowed
    objectList,           // CObList::Serialize
};

struct DamageCase
{
    const char* what;
    Bytes bytes;
    ReadKind kind;
    // Compared with the result of ReadDamaged, where -1 would mean that nothing was thrown.
    int cause;
};

// Reads the bytes as the case says; the objects read are deleted again.
int ReadDamaged(const Bytes& bytes, ReadKind kind)
{
    // The owners live outside the lambda, so an object read before a later throw is still deleted
    // here. What then remains in the live counts was left behind by the failing read itself.
    std::unique_ptr<CObject> first;
    std::unique_ptr<CObject> second;
    CObList list;
    int cause = LoadBytes(bytes, [&](CArchive& ar) {
        switch (kind) {
        case ownedRecord:
            first.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), TRUE));
            break;
        case ownedRecordNoNull:
            first.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), FALSE));
            break;
        case anyObject: {
            first.reset(ar.ReadObject(nullptr));
            CObject* pSecond = ar.ReadObject(nullptr);
            // A back-reference returns the first object again; giving it to both owners would
            // delete it twice.
            if (pSecond != first.get())
                second.reset(pSecond);
            break;
        }
        case objectList:
            list.Serialize(ar);
            break;
        }
    });
    // The list holds distinct new objects in these cases.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        delete list.GetNext(pos);
    return cause;
}

std::string LongestName()
{
    // Only the length matters: the text is filler, and one more character makes a name longer than
    // any registered class name.
    return std::string(CRuntimeClass::GetLongestRegisteredName(), 'C');
}

} // namespace

TEST(ArchiveDamage, EachDamageEndsInItsArchiveException)
{
#if !defined(_WIN32)
    {
        // Proves that the probe works at all, since one that saw nothing would let the upper
        // limits below pass. On Windows Largest() stays 0, so this check has to be left out there.
        AllocationProbe probe;
        CString text('x', 5000);
        ASSERT_GE(probe.Largest(), 5000u); // the probe sees the library's allocations
    }
#endif
    const std::string longName = LongestName() + "X";
    // Tags with the high bit set name a class, others an object, and 0x7FFF announces a 32-bit
    // number. After one new record, 0x8002 therefore asks for class 2, which is the record object
    // itself, and 0x0001 asks for object 1, which is a class. A name length of FFFF must give
    // badClass and not endOfFile, so it has to be refused before the name is read. The string
    // prefix FF 00 10 claims 0x1000 = 4096 characters where only the two bytes of the child tag
    // follow. The name with a zero inside needs its explicit length of 20, or std::string would
    // stop at the zero.
    const DamageCase cases[] = {
        {"unknown class name", Concat({NewClass("CNoSuchClass"), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badClass},
        {"schema 2", Concat({NewClass("CArchiveTestRecord", 2), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badSchema},
        {"schema 0", Concat({NewClass("CArchiveTestRecord", 0), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badSchema},
        {"not the expected class", Concat({NewClass("CArchiveTestOther"), Dword(1)}), ownedRecord,
         CArchiveException::badClass},
        {"child of another registered class",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Concat({NewClass("CObList", 0), Word(0)}))}),
         ownedRecord, CArchiveException::badClass},
        {"class that is not serializable", Concat({NewClass("CObject", 0xFFFF), Dword(1)}), anyObject,
         CArchiveException::badClass},
        {"class number that points at an object",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0x8002))}), ownedRecord,
         CArchiveException::badIndex},
        {"class number 0", Word(0x8000), ownedRecord, CArchiveException::badIndex},
        {"class number beyond the map", Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0x8005))}),
         ownedRecord, CArchiveException::badIndex},
        {"big class number beyond the map",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Concat({Word(0x7FFF), Dword(0x80010000)}))}),
         ownedRecord, CArchiveException::badIndex},
        {"object number beyond the map", Concat({NewClass("CArchiveTestOther"), Dword(1), Word(0x0007)}), anyObject,
         CArchiveException::badIndex},
        {"object number that points at a class", Concat({NewClass("CArchiveTestOther"), Dword(1), Word(0x0001)}),
         anyObject, CArchiveException::badIndex},
        {"big object number beyond the map",
         Concat({NewClass("CArchiveTestOther"), Dword(1), Word(0x7FFF), Dword(0x7FFFFFFF)}), anyObject,
         CArchiveException::badIndex},
        {"back-reference where an owned object is expected (itself)",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0x0002))}), ownedRecord,
         CArchiveException::badIndex},
        {"back-reference as the owned object", Word(0x0001), ownedRecord, CArchiveException::badIndex},
        {"null where an object is required", Word(0), ownedRecordNoNull, CArchiveException::badClass},
        {"over-long class name", Concat({NewClass(longName), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badClass},
        {"name length FFFF", Concat({Word(0xFFFF), Word(1), Word(0xFFFF), Text("CArchiveTestRecord")}), ownedRecord,
         CArchiveException::badClass},
        {"empty class name", Concat({Word(0xFFFF), Word(1), Word(0), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badClass},
        {"class name with a zero inside",
         Concat({NewClass(std::string("CArchiveTestRecord\0X", 20)), RecordFields(1, Word(0))}), ownedRecord,
         CArchiveException::badClass},
        {"4 GB string length",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0), Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}),
         ownedRecord, CArchiveException::endOfFile},
        {"string longer than the rest",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0), Bytes{0xFF, 0x00, 0x10})}), ownedRecord,
         CArchiveException::endOfFile},
        {"wide-character string marker",
         Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0), Bytes{0xFF, 0xFE, 0xFF, 0x01, 'a', 0})}),
         ownedRecord, CArchiveException::generic},
        {"list count of 4 G", Concat({Word(0xFFFF), Dword(0xFFFFFFFF), NewClass("CArchiveTestOther"), Dword(1)}),
         objectList, CArchiveException::endOfFile},
        {"list count beyond its objects", Concat({Word(3), NewClass("CArchiveTestOther"), Dword(1), Word(0x8001)}),
         objectList, CArchiveException::endOfFile},
        {"failure deep inside a nested object",
         Concat({NewClass("CArchiveTestRecord"),
                 RecordFields(1, Concat({NewClass("CArchiveTestDerived"), RecordFields(2, Word(0x8009))}))}),
         ownedRecord, CArchiveException::badIndex},
        {"empty file", Bytes{}, ownedRecord, CArchiveException::endOfFile},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so an object leaked by one case is not reported again by the
        // next.
        int liveRecords = CArchiveTestRecord::s_nLive;
        int liveOthers = CArchiveTestOther::s_nLive;
        // Starts after the case bytes were built, but the copy made in LoadBytes is counted, so a
        // new case must itself stay below the limit.
        AllocationProbe probe;
        EXPECT_EQ(ReadDamaged(c.bytes, c.kind), c.cause);
        // Nothing is sized from a damaged number: the buffer and small objects only.
        EXPECT_LE(probe.Largest(), 4096u + 64u);
        EXPECT_EQ(CArchiveTestRecord::s_nLive, liveRecords);
        EXPECT_EQ(CArchiveTestOther::s_nLive, liveOthers);
    }
}

TEST(ArchiveDamage, StrictReadAcceptsTheClassAndDerivedOnes)
{
    CArchiveTestDerived derived;
    derived.m_nValue = 4;
    derived.m_nExtra = 9;
    derived.m_pChild = new CArchiveTestRecord;
    derived.m_pChild->m_strName = "child";
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &derived; });
    std::unique_ptr<CObject> read;
    // The base class is asked for and the derived one must come back with its own fields.
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), FALSE)); }),
              -1);
    ASSERT_TRUE(read && read->IsKindOf(RUNTIME_CLASS(CArchiveTestDerived)));
    CArchiveTestDerived* pRead = static_cast<CArchiveTestDerived*>(read.get());
    EXPECT_EQ(pRead->m_nValue, 4);
    EXPECT_EQ(pRead->m_nExtra, 9);
    ASSERT_TRUE(pRead->m_pChild);
    EXPECT_STREQ(pRead->m_pChild->m_strName, "child");

    // The free operator>> of the class is the strict read with null allowed.
    CArchiveTestRecord* pRecord = nullptr;
    EXPECT_EQ(LoadBytes(Word(0), [&](CArchive& ar) { ar >> pRecord; }), -1);
    EXPECT_EQ(pRecord, nullptr);
    // A refused read must leave the caller's pointer alone, so it starts at a known object and is
    // compared with it afterwards.
    CArchiveTestRecord* pUnchanged = &derived;
    EXPECT_EQ(LoadBytes(Concat({NewClass("CArchiveTestOther"), Dword(1)}), [&](CArchive& ar) { ar >> pUnchanged; }),
              CArchiveException::badClass);
    EXPECT_EQ(pUnchanged, &derived);
}

TEST(ArchiveDamage, LenientReadChecksTheClassOfBackReferences)
{
    CArchiveTestOther target(3);
    CArchiveTestRecord wrongTarget;
    CArchiveTestReference good;
    good.m_pTarget = &target;
    CArchiveTestReference bad;
    bad.m_pTarget = &wrongTarget;
    std::unique_ptr<CObject> pTarget;
    std::unique_ptr<CObject> pReference;
    // The target is stored first so that it is already in the map when the reference is read. The
    // reference must then point at that same object, not at a second copy, which the address
    // comparison below checks.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &target << &good; });
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  pTarget.reset(ar.ReadObject(RUNTIME_CLASS(CArchiveTestOther)));
                  pReference.reset(ar.ReadObject(RUNTIME_CLASS(CArchiveTestReference)));
              }),
              -1);
    ASSERT_TRUE(pReference);
    EXPECT_EQ(static_cast<CArchiveTestReference*>(pReference.get())->m_pTarget, pTarget.get());

    std::unique_ptr<CObject> pWrong;
    bytes = StoreBytes([&](CArchive& ar) { ar << &wrongTarget << &bad; });
    // wrongTarget is alive and included in this count, so the copy held by pWrong has to be
    // released before the counts are compared.
    int liveRecords = CArchiveTestRecord::s_nLive;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  pWrong.reset(ar.ReadObject(nullptr));
                  ar.ReadObject(nullptr);
              }),
              CArchiveException::badClass);
    pWrong.reset();
    EXPECT_EQ(CArchiveTestRecord::s_nLive, liveRecords);
}

TEST(ArchiveDamage, TruncationAtEveryByteEndsInEndOfFile)
{
    CArchiveTestRecord record;
    record.m_nValue = 7;
    record.m_dValue = 0.25;
    // 300 does not fit the one-byte length, so the prefix becomes FF 2C 01 and some cuts fall
    // inside it.
    record.m_strName = CString('n', 300);
    record.m_pChild = new CArchiveTestDerived;
    record.m_pChild->m_strName = "inner";
    // The outer record and its child introduce classes 1 and 3, while this one reuses class 1 by
    // the short tag 0x8001. The cuts thus hit both tag forms as well as nested, partly read
    // objects.
    record.m_pChild->m_pChild = new CArchiveTestRecord;
    Bytes full = StoreBytes([&](CArchive& ar) { ar << &record; });
    int liveRecords = CArchiveTestRecord::s_nLive;
    // Stops one short of the full size, as only a proper prefix must fail; length 0 is the empty
    // file.
    for (size_t length = 0; length < full.size(); ++length) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        AllocationProbe probe;
        ASSERT_EQ(ReadDamaged(cut, ownedRecord), CArchiveException::endOfFile) << "cut at " << length;
        ASSERT_LE(probe.Largest(), 4096u + 64u) << "cut at " << length;
        ASSERT_EQ(CArchiveTestRecord::s_nLive, liveRecords) << "cut at " << length;
    }
    // Shows that the uncut bytes are readable, so the failures above came from the cuts alone.
    EXPECT_EQ(ReadDamaged(full, ownedRecord), -1);
}

TEST(ArchiveDamage, AnObjectThatFailedIsNotFoundByLaterTags)
{
    // The first object fails in its Serialize; the caller catches and goes on
    // reading: a tag naming the failed object's number is refused.
    Bytes bytes = Concat({NewClass("CArchiveTestRecord"), RecordFields(1, Word(0x8007))});
    Bytes copy(bytes);
    // These two bytes are the tag 0x0002. The record's class took number 1 and the record number 2
    // before its child tag 0x8007 failed, and reading resumes right behind that tag. If the failed
    // object were still in the map, this tag would find it. LoadBytes cannot be used, because it
    // aborts the archive at the first exception.
    copy.push_back(0x02);
    copy.push_back(0x00);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    int first = -1;
    try {
        ar.ReadObject(nullptr);
    } catch (CArchiveException* e) {
        first = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(first, CArchiveException::badIndex);
    int second = -1;
    try {
        ar.ReadObject(nullptr);
    } catch (CArchiveException* e) {
        second = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(second, CArchiveException::badIndex);
    // Abort closes the archive without throwing, which suits one that has already failed.
    ar.Abort();
}

TEST(ArchiveDamage, WrongDirectionIsRefused)
{
    CMemFile file;
    CArchive store(&file, CArchive::store);
    BYTE b = 0;
    int cause = -1;
    try {
        store >> b;
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    // The cause names the archive's mode, not the attempted operation: reading from a storing
    // archive gives writeOnly, and writing to a loading one gives readOnly.
    EXPECT_EQ(cause, CArchiveException::writeOnly);
    store.Close();
    EXPECT_EQ(LoadBytes(Bytes{1}, [](CArchive& ar) { ar << static_cast<BYTE>(1); }), CArchiveException::readOnly);
}

TEST(ArchiveDamage, NestingDeeperThanTheLimitIsRefused)
{
    // A chain of records each owning the next: 256 read, 257 do not.
    for (int depth : {256, 257}) {
        SCOPED_TRACE(depth);
        CArchiveTestRecord top;
        CArchiveTestRecord* pLast = &top;
        // Starts at 1 because top is the first record: depth 256 adds 255 more.
        for (int i = 1; i < depth; ++i) {
            pLast->m_pChild = new CArchiveTestRecord;
            pLast = pLast->m_pChild;
        }
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &top; });
        int liveRecords = CArchiveTestRecord::s_nLive;
        // Both chains are stored in full, so the limit is met on reading. At 257 the innermost
        // record is refused while the outer ones are still being read, and the count below checks
        // that they are all released.
        EXPECT_EQ(ReadDamaged(bytes, ownedRecord), depth <= 256 ? -1 : CArchiveException::generic);
        EXPECT_EQ(CArchiveTestRecord::s_nLive, liveRecords);
    }
}

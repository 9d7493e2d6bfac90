/*
 * Pins down the byte layout an archive writes and shows that the same bytes load back. A test
 * stores values through StoreBytes, compares the result with bytes spelled out by hand, and often
 * passes them on to LoadBytes, whose result is compared with -1 for a load that goes through and
 * with the exception's cause for one that fails. Plain values carry no type marks, so a load
 * lambda must name the same types in the same order as the store lambda. Objects do carry tags,
 * and their classes and instances share one numbering that starts at 1 in a new archive.
 */
#include "ArchiveBytes.h"
#include "ArchiveTestClasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

TEST(ArchiveFormat, FixedSizeValuesAreLittleEndianWithoutPadding)
{
    Bytes bytes = StoreBytes([](CArchive& ar) {
        // The widths add up to 34 bytes: 1+2+4+4+4+4+8+2+1, and 4 for true, which is stored as
        // wide as an int. Without the BYTE, WORD or short cast the value would be an int and take
        // 4 bytes.
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<LONG>(-2)
           << static_cast<DWORD>(0x89ABCDEF) << 7 << 1.5f << -2.0 << static_cast<short>(-3) << 'x' << true;
    });
    // The low byte comes first, so 0x1234 is 34 12 and -2 is FE FF FF FF. Floating point follows
    // the same rule: 1.5f has the bits 0x3FC00000 and gives 00 00 C0 3F.
    Bytes expected{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x07, 0x00, 0x00, 0x00,
                   0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFD, 0xFF, 'x',
                   0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes, expected);

    BYTE by = 0;
    WORD w = 0;
    LONG l = 0;
    DWORD dw = 0;
    int i = 0;
    float f = 0;
    double d = 0;
    short s = 0;
    char c = 0;
    BOOL b = FALSE;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> by >> w >> l >> dw >> i >> f >> d >> s >> c >> b; }), -1);
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(dw, 0x89ABCDEFu);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.0);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(b, TRUE);
}

TEST(ArchiveFormat, StringLengthPrefixesEscalateAtFFAndFFFE)
{
    struct Case
    {
        DWORD length;
        Bytes prefix;
    };
    // The prefix is one byte up to 254, FF and a WORD up to 0xFFFD, then FF FF FF and a DWORD, so
    // its size goes 1, 3, 7. Length 0xFFFE already takes the DWORD form although it would fit in a
    // WORD.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'a');
        // The repeating alphabet lets the memcmp below notice bytes that were shifted, which a run
        // of one letter would hide.
        for (DWORD i = 0; i < c.length; ++i)
            text[i] = static_cast<char>('a' + i % 26);
        CString string(text.c_str(), static_cast<int>(text.size()));
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << string; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
        EXPECT_EQ(0, std::memcmp(bytes.data() + c.prefix.size(), text.data(), c.length));

        // Starts with old text, so loading length 0 has to clear it.
        CString read("old");
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> read; }), -1);
        EXPECT_EQ(read.GetLength(), static_cast<int>(c.length));
        EXPECT_TRUE(read == string);
    }
}

TEST(ArchiveFormat, StringBytesAreKeptAsTheyAre)
{
    // ANSI bytes above 0x7F (CP1251 Cyrillic) and an embedded zero-free run.
    const char raw[] = "\xCF\xF0\xEE\xE5\xEA\xF2 1";
    // The space in the literal ends the last hex escape; without it the digit 1 would be taken
    // into the escape. That makes 8 characters, hence the prefix 8 below.
    CString string(raw);
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << string; });
    EXPECT_EQ(bytes, Concat({Bytes{8}, Text(raw)}));
}

TEST(ArchiveFormat, CountsUseAWordBelowFFFFElseFFFFAndADword)
{
    struct Case
    {
        DWORD count;
        Bytes bytes;
    };
    // Unlike a string length, a count has no one-byte form, and 0xFFFE still fits the WORD. 0xFFFF
    // itself has to take the long form, since that WORD is the mark that a DWORD follows.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
    }
    // Reading needs as many bytes after the count as it claims elements.
    for (DWORD count : {0u, 0xFFFEu, 0xFFFFu}) {
        // Zero bytes take the place of the elements: 2 + 65534 bytes in all for 0xFFFE, 6 + 65535
        // for 0xFFFF.
        Bytes bytes = Concat({StoreBytes([&](CArchive& ar) { ar.WriteCount(count); }), Bytes(count, 0)});
        DWORD read = 1;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read = ar.ReadCount(); }), -1);
        EXPECT_EQ(read, count);
        bytes.pop_back();
        // With one filler byte gone the count claims more than is left, and ReadCount itself
        // raises endOfFile before an element is read. Count 0 has no filler, so the removed byte
        // belongs to the count and the check is skipped.
        if (count) {
            EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar.ReadCount(); }), CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveFormat, FirstObjectCarriesItsClassAndTheSecondOnlyTheClassNumber)
{
    CArchiveTestOther first(5);
    CArchiveTestOther second(6);
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &first << &second << &first << static_cast<CObject*>(nullptr); });
    // The class becomes number 1 and first number 2. The second object needs just 0x8001, the
    // class bit 0x8000 with class number 1, and becomes number 3. Storing first again writes its
    // number 2 without a body, and a null pointer is the tag 0.
    Bytes expected = Concat({NewClass("CArchiveTestOther"), Dword(5), Word(0x8001), Dword(6), Word(0x0002), Word(0)});
    EXPECT_EQ(bytes, expected);
    // Spelled out without NewClass: FFFF for a new class, schema 1, and 0x11 as the length of the
    // 17-letter name.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0x01, 0x00, 0x11, 0x00}));

    CObject* pFirst = nullptr;
    CObject* pSecond = nullptr;
    CObject* pAgain = nullptr;
    // Points at something beforehand, so the null check below proves that the load wrote it.
    CObject* pNull = &first;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> pFirst >> pSecond >> pAgain >> pNull; }), -1);
    // pAgain gets no owner, because it is the same object as pFirst and would be deleted twice.
    std::unique_ptr<CObject> ownFirst(pFirst);
    std::unique_ptr<CObject> ownSecond(pSecond);
    ASSERT_TRUE(pFirst && pFirst->IsKindOf(RUNTIME_CLASS(CArchiveTestOther)));
    ASSERT_TRUE(pSecond && pSecond->IsKindOf(RUNTIME_CLASS(CArchiveTestOther)));
    EXPECT_EQ(static_cast<CArchiveTestOther*>(pFirst)->m_nValue, 5);
    EXPECT_EQ(static_cast<CArchiveTestOther*>(pSecond)->m_nValue, 6);
    EXPECT_EQ(pAgain, pFirst);
    EXPECT_EQ(pNull, nullptr);
}

TEST(ArchiveFormat, ObjectIsNumberedBeforeItsSerializeRuns)
{
    // The parent is number 2 (class 1); its child's class is 3 and the child 4.
    CArchiveTestRecord parent;
    parent.m_nValue = 1;
    parent.m_strName = "p";
    // The parent's destructor deletes this child, so the test must not.
    parent.m_pChild = new CArchiveTestDerived;
    parent.m_pChild->m_nValue = 2;
    static_cast<CArchiveTestDerived*>(parent.m_pChild)->m_nExtra = 3;
    CArchiveTestRecord second;
    parent.m_dValue = 1.0;
    // Storing the child a second time reveals its number, which must be 4. If the parent were
    // numbered after its Serialize, the child's class would be 2 and the child 3.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &parent << parent.m_pChild << &second; });
    // 1.0 has the bits 0x3FF0000000000000, hence six zero bytes before F0 3F. The child's bytes
    // sit inside the parent's, in the place of m_pChild, and end with its own null child and then
    // Dword(3) for m_nExtra.
    Bytes expected = Concat({NewClass("CArchiveTestRecord"), Dword(1), Bytes(6, 0), Bytes{0xF0, 0x3F},
                            Bytes{1, 'p'}, NewClass("CArchiveTestDerived"), Dword(2), Bytes(8, 0), Bytes{0},
                            Word(0), Dword(3), Word(0x0004), Word(0x8001), Dword(0), Bytes(8, 0), Bytes{0}, Word(0)});
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveFormat, FortyThousandObjectsUseBigTags)
{
    const int n = 40000;
    // The list holds bare pointers, so this vector keeps the objects alive and frees them at the
    // end.
    std::vector<std::unique_ptr<CArchiveTestOther>> objects;
    CObList list;
    for (int i = 0; i < n; ++i) {
        objects.emplace_back(new CArchiveTestOther(i));
        list.AddTail(objects.back().get());
    }
    CArchiveTestRecord lateClass; // class number n + 2, object n + 3
    CArchiveTestRecord lateObject;
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        list.Serialize(ar); // every object in full
        list.Serialize(ar); // every object again, by number
        ar << &lateClass << &lateObject;
    });

    // Walks through the bytes in step with the expected layout: expect compares one piece and
    // moves at past it.
    size_t at = 0;
    auto expect = [&](const Bytes& part) {
        // A failed ASSERT leaves just this lambda and not the test, so a loop that calls it has to
        // look at HasFailure itself.
        ASSERT_LE(at + part.size(), bytes.size());
        EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + part.size()), part) << "at " << at;
        at += part.size();
    };
    expect(Word(n));
    expect(NewClass("CArchiveTestOther"));
    expect(Dword(0));
    // The remaining n - 1 objects take 6 bytes each, the tag of a known class and the LONG. The
    // test stops at the first mismatch, as later offsets would mean nothing.
    for (int i = 1; i < n; ++i) {
        Bytes tag = Word(0x8001);
        Bytes value = Dword(static_cast<DWORD>(i));
        if (bytes[at] != tag[0] || bytes[at + 1] != tag[1] || std::memcmp(&bytes[at + 2], value.data(), 4) != 0) {
            ADD_FAILURE() << "object " << i;
            return;
        }
        at += 6;
    }
    expect(Word(n));
    // Object numbers run from 2 to 40001 because the class took 1. Numbers up to 0x7FFE go in a
    // WORD, which covers 32765 objects; the other 7235 take 0x7FFF as a mark and then a DWORD.
    for (DWORD number = 2; number < static_cast<DWORD>(n) + 2; ++number) {
        if (number < 0x7FFF) {
            expect(Word(static_cast<WORD>(number)));
        } else {
            expect(Word(0x7FFF));
            expect(Dword(number));
        }
        if (HasFailure())
            return;
    }
    expect(NewClass("CArchiveTestRecord"));
    // Skips the body of a default record: LONG 4, double 8, empty name 1, null child 2.
    at += 4 + 8 + 1 + 2;
    expect(Word(0x7FFF));
    // Class number 40002 is too large for a WORD tag, so the class bit moves to the top of the
    // DWORD, giving 0x80009C42.
    expect(Dword(0x80000000u | static_cast<DWORD>(n + 2)));
    at += 4 + 8 + 1 + 2;
    // Ending exactly here shows that no stray bytes follow.
    EXPECT_EQ(at, bytes.size());

    // Reading gives the objects once and the second list refers to them.
    CObList first;
    CObList again;
    CObject* pLateClass = nullptr;
    CObject* pLateObject = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  first.Serialize(ar);
                  again.Serialize(ar);
                  ar >> pLateClass >> pLateObject;
              }),
              -1);
    std::unique_ptr<CObject> ownLateClass(pLateClass);
    std::unique_ptr<CObject> ownLateObject(pLateObject);
    ASSERT_EQ(first.GetCount(), n);
    ASSERT_EQ(again.GetCount(), n);
    POSITION a = first.GetHeadPosition();
    POSITION b = again.GetHeadPosition();
    for (int i = 0; i < n; ++i) {
        CObject* pA = first.GetNext(a);
        CObject* pB = again.GetNext(b);
        ASSERT_EQ(pA, pB);
        ASSERT_EQ(static_cast<CArchiveTestOther*>(pA)->m_nValue, i);
    }
    EXPECT_TRUE(pLateClass && pLateClass->IsKindOf(RUNTIME_CLASS(CArchiveTestRecord)));
    EXPECT_TRUE(pLateObject && pLateObject->IsKindOf(RUNTIME_CLASS(CArchiveTestRecord)));
    // Both lists point at the same objects, so deleting through first alone frees each of them
    // once. GetNext has already moved pos on when the object goes.
    for (POSITION pos = first.GetHeadPosition(); pos;)
        delete first.GetNext(pos);
}

TEST(ArchiveFormat, BufferBoundariesDoNotChangeTheBytes)
{
    // Values that straddle the 4096-byte buffer, and raw blocks larger than it.
    std::vector<BYTE> block(10000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i * 7);
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        // 4095 bytes leave room for one more, so the double that follows is split 1 + 7 across the
        // end of the buffer.
        ar.Write(block.data(), 4095);
        ar << 1.25 << static_cast<DWORD>(0xDEADBEEF);
        ar.Write(block.data(), static_cast<UINT>(block.size()));
    });
    ASSERT_EQ(bytes.size(), 4095u + 12 + 10000);
    double d = 0;
    DWORD dw = 0;
    std::vector<BYTE> head(4095);
    std::vector<BYTE> tail(10000);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  ar.ReadExact(head.data(), 4095);
                  ar >> d >> dw;
                  // Read gives a short count at the end of the data instead of raising endOfFile:
                  // 20000 asked, 10000 left after 4095 + 12.
                  EXPECT_EQ(ar.Read(tail.data(), 20000), 10000u);
                  EXPECT_EQ(ar.GetBytesLeft(), 0u);
              }),
              -1);
    EXPECT_EQ(d, 1.25);
    EXPECT_EQ(dw, 0xDEADBEEFu);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), block.begin()));
    EXPECT_EQ(tail, block);
}

TEST(ArchiveFormat, CollectionsWriteCountThenElements)
{
    CStringList strings;
    strings.AddTail("ab");
    strings.AddTail("");
    CDWordArray words;
    words.Add(1);
    words.Add(0xFFFFFFFF);
    CList<CString, LPCTSTR> list;
    list.AddTail("x");
    CArray<double, double> doubles;
    doubles.Add(2.0);
    Bytes bytes = StoreBytes([&](CArchive& ar) {
        strings.Serialize(ar);
        words.Serialize(ar);
        list.Serialize(ar);
        doubles.Serialize(ar);
    });
    // A WORD count comes first, with the elements straight after it. Strings keep their own length
    // prefix, so the empty one is a single 0. The last part is 2.0, bits 0x4000000000000000, low
    // byte first.
    Bytes expected = Concat({Word(2), Bytes{2, 'a', 'b', 0}, Word(2), Dword(1), Dword(0xFFFFFFFF), Word(1),
                             Bytes{1, 'x'}, Word(1), Bytes{0, 0, 0, 0, 0, 0, 0, 0x40}});
    EXPECT_EQ(bytes, expected);

    CStringList strings2;
    CDWordArray words2;
    CList<CString, LPCTSTR> list2;
    CArray<double, double> doubles2;
    // Nothing in the bytes tells which collection comes next, so this order has to match the
    // storing one.
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) {
                  strings2.Serialize(ar);
                  words2.Serialize(ar);
                  list2.Serialize(ar);
                  doubles2.Serialize(ar);
              }),
              -1);
    ASSERT_EQ(strings2.GetCount(), 2);
    EXPECT_STREQ(strings2.GetHead(), "ab");
    EXPECT_STREQ(strings2.GetTail(), "");
    ASSERT_EQ(words2.GetSize(), 2);
    EXPECT_EQ(words2[1], 0xFFFFFFFFu);
    ASSERT_EQ(list2.GetCount(), 1);
    EXPECT_STREQ(list2.GetHead(), "x");
    ASSERT_EQ(doubles2.GetSize(), 1);
    EXPECT_EQ(doubles2[0], 2.0);
}

TEST(ArchiveFormat, TimeIsADword)
{
    CTime time(static_cast<time_t>(1700000000));
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << time; });
    // The value takes four bytes whatever the size of time_t.
    EXPECT_EQ(bytes, Dword(1700000000));
    CTime read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> read; }), -1);
    EXPECT_TRUE(read == time);
}

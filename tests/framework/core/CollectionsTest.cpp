/*
 * Checks lists and arrays by their contents after a run of edits, then stores and loads
 * collections of objects. The steps of a test build on each other, so moving one changes what
 * later checks see. The object collections do not own what they point at: the tests keep objects
 * on the stack or delete loaded ones themselves.
 */
#include "ArchiveTestClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Names(const CStringList& list)
{
    std::string all;
    // GetNext returns the element and moves pos on, to null after the tail. The semicolon after
    // every name keeps empty strings visible.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        all += list.GetNext(pos);
        all += ';';
    }
    return all;
}

} // namespace

TEST(Collections, ListsInsertRemoveAndFind)
{
    CStringList list;
    EXPECT_TRUE(list.IsEmpty());
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    EXPECT_EQ(Names(list), "a;b;c;d;e;");
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.Find("c"), list.FindIndex(2));
    // The search starts after the given position, so b does not find itself.
    EXPECT_EQ(list.Find("b", b), nullptr);
    EXPECT_EQ(list.Find("zz"), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    // The position b is dead from here on.
    list.RemoveAt(b);
    EXPECT_STREQ(list.RemoveHead(), "a");
    EXPECT_STREQ(list.RemoveTail(), "e");
    EXPECT_EQ(Names(list), "c;d;");
    POSITION tail = list.GetTailPosition();
    // GetPrev returns d and moves tail back to c, so the next lines act on c.
    EXPECT_STREQ(list.GetPrev(tail), "d");
    EXPECT_STREQ(list.GetAt(tail), "c");
    list.SetAt(tail, "C");
    EXPECT_STREQ(list.GetHead(), "C");
    CStringList other;
    other.AddTail("x");
    other.AddTail("y");
    // Copies x and y in their order and leaves other unchanged for the second call.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(Names(list), "x;y;C;d;x;y;");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHeadPosition(), nullptr);

    CObList objects;
    CArchiveTestOther one(1);
    CArchiveTestOther two(2);
    objects.AddTail(&one);
    objects.AddTail(&two);
    EXPECT_EQ(objects.Find(&two), objects.GetTailPosition());
    objects.RemoveAll(); // the objects are not deleted
    EXPECT_EQ(one.m_nValue, 1);
}

TEST(Collections, ArraysGrowInsertAndRemove)
{
    CDWordArray words;
    // Gives 0 0 0 7.
    words.SetAtGrow(3, 7);
    EXPECT_EQ(words.GetSize(), 4);
    EXPECT_EQ(words[0], 0u);
    // Gives 0 5 5 0 0 7.
    words.InsertAt(1, 5, 2);
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(words[1], 5u);
    EXPECT_EQ(words[2], 5u);
    EXPECT_EQ(words[5], 7u);
    // Leaves 0 0 7, so Add(9) returns index 3.
    words.RemoveAt(0, 3);
    EXPECT_EQ(words.GetSize(), 3);
    EXPECT_EQ(words.GetUpperBound(), 2);
    EXPECT_EQ(words.Add(9), 3);
    CDWordArray copy;
    copy.Copy(words);
    // Append returns the index of the first added element, which is the old size 4.
    EXPECT_EQ(copy.Append(words), 4);
    EXPECT_EQ(copy.GetSize(), 8);
    copy.InsertAt(0, &words);
    EXPECT_EQ(copy.GetSize(), 12);
    EXPECT_EQ(copy[3], 9u);

    CObArray objects;
    CArchiveTestOther one(1);
    objects.SetSize(2);
    EXPECT_EQ(objects[1], nullptr);
    objects[1] = &one;
    objects.InsertAt(0, &one);
    EXPECT_EQ(objects.GetSize(), 3);
    EXPECT_EQ(objects.GetAt(2), &one);
    objects.RemoveAll();
    EXPECT_EQ(objects.GetSize(), 0);
}

TEST(Collections, ObjectCollectionsRoundTripWithSharedObjects)
{
    CArchiveTestOther a(1);
    CArchiveTestOther b(2);
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(static_cast<CObject*>(nullptr));
    CObArray array;
    array.Add(&b);
    array.Add(&a);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // One archive numbers both collections, class 1, a 2 and b 3, so the array is stored as
        // the references 3 and 2. With an archive for each, loading would create separate copies.
        list.Serialize(ar);
        array.Serialize(ar);
        ar.Close();
    }
    // Storing leaves the file at its end, and loading starts where the file stands.
    file.SeekToBegin();
    CObList listRead;
    CObArray arrayRead;
    {
        CArchive ar(&file, CArchive::load);
        listRead.Serialize(ar);
        arrayRead.Serialize(ar);
        ar.Close();
    }
    ASSERT_EQ(listRead.GetCount(), 3);
    ASSERT_EQ(arrayRead.GetSize(), 2);
    CObject* pA = listRead.GetHead();
    CObject* pB = listRead.GetAt(listRead.FindIndex(1));
    EXPECT_EQ(listRead.GetTail(), nullptr);
    EXPECT_EQ(arrayRead[0], pB);
    EXPECT_EQ(arrayRead[1], pA);
    EXPECT_EQ(static_cast<CArchiveTestOther*>(pB)->m_nValue, 2);
    // The array holds the same two objects, so one delete each is enough.
    delete pA;
    delete pB;
}

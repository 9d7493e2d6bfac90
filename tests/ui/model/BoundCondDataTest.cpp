/*
 * Checks the boundary-condition record both in memory and as bytes in an MFC archive. Records are
 * built by constructors and setters, then compared through the type and parameters of their four
 * functions, with pointers checked separately where ownership matters. Expected archives are
 * assembled from the helpers of ArchiveBytes.h, so a change of field order, width or object tag
 * shows up as a byte difference. The last tests feed damaged and shortened archives and expect a
 * particular exception cause, with the caller's pointer still null.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfaceFunctionPolynomial1ord.h"
#include "FEMInterfaceMaterialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A null function gives an empty list, so callers need no check of their own.
std::vector<double> Parameters(const CFEMInterfaceFunction* function)
{
    std::vector<double> parameters;
    if (function)
        function->GetParameters(&parameters);
    return parameters;
}

// Type and parameters of a function; type -1 for a missing one.
struct Shape
{
    // The tests below meet type 1 with one parameter (constant), type 2 with two (linear) and type
    // 3 with three (polynomial).
    int type;
    std::vector<double> parameters;
    // Exact comparison of doubles is intended: the values are stored and copied without
    // arithmetic, so not even the last bit may differ.
    bool operator==(const Shape& other) const { return type == other.type && parameters == other.parameters; }
};

// A missing function becomes {-1, {}} and therefore differs from a constant zero, {1, {0.0}}.
// Tests rely on this to tell a null slot from one filled with zero.
Shape ShapeOf(const CFEMInterfaceFunction* function)
{
    return Shape{function ? function->GetType() : -1, Parameters(function)};
}

// Compares contents only, so two records sharing one function object would pass too; tests of deep
// copying compare the pointers in addition. The EXPECT macros do not stop at the first difference,
// so one run reports every field that differs.
void ExpectSameRecord(const CFEMInterfaceBoundCondData& a, const CFEMInterfaceBoundCondData& b)
{
    EXPECT_EQ(a.m_nNumber, b.m_nNumber);
    EXPECT_EQ(a.m_nCurveNumber, b.m_nCurveNumber);
    EXPECT_EQ(a.m_strLabel, b.m_strLabel);
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_TRUE(ShapeOf(a.m_pValue1ord) == ShapeOf(b.m_pValue1ord));
    EXPECT_TRUE(ShapeOf(a.m_pValue2ord) == ShapeOf(b.m_pValue2ord));
    EXPECT_TRUE(ShapeOf(a.m_pValue3ord) == ShapeOf(b.m_pValue3ord));
    EXPECT_TRUE(ShapeOf(a.m_pCoef3ord) == ShapeOf(b.m_pCoef3ord));
    EXPECT_EQ(a.m_dLength, b.m_dLength);
    EXPECT_EQ(a.m_dArea, b.m_dArea);
}

// Both class names have 26 characters. That length appears as 1A in the tag header and as 26 in
// the size sum of the tag sequence test.
const char BoundName[] = "CFEMInterfaceBoundCondData";
const char ConstName[] = "CFEMInterfaceFunctionConst";

TEST(BoundCondDataTest, DefaultsAndValueConstructor)
{
    CFEMInterfaceBoundCondData empty;
    EXPECT_EQ(0, empty.m_nNumber);
    EXPECT_EQ(0, empty.m_nCurveNumber);
    EXPECT_TRUE(empty.m_strLabel.IsEmpty());
    EXPECT_EQ(0, empty.m_nKind);
    EXPECT_EQ(nullptr, empty.m_pValue1ord);
    EXPECT_EQ(nullptr, empty.m_pValue2ord);
    EXPECT_EQ(nullptr, empty.m_pValue3ord);
    EXPECT_EQ(nullptr, empty.m_pCoef3ord);
    EXPECT_EQ(0.0, empty.m_dLength);
    EXPECT_EQ(0.0, empty.m_dArea);

    // Each of the four numbers after the kind becomes a constant function of its own; the last two
    // are the plain length and area.
    CFEMInterfaceBoundCondData record(7, 2, "Anode", 1, 100.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    EXPECT_EQ(7, record.m_nNumber);
    EXPECT_EQ(2, record.m_nCurveNumber);
    EXPECT_EQ(CString("Anode"), record.m_strLabel);
    EXPECT_EQ(1, record.m_nKind);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{1, {100.0}}));
    EXPECT_TRUE(ShapeOf(record.m_pValue2ord) == (Shape{1, {2.0}}));
    EXPECT_TRUE(ShapeOf(record.m_pValue3ord) == (Shape{1, {3.0}}));
    EXPECT_TRUE(ShapeOf(record.m_pCoef3ord) == (Shape{1, {4.0}}));
    EXPECT_EQ(5.0, record.m_dLength);
    EXPECT_EQ(6.0, record.m_dArea);
}

TEST(BoundCondDataTest, CopiesAreDeepAndFillMissingFunctionsWithZero)
{
    CFEMInterfaceBoundCondData empty;
    // Copying is not neutral for null slots: the source keeps its null pointers, while the copy
    // gets constant zeros. ExpectSameRecord would therefore fail on this pair.
    CFEMInterfaceBoundCondData copy(&empty);
    for (CFEMInterfaceFunction* f : {copy.m_pValue1ord, copy.m_pValue2ord, copy.m_pValue3ord, copy.m_pCoef3ord})
        EXPECT_TRUE(ShapeOf(f) == (Shape{1, {0.0}}));

    CFEMInterfaceBoundCondData source(3, 1, "Ground", 2, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0);
    // Gives the source a linear and a polynomial function beside its constants, so that a copy has
    // to reproduce the kind of function and not just one number.
    source.AddValue2ord(5.0, 7.0);
    source.AddValue3ord(1.0, 2.0, 3.0);
    CFEMInterfaceBoundCondData fromPointer(&source);
    ExpectSameRecord(source, fromPointer);
    EXPECT_NE(source.m_pValue2ord, fromPointer.m_pValue2ord);

    // The target starts with a function in every slot, so the assignment has to replace existing
    // functions and not merely fill empty slots.
    CFEMInterfaceBoundCondData assigned(9, 9, "Old", 4, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0);
    assigned = source;
    ExpectSameRecord(source, assigned);
    EXPECT_NE(source.m_pValue3ord, assigned.m_pValue3ord);
    // Changing the copy leaves the source alone.
    assigned.m_pValue2ord->Scale(10.0);
    EXPECT_TRUE(ShapeOf(source.m_pValue2ord) == (Shape{2, {5.0, 7.0}}));
}

TEST(BoundCondDataTest, SelfAssignmentChangesNothing)
{
    CFEMInterfaceBoundCondData record(3, 1, "Ground", 2, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0);
    record.AddValue1ord(5.0, 7.0);
    // Equal contents are not enough here: the same function object must still be in place
    // afterwards, which the pointer comparison proves.
    const CFEMInterfaceFunction* held = record.m_pValue1ord;
    CFEMInterfaceBoundCondData& alias = record;
    record = alias;
    EXPECT_EQ(held, record.m_pValue1ord);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{2, {5.0, 7.0}}));
    EXPECT_EQ(CString("Ground"), record.m_strLabel);
}

TEST(BoundCondDataTest, SettersBuildTheFunctionOfTheirForm)
{
    CFEMInterfaceBoundCondData record;
    // Two equal end values collapse into a constant, type 1 with the single parameter 5; only
    // different ones give a linear function.
    record.AddValue1ord(5.0, 5.0);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{1, {5.0}}));
    record.AddValue1ord(5.0, 7.0);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{2, {5.0, 7.0}}));
    // The third argument is the position between the two end values: 5 + 0.5 * (7 - 5) = 6.
    EXPECT_EQ(6.0, record.m_pValue1ord->GetValue(0.0, 0.0, 0.5));
    record.AddValue1ord(1.0, 2.0, 3.0);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{3, {1.0, 2.0, 3.0}}));
    // Going back from three parameters to one shows that a setter replaces the whole function and
    // keeps nothing of the former one.
    record.AddValue1ord(-4.0);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{1, {-4.0}}));

    record.AddValue2ord(1.0);
    record.AddValue3ord(2.0, 3.0);
    record.AddCoef3ord(4.0, 5.0, 6.0);
    EXPECT_TRUE(ShapeOf(record.m_pValue2ord) == (Shape{1, {1.0}}));
    EXPECT_TRUE(ShapeOf(record.m_pValue3ord) == (Shape{2, {2.0, 3.0}}));
    EXPECT_TRUE(ShapeOf(record.m_pCoef3ord) == (Shape{3, {4.0, 5.0, 6.0}}));
}

TEST(BoundCondDataTest, PointerSettersCloneKeepOrZero)
{
    CFEMInterfaceBoundCondData record;
    // This function lives on the stack, so the record must hold a clone and never the address
    // passed in.
    CFEMInterfaceFunction1ord linear(1.0, 3.0);
    record.AddValue2ord(&linear);
    ASSERT_NE(&linear, record.m_pValue2ord);
    EXPECT_TRUE(ShapeOf(record.m_pValue2ord) == (Shape{2, {1.0, 3.0}}));

    // Handing a slot its own function must be a no-op. Deleting the old function before cloning
    // the new one would read a destroyed object.
    CFEMInterfaceFunction* held = record.m_pValue2ord;
    record.AddValue2ord(held);
    EXPECT_EQ(held, record.m_pValue2ord);

    record.AddValue3ord(static_cast<CFEMInterfaceFunction*>(nullptr));
    EXPECT_TRUE(ShapeOf(record.m_pValue3ord) == (Shape{1, {0.0}}));
    record.AddCoef3ord(static_cast<CFEMInterfaceFunction*>(nullptr));
    EXPECT_TRUE(ShapeOf(record.m_pCoef3ord) == (Shape{1, {0.0}}));

    // Another slot's function is cloned before the old one goes.
    record.AddValue1ord(record.m_pValue2ord);
    EXPECT_NE(record.m_pValue1ord, record.m_pValue2ord);
    EXPECT_TRUE(ShapeOf(record.m_pValue1ord) == (Shape{2, {1.0, 3.0}}));
}

TEST(BoundCondDataTest, ImageTypes)
{
    struct Case
    {
        int kind;
        double value1ord;
        double value2ord;
        // When set, the constant from value2ord is replaced by a linear function from 0 to 1.
        bool linear2ord;
        int image;
    };
    // Kind 1 gives 2 for a zero first value and 3 otherwise. Kinds 2, 3 and 5 look at the second
    // value and give 4 when it is not zero; the first value 5.0 under kind 2 changes nothing. Kind
    // 4 gives 1 whatever the values, and kinds outside 1 to 5 give 0.
    const Case cases[] = {
        {1, 0.0, 5.0, false, 2},
        {1, 10.0, 0.0, false, 3},
        {2, 5.0, 0.0, false, 0},
        {2, 0.0, 1.0, true, 4},
        {3, 0.0, 2.0, false, 4},
        {3, 0.0, 0.0, false, 0},
        {4, 0.0, 0.0, false, 1},
        {4, 1.0, 1.0, false, 1},
        {5, 0.0, 1.0, false, 4},
        {0, 1.0, 1.0, false, 0},
        {-1, 1.0, 1.0, false, 0},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceBoundCondData record(1, 0, "B", c.kind, c.value1ord, c.value2ord, 0.0, 0.0, 0.0, 0.0);
        if (c.linear2ord)
            record.AddValue2ord(0.0, 1.0);
        EXPECT_EQ(c.image, record.GetImageType()) << "kind " << c.kind;
    }
    // A linear function that starts at zero is not a constant zero.
    CFEMInterfaceBoundCondData linearZero(1, 0, "B", 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    // The value at the start is 0, yet the image is 3 and not 2: the zero test has to consider the
    // whole function, not its first parameter.
    linearZero.AddValue1ord(0.0, 1.0);
    EXPECT_EQ(3, linearZero.GetImageType());
}

TEST(BoundCondDataTest, MissingFunctionsCountAsZero)
{
    const int kinds[] = {1, 2, 3, 4, 5};
    // Parallel to kinds, and equal to what constant zeros would give: a null slot must be neither
    // dereferenced nor treated as a set value.
    const int images[] = {2, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i)
    {
        CFEMInterfaceBoundCondData record;
        record.m_nKind = kinds[i];
        EXPECT_EQ(images[i], record.GetImageType()) << "kind " << kinds[i];
    }
}

// The part of a stored record that precedes its four functions. The order is fixed by the archive
// format, and the label must stay below 255 characters because Str writes a single length byte.
Bytes RecordFields(int number, int curve, const std::string& label, int kind, double length, double area)
{
    return Cat({I32(number), I32(curve), Str(label), I32(kind), F64(length), F64(area)});
}

TEST(BoundCondDataTest, TwoRecordsWithConstantFunctionsGiveTheTagSequence)
{
    CFEMInterfaceBoundCondData first(1, 0, "A", 1, 10.0, 0.0, 0.0, 0.0, 2.5, 2.5);
    CFEMInterfaceBoundCondData second(2, 3, "Bb", 4, 0.0, 1.0, 2.0, 3.0, 1.5, 4.5);
    // Both records go into one archive, so they share one numbering of classes and objects. The
    // second record and the later functions can then refer to a class by 0x8000 plus its number
    // instead of repeating the name.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &first << &second; });

    // Numbers: class 1, record 2, function class 3, functions 4 to 7; record 8, functions 9 to 12.
    Bytes expected = Cat({NewClass(BoundName), RecordFields(1, 0, "A", 1, 2.5, 2.5),
                          NewClass(ConstName), F64(10.0),
                          U16(0x8003), F64(0.0), U16(0x8003), F64(0.0), U16(0x8003), F64(0.0),
                          U16(0x8001), RecordFields(2, 3, "Bb", 4, 1.5, 4.5),
                          U16(0x8003), F64(0.0), U16(0x8003), F64(1.0), U16(0x8003), F64(2.0), U16(0x8003), F64(3.0)});
    EXPECT_EQ(expected, bytes);
    // Stops the test before the next line forms an iterator beyond the end of a shorter result.
    ASSERT_GE(bytes.size(), 6u);
    // Little-endian, the bytes read FFFF for a new class, schema 1 and name length 0x1A = 26.
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0x01, 0x00, 0x1A, 0x00}), Bytes(bytes.begin(), bytes.begin() + 6));

    // The record's own size: 4 + 4 + label + 4 + 8 + 8 and four tagged functions.
    Bytes alone = StoreRecord(first);
    // The fields take 30 bytes, the first function 40 with its class name, and the three others 10
    // each, since a class reference needs only two bytes: 100 in all.
    EXPECT_EQ(4 + 4 + 2 + 4 + 8 + 8 + (6 + 26 + 8) + 3 * (2 + 8), static_cast<int>(alone.size()));
}

TEST(BoundCondDataTest, RoundTripOfEveryFunctionKind)
{
    CFEMInterfaceBoundCondData first(12, 3, "Electrode 1", 3, 0.0, 0.0, 0.0, 0.0, 0.125, 7.75);
    first.AddValue1ord(-1.5);
    first.AddValue2ord(1.0, 4.0);
    first.AddValue3ord(1.0, 2.0, 3.0);
    first.AddCoef3ord(static_cast<CFEMInterfaceFunction*>(nullptr));
    // The copy has the same four functions, so the second record must come back complete although
    // its classes are stored only as references.
    CFEMInterfaceBoundCondData second(&first);
    second.m_nNumber = 13;
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &first << &second; });

    CFEMInterfaceBoundCondData* readFirst = nullptr;
    CFEMInterfaceBoundCondData* readSecond = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> readFirst >> readSecond; });
    // The archive created both objects on the heap, and from here on the pointers own them, also
    // when an assertion ends the test.
    std::unique_ptr<CFEMInterfaceBoundCondData> a(readFirst), b(readSecond);
    ASSERT_TRUE(a && b);
    ExpectSameRecord(first, *a);
    ExpectSameRecord(second, *b);
    // Compares the runtime class itself, because a matching type number and parameters would not
    // prove which class was created.
    EXPECT_EQ(RUNTIME_CLASS(CFEMInterfaceFunction1ord), a->m_pValue2ord->GetRuntimeClass());
    EXPECT_EQ(RUNTIME_CLASS(CFEMInterfaceFunctionPolynomial1ord), a->m_pValue3ord->GetRuntimeClass());
    // Stored again, the read records give the same bytes.
    EXPECT_EQ(bytes, StoreBytes([&](CArchive& ar) { ar << a.get() << b.get(); }));
}

TEST(BoundCondDataTest, LoadingReplacesTheFunctionsHeld)
{
    CFEMInterfaceBoundCondData stored(1, 0, "A", 1, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    // Stored without a tag, since LoadRecord reads into an existing object instead of letting the
    // archive create one.
    Bytes bytes = StoreRecord(stored);
    CFEMInterfaceBoundCondData target(5, 5, "Old", 2, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0);
    LoadRecord(bytes, target);
    ExpectSameRecord(stored, target);
}

TEST(BoundCondDataTest, NullTagsReadAsMissingFunctionsAndStoreAgainUnchanged)
{
    // A tag of 0 stands for a null object, so the record ends in four empty slots. Storing it
    // again must write the same zeros and not the constant zeros that a copied record would have.
    Bytes bytes = Cat({RecordFields(4, 0, "Open", 1, 1.0, 1.0), U16(0), U16(0), U16(0), U16(0)});
    CFEMInterfaceBoundCondData record;
    LoadRecord(bytes, record);
    EXPECT_EQ(nullptr, record.m_pValue1ord);
    EXPECT_EQ(nullptr, record.m_pCoef3ord);
    EXPECT_EQ(2, record.GetImageType());
    EXPECT_EQ(bytes, StoreRecord(record));
}

TEST(BoundCondDataTest, MalformedFunctionTagsRaiseTheirArchiveException)
{
    Bytes fields = RecordFields(1, 0, "A", 1, 0.0, 0.0);
    // Well formed in itself and of a real class, so the only thing wrong is that the class is not
    // a function. The expected cause is then badClass and not endOfFile.
    Bytes material = Cat({NewClass("CFEMInterfaceMaterialData"), Str("m"), F64(1.0), F64(1.0), F64(0.0), F64(1.0)});
    Bytes constant = Cat({NewClass(ConstName), F64(2.0)});
    struct Case
    {
        const char* what;
        Bytes body;
        // A tag that names an object or number unusable at this place gives badIndex, one that
        // names an unfit or unknown class gives badClass, and data that stops early gives
        // endOfFile.
        int cause;
    };
    // Inside a record read through its tag: class 1, record 2, first function class 3, object 4.
    const Case cases[] = {
        {"back-reference to the first function", Cat({constant, U16(4), U16(0), U16(0)}), CArchiveException::badIndex},
        {"back-reference to the record itself", Cat({constant, U16(2), U16(0), U16(0)}), CArchiveException::badIndex},
        {"another class than a function", Cat({material, U16(0), U16(0), U16(0)}), CArchiveException::badClass},
        {"the record's own class where a function is due", Cat({U16(0x8001), U16(0), U16(0), U16(0)}),
         CArchiveException::badClass},
        {"unknown class", Cat({NewClass("CFEMInterfaceFunctionCubic"), U16(0), U16(0), U16(0)}),
         CArchiveException::badClass},
        {"a number beyond the map", Cat({U16(0x8009), U16(0), U16(0), U16(0)}), CArchiveException::badIndex},
        {"truncated function", Cat({NewClass(ConstName), Bytes{0, 0, 0}}), CArchiveException::endOfFile},
        {"missing tags", Cat({constant}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        // The leading record tag matters: it takes numbers 1 and 2, on which the back-references
        // in the cases are based.
        Bytes bytes = Cat({NewClass(BoundName), fields, c.body});
        CFEMInterfaceBoundCondData* read = nullptr;
        EXPECT_EQ(c.cause, LoadCause(bytes, [&](CArchive& ar) { ar >> read; })) << c.what;
        // A failed read must not hand out a half-filled record; the caller's pointer keeps the
        // null it started with.
        EXPECT_EQ(nullptr, read) << c.what;
    }
}

TEST(BoundCondDataTest, TruncationAtEveryByteRaisesEndOfFile)
{
    // With constant, linear and polynomial functions present, the cuts fall into tags, class names
    // and parameters of each kind.
    CFEMInterfaceBoundCondData record(12, 3, "Electrode", 3, 1.0, 0.0, 0.0, 0.0, 0.5, 0.5);
    record.AddValue2ord(1.0, 4.0);
    record.AddValue3ord(1.0, 2.0, 3.0);
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &record; });
    // Runs from the empty archive to one byte short of the full one. The full size is excluded
    // because it would load without an exception.
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        Bytes cut(bytes.begin(), bytes.begin() + size);
        CFEMInterfaceBoundCondData* read = nullptr;
        EXPECT_EQ(CArchiveException::endOfFile, LoadCause(cut, [&](CArchive& ar) { ar >> read; })) << size;
        EXPECT_EQ(nullptr, read);
    }
}
}

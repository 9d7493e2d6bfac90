/*
 * Tests the run-time class records: what a record says about its class and bases, how a name leads
 * to a new object, and how long a class stays known. The lookups share one registry with the rest
 * of the process. The last test therefore adds its own class through a scoped registration and
 * checks that the registry is back in its earlier state when the scope ends.
 */
#include "ArchiveBytes.h"
#include "ArchiveTestClasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(RuntimeClass, DescribesTheClassAndItsBases)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CArchiveTestDerived);
    EXPECT_STREQ(pClass->m_lpszClassName, "CArchiveTestDerived");
    EXPECT_EQ(pClass->m_nObjectSize, static_cast<int>(sizeof(CArchiveTestDerived)));
    EXPECT_EQ(pClass->m_wSchema, 1u);
    EXPECT_EQ(pClass->GetBaseClass(), RUNTIME_CLASS(CArchiveTestRecord));
    EXPECT_EQ(RUNTIME_CLASS(CArchiveTestRecord)->GetBaseClass(), RUNTIME_CLASS(CObject));
    // CObject ends the chain of bases with null, which is where a walk up the chain has to stop.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->GetBaseClass(), nullptr);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // The question only goes upwards: a base does not count as derived from its own subclass.
    EXPECT_FALSE(RUNTIME_CLASS(CArchiveTestRecord)->IsDerivedFrom(pClass));

    CArchiveTestDerived derived;
    // Asked through a reference to the base, so the answer has to come from the virtual
    // GetRuntimeClass and not from the static type.
    const CObject& object = derived;
    EXPECT_EQ(object.GetRuntimeClass(), pClass);
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CArchiveTestRecord)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CArchiveTestOther)));
    EXPECT_TRUE(object.IsSerializable());

    // Dynamic but not serializable: no schema, no creation, not registered.
    EXPECT_EQ(RUNTIME_CLASS(CFile)->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(CFile)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CFile"), nullptr);
    CMemFile file;
    EXPECT_FALSE(file.IsSerializable());
    EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CFile)));
    CFileException fileError;
    EXPECT_TRUE(fileError.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(fileError.IsKindOf(RUNTIME_CLASS(CArchiveException)));
}

TEST(RuntimeClass, CreatesObjectsByName)
{
    // The test program's classes are registered in OrvFrame's one registry,
    // together with the framework's own serializable classes.
    for (const char* name : {"CArchiveTestRecord", "CArchiveTestDerived", "CObList", "CObArray", "CStringList",
                             "CDWordArray"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(pClass, nullptr);
        // CreateObject hands over a new object that the caller owns, and the unique_ptr deletes it
        // even when a later check ends the test.
        std::unique_ptr<CObject> object(pClass->CreateObject());
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetRuntimeClass(), pClass);
    }
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
    // Names are matched with their case; a lower-case spelling finds nothing.
    EXPECT_EQ(CRuntimeClass::FromName("carchivetestrecord"), nullptr);
    // Only a lower bound, because other classes in the same registry may have longer names.
    EXPECT_GE(CRuntimeClass::GetLongestRegisteredName(), std::strlen("CArchiveTestReference"));
}

namespace {

// The members that DECLARE_SERIAL declares are defined by hand below, without a registration
// beside them. The class therefore stays unknown to the registry until a test creates a
// CRuntimeClassRegistration for it.
class CShortLivedClass : public CObject
{
    DECLARE_SERIAL(CShortLivedClass)
public:
    CShortLivedClass() {}
};

// Registered only while a registration object lives (as a library would be).
const CRuntimeClass CShortLivedClass::classCShortLivedClass = {
    "CShortLivedClassWithAVeryLongNameIndeed", static_cast<int>(sizeof(CShortLivedClass)), 1,
    &CShortLivedClass::CreateObject, &CObject::GetThisClass};
CRuntimeClass* CShortLivedClass::GetThisClass()
{
    // The record is a constant, but the interface passes records around as non-const pointers,
    // hence the cast.
    return const_cast<CRuntimeClass*>(&classCShortLivedClass);
}
CRuntimeClass* CShortLivedClass::GetRuntimeClass() const
{
    return GetThisClass();
}
CObject* CShortLivedClass::CreateObject()
{
    return new CShortLivedClass;
}

} // namespace

TEST(RuntimeClass, ALibraryThatGoesTakesItsClassesAlong)
{
    const char* name = "CShortLivedClassWithAVeryLongNameIndeed";
    UINT longestBefore = CRuntimeClass::GetLongestRegisteredName();
    // The same bytes are read twice, once with the class registered and once without, so only the
    // registry can make the results differ.
    Bytes bytes = Concat({NewClass(name), Word(0)});
    EXPECT_EQ(CRuntimeClass::FromName(name), nullptr);
    {
        CRuntimeClassRegistration registration(RUNTIME_CLASS(CShortLivedClass));
        EXPECT_EQ(CRuntimeClass::FromName(name), RUNTIME_CLASS(CShortLivedClass));
        // The new name has 39 characters, but it only sets the maximum if no longer name was
        // registered before; std::max covers both cases.
        EXPECT_EQ(CRuntimeClass::GetLongestRegisteredName(), std::max<UINT>(longestBefore, std::strlen(name)));
        std::unique_ptr<CObject> read;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.reset(ar.ReadObject(nullptr)); }), -1);
        EXPECT_TRUE(read && read->IsKindOf(RUNTIME_CLASS(CShortLivedClass)));
    }
    // The registration object has been destroyed at the brace above, which takes the name out and
    // lets the longest length fall back to its earlier value.
    EXPECT_EQ(CRuntimeClass::FromName(name), nullptr);
    EXPECT_EQ(CRuntimeClass::GetLongestRegisteredName(), longestBefore);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar.ReadObject(nullptr); }), CArchiveException::badClass);
}

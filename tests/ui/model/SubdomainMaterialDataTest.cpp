/*
 * Checks that subdomain and material records keep their fields through storing, loading, copying
 * and self-assignment, and that their byte layout stays fixed. The two ExpectSame helpers compare
 * field by field and serve both the copy tests and the tests that read a record back. Some tests
 * store the bare record and others store it through a pointer, which adds the class tag; the last
 * test relies on that tag to have a subdomain refused where a material is expected.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceSubdomainData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Compares each field separately, so a failure names the field that differs, and the value index
// for the array. Doubles are compared exactly, since storing and copying must not change a single
// bit.
void ExpectSameSubdomain(const CFEMInterfaceSubdomainData& a, const CFEMInterfaceSubdomainData& b)
{
    EXPECT_EQ(a.m_strLabel, b.m_strLabel);
    EXPECT_EQ(a.m_nNumber, b.m_nNumber);
    EXPECT_EQ(a.m_strMaterialName, b.m_strMaterialName);
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    for (int i = 0; i < CFEMInterfaceSubdomainData::ValueCount; ++i)
        EXPECT_EQ(a.m_dValues[i], b.m_dValues[i]) << i;
}

void ExpectSameMaterial(const CFEMInterfaceMaterialData& a, const CFEMInterfaceMaterialData& b)
{
    EXPECT_EQ(a.m_strName, b.m_strName);
    EXPECT_EQ(a.m_dEps, b.m_dEps);
    EXPECT_EQ(a.m_dMu, b.m_dMu);
    EXPECT_EQ(a.m_dSigma, b.m_dSigma);
    EXPECT_EQ(a.m_dLambda, b.m_dLambda);
}

CFEMInterfaceSubdomainData Sample()
{
    return CFEMInterfaceSubdomainData(4, "Insulation", "Epoxy", 1, 3.5, 1.0, 1e-12, 0.2, 5e-6, 0.5, 0.25, 12.0, 36.0);
}

TEST(SubdomainDataTest, StoresNumberBeforeLabel)
{
    CFEMInterfaceSubdomainData record(4, "Insulation", "Epoxy", 1, 3.5, 1.0, 1e-12, 0.2, 5e-6, 0.5, 0.25, 12.0, 36.0);
    Bytes expected = Cat({I32(4), Str("Insulation"), Str("Epoxy"), I32(1), F64(3.5), F64(1.0), F64(1e-12), F64(0.2),
                          F64(5e-6), F64(0.5), F64(0.25), F64(12.0), F64(36.0)});
    Bytes bytes = StoreRecord(record);
    EXPECT_EQ(expected, bytes);
    // Each text takes one length byte plus its characters: 1 + 10 for the label and 1 + 5 for the
    // material name. The nine doubles take 72 bytes, so the whole record has 97.
    EXPECT_EQ(4 + 11 + 6 + 4 + 72, static_cast<int>(bytes.size()));

    CFEMInterfaceSubdomainData read;
    LoadRecord(bytes, read);
    ExpectSameSubdomain(record, read);
}

TEST(SubdomainDataTest, DefaultsCopiesAndSelfAssignment)
{
    CFEMInterfaceSubdomainData empty;
    EXPECT_TRUE(empty.m_strLabel.IsEmpty());
    EXPECT_TRUE(empty.m_strMaterialName.IsEmpty());
    EXPECT_EQ(0, empty.m_nNumber);
    EXPECT_EQ(0, empty.m_nKind);
    for (double value : empty.m_dValues)
        EXPECT_EQ(0.0, value);

    CFEMInterfaceSubdomainData record(4, "Insulation", "Epoxy", 1, 3.5, 1.0, 1e-12, 0.2, 5e-6, 0.5, 0.25, 12.0, 36.0);
    CFEMInterfaceSubdomainData fromPointer(&record);
    ExpectSameSubdomain(record, fromPointer);
    CFEMInterfaceSubdomainData assigned;
    assigned = record;
    ExpectSameSubdomain(record, assigned);
    // Changing the source after the assignment shows that the target holds its own text.
    record.m_strLabel = "Changed";
    EXPECT_EQ(CString("Insulation"), assigned.m_strLabel);

    CFEMInterfaceSubdomainData& alias = assigned;
    assigned = alias;
    EXPECT_EQ(CString("Insulation"), assigned.m_strLabel);
    // Index 8 is the last of the nine values, so a copy that stopped early would show here.
    EXPECT_EQ(36.0, assigned.m_dValues[8]);
}

TEST(SubdomainDataTest, RoundTripThroughObjectTags)
{
    CFEMInterfaceSubdomainData first(1, "Air", "", 0, 1.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    CFEMInterfaceSubdomainData second(2, "Oil", "Oil", 1, 2.2, 1.0, 0.0, 0.1, 0.0, 0.0, 0.0, 4.0, 4.0);
    // Two objects of one class share the archive. MFC writes the class name just once, and the tag
    // of the second object refers back to it, so this also covers reading such a reference.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &first << &second; });
    CFEMInterfaceSubdomainData* a = nullptr;
    CFEMInterfaceSubdomainData* b = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> a >> b; });
    // Both pointers are taken over before the ASSERT, so neither object leaks if the test returns
    // there.
    std::unique_ptr<CFEMInterfaceSubdomainData> ownA(a), ownB(b);
    ASSERT_TRUE(a && b);
    ExpectSameSubdomain(first, *a);
    ExpectSameSubdomain(second, *b);
}

TEST(MaterialDataTest, DefaultStoresAsAnEmptyNameAndFourDoubles)
{
    CFEMInterfaceMaterialData material;
    Bytes bytes = StoreRecord(material);
    // An empty name is a single zero length byte, which gives 1 + 4 * 8 = 33 bytes.
    EXPECT_EQ(Cat({Bytes{0}, F64(1.0), F64(1.0), F64(0.0), F64(1.0)}), bytes);
    EXPECT_EQ(33u, bytes.size());
}

TEST(MaterialDataTest, RoundTripCopiesAndSelfAssignment)
{
    CFEMInterfaceMaterialData material("Transformer oil", 2.2, 1.0, 1e-13, 0.13);
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &material; });
    EXPECT_EQ(Cat({NewClass("CFEMInterfaceMaterialData"), Str("Transformer oil"), F64(2.2), F64(1.0), F64(1e-13),
                   F64(0.13)}),
              bytes);
    CFEMInterfaceMaterialData* read = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    std::unique_ptr<CFEMInterfaceMaterialData> own(read);
    ASSERT_TRUE(read);
    ExpectSameMaterial(material, *read);

    CFEMInterfaceMaterialData fromPointer(&material);
    ExpectSameMaterial(material, fromPointer);
    CFEMInterfaceMaterialData assigned;
    assigned = material;
    ExpectSameMaterial(material, assigned);
    CFEMInterfaceMaterialData& alias = assigned;
    assigned = alias;
    ExpectSameMaterial(material, assigned);
}

TEST(MaterialDataTest, ReadingAnotherClassIsRefused)
{
    CFEMInterfaceSubdomainData subdomain = Sample();
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &subdomain; });
    CFEMInterfaceMaterialData* read = nullptr;
    // The class in the tag is checked before an object is handed out, so the pointer stays null
    // and there is nothing to delete.
    EXPECT_EQ(CArchiveException::badClass, LoadCause(bytes, [&](CArchive& ar) { ar >> read; }));
    EXPECT_EQ(nullptr, read);
}
}

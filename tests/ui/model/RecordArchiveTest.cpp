/*
 * Checks how stored records read back when they are whole, cut short or damaged. Samples() stores
 * one object of each record class and pairs the bytes with a reader for that class. The tests pass
 * those bytes, changed or not, to a reader through LoadCause, which gives -1 when nothing is
 * thrown and the cause of the archive exception otherwise. Two tests build their bytes by hand
 * instead.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceCapacitanceData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMeshPropertyData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceSolverData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTaskData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One stored object of every serializable record: its tagged bytes and a reader that
// expects its class.
struct Sample
{
    std::string name;
    Bytes bytes;
    std::function<void(CArchive&)> read;
};

template <class T>
Sample MakeSample(T& record)
{
    Sample sample;
    sample.name = record.GetRuntimeClass()->m_lpszClassName;
    sample.bytes = StoreBytes([&](CArchive& ar) { ar << &record; });
    // The reader captures nothing, so it can outlive the record it was made from and run once for
    // every prefix in the truncation test. It frees the object it loads.
    sample.read = [](CArchive& ar) {
        T* read = nullptr;
        ar >> read;
        delete read;
    };
    return sample;
}

std::vector<Sample> Samples()
{
    CFEMInterfaceBoundCondData bound(3, 1, "B", 1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    bound.AddValue2ord(1.0, 2.0);
    CFEMInterfaceSubdomainData subdomain(1, "S", "M", 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    CFEMInterfaceMaterialData material("M", 2.0, 1.0, 0.0, 1.0);
    CFEMInterfaceGlobalUnitsData units(0);
    CFEMInterfaceProjectPropertyData project;
    project.m_strText1 = "T";
    CFEMInterfaceTaskData task;
    CFEMInterfaceGeometryData geometry;
    CFEMInterfaceMeshPropertyData mesh;
    // One nested size record here and one capacitance label further down put list elements into
    // the bytes, so the truncation test cuts inside them too.
    mesh.m_MeshSizeData.push_back(CFEMInterfaceMeshSizeData(1, "n", 0, "L", 1, 2, 3, 4, 5, 6, 7, 8));
    CFEMInterfaceMeshSizeData size(2, "n", 1, "", 1, 2, 3, 4, 5, 6, 7, 8);
    CFEMInterfaceSolverData solver;
    CFEMInterfaceCapacitanceData capacitance;
    capacitance.m_Labels.push_back(CString("HV"));
    return {MakeSample(bound), MakeSample(subdomain), MakeSample(material), MakeSample(units),
            MakeSample(project), MakeSample(task), MakeSample(geometry), MakeSample(mesh),
            MakeSample(size), MakeSample(solver), MakeSample(capacitance)};
}

TEST(RecordArchiveTest, EveryRecordReadsBackThroughItsTag)
{
    for (const Sample& sample : Samples())
        EXPECT_EQ(-1, LoadCause(sample.bytes, sample.read)) << sample.name;
}

TEST(RecordArchiveTest, TruncationAtEveryByteRaisesEndOfFile)
{
    for (const Sample& sample : Samples())
    {
        // A sample of n bytes gives n prefixes, from the empty one up to n - 1 bytes. The full
        // length is left out because it loads without an exception.
        for (size_t size = 0; size < sample.bytes.size(); ++size)
        {
            Bytes cut(sample.bytes.begin(), sample.bytes.begin() + size);
            EXPECT_EQ(CArchiveException::endOfFile, LoadCause(cut, sample.read)) << sample.name << " at " << size;
        }
    }
}

TEST(RecordArchiveTest, AnotherSchemaIsRefused)
{
    for (const Sample& sample : Samples())
    {
        Bytes bytes = sample.bytes;
        bytes[2] = 2;  // the schema after FF FF
        EXPECT_EQ(CArchiveException::badSchema, LoadCause(bytes, sample.read)) << sample.name;
    }
}

TEST(RecordArchiveTest, EachReaderRefusesEveryOtherRecord)
{
    std::vector<Sample> samples = Samples();
    for (const Sample& reader : samples)
    {
        for (const Sample& stored : samples)
        {
            // The address tells a sample from itself. That works because both loops walk the same
            // vector; a second call of Samples() would give other addresses.
            if (&reader == &stored)
                continue;
            EXPECT_EQ(CArchiveException::badClass, LoadCause(stored.bytes, reader.read))
                << reader.name << " reading " << stored.name;
        }
    }
}

TEST(RecordArchiveTest, UnknownAndOverLongClassNamesAreRefused)
{
    // Index 5 is the task's place in the list that Samples() returns. A sample inserted before it
    // shifts the index, and the check below then stops the test.
    Sample task = Samples()[5];
    ASSERT_EQ("CFEMInterfaceTaskData", task.name);
    // Only the last letter differs from the real name, so the length matches and a comparison has
    // to reach the end to notice.
    Bytes unknown = Cat({NewClass("CFEMInterfaceTaskDatb"), I32(1), I32(2)});
    EXPECT_EQ(CArchiveException::badClass, LoadCause(unknown, task.read));
    Bytes longName = Cat({NewClass(std::string(5000, 'C')), I32(1), I32(2)});
    EXPECT_EQ(CArchiveException::badClass, LoadCause(longName, task.read));
}

TEST(RecordArchiveTest, DamagedRecordCountsEndInAnException)
{
    // Serialize is called directly, so no class tag comes first. The last number announces
    // 2147483647 mesh sizes and the data ends right there: the read has to run into the end of the
    // data with the list still empty.
    Bytes bytes = Cat({I32(0), I32(10000), F64(1.5), F64(2.0), I32(0x7FFFFFFF)});
    CFEMInterfaceMeshPropertyData mesh;
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(bytes, [&](CArchive& ar) { mesh.Serialize(ar); }));
    EXPECT_TRUE(mesh.m_MeshSizeData.empty());
}
}

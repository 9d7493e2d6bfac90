// The material library file: exact bytes against a committed library, a table of
// damaged files that are refused with the library and the file left as they were,
// and the replacing save.
#include "FEMInterfaceMaterialLibraryData.h"

#include "../model/ArchiveBytes.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace
{
typedef CFEMInterfaceMaterialLibraryData Library;

// Binary mode keeps line-end translation from altering the bytes. A file that cannot be opened
// gives an empty result and no error, so a caller that compares two reads should also check that
// something was read.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The old contents are dropped, so one path can serve case after case without a longer file
// leaving its tail behind. The stream closes on return, before the library opens the file.
void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string Fixture(const char* name) { return std::string(ORVANTA_FIXTURES_DIR) + "/mtl-corpus/" + name; }

// "Air", "Стекло" (CP1251) and "Transformer oil", as the committed library holds them.
void FillThree(Library& library)
{
    library.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Air", 1.0, 1.0, 0.0, 1.0));
    library.m_MaterialData.push_back(new CFEMInterfaceMaterialData("\xD1\xF2\xE5\xEA\xEB\xEE", 6.5, 1.0, 1e-12, 1.05));
    library.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Transformer oil", 2.2, 1.0, 0.0, 0.13));
}

// Gives one line per material in list order, so a single string comparison covers the count, the
// order, the names and the values.
std::string Describe(const Library& library)
{
    std::string text;
    for (const CFEMInterfaceMaterialData* m : library.m_MaterialData)
    {
        char line[200];
        // 17 significant digits are enough to tell any two different doubles apart, so equal text
        // means equal values. A line longer than the buffer is cut, not overrun; the explicit cast
        // is needed because the name goes through variable arguments.
        std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g %.17g\n", static_cast<const char*>(m->m_strName),
                      m->m_dEps, m->m_dMu, m->m_dSigma, m->m_dLambda);
        text += line;
    }
    return text;
}

// Builds what an MFC archive writes before the first object of a class: the new-class tag 0xFFFF,
// the schema, the name length and the name without a terminator. With the defaults that is 2 + 2 +
// 2 + 25 = 31 bytes.
Bytes ClassHeader(unsigned schema = 1, const std::string& name = "CFEMInterfaceMaterialData")
{
    Bytes bytes = U16(0xFFFF);
    Append(bytes, U16(schema));
    Append(bytes, U16(static_cast<unsigned>(name.size())));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

// The defaults are values the loader accepts, so a case that changes one argument is refused for
// that argument alone.
Bytes Body(const std::string& name, double eps = 2.0, double mu = 1.0, double sigma = 0.0, double lambda = 1.0)
{
    return Cat({Str(name), F64(eps), F64(mu), F64(sigma), F64(lambda)});
}

} // namespace

TEST(MaterialLibrary, ThreeMaterialsAreWrittenByteForByteAndReadBack)
{
    TempFolder folder;
    Library library;
    FillThree(library);
    library.SetLibraryFileName(folder.File("library.mtl").c_str());
    ASSERT_EQ(library.SaveLibraryData(), Library::LibraryDone);
    const Bytes written = ReadFile(folder.File("library.mtl"));
    EXPECT_EQ(written, ReadFile(Fixture("three.mtl")));
    // Also rules out that both reads came back empty and compared equal, and keeps the ten-byte
    // range below inside the data.
    ASSERT_GE(written.size(), 43u);
    // Count 3 in four bytes, then the new-class tag, schema 1 and 25, the length of
    // "CFEMInterfaceMaterialData".
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 10), Cat({I32(3), U16(0xFFFF), U16(1), U16(25)}));
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));

    Library read;
    // A successful load replaces the list, so this material must not show up in the description
    // compared below.
    read.m_MaterialData.push_back(new CFEMInterfaceMaterialData("old", 3, 3, 3, 3));
    read.SetLibraryFileName(Fixture("three.mtl").c_str());
    ASSERT_EQ(read.LoadLibraryData(), Library::LibraryDone);
    EXPECT_EQ(Describe(read), Describe(library));
    EXPECT_EQ(read.m_MaterialData[1]->m_strName, CString("\xD1\xF2\xE5\xEA\xEB\xEE"));
}

TEST(MaterialLibrary, AnEmptyLibraryIsFourBytesAndEmptiesTheOldOne)
{
    TempFolder folder;
    Library empty;
    empty.SetLibraryFileName(folder.File("empty.mtl").c_str());
    ASSERT_EQ(empty.SaveLibraryData(), Library::LibraryDone);
    EXPECT_EQ(ReadFile(folder.File("empty.mtl")), I32(0));

    // A negative count is read like zero: the load succeeds and the three materials filled in
    // beforehand are dropped.
    for (int count : {0, -5})
    {
        WriteFile(folder.File("count.mtl"), I32(count));
        Library library;
        FillThree(library);
        library.SetLibraryFileName(folder.File("count.mtl").c_str());
        EXPECT_EQ(library.LoadLibraryData(), Library::LibraryDone) << count;
        EXPECT_TRUE(library.m_MaterialData.empty()) << count;
    }
}

TEST(MaterialLibrary, DamagedFilesAreRefusedAndChangeNothing)
{
    // These two files are intact. The table cuts pieces from them, and the end of the test loads
    // them whole, which shows that the refusals come from the damage and not from the way the
    // bytes are built.
    const Bytes one = Cat({I32(1), ClassHeader(), Body("PVC")});
    // The archive numbers classes and objects in one sequence: the class is 1 and the first
    // material 2. 0x8001 therefore means "another object of class 1", while 0x0002 in the table
    // points back to the first material and 0x8002 uses that material's number as a class.
    const Bytes two = Cat({I32(2), ClassHeader(), Body("PVC"), U16(0x8001), Body("Mica")});
    // 0xFF and 0xFFFF are length values that send the reader on to the next wider length field.
    // The last one claims about 4 GB while only 40 zero bytes follow, so the length has to be
    // checked against the data that is there.
    Bytes hugeString = Cat({I32(1), ClassHeader(), {0xFF}, U16(0xFFFF), I32(0xFFFFFFFFu)});
    Append(hugeString, Bytes(40, 0));
    struct Case
    {
        const char* what;
        Bytes bytes;
        // Position of the refused material, counted from 1. It stays 0 when the file itself is
        // malformed, which also separates that case from a refused material whose name is empty.
        int refused = 0;
        const char* name = "";
    };
    // The cut at 20 bytes falls inside the class name: 4 for the count and 6 for the header leave
    // 10 of its 25 letters. "PV\0C" is built with an explicit length to keep its zero, and its
    // refused name reads "PV" because the comparison stops there. Of two equal names the later one
    // is reported, here position 3.
    const Case cases[] = {
        {"empty file", {}},
        {"count cut short", {3, 0}},
        {"count larger than the materials", Cat({I32(3), ClassHeader(), Body("PVC"), U16(0x8001), Body("Mica")})},
        {"cut in the class name", Bytes(one.begin(), one.begin() + 20)},
        {"cut in the last value", Bytes(two.begin(), two.end() - 1)},
        {"another class", Cat({I32(1), ClassHeader(1, "CFEMInterfaceMaterialDatb"), Body("PVC")})},
        {"a shorter class name", Cat({I32(1), ClassHeader(1, "CFEMInterfaceMeshData"), Body("PVC")})},
        {"schema 2", Cat({I32(1), ClassHeader(2), Body("PVC")})},
        {"back-reference to the first material", Cat({I32(2), ClassHeader(), Body("PVC"), U16(0x0002)})},
        {"reference to an unknown class", Cat({I32(2), ClassHeader(), Body("PVC"), U16(0x8002), Body("Mica")})},
        {"the class declared again", Cat({I32(2), ClassHeader(), Body("PVC"), ClassHeader(), Body("Mica")})},
        {"a null object", Cat({I32(2), ClassHeader(), Body("PVC"), U16(0), U16(0x8001), Body("Mica")})},
        {"first material without its class", Cat({I32(1), U16(0x8001), Body("PVC")})},
        {"4 GB name", hugeString},
        {"NaN permittivity", Cat({I32(1), ClassHeader(), Body("PVC", std::nan(""))}), 1, "PVC"},
        {"infinite permittivity", Cat({I32(1), ClassHeader(), Body("PVC", std::numeric_limits<double>::infinity())}), 1,
         "PVC"},
        {"bytes after the last material", Cat({one, {0}})},
        // Materials the material dialog refuses, named by their position in the file.
        {"permittivity 0.5", Cat({I32(2), ClassHeader(), Body("PVC"), U16(0x8001), Body("Mica", 0.5)}), 2, "Mica"},
        {"permittivity -1", Cat({I32(1), ClassHeader(), Body("PVC", -1.0)}), 1, "PVC"},
        {"permeability 0.99", Cat({I32(1), ClassHeader(), Body("PVC", 2.0, 0.99)}), 1, "PVC"},
        {"conductivity -1e-9", Cat({I32(1), ClassHeader(), Body("PVC", 2.0, 1.0, -1e-9)}), 1, "PVC"},
        {"thermal conductivity not a number", Cat({I32(1), ClassHeader(), Body("PVC", 2.0, 1.0, 0.0, std::nan(""))}),
         1, "PVC"},
        {"empty name", Cat({I32(2), ClassHeader(), Body("PVC"), U16(0x8001), Body("")}), 2, ""},
        {"name with a zero character", Cat({I32(1), ClassHeader(), Body(std::string("PV\0C", 4))}), 1, "PV"},
        {"the same name twice", Cat({I32(3), ClassHeader(), Body("PVC"), U16(0x8001), Body("Mica"), U16(0x8001),
                                     Body("PVC", 3.0)}),
         3, "PVC"},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File("damaged.mtl");
        WriteFile(path, c.bytes);
        Library library;
        // The library starts with contents, so a load that cleared or partly filled the list
        // before finding the damage would change the description.
        FillThree(library);
        const std::string before = Describe(library);
        library.SetLibraryFileName(path.c_str());
        EXPECT_EQ(library.LoadLibraryData(), Library::LibraryDamaged);
        EXPECT_EQ(Describe(library), before);
        EXPECT_EQ(ReadFile(path), c.bytes);
        EXPECT_EQ(library.GetRefusedMaterial(), c.refused);
        EXPECT_EQ(std::string(library.GetRefusedName()), c.name);
    }
    // Names differing only in letter case, and materials at the dialog's limits, are read.
    const Bytes limits = Cat({I32(2), ClassHeader(), Body("PVC", 1.0, 1.0, 0.0, 0.13), U16(0x8001), Body("pvc")});
    WriteFile(folder.File("limits.mtl"), limits);
    Library read;
    read.SetLibraryFileName(folder.File("limits.mtl").c_str());
    EXPECT_EQ(read.LoadLibraryData(), Library::LibraryDone);
    EXPECT_EQ(read.m_MaterialData.size(), 2u);
    EXPECT_EQ(read.GetRefusedMaterial(), 0);
    // Every committed library is read.
    for (const char* name : {"empty.mtl", "one.mtl", "three.mtl"})
    {
        Library committed;
        committed.SetLibraryFileName(Fixture(name).c_str());
        EXPECT_EQ(committed.LoadLibraryData(), Library::LibraryDone) << name;
    }
    // The intact files of the table are read.
    for (const Bytes& good : {one, two})
    {
        WriteFile(folder.File("good.mtl"), good);
        Library library;
        library.SetLibraryFileName(folder.File("good.mtl").c_str());
        EXPECT_EQ(library.LoadLibraryData(), Library::LibraryDone);
        EXPECT_EQ(library.m_MaterialData.size(), good == one ? 1u : 2u);
    }
}

TEST(MaterialLibrary, MissingFilesAndNamesAreReportedAndChangeNothing)
{
    TempFolder folder;
    Library library;
    FillThree(library);
    const std::string before = Describe(library);
    // No file name has been set yet, and both calls have to report that as such, not as a file
    // that failed to open or to be written.
    EXPECT_EQ(library.LoadLibraryData(), Library::LibraryNoFileName);
    EXPECT_EQ(library.SaveLibraryData(), Library::LibraryNoFileName);
    library.SetLibraryFileName(folder.File("absent.mtl").c_str());
    EXPECT_EQ(library.LoadLibraryData(), Library::LibraryNotOpened);
    EXPECT_EQ(Describe(library), before);

    // A library whose folder does not exist, or whose name is a folder, is not written.
    library.SetLibraryFileName(folder.File("no/such/folder/library.mtl").c_str());
    EXPECT_EQ(library.SaveLibraryData(), Library::LibraryNotWritten);
    // A folder already holds the target's name, so the save cannot put its file there; the folder
    // has to survive the attempt.
    std::filesystem::create_directory(folder.File("taken"));
    library.SetLibraryFileName(folder.File("taken").c_str());
    EXPECT_EQ(library.SaveLibraryData(), Library::LibraryNotWritten);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken")));
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    EXPECT_EQ(Describe(library), before);
}

TEST(MaterialLibrary, SaveFaultsReportNotWrittenAndKeepTheOldLibrary)
{
    Library library;
    FillThree(library);
    const std::string before = Describe(library);
    RunSaveFaults("library.mtl", "old library", [&](const std::string& target, SaveFault fault) {
        library.SetLibraryFileName(target.c_str());
        // Stray files and folders are the only faults that must not stop a save. The same library
        // object goes through every fault, so a failed save may not alter its materials either.
        const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
        EXPECT_EQ(library.SaveLibraryData(), strays ? Library::LibraryDone : Library::LibraryNotWritten);
        EXPECT_EQ(Describe(library), before);
    });
}

TEST(MaterialLibrary, SavingReplacesAnExistingLibrary)
{
    TempFolder folder;
    const std::string path = folder.File("library.mtl");
    // Works on a copy in the temporary folder, since the save below would otherwise overwrite the
    // committed library.
    WriteFile(path, ReadFile(Fixture("three.mtl")));
    Library library;
    library.SetLibraryFileName(path.c_str());
    ASSERT_EQ(library.LoadLibraryData(), Library::LibraryDone);
    // The list holds plain pointers and erasing one does not free its material, so it is deleted
    // first.
    delete library.m_MaterialData[0];
    library.m_MaterialData.erase(library.m_MaterialData.begin());
    ASSERT_EQ(library.SaveLibraryData(), Library::LibraryDone);
    Library again;
    again.SetLibraryFileName(path.c_str());
    ASSERT_EQ(again.LoadLibraryData(), Library::LibraryDone);
    EXPECT_EQ(Describe(again), Describe(library));
    EXPECT_EQ(again.m_MaterialData.size(), 2u);
}

TEST(MaterialLibrary, CopiesAreDeepAndTheObjectFormCarriesTheFileName)
{
    Library library;
    FillThree(library);
    library.SetLibraryFileName("C:\\Orvanta\\library.mtl");
    Library copy(library);
    Library fromPointer(&library);
    Library assigned;
    // Assignment has to drop what the target held; this material would otherwise appear in its
    // description.
    assigned.m_MaterialData.push_back(new CFEMInterfaceMaterialData("gone", 1, 1, 0, 1));
    assigned = library;
    // Self-assignment must keep the materials; an operator that cleared its own list before
    // copying would leave nothing to copy.
    assigned = assigned;
    for (const Library* other : {&copy, &fromPointer, &assigned})
    {
        EXPECT_EQ(other->m_strFileName, library.m_strFileName);
        EXPECT_EQ(Describe(*other), Describe(library));
        // Equal contents at different addresses: the copy has a material of its own and does not
        // share the pointer.
        EXPECT_NE(other->m_MaterialData[0], library.m_MaterialData[0]);
    }
    library.ClearData();
    EXPECT_TRUE(library.m_MaterialData.empty());
    EXPECT_EQ(library.m_strFileName, CString("C:\\Orvanta\\library.mtl"));

    // The source has been cleared by now, so the copy must stand on its own materials to be
    // stored.
    const Bytes stored = StoreRecord(copy);
    Library loaded;
    // Reading the object form adds to the list, unlike LoadLibraryData, which replaces it, so this
    // material stays in front.
    loaded.m_MaterialData.push_back(new CFEMInterfaceMaterialData("kept", 1, 1, 0, 1));
    LoadRecord(stored, loaded);
    EXPECT_EQ(loaded.m_strFileName, copy.m_strFileName);
    EXPECT_EQ(Describe(loaded), "kept 1 1 0 1\n" + Describe(copy)) << "the materials read are appended";
}

#pragma once

#include "FEMDataBaseResult.h"
#include "SoltraneExport.h"

#include <cstdio>
#include <string>
#include <vector>

class CFEMBinaryReader;
class CFEMBoundCondFunction;
class CFEMGridSizeFunction;
class CFEMProblem;

// The results database of one problem: a binary file beside the project (the
// project path with the extension "orz") holding the model, the mesh, the
// settings, the state flags and the task's results.
//
// Results of Save and Load: 0 success; -1 no problem; 1 empty project path, a
// failed free-space query (Save) or a file that cannot be opened (Load);
// 2 too little free space or a file that cannot be written in place (Save),
// a check value that differs from the problem's (Load); 4 the header, the task
// framing or the final flush could not be written (Save); 8 the file does not
// begin with the magic (Load); 9 the sections read but do not describe a sound
// problem (Load): a coordinate that is not finite or beyond
// CFEMNodeHelper::MaxCoordinate, a material or condition value that is not finite
// or beyond CFEMProblem::MaxModelValue, an element that is not counter-clockwise
// with positive area, an edge met twice in one direction (inverted, repeated or
// overlapping elements), a mesh flag that disagrees with the element count, a
// solved flag for a task that stores no solution; 10 * k + e section k failed with section code e;
// 130 + e the task's results block failed with e (134 also for a file that ends
// before its task flag or before the kind of the task it announces, or a task
// flag other than 0 and 1).
// Section codes: 3 no memory, 4 a short write or read (also a declared size
// beyond the end of the file), 5 records that do not fill the declared size
// exactly, 6 a declared size below 1, 7 a reference, kind, count or value that
// is not accepted (a segment-condition pair naming a segment or condition the
// file does not hold; settings outside CFEMProblem::HasUsableSettings or a state
// flag other than 0 and 1).
//
// Save writes a temporary file in the same folder and replaces the old file
// only when the new one is complete: any failure leaves the old file as it was.
// Load reads and checks the whole file into a new problem and takes it over
// only on success: after any failure the bound problem is exactly as before.
class SOLTRANE_API CFEMDataBase
{
public:
    explicit CFEMDataBase(CFEMProblem* problem);
    virtual ~CFEMDataBase();

    CFEMDataBase(const CFEMDataBase&) = delete;
    CFEMDataBase& operator=(const CFEMDataBase&) = delete;

    int Save();
    int Load();

    // The results file of a project path: the extension replaced by "orz", or
    // "orz" appended when the name has none.
    static std::string GetFileName(const std::string& projectPath);

    // Section writers: the file and the section's byte count (size and count
    // fields included).
    FEMSectionResult WriteNodeHelpers(std::FILE* file, int bytes);
    FEMSectionResult WriteSegments(std::FILE* file, int bytes);
    FEMSectionResult WriteRegions(std::FILE* file, int bytes);
    FEMSectionResult WriteMeshNodes(std::FILE* file, int bytes);
    FEMSectionResult WriteElements(std::FILE* file, int bytes);
    FEMSectionResult WriteBoundConditions(std::FILE* file, int bytes);
    FEMSectionResult WriteBoundAssignments(std::FILE* file, int bytes);
    FEMSectionResult WriteBoundaries(std::FILE* file, int bytes);
    FEMSectionResult WriteCurves(std::FILE* file, int bytes);
    FEMSectionResult WriteGridSizeFunctions(std::FILE* file, int bytes,
                                            std::vector<CFEMGridSizeFunction*>* functions);
    FEMSectionResult WriteSettings(std::FILE* file, int bytes);

    // Section readers: they append to the problem being read (during Load the
    // new problem, else the bound one).
    FEMSectionResult ReadNodeHelpers(std::FILE* file);
    FEMSectionResult ReadSegments(std::FILE* file);
    FEMSectionResult ReadRegions(std::FILE* file);
    FEMSectionResult ReadMeshNodes(std::FILE* file);
    FEMSectionResult ReadElements(std::FILE* file);
    FEMSectionResult ReadBoundConditions(std::FILE* file);
    FEMSectionResult ReadBoundAssignments(std::FILE* file);
    FEMSectionResult ReadBoundaries(std::FILE* file);
    FEMSectionResult ReadCurves(std::FILE* file);
    FEMSectionResult ReadGridSizeFunctions(std::FILE* file, std::vector<CFEMGridSizeFunction*>* functions);
    FEMSectionResult ReadSettings(std::FILE* file);

    // Function entries inside a section buffer: the writer appends the entry;
    // the reader takes one entry from [cursor, end), advances the cursor and
    // gives Done (function made, or passed over and left null), SizeMismatch (the
    // entry reaches past the end) or, for grid-size entries, NotAccepted.
    static void WriteBoundCondFunction(std::vector<unsigned char>& buffer,
                                       CFEMBoundCondFunction* function);
    static FEMSectionResult ReadBoundCondFunction(const unsigned char*& cursor, const unsigned char* end,
                                                  CFEMBoundCondFunction** function);
    static void WriteGridSizeFunction(std::vector<unsigned char>& buffer,
                                      CFEMGridSizeFunction* function);
    static FEMSectionResult ReadGridSizeFunction(const unsigned char*& cursor, const unsigned char* end,
                                                 CFEMGridSizeFunction** function);

private:
    FEMDataBaseResult SaveFile();
    FEMDataBaseResult LoadFile();
    // Section k (1 to 12) of the bound problem, of the given byte count.
    FEMSectionResult WriteSection(int k, int bytes);
    // Section k (1 to 12) into the problem being read.
    FEMSectionResult ReadSection(int k);
    // Ends a failed Load: the file closed and what was read dropped.
    FEMDataBaseResult DropRead(FEMDataBaseResult result);
    void CloseFile();
    CFEMProblem* Target();
    // Section byte counts 1 to 11 of the bound problem; false when one does not
    // fit the int32 size field.
    bool ComputeSizes(long long sizes[11]);
    // Reads the size field and the section into data: Done, NoMemory, ShortTransfer or SizeBelowOne.
    FEMSectionResult ReadSectionData(std::FILE* file, std::vector<unsigned char>& data);
    // Reads a section that opens with its record count: ReadSectionData's results, or
    // SizeMismatch when the count is missing or more records of at least width bytes than
    // the rest can hold.
    FEMSectionResult ReadRecords(std::FILE* file, std::vector<unsigned char>& data, int& count, long long width);
    bool ReadBytes(std::FILE* file, void* bytes, long long count);
    FEMDataBaseResult LoadTask(int kind, unsigned char solved);
    // The loaded task's tables against the mesh and the region count it was made for
    // (the task's results code 4 when they do not fit, else 0).
    int CheckTaskTables(int regions);

    CFEMProblem* m_pProblem;
    std::FILE* m_pFile;
    // the problem the readers fill during Load
    CFEMProblem* m_pTarget;
    // reader of the open file during Load
    CFEMBinaryReader* m_pReader;
};

/*
 * Stores a problem in one binary file and reads it back. Saving writes a header, twelve sections
 * and the task's results to a temporary file, which replaces the old database as the last step.
 * Loading reads the same sequence into a separate problem and swaps its contents with the bound
 * one after the sections have passed their checks. Each section starts with its own byte count, in
 * little-endian order. Objects take their numbers from their position and refer to each other by
 * number, so the order of the sections is fixed: a reference points to an earlier section or to
 * the same one.
 */
#include "FEMDataBase.h"

#include "FEMBinaryReader.h"
#include "FEMBinaryWriter.h"

#include "FEMProblem.h"

#include "FEMAssert.h"

#include "DiskSpace.h"
#include "SaveFile.h"
#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunction1ord.h"
#include "FEMBoundCondFunctionConst.h"
#include "FEMBoundCondFunctionPolynomial1ord.h"
#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondition2ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionExponential.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMGridSizeFunctionLineExponential.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FEMTask.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace
{
// Loading compares all eight bytes, the closing zero included. A change to one of them makes
// existing files fail with NoMagic.
const unsigned char kMagic[8] = {'O', 'R', 'Z', ' ', '1', '.', '4', 0};
// The whole settings section: 4 bytes of size field, 72 for nine unit coefficients, 36 for the
// solver settings, 24 for the mesh settings, 4 for the element order and 3 for the flags make 143.
// A field added to WriteSettings has to be added to ReadSettings and to this number as well.
const int kSettingsBytes = 143;

// --- little-endian packing ---------------------------------------------------

void PutInt(std::vector<unsigned char>& buffer, std::int32_t value)
{
    // The unsigned copy makes the right shifts independent of how a compiler treats negative
    // numbers. The low byte goes first on any machine: 258 becomes 2, 1, 0, 0.
    std::uint32_t u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        buffer.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFFu));
}

// The layout of PutInt for values that may exceed the signed range, such as the check value in the
// header.
void PutUnsigned(std::vector<unsigned char>& buffer, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        buffer.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
}

void PutDouble(std::vector<unsigned char>& buffer, double value)
{
    // The bit pattern is stored and not a converted number, so Cursor::Double gives back exactly
    // the same value. The copy through memcpy avoids reading a double through an integer pointer,
    // which the language does not allow.
    std::uint64_t u;
    std::memcpy(&u, &value, sizeof u);
    for (int i = 0; i < 8; ++i)
        buffer.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFFu));
}

// Each byte is widened before its shift, because a plain byte shifted by 24 as an int could run
// into the sign bit. The caller must have four bytes ready at p.
std::uint32_t DecodeUnsigned(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t DecodeInt(const unsigned char* p)
{
    std::uint32_t u = DecodeUnsigned(p);
    // Copying the bits brings negative numbers back without converting a value outside the range
    // of int: four bytes of 255 give -1.
    std::int32_t value;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

// Reads values from [cursor, end); every getter fails without moving when too
// few bytes remain.
class Cursor
{
public:
    Cursor(const unsigned char* begin, const unsigned char* end) : m_Cursor(begin), m_End(end) {}

    bool Int(int& value)
    {
        // After a failure the caller's variable keeps what it held, so a reader has to preset it
        // if it goes on using it.
        if (Left() < 4)
            return false;
        value = DecodeInt(m_Cursor);
        m_Cursor += 4;
        return true;
    }
    bool Double(double& value)
    {
        if (Left() < 8)
            return false;
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i)
            u |= static_cast<std::uint64_t>(m_Cursor[i]) << (8 * i);
        std::memcpy(&value, &u, sizeof value);
        m_Cursor += 8;
        return true;
    }
    bool Byte(unsigned char& value)
    {
        if (Left() < 1)
            return false;
        value = *m_Cursor++;
        return true;
    }
    // True when n values of the given width fit in what remains.
    bool Fits(long long n, long long width) const { return n >= 0 && n <= Left() / width; }
    // Fits divides this by the width instead of multiplying the count, so that a count from the
    // file cannot overflow the test. With 20 bytes left, 20 / 8 = 2 doubles fit and a third is
    // refused.
    long long Left() const { return static_cast<long long>(m_End - m_Cursor); }
    bool AtEnd() const { return m_Cursor == m_End; }

    // Public because ReadBoundCondFunction and ReadGridSizeFunction take the position by reference
    // and move it past the entry they read.
    const unsigned char* m_Cursor;
    const unsigned char* m_End;
};

// The records of a section's data, after its count.
Cursor Records(const std::vector<unsigned char>& data)
{
    // Needs at least four bytes of data. EachRecord calls it only after a read that ended with
    // Done, and ReadRecords gives Done only when it could take the count.
    return Cursor(data.data() + 4, data.data() + data.size());
}

// A count and that many doubles; false when they reach past the end.
bool ReadValues(Cursor& in, std::vector<double>& values)
{
    // The count is compared with the remaining bytes before memory is taken for it, so a damaged
    // count cannot ask for more values than the section holds. After that the getters in the loop
    // cannot run short, and their results are not looked at.
    int n = 0;
    if (!in.Int(n) || !in.Fits(n, 8))
        return false;
    values.assign(static_cast<std::size_t>(n), 0.0);
    for (double& value : values)
        in.Double(value);
    return true;
}

void PutValues(std::vector<unsigned char>& buffer, const std::vector<double>& values)
{
    PutInt(buffer, static_cast<std::int32_t>(values.size()));
    for (double value : values)
        PutDouble(buffer, value);
}

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Numbers start at 1: in a list of three, 3 gives the entry at index 2, while 0 and 4 give null.
// NumberOf stores a missing object as 0, so null can mean no reference or a wrong one. The caller
// decides which of the two it takes.
template <class T> T* AtNumber(std::vector<T*>& list, int number)
{
    if (number < 1 || static_cast<std::size_t>(number) > list.size())
        return nullptr;
    return list[static_cast<std::size_t>(number - 1)];
}

template <class T> int NumberOf(T* object) { return object ? object->GetNumber() : 0; }

// A count and the numbers of the listed objects.
template <class T> void PutNumbers(std::vector<unsigned char>& buffer, const std::vector<T*>& list)
{
    PutInt(buffer, static_cast<std::int32_t>(list.size()));
    for (T* object : list)
        PutInt(buffer, NumberOf(object));
}

// A count and that many numbers, each naming an object of the list: Done, SizeMismatch (past
// the end) or NotAccepted (no such object).
template <class T> FEMSectionResult ReadNumbers(Cursor& in, std::vector<T*>& objects, std::vector<T*>& into)
{
    // Objects found before a wrong number stay in the list. The failed section makes LoadFile drop
    // the whole target, and the list goes with it.
    int n = 0;
    if (!in.Int(n) || !in.Fits(n, 4))
        return FEMSectionResult::SizeMismatch;
    for (int j = 0; j < n; ++j)
    {
        int number = 0;
        in.Int(number);
        T* object = AtNumber(objects, number);
        if (!object)
            return FEMSectionResult::NotAccepted;
        into.push_back(object);
    }
    return FEMSectionResult::Done;
}

// A list entry the problem holds; the pairs list has no empty entries.
bool Present(const std::pair<int, int>&) { return true; }
// Pairs prefer the overload above and pointers come here, which lets Count, AssertNoGaps and
// WriteRecords work on both kinds of list.
template <class T> bool Present(const T* object) { return object != nullptr; }

template <class List> std::size_t Count(const List& list)
{
    std::size_t n = 0;
    for (const auto& item : list)
        n += Present(item) ? 1 : 0;
    return n;
}

// The problem's own lists hold no empty entries: the file numbers the objects by their
// position, and references by the objects' numbers.
template <class List> void AssertNoGaps(const List& list)
{
    FEM_ASSERT(std::all_of(list.begin(), list.end(), [](const auto& item) { return Present(item); }));
}

// Bytes of the records of a list: the sum of recordBytes over its entries.
template <class T, class RecordBytes> long long SumOver(const std::vector<T*>& list, RecordBytes recordBytes)
{
    // The null test below matches the one in WriteRecords: where the assertion is not active, both
    // leave out the same entries, and the computed size still agrees with the bytes written.
    AssertNoGaps(list);
    long long bytes = 0;
    for (T* object : list)
        if (object)
            bytes += recordBytes(*object);
    return bytes;
}

// Bytes of a function entry: 4 for no function; else the type, fields bytes and the
// parameters with their count.
template <class TFunction> long long FunctionEntryBytes(TFunction* function, long long fields)
{
    // Has to agree with PutFunctionEntry byte for byte, or WriteBuffer ends with SizeMismatch. The
    // 8 covers the type and the parameter count. A grid-size function with 5 parameters takes 8 +
    // 4 + 40 = 52 bytes, the 4 being its region number.
    if (!function)
        return 4;
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    return 8 + fields + 8 * static_cast<long long>(parameters.size());
}

long long BoundCondFunctionBytes(CFEMBoundCondFunction* function) { return FunctionEntryBytes(function, 0); }

long long GridSizeFunctionBytes(CFEMGridSizeFunction* function) { return FunctionEntryBytes(function, 4); }

// A function entry: type 0 alone for no function; else the type, what putFields (function)
// adds and the parameters with their count.
template <class TFunction, class PutFields>
void PutFunctionEntry(std::vector<unsigned char>& buffer, TFunction* function, PutFields putFields)
{
    if (!function)
    {
        // The lone 0 is the whole entry: ReadFunctionEntry looks for neither a number nor
        // parameters after it.
        PutInt(buffer, 0);
        return;
    }
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    PutInt(buffer, function->GetType());
    putFields(*function);
    PutValues(buffer, parameters);
}

// A function entry at [cursor, end): its type and, for a type other than 0, the number (when
// asked for) and the parameters. False, with the cursor where it was, when the entry reaches
// past the end; else the cursor moves past the entry.
bool ReadFunctionEntry(const unsigned char*& cursor, const unsigned char* end, int& type, int* number,
                       std::vector<double>& values)
{
    // The entry is read through a local cursor, and the caller's position is set only once all of
    // it has been taken.
    Cursor in(cursor, end);
    if (!in.Int(type))
        return false;
    // The number stands before the parameter count, in the order PutFunctionEntry writes them.
    // Boundary functions have none and pass a null pointer for it.
    if (type != 0 && ((number && !in.Int(*number)) || !ReadValues(in, values)))
        return false;
    cursor = in.m_Cursor;
    return true;
}

long long GridSizeListBytes(const std::vector<CFEMGridSizeFunction*>& list)
{
    // The 8 is the size field and the count. Empty slots add 4 bytes each, because this kind of
    // list is written with its gaps.
    long long bytes = 8;
    for (CFEMGridSizeFunction* function : list)
        bytes += GridSizeFunctionBytes(function);
    return bytes;
}

// Starts a section buffer: the size field (byte count - 4) and the count.
bool StartSection(std::vector<unsigned char>& buffer, int bytes, std::size_t count)
{
    // Taking the memory here turns a shortage into a result code. As long as bytes is right, the
    // records appended later fit into the reserve and need no further allocation.
    try
    {
        buffer.reserve(static_cast<std::size_t>(bytes));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    // The size field does not count itself: three points make a section of 8 + 3 * 16 = 56 bytes
    // with 52 in the field.
    PutInt(buffer, bytes - 4);
    PutInt(buffer, static_cast<std::int32_t>(count));
    return true;
}

FEMSectionResult WriteBuffer(std::FILE* file, const std::vector<unsigned char>& buffer, int bytes)
{
    // The lengths are compared after the write. A difference means that ComputeSizes and the
    // record writer disagree; the section fails and SaveFile discards the temporary file.
    if (!CFEMBinaryWriter(file).Bytes(buffer.data(), buffer.size()))
        return FEMSectionResult::ShortTransfer;
    return static_cast<long long>(buffer.size()) == bytes ? FEMSectionResult::Done
                                                          : FEMSectionResult::SizeMismatch;
}

// A section of the given byte count: its count and putRecord (buffer, entry) for each entry
// of the list.
template <class List, class PutRecord>
FEMSectionResult WriteRecords(std::FILE* file, int bytes, const List& list, PutRecord putRecord)
{
    // Count and the loop skip the same entries, so the stored count equals the number of records
    // that follow.
    AssertNoGaps(list);
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(list)))
        return FEMSectionResult::NoMemory;
    for (const auto& item : list)
        if (Present(item))
            putRecord(buffer, item);
    return WriteBuffer(file, buffer, bytes);
}

FEMSectionResult NoCheck() { return FEMSectionResult::Done; }

// The count records of a section that ReadRecords gave with read, one by one by
// readRecord (cursor, index). A record result other than Done ends the section with it,
// except NotAccepted when readOn: the section is then read to its end and fails. After the
// last record finish may refuse the section; then the records must end exactly at the
// declared size.
template <class ReadRecord, class Finish>
FEMSectionResult EachRecord(FEMSectionResult read, const std::vector<unsigned char>& data, const int& count,
                            bool readOn, ReadRecord readRecord, Finish finish)
{
    // Callers run ReadRecords inside the argument list, where it fills data and count in no fixed
    // order relative to the other arguments. Both are taken by reference and looked at only from
    // here on, when they have their final values. A count passed by value could still be the 0
    // from before the read.
    if (read != FEMSectionResult::Done)
        return read;
    Cursor in = Records(data);
    bool refused = false;
    for (int i = 0; i < count; ++i)
    {
        const FEMSectionResult result = readRecord(in, i);
        if (result == FEMSectionResult::NotAccepted && readOn)
            refused = true;
        else if (result != FEMSectionResult::Done)
            return result;
    }
    if (refused)
        return FEMSectionResult::NotAccepted;
    const FEMSectionResult finished = finish();
    if (finished != FEMSectionResult::Done)
        return finished;
    // A count of zero or less runs no record, and the section must then end right after its count.
    return in.AtEnd() ? FEMSectionResult::Done : FEMSectionResult::SizeMismatch;
}

template <class ReadRecord>
FEMSectionResult EachRecord(FEMSectionResult read, const std::vector<unsigned char>& data, const int& count,
                            ReadRecord readRecord)
{
    // Hands count on by reference for the same reason as above, with no reading on after a refusal
    // and no closing check.
    return EachRecord(read, data, count, false, readRecord, NoCheck);
}

// Records of two finite coordinates, each appended to list as make (number, x, y).
template <class T, class Make>
FEMSectionResult EachPoint(FEMSectionResult read, const std::vector<unsigned char>& data, const int& count,
                           std::vector<T*>& list, Make make)
{
    // ReadRecords has made sure that count * 16 bytes are there, so the two getters cannot run
    // short.
    return EachRecord(read, data, count, [&](Cursor& in, int) {
        double x = 0.0;
        double y = 0.0;
        in.Double(x);
        in.Double(y);
        if (!Finite(x, y))
            return FEMSectionResult::NotAccepted;
        // The number comes from the length of the list, so the first point of an empty list gets 1
        // and position and number stay in step.
        list.push_back(make(static_cast<int>(list.size()) + 1, x, y));
        return FEMSectionResult::Done;
    });
}

} // namespace

// The problem is only borrowed. The file, the reader and the separate problem of a load belong to
// this object, and the destructor releases them.
CFEMDataBase::CFEMDataBase(CFEMProblem* problem)
    : m_pProblem(problem), m_pFile(nullptr), m_pTarget(nullptr), m_pReader(nullptr)
{
}

CFEMDataBase::~CFEMDataBase()
{
    CloseFile();
    delete m_pTarget;
}

void CFEMDataBase::CloseFile()
{
    // The reader was made on m_pFile and goes before it. Both pointers end up null, so a repeated
    // call does nothing and callers need not ask whether a file is open.
    delete m_pReader;
    m_pReader = nullptr;
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
}

// During a load the section readers fill the separate problem, which LoadFile creates before the
// first section. With none in place they would fill the bound problem.
CFEMProblem* CFEMDataBase::Target() { return m_pTarget ? m_pTarget : m_pProblem; }

std::string CFEMDataBase::GetFileName(const std::string& projectPath)
{
    // Only a dot in the last part of the path starts an extension: dir/model.prj gives
    // dir/model.orz, a.b/model gives a.b/model.orz and model.v2.prj gives model.v2.orz. The colon
    // is a separator for drive paths such as C:model.
    std::string::size_type separator = projectPath.find_last_of("/\\:");
    std::string::size_type start = separator == std::string::npos ? 0 : separator + 1;
    std::string::size_type dot = projectPath.rfind('.');
    if (dot != std::string::npos && dot >= start)
        return projectPath.substr(0, dot) + ".orz";
    return projectPath + ".orz";
}

// --- sizes ---------------------------------------------------------------------

bool CFEMDataBase::ComputeSizes(long long sizes[11])
{
    // sizes[k - 1] is the full size of section k; the 8 in front is its size field and count. Each
    // formula has to match the writer of that section. A line segment, for example, takes 8 + 2 *
    // 4 = 16 bytes and an arc 8 + 3 * 4 = 20.
    CFEMProblem* p = m_pProblem;
    const auto records = [](long long width) { return [width](const auto&) { return width; }; };
    sizes[0] = 8 + SumOver(p->m_Points, records(16));
    sizes[1] = 8 + SumOver(p->m_Segments, [](CFEMSegment& segment) {
                   std::vector<CFEMNodeHelper*> points;
                   segment.GetNodes(&points);
                   return 8 + 4 * static_cast<long long>(points.size());
               });
    sizes[2] = 8 + SumOver(p->m_Regions, records(56));
    sizes[3] = 8 + SumOver(p->m_Nodes, records(16));
    sizes[4] = 8 + SumOver(p->m_Elements, records(16));
    // A condition holds three function entries whatever its type. With none of the functions
    // present it takes 4 + 3 * 4 = 16 bytes, which is the least width that ReadBoundConditions
    // asks for.
    sizes[5] = 8 + SumOver(p->m_BoundConditions, [](CFEMBoundCondition& condition) {
                   return 4 + BoundCondFunctionBytes(condition.GetValueFunction()) +
                          BoundCondFunctionBytes(condition.GetCoefFunction()) +
                          BoundCondFunctionBytes(condition.GetValue2Function());
               });
    sizes[6] = 8 + 8 * static_cast<long long>(Count(p->m_SegmentBoundConditions));
    sizes[7] = 8 + SumOver(p->m_Boundaries, [](CFEMBoundary& boundary) {
                   return 12 + 4 * static_cast<long long>(boundary.NodeList.size());
               });
    // The 24 bytes are the region, the parent and four list counts, so a curve with empty lists
    // still takes that much.
    sizes[8] = 8 + SumOver(p->m_Curves, [](CFEMCurve& curve) {
                   return 24 + 4 * (static_cast<long long>(curve.NodeList.size()) +
                                    static_cast<long long>(curve.SegmentList.size()) +
                                    static_cast<long long>(curve.BoundaryList.size()) +
                                    static_cast<long long>(curve.DirectionList.size()));
               });
    sizes[9] = GridSizeListBytes(p->m_RegionGridSizeFunctions);
    sizes[10] = GridSizeListBytes(p->m_BoundaryGridSizeFunctions);

    // The sums are kept in 64 bits and compared with the range of the int size field only now. All
    // eleven are filled even when the answer is false, because SaveFile still adds them up for its
    // space test.
    for (int k = 0; k < 11; ++k)
        if (sizes[k] > INT_MAX)
            return false;
    return true;
}

// --- Save ----------------------------------------------------------------------

int CFEMDataBase::Save() { return DataBaseCode(SaveFile()); }

FEMDataBaseResult CFEMDataBase::SaveFile()
{
    if (!m_pProblem)
        return FEMDataBaseResult::NoProblem;
    CloseFile();

    long long sizes[11];
    // A false answer does not end the save here. The loop below writes the sections in front of
    // the oversized one and then reports the number of the section that failed.
    bool sizesFit = ComputeSizes(sizes);
    if (m_pProblem->m_ProjectName.empty())
        return FEMDataBaseResult::NoFile;

    const std::string name = GetFileName(m_pProblem->m_ProjectName);
    unsigned long long freeBytes = 0;
    if (!CDiskSpace::GetFreeBytes(name.c_str(), freeBytes))
        return FEMDataBaseResult::NoFile;
    CFEMTask* task = m_pProblem->m_pTask;
    // The old database stays on the disk until the new file is complete, so the free space must
    // take a second file beside it; the room of the old one is not counted in.
    unsigned long long needed = 8 + kSettingsBytes;
    for (long long size : sizes)
        needed += static_cast<unsigned long long>(size);
    if (task)
    {
        // Only a positive size is added, since a negative one would turn into a huge unsigned
        // number.
        int results = task->GetResultsSize();
        if (results > 0)
            needed += static_cast<unsigned long long>(results);
    }
    if (freeBytes < needed)
        return FEMDataBaseResult::NoRoom;

    // A temporary file of its own beside the database, written through the C runtime.
    CSaveFile saveFile;
    if (!saveFile.Create(name.c_str()))
        return FEMDataBaseResult::NoRoom;
    // The file is opened again by its path because the sections and the task's results are written
    // to a FILE*.
    saveFile.Close();
    m_pFile = std::fopen(saveFile.GetTemporaryPath(), "wb");
    if (!m_pFile)
        return FEMDataBaseResult::NoRoom;

    // From here on the first failure stays in result and the later steps run only while it is
    // Done. There is no early return, so the file is closed and then committed or discarded
    // whichever step failed.
    FEMDataBaseResult result = FEMDataBaseResult::Done;
    std::vector<unsigned char> header(kMagic, kMagic + 8);
    PutUnsigned(header, m_pProblem->m_CheckSum);
    if (!CFEMBinaryWriter(m_pFile).Bytes(header.data(), header.size()))
        result = FEMDataBaseResult::NotWritten;

    for (int k = 1; result == FEMDataBaseResult::Done && k <= 12; ++k)
    {
        // A section too large for its size field cannot be assembled.
        if (!sizesFit && k <= 11 && sizes[k - 1] > INT_MAX)
        {
            result = SectionFailed(k, FEMSectionResult::NoMemory);
            break;
        }
        // The cast keeps the value, since a section above INT_MAX has already left the loop.
        // Section 12 has a fixed size and no entry in sizes.
        const FEMSectionResult e = WriteSection(k, k <= 11 ? static_cast<int>(sizes[k - 1]) : kSettingsBytes);
        if (e != FEMSectionResult::Done)
            result = SectionFailed(k, e);
    }

    if (result == FEMDataBaseResult::Done)
    {
        // The flag is written without a task too. That lets LoadFile tell a file saved without a
        // task from one that has been cut short.
        std::vector<unsigned char> framing;
        PutInt(framing, task ? 1 : 0);
        if (task)
            PutInt(framing, task->m_TaskKind);
        if (!CFEMBinaryWriter(m_pFile).Bytes(framing.data(), framing.size()))
            result = FEMDataBaseResult::NotWritten;
    }
    if (result == FEMDataBaseResult::Done && task)
    {
        int e = task->SaveResults(m_pFile);
        if (e != 0)
            result = TaskFailed(e);
    }

    // The data must be on its way to the disk before the old file goes.
    if (result == FEMDataBaseResult::Done && std::fflush(m_pFile) != 0)
        result = FEMDataBaseResult::NotWritten;
    // Done after a failure as well, because the file must not stay open when it is committed or
    // discarded below. Buffered bytes may reach the disk only now, so a failing fclose counts as a
    // failed write. The null afterwards keeps CloseFile from closing the file a second time.
    int closed = std::fclose(m_pFile);
    m_pFile = nullptr;
    if (result == FEMDataBaseResult::Done && closed != 0)
        result = FEMDataBaseResult::NotWritten;

    // Written to the disk before it replaces the old database.
    if (result == FEMDataBaseResult::Done && !saveFile.CommitNoThrow())
        result = FEMDataBaseResult::NoRoom;
    if (result != FEMDataBaseResult::Done)
        saveFile.Discard();
    return result;
}

FEMSectionResult CFEMDataBase::WriteSection(int k, int bytes)
{
    // The numbering is the file format, and ReadSection has to use the same one. Segments need the
    // points, elements the regions and nodes, assignments the conditions and segments, and curves
    // also the boundaries, so none of these can move in front of what it refers to.
    switch (k)
    {
    case 1: return WriteNodeHelpers(m_pFile, bytes);
    case 2: return WriteSegments(m_pFile, bytes);
    case 3: return WriteRegions(m_pFile, bytes);
    case 4: return WriteMeshNodes(m_pFile, bytes);
    case 5: return WriteElements(m_pFile, bytes);
    case 6: return WriteBoundConditions(m_pFile, bytes);
    case 7: return WriteBoundAssignments(m_pFile, bytes);
    case 8: return WriteBoundaries(m_pFile, bytes);
    case 9: return WriteCurves(m_pFile, bytes);
    case 10: return WriteGridSizeFunctions(m_pFile, bytes, &m_pProblem->m_RegionGridSizeFunctions);
    case 11: return WriteGridSizeFunctions(m_pFile, bytes, &m_pProblem->m_BoundaryGridSizeFunctions);
    default: return WriteSettings(m_pFile, bytes);
    }
}

FEMSectionResult CFEMDataBase::WriteNodeHelpers(std::FILE* file, int bytes)
{
    // The number of a point is not stored; the reader assigns it again from the position of the
    // record.
    return WriteRecords(file, bytes, m_pProblem->m_Points, [](std::vector<unsigned char>& buffer, CFEMNodeHelper* point) {
        PutDouble(buffer, point->GetX());
        PutDouble(buffer, point->GetY());
    });
}

FEMSectionResult CFEMDataBase::WriteSegments(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Segments, [](std::vector<unsigned char>& buffer, CFEMSegment* segment) {
        std::vector<CFEMNodeHelper*> points;
        segment->GetNodes(&points);
        // ReadSegments takes type 1 with two points and type 2 with three. A further segment type
        // needs a branch there.
        PutInt(buffer, segment->GetType());
        PutNumbers(buffer, points);
    });
}

FEMSectionResult CFEMDataBase::WriteRegions(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Regions, [](std::vector<unsigned char>& buffer, CFEMRegion* region) {
        // Each property is asked at (0, 0) only, so a region is stored as seven constants.
        // ReadRegions passes them to the constructor in this same order.
        for (double value : {region->GetEps(0.0, 0.0), region->GetMu(0.0, 0.0), region->GetSigma(0.0, 0.0),
                             region->GetLambda(0.0, 0.0), region->GetSource(0.0, 0.0), region->GetCoef(0.0, 0.0),
                             region->GetValue(0.0, 0.0)})
            PutDouble(buffer, value);
    });
}

FEMSectionResult CFEMDataBase::WriteMeshNodes(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Nodes, [](std::vector<unsigned char>& buffer, CFEMNode* node) {
        PutDouble(buffer, node->X);
        PutDouble(buffer, node->Y);
    });
}

FEMSectionResult CFEMDataBase::WriteElements(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Elements, [](std::vector<unsigned char>& buffer, CFEMElement* element) {
        // Every element of the problem's mesh has its region and three nodes.
        FEM_ASSERT(element->Region && element->Node1 && element->Node2 && element->Node3);
        // The region comes first and then the nodes in their order, which ReadElements expects as
        // numbers[0] to numbers[3].
        PutInt(buffer, NumberOf(element->Region));
        PutInt(buffer, NumberOf(element->Node1));
        PutInt(buffer, NumberOf(element->Node2));
        PutInt(buffer, NumberOf(element->Node3));
    });
}

void CFEMDataBase::WriteBoundCondFunction(std::vector<unsigned char>& buffer,
                                          CFEMBoundCondFunction* function)
{
    // Boundary functions have nothing between the type and the parameters, so the callback adds
    // nothing, in line with the 0 in BoundCondFunctionBytes.
    PutFunctionEntry(buffer, function, [](CFEMBoundCondFunction&) {});
}

FEMSectionResult CFEMDataBase::WriteBoundConditions(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_BoundConditions,
                        [](std::vector<unsigned char>& buffer, CFEMBoundCondition* condition) {
                            // All three entries are written for each type of condition, a missing
                            // function as 0. The reader can therefore step over a condition whose
                            // type it does not know.
                            PutInt(buffer, condition->GetType());
                            WriteBoundCondFunction(buffer, condition->GetValueFunction());
                            WriteBoundCondFunction(buffer, condition->GetCoefFunction());
                            WriteBoundCondFunction(buffer, condition->GetValue2Function());
                        });
}

FEMSectionResult CFEMDataBase::WriteBoundAssignments(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_SegmentBoundConditions,
                        [](std::vector<unsigned char>& buffer, const std::pair<int, int>& pair) {
                            // The first value is a segment number, counted from 1, and the second
                            // an index into the conditions, counted from 0. The index 0 is thus a
                            // valid condition here and not a missing one.
                            PutInt(buffer, pair.first);
                            PutInt(buffer, pair.second);
                        });
}

FEMSectionResult CFEMDataBase::WriteBoundaries(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Boundaries, [](std::vector<unsigned char>& buffer, CFEMBoundary* boundary) {
        // Every mesh boundary lies on a segment.
        FEM_ASSERT(boundary->Segment);
        // A boundary without a condition stores 0, which ReadBoundaries takes back as null. For
        // the segment the reader refuses a 0.
        PutInt(buffer, NumberOf(boundary->BoundCond));
        PutInt(buffer, NumberOf(boundary->Segment));
        PutNumbers(buffer, boundary->NodeList);
    });
}

FEMSectionResult CFEMDataBase::WriteCurves(std::FILE* file, int bytes)
{
    return WriteRecords(file, bytes, m_pProblem->m_Curves, [](std::vector<unsigned char>& buffer, CFEMCurve* curve) {
        // A curve without a region or a parent stores 0 in that place, and ReadCurves turns it
        // back into null.
        PutInt(buffer, NumberOf(curve->Region));
        PutInt(buffer, NumberOf(curve->Parent));
        PutNumbers(buffer, curve->NodeList);
        PutNumbers(buffer, curve->SegmentList);
        PutNumbers(buffer, curve->BoundaryList);
        // Directions are plain values and not objects with numbers, so PutNumbers does not serve
        // here. ReadCurves expects as many of them as there are segments.
        PutInt(buffer, static_cast<std::int32_t>(curve->DirectionList.size()));
        for (int direction : curve->DirectionList)
            PutInt(buffer, direction);
    });
}

void CFEMDataBase::WriteGridSizeFunction(std::vector<unsigned char>& buffer,
                                         CFEMGridSizeFunction* function)
{
    // The region number goes between the type and the parameter count; these are the 4 extra bytes
    // in GridSizeFunctionBytes.
    PutFunctionEntry(buffer, function,
                     [&buffer](CFEMGridSizeFunction& f) { PutInt(buffer, f.GetRegionNumber()); });
}

FEMSectionResult CFEMDataBase::WriteGridSizeFunctions(std::FILE* file, int bytes,
                                                      std::vector<CFEMGridSizeFunction*>* functions)
{
    if (!functions)
        return FEMSectionResult::SizeMismatch;
    // An empty slot of a grid-size list is written as such.
    std::vector<unsigned char> buffer;
    // The count is the full length of the list, unlike in WriteRecords, because an empty slot gets
    // an entry of its own.
    if (!StartSection(buffer, bytes, functions->size()))
        return FEMSectionResult::NoMemory;
    for (CFEMGridSizeFunction* function : *functions)
        WriteGridSizeFunction(buffer, function);
    return WriteBuffer(file, buffer, bytes);
}

FEMSectionResult CFEMDataBase::WriteSettings(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    try
    {
        buffer.reserve(kSettingsBytes);
    }
    catch (const std::bad_alloc&)
    {
        return FEMSectionResult::NoMemory;
    }
    const CFEMProblem* p = m_pProblem;
    const CFEMGlobalUnitsData& u = p->m_GlobalUnits;
    const CFEMSolverData& s = p->m_SolverData;
    const CFEMMeshData& m = p->m_MeshData;
    // This section has no count, so StartSection is not used. Nothing in the file names the
    // fields: two of equal width written in another order than ReadSettings takes them would be
    // exchanged without any error.
    PutInt(buffer, kSettingsBytes - 4);
    for (double coef : {u.AngleUnitsCoef, u.CapacitanceUnitsCoef, u.ChargeUnitsCoef,
                        u.CurrentUnitsCoef, u.InductanceUnitsCoef, u.LengthUnitsCoef,
                        u.ResistanceUnitsCoef, u.TemperatureUnitsCoef, u.VoltageUnitsCoef})
        PutDouble(buffer, coef);
    PutInt(buffer, s.IterativeSolver);
    PutDouble(buffer, s.SolverPrecision);
    PutInt(buffer, s.SolverIterations);
    PutInt(buffer, s.AdaptiveSolver);
    PutInt(buffer, s.AdaptiveMaxElements);
    PutInt(buffer, s.AdaptiveMaxIterations);
    PutDouble(buffer, s.AdaptiveMaxErrorPercent);
    PutInt(buffer, m.GridSizeMode);
    PutInt(buffer, m.MaxElements);
    PutDouble(buffer, m.OtnMinMax);
    PutDouble(buffer, m.MeshDensity);
    PutInt(buffer, p->m_ElementOrder);
    // The flags take one byte each, and ReadSettings accepts only 0 and 1 in them.
    buffer.push_back(p->m_IsMesh);
    buffer.push_back(p->m_IsTask);
    buffer.push_back(p->m_IsSolved);
    return WriteBuffer(file, buffer, bytes);
}

// --- Load ----------------------------------------------------------------------

bool CFEMDataBase::ReadBytes(std::FILE* file, void* bytes, long long count)
{
    // Without an open file and a reader each read fails, and the callers treat that like a file
    // that ends too early.
    return file && m_pReader && m_pReader->Bytes(bytes, count);
}

FEMSectionResult CFEMDataBase::ReadSectionData(std::FILE* file, std::vector<unsigned char>& data)
{
    // The field gives the bytes that follow it. For three points it is 52, and data then receives
    // the 4 bytes of the count and 48 of coordinates.
    unsigned char field[4];
    if (!ReadBytes(file, field, 4))
        return FEMSectionResult::ShortTransfer;
    int size = DecodeInt(field);
    if (size < 1)
        return FEMSectionResult::SizeBelowOne;
    // The declared size never leads to more memory than the file can fill.
    if (!m_pReader || !m_pReader->Fits(size))
        return FEMSectionResult::ShortTransfer;
    try
    {
        data.assign(static_cast<std::size_t>(size), 0);
    }
    catch (const std::bad_alloc&)
    {
        return FEMSectionResult::NoMemory;
    }
    return ReadBytes(file, data.data(), size) ? FEMSectionResult::Done : FEMSectionResult::ShortTransfer;
}

FEMSectionResult CFEMDataBase::ReadRecords(std::FILE* file, std::vector<unsigned char>& data, int& count,
                                           long long width)
{
    // width is the least size of one record. A count of 1000 with 100 bytes behind it is refused
    // here, before a single object is made. For records of fixed width this also means that the
    // getters cannot run short; readers of records with lists must check further.
    count = 0;
    const FEMSectionResult e = ReadSectionData(file, data);
    if (e != FEMSectionResult::Done)
        return e;
    Cursor in(data.data(), data.data() + data.size());
    if (!in.Int(count))
        return FEMSectionResult::SizeMismatch;
    return count > 0 && !in.Fits(count, width) ? FEMSectionResult::SizeMismatch : FEMSectionResult::Done;
}

int CFEMDataBase::Load() { return DataBaseCode(LoadFile()); }

FEMDataBaseResult CFEMDataBase::DropRead(FEMDataBaseResult result)
{
    // Deletes whatever the separate problem holds at that moment: what was read so far, or the
    // replaced contents once the swap has been made.
    CloseFile();
    delete m_pTarget;
    m_pTarget = nullptr;
    return result;
}

FEMDataBaseResult CFEMDataBase::LoadFile()
{
    if (!m_pProblem)
        return FEMDataBaseResult::NoProblem;
    CloseFile();
    delete m_pTarget;
    m_pTarget = nullptr;
    if (m_pProblem->m_ProjectName.empty())
        return FEMDataBaseResult::NoFile;

    const std::string name = GetFileName(m_pProblem->m_ProjectName);
    m_pFile = std::fopen(name.c_str(), "rb");
    if (!m_pFile)
        return FEMDataBaseResult::NoFile;
    // Stays -1 when the end of the file cannot be reached, and the test below then gives up. The
    // file must be back at its start before the first read.
    long length = -1;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0)
        length = std::ftell(m_pFile);
    if (length < 0 || std::fseek(m_pFile, 0, SEEK_SET) != 0)
        return DropRead(FEMDataBaseResult::NoFile);
    m_pReader = new CFEMBinaryReader(m_pFile);
    // The length bounds what ReadSectionData agrees to allocate, so it has to be set before the
    // first section.
    m_pReader->SetLimit(length);

    unsigned char magic[8];
    if (!ReadBytes(m_pFile, magic, 8) || std::memcmp(magic, kMagic, 8) != 0)
        return DropRead(FEMDataBaseResult::NoMagic);
    unsigned char check[4] = {0, 0, 0, 0};
    // A check value that cannot be read counts as 0. Even if the problem's own is 0 as well, the
    // first section then finds no data and the load fails there.
    std::uint32_t stored = ReadBytes(m_pFile, check, 4) ? DecodeUnsigned(check) : 0u;
    if (stored != m_pProblem->m_CheckSum)
        return DropRead(FEMDataBaseResult::OtherCheckValue);

    // Everything is read into a problem of its own first.
    {
        // The new problem makes its own copy of the empty model, so the model may go at the end of
        // this block.
        CFEMInputData empty;
        m_pTarget = new CFEMProblem(&empty);
    }
    // Empties the lists before the first section, because the readers derive numbers from the list
    // lengths and the first object has to get 1.
    m_pTarget->DeleteAllData();

    // The bound problem is untouched during these sections, so a refused section leaves it just as
    // it was.
    for (int k = 1; k <= 12; ++k)
    {
        const FEMSectionResult e = ReadSection(k);
        if (e != FEMSectionResult::Done)
            return DropRead(SectionFailed(k, e));
    }

    // The writer always frames the task: a file that ends before the flag, or
    // before the kind of a task it announces, has lost its results.
    unsigned char field[4] = {0, 0, 0, 0};
    const bool framed = ReadBytes(m_pFile, field, 4);
    // The -1 for a flag that could not be read is neither 0 nor 1 and ends in TaskFraming below.
    const int taskFlag = framed ? DecodeInt(field) : -1;
    int kind = 0;
    unsigned char kindField[4] = {0, 0, 0, 0};
    if (taskFlag != 0 && taskFlag != 1)
        return DropRead(FEMDataBaseResult::TaskFraming);
    if (taskFlag == 1 && !ReadBytes(m_pFile, kindField, 4))
        return DropRead(FEMDataBaseResult::TaskFraming);
    if (taskFlag == 1)
        kind = DecodeInt(kindField);
    // The section readers see one record at a time. This check looks at the finished problem as a
    // whole and comes before anything is swapped.
    if (!m_pTarget->IsConsistent())
        return DropRead(FEMDataBaseResult::Unsound);
    // Kept aside because the flags are cleared next. LoadTask sets them again once the results
    // have been read.
    const unsigned char solved = m_pTarget->m_IsSolved;
    // The task and solved flags hold only together with a task that has its results.
    m_pTarget->m_IsTask = 0;
    m_pTarget->m_IsSolved = 0;
    // The bound problem now holds the file's model and the target the former contents. The swap
    // comes before LoadTask because that method creates the task on the bound problem and checks
    // its tables against the mesh there.
    m_pProblem->SwapContents(*m_pTarget);
    FEMDataBaseResult result = FEMDataBaseResult::Done;
    if (taskFlag != 0)
        result = LoadTask(kind, solved);
    // The second swap brings the former contents back when the task could not be loaded. LoadTask
    // has deleted the unfinished task by then.
    if (result != FEMDataBaseResult::Done)
        m_pProblem->SwapContents(*m_pTarget);
    else
        m_pProblem->m_IsModelValid = 1;  // the file's model passed its checks

    // The replaced contents (or, after a failure, what was read) go with it.
    return DropRead(result);
}

FEMSectionResult CFEMDataBase::ReadSection(int k)
{
    // Each reader resolves its numbers in the lists that the earlier sections have filled, so
    // these calls must be made in ascending order.
    switch (k)
    {
    case 1: return ReadNodeHelpers(m_pFile);
    case 2: return ReadSegments(m_pFile);
    case 3: return ReadRegions(m_pFile);
    case 4: return ReadMeshNodes(m_pFile);
    case 5: return ReadElements(m_pFile);
    case 6: return ReadBoundConditions(m_pFile);
    case 7: return ReadBoundAssignments(m_pFile);
    case 8: return ReadBoundaries(m_pFile);
    case 9: return ReadCurves(m_pFile);
    case 10: return ReadGridSizeFunctions(m_pFile, &m_pTarget->m_RegionGridSizeFunctions);
    case 11: return ReadGridSizeFunctions(m_pFile, &m_pTarget->m_BoundaryGridSizeFunctions);
    default: return ReadSettings(m_pFile);
    }
}

// Re-creates the task on the bound problem, which already holds the file's
// model and mesh, and reads its results.
FEMDataBaseResult CFEMDataBase::LoadTask(int kind, unsigned char solved)
{
    CFEMProblem* p = m_pProblem;
    // Loading never meshes: without a stored mesh there is no task to re-create.
    if (!p->m_IsMesh)
        return FEMDataBaseResult::Done;
    // AddNewTask would make a mesh if there were none, which the test above rules out. The element
    // order it uses was read with the settings.
    p->AddNewTask(kind);
    if (!p->m_pTask)
    {
        // The problem supports no task for this kind and element order. The load still succeeds
        // with model and mesh, and the results in the file stay unread.
        p->m_IsTask = 0;
        p->m_IsSolved = 0;
        return FEMDataBaseResult::Done;
    }
    // Taken before LoadResults, while the count still comes from the model. CheckTaskTables then
    // sees whether the file brought in a different one.
    const int regions = p->m_pTask->m_RegionCount;
    int e = p->m_pTask->LoadResults(m_pFile);
    if (e == 0)
        e = CheckTaskTables(regions);
    if (e != 0)
    {
        p->DeleteTask();
        return TaskFailed(e);
    }
    // A solved flag needs a task that stores its solution.
    if (solved && p->m_pTask->GetResultsSize() <= 40)
    {
        p->DeleteTask();
        return FEMDataBaseResult::Unsound;
    }
    // The flags are set last, after each check that can still delete the task.
    p->m_IsTask = 1;
    p->m_IsSolved = solved;
    return FEMDataBaseResult::Done;
}

// The tables of a loaded task must describe the loaded mesh.
int CFEMDataBase::CheckTaskTables(int regions)
{
    CFEMTask* task = m_pProblem->m_pTask;
    // LoadTask checks the tables of the task it has just made.
    FEM_ASSERT(task);
    // Read after the results are loaded, so the ranges below follow from the file's own count.
    // Each mismatch gives 4, which LoadTask passes to TaskFailed. A table that is null is not
    // checked.
    const int n = task->m_UnknownCount;
    if (task->m_RegionCount != regions)
        return 4;
    if (task->m_ElementUnknowns)
    {
        // The element count has to match the mesh before the rows are visited, since it is the
        // limit of the loop.
        if (task->m_ElementCount != static_cast<int>(m_pProblem->m_Elements.size()) ||
            task->m_NodesPerElement < 1)
            return 4;
        for (int i = 0; i < task->m_ElementCount; ++i)
        {
            const int* row = task->m_ElementUnknowns[i];
            if (!row)
                return 4;
            // The rows number the unknowns from 1, the map below from 0. With n = 5 a row may hold
            // 5, while the map may hold 4 at most.
            for (int j = 0; j < task->m_NodesPerElement; ++j)
                if (row[j] < 1 || row[j] > n)
                    return 4;
        }
    }
    if (task->m_UnknownMap)
        for (int i = 0; i < n; ++i)
            if (task->m_UnknownMap[i] < 0 || task->m_UnknownMap[i] >= n)
                return 4;
    return 0;
}

FEMSectionResult CFEMDataBase::ReadNodeHelpers(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    // A point with an infinite or undefined coordinate fails the section, so such values do not
    // get into the geometry.
    return EachPoint(ReadRecords(file, data, count, 16), data, count, Target()->m_Points,
                     [](int number, double x, double y) { return new CFEMNodeHelper(number, x, y); });
}

FEMSectionResult CFEMDataBase::ReadSegments(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    CFEMProblem* p = Target();
    return EachRecord(ReadRecords(file, data, count, 8), data, count, [&](Cursor& in, int i) {
        int kind = 0;
        int n = 0;
        if (!in.Int(kind) || !in.Int(n))
            return FEMSectionResult::SizeMismatch;
        if (n <= 0)
            return FEMSectionResult::Done;
        // The width of 8 given to ReadRecords covers only the type and the count, so the point
        // numbers need a check of their own.
        if (!in.Fits(n, 4))
            return FEMSectionResult::SizeMismatch;
        std::vector<CFEMNodeHelper*> points;
        for (int j = 0; j < n; ++j)
        {
            int number = 0;
            in.Int(number);
            points.push_back(AtNumber(p->m_Points, number));
        }
        for (CFEMNodeHelper* point : points)
            if (!point)
                return FEMSectionResult::NotAccepted;
        const int number = i + 1;
        // Type and point count must agree: a line has exactly two points and an arc exactly three.
        // Another combination fails the section before a segment is made.
        if (kind == 1 && n == 2)
            p->m_Segments.push_back(new CFEMSegmentLine(number, points[0], points[1]));
        else if (kind == 2 && n == 3)
            p->m_Segments.push_back(new CFEMSegmentArc(number, points[0], points[1], points[2]));
        else
            return FEMSectionResult::NotAccepted;
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadRegions(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    std::vector<CFEMRegion*>& regions = Target()->m_Regions;
    return EachRecord(ReadRecords(file, data, count, 56), data, count, [&](Cursor& in, int) {
        // The order is that of WriteRegions: Eps, Mu, Sigma, Lambda, Source, Coef, Value. Seven
        // doubles are the 56 bytes already checked, so the getters need no test.
        double v[7];
        for (double& value : v)
            in.Double(value);
        regions.push_back(new CFEMRegion(static_cast<int>(regions.size()) + 1, v[0], v[1], v[2], v[3],
                                         v[4], v[5], v[6]));
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadMeshNodes(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    return EachPoint(ReadRecords(file, data, count, 16), data, count, Target()->m_Nodes,
                     [](int number, double x, double y) { return new CFEMNode(x, y, number); });
}

FEMSectionResult CFEMDataBase::ReadElements(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    CFEMProblem* p = Target();
    return EachRecord(ReadRecords(file, data, count, 16), data, count, [&](Cursor& in, int) {
        int numbers[4] = {0, 0, 0, 0};
        for (int& number : numbers)
            in.Int(number);
        CFEMRegion* region = AtNumber(p->m_Regions, numbers[0]);
        CFEMNode* n1 = AtNumber(p->m_Nodes, numbers[1]);
        CFEMNode* n2 = AtNumber(p->m_Nodes, numbers[2]);
        CFEMNode* n3 = AtNumber(p->m_Nodes, numbers[3]);
        // Besides missing objects this refuses an element that names a node twice, which would be
        // a triangle without area.
        if (!region || !n1 || !n2 || !n3 || n1 == n2 || n2 == n3 || n1 == n3)
            return FEMSectionResult::NotAccepted;
        CFEMElement* element =
            new CFEMElement(n1, n2, n3, region, static_cast<int>(p->m_Elements.size()) + 1);
        p->m_Elements.push_back(element);
        // The nodes' lists of elements are not in the file. They are rebuilt here, from the
        // element records alone.
        n1->ElementList.push_back(element);
        n2->ElementList.push_back(element);
        n3->ElementList.push_back(element);
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadBoundCondFunction(const unsigned char*& cursor, const unsigned char* end,
                                                     CFEMBoundCondFunction** function)
{
    // Set to null first, so that the caller can delete the pointer whatever happens afterwards.
    if (function)
        *function = nullptr;
    int type = 0;
    std::vector<double> v;
    if (!ReadFunctionEntry(cursor, end, type, nullptr, v))
        return FEMSectionResult::SizeMismatch;
    if (type == 0 || !function)
        return FEMSectionResult::Done;
    const std::size_t n = v.size();
    // A function is made only when type and parameter count agree: one value for type 1, two for
    // type 2, three for type 3. Otherwise the pointer stays null, with the cursor already behind
    // the entry.
    if (type == 1 && n == 1)
        *function = new CFEMBoundCondFunctionConst(v[0]);
    else if (type == 2 && n == 2)
        *function = new CFEMBoundCondFunction1ord(v[0], v[1]);
    else if (type == 3 && n == 3)
        *function = new CFEMBoundCondFunctionPolynomial1ord(v[0], v[1], v[2]);
    return FEMSectionResult::Done;
}

FEMSectionResult CFEMDataBase::ReadBoundConditions(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    std::vector<CFEMBoundCondition*>& conditions = Target()->m_BoundConditions;
    // A record of an unknown kind makes nothing, fails the section, and still takes its number.
    return EachRecord(ReadRecords(file, data, count, 16), data, count, true, [&](Cursor& in, int i) {
        int kind = 0;
        if (!in.Int(kind))
            return FEMSectionResult::SizeMismatch;
        // The three functions belong to this record. They are deleted below after success and
        // failure alike; an entry that was not read is still null, and deleting null does nothing.
        CFEMBoundCondFunction* functions[3] = {nullptr, nullptr, nullptr};
        FEMSectionResult code = FEMSectionResult::Done;
        // The loop stops at the first entry that is cut off, and no condition is made then. All
        // three are read before the kind is looked at, so the cursor stands at the next record
        // even for an unknown kind.
        for (int j = 0; j < 3 && code == FEMSectionResult::Done; ++j)
            code = ReadBoundCondFunction(in.m_Cursor, in.m_End, &functions[j]);
        const int number = i + 1;
        CFEMBoundCondition* condition = nullptr;
        if (code == FEMSectionResult::Done)
        {
            switch (kind)
            {
            case 1: condition = new CFEMBoundCondition1ord(number, functions[0]); break;
            case 2: condition = new CFEMBoundCondition2ord(number, functions[0]); break;
            case 3:
                condition = new CFEMBoundCondition3ord(number, functions[0], functions[1], functions[2]);
                break;
            case 4: condition = new CFEMBoundConditionEquipotential(number); break;
            default: code = FEMSectionResult::NotAccepted; break;
            }
        }
        // Comes after the condition has been constructed, since the constructors are handed these
        // pointers.
        for (CFEMBoundCondFunction* function : functions)
            delete function;
        if (condition)
            conditions.push_back(condition);
        return code;
    }, NoCheck);
}

FEMSectionResult CFEMDataBase::ReadBoundAssignments(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    CFEMProblem* p = Target();
    // The number of conditions is final by now, because their section comes first. Valid indexes
    // are 0 to conditions - 1.
    const int conditions = static_cast<int>(p->m_BoundConditions.size());
    std::vector<int> segments;
    for (const CFEMSegment* s : p->m_Segments)
        segments.push_back(s->GetNumber());
    // Sorted for the binary search. The segments are looked up by their own numbers here and not
    // by their position in the list.
    std::sort(segments.begin(), segments.end());
    return EachRecord(ReadRecords(file, data, count, 8), data, count, [&](Cursor& in, int) {
        int segment = 0;
        int condition = 0;
        in.Int(segment);
        in.Int(condition);
        if (condition < 0 || condition >= conditions ||
            !std::binary_search(segments.begin(), segments.end(), segment))
            return FEMSectionResult::NotAccepted;
        p->m_SegmentBoundConditions.push_back(std::make_pair(segment, condition));
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadBoundaries(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    CFEMProblem* p = Target();
    return EachRecord(ReadRecords(file, data, count, 12), data, count, [&](Cursor& in, int) {
        int conditionNumber = 0;
        int segmentNumber = 0;
        int n = 0;
        if (!in.Int(conditionNumber) || !in.Int(segmentNumber) || !in.Int(n))
            return FEMSectionResult::SizeMismatch;
        // Together with the width of 12 this covers the whole record, so the node numbers in the
        // loop cannot run short.
        if (!in.Fits(n, 4))
            return FEMSectionResult::SizeMismatch;
        CFEMSegment* segment = AtNumber(p->m_Segments, segmentNumber);
        if (!segment)
            return FEMSectionResult::NotAccepted;
        // The condition number is not tested: 0 means no condition, and AtNumber gives null for
        // it.
        CFEMBoundary* boundary =
            new CFEMBoundary(static_cast<int>(p->m_Boundaries.size()) + 1,
                             AtNumber(p->m_BoundConditions, conditionNumber));
        boundary->SetSegment(segment);
        // The boundary joins the list before its nodes are read. If a node is refused halfway, the
        // boundary already belongs to the target and goes with it.
        p->m_Boundaries.push_back(boundary);
        for (int j = 0; j < n; ++j)
        {
            int number = 0;
            in.Int(number);
            CFEMNode* node = AtNumber(p->m_Nodes, number);
            if (!node)
                return FEMSectionResult::NotAccepted;
            boundary->NodeList.push_back(node);
            // The link from the node back to the boundary is not stored and is rebuilt here.
            node->BoundaryList.push_back(boundary);
        }
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadCurves(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    CFEMProblem* p = Target();
    // The new curves start at this index, and the numbers assigned below and the cycle check both
    // count from it.
    const std::size_t first = p->m_Curves.size();
    const auto read = [&](Cursor& in, int i) {
        // All curves exist before the first record: a parent may come later in the section.
        if (i == 0)
            for (int j = 0; j < count; ++j)
                p->m_Curves.push_back(new CFEMCurve(nullptr, nullptr, static_cast<int>(first) + j + 1));
        // The loop above ran with a count that ReadRecords had already compared with the section
        // size at 24 bytes a curve, so a damaged count cannot create curves without end.
        CFEMCurve* curve = p->m_Curves[first + static_cast<std::size_t>(i)];
        int regionNumber = 0;
        int parentNumber = 0;
        if (!in.Int(regionNumber) || !in.Int(parentNumber))
            return FEMSectionResult::SizeMismatch;
        // A region or parent number of 0 gives null. The parent pointer may lead to a curve whose
        // own record has not been read yet.
        curve->Region = AtNumber(p->m_Regions, regionNumber);
        curve->Parent = AtNumber(p->m_Curves, parentNumber);
        FEMSectionResult code = ReadNumbers(in, p->m_Points, curve->NodeList);
        if (code == FEMSectionResult::Done)
            code = ReadNumbers(in, p->m_Segments, curve->SegmentList);
        if (code == FEMSectionResult::Done)
            code = ReadNumbers(in, p->m_Boundaries, curve->BoundaryList);
        if (code != FEMSectionResult::Done)
            return code;
        int n = 0;
        if (!in.Int(n) || !in.Fits(n, 4))
            return FEMSectionResult::SizeMismatch;
        for (int j = 0; j < n; ++j)
        {
            int direction = 0;
            in.Int(direction);
            curve->DirectionList.push_back(direction);
        }
        // One direction per segment: the curve's users walk both lists together.
        if (curve->DirectionList.size() != curve->SegmentList.size())
            return FEMSectionResult::NotAccepted;
        return FEMSectionResult::Done;
    };
    // A parent chain must end: one that comes back to a curve is damage.
    return EachRecord(ReadRecords(file, data, count, 24), data, count, false, read, [&] {
        // Possible only after the last record, when all parents are known. Curve 1 with parent 2
        // and curve 2 with parent 1 would each pass alone but fail here.
        return CFEMCurve::HasParentCycle(p->m_Curves, first) ? FEMSectionResult::NotAccepted
                                                             : FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadGridSizeFunction(const unsigned char*& cursor, const unsigned char* end,
                                                    CFEMGridSizeFunction** function)
{
    if (function)
        *function = nullptr;
    int type = 0;
    int number = 0;
    std::vector<double> v;
    if (!ReadFunctionEntry(cursor, end, type, &number, v))
        return FEMSectionResult::SizeMismatch;
    // An empty slot is not taken back into a list.
    if (type == 0)
        return FEMSectionResult::NotAccepted;
    const std::size_t n = v.size();
    CFEMGridSizeFunction* made = nullptr;
    // Each type has a fixed number of parameters: 5 for types 1 and 2, 6 for type 3, 8 for types 4
    // and 5. Another combination fails the section instead of reading past the end of v.
    if (type == 1 && n == 5)
        made = new CFEMGridSizeFunction1ord(number, v[0], v[1], v[2], v[3], v[4]);
    else if (type == 2 && n == 5)
        made = new CFEMGridSizeFunctionPolynomial1ord(number, v[0], v[1], v[2], v[3], v[4]);
    else if (type == 3 && n == 6)
        made = new CFEMGridSizeFunctionExponential(number, v[0], v[1], v[2], v[3], v[4], v[5]);
    else if (type == 4 && n == 8)
        made = new CFEMGridSizeFunctionLineExponential(number, v[0], v[1], v[2], v[3], v[4], v[5],
                                                       v[6], v[7]);
    else if (type == 5 && n == 8)
        made = new CFEMGridSizeFunctionLine1ord(number, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                v[7]);
    else
        return FEMSectionResult::NotAccepted;
    // The caller takes over the new function. Without a place to put it, it is deleted, so that a
    // null argument just checks the entry.
    if (function)
        *function = made;
    else
        delete made;
    return FEMSectionResult::Done;
}

FEMSectionResult CFEMDataBase::ReadGridSizeFunctions(std::FILE* file, std::vector<CFEMGridSizeFunction*>* functions)
{
    std::vector<unsigned char> data;
    int count = 0;
    return EachRecord(ReadRecords(file, data, count, 4), data, count, [&](Cursor& in, int) {
        CFEMGridSizeFunction* function = nullptr;
        // The call moves this section's own cursor, so the next record starts right behind the
        // entry just read.
        const FEMSectionResult code = ReadGridSizeFunction(in.m_Cursor, in.m_End, &function);
        if (code != FEMSectionResult::Done)
            return code;
        if (functions)
            functions->push_back(function);
        else
            delete function;
        return FEMSectionResult::Done;
    });
}

FEMSectionResult CFEMDataBase::ReadSettings(std::FILE* file)
{
    std::vector<unsigned char> data;
    const FEMSectionResult e = ReadSectionData(file, data);
    if (e != FEMSectionResult::Done)
        return e;
    // The size must be exactly 143 - 4 = 139 bytes, and the getters below can then go untested. A
    // file with more or fewer settings is refused as a whole.
    if (data.size() != static_cast<std::size_t>(kSettingsBytes - 4))
        return FEMSectionResult::SizeMismatch;
    Cursor in(data.data(), data.data() + data.size());
    CFEMGlobalUnitsData u;
    CFEMSolverData s;
    CFEMMeshData m;
    int order = 0;
    unsigned char flags[3] = {0, 0, 0};
    // The order of the fields is the one in WriteSettings. They are read into local objects first,
    // so refused settings leave the target as it was.
    for (double* coef : {&u.AngleUnitsCoef, &u.CapacitanceUnitsCoef, &u.ChargeUnitsCoef,
                         &u.CurrentUnitsCoef, &u.InductanceUnitsCoef, &u.LengthUnitsCoef,
                         &u.ResistanceUnitsCoef, &u.TemperatureUnitsCoef, &u.VoltageUnitsCoef})
        in.Double(*coef);
    in.Int(s.IterativeSolver);
    in.Double(s.SolverPrecision);
    in.Int(s.SolverIterations);
    in.Int(s.AdaptiveSolver);
    in.Int(s.AdaptiveMaxElements);
    in.Int(s.AdaptiveMaxIterations);
    in.Double(s.AdaptiveMaxErrorPercent);
    in.Int(m.GridSizeMode);
    in.Int(m.MaxElements);
    in.Double(m.OtnMinMax);
    in.Double(m.MeshDensity);
    in.Int(order);
    for (unsigned char& flag : flags)
        in.Byte(flag);
    // Both the values and the flags must pass before any of them is used. LoadTask relies on the
    // mesh flag, and a flag byte of 2 fails the section.
    if (!CFEMProblem::HasUsableSettings(u, s, m, order) || flags[0] > 1 || flags[1] > 1 || flags[2] > 1)
        return FEMSectionResult::NotAccepted;

    CFEMProblem* p = Target();
    p->m_GlobalUnits = u;
    p->m_SolverData = s;
    p->m_MeshData = m;
    p->m_ElementOrder = order;
    // LoadFile clears the task and solved flags again before the swap, while the mesh flag goes
    // over to the bound problem.
    p->m_IsMesh = flags[0];
    p->m_IsTask = flags[1];
    p->m_IsSolved = flags[2];
    return FEMSectionResult::Done;
}

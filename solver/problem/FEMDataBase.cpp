#include "FEMDataBase.h"

#include "FEMBinaryReader.h"
#include "FEMBinaryWriter.h"

#include "FEMProblem.h"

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
const unsigned char kMagic[8] = {'O', 'R', 'Z', ' ', '1', '.', '4', 0};
const int kSettingsBytes = 143;

// --- little-endian packing ---------------------------------------------------

void PutInt(std::vector<unsigned char>& buffer, std::int32_t value)
{
    std::uint32_t u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        buffer.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFFu));
}

void PutUnsigned(std::vector<unsigned char>& buffer, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        buffer.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
}

void PutDouble(std::vector<unsigned char>& buffer, double value)
{
    std::uint64_t u;
    std::memcpy(&u, &value, sizeof u);
    for (int i = 0; i < 8; ++i)
        buffer.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFFu));
}

std::uint32_t DecodeUnsigned(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t DecodeInt(const unsigned char* p)
{
    std::uint32_t u = DecodeUnsigned(p);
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
    long long Left() const { return static_cast<long long>(m_End - m_Cursor); }
    bool AtEnd() const { return m_Cursor == m_End; }

    const unsigned char* m_Cursor;
    const unsigned char* m_End;
};

// The records of a section's data, after its count.
Cursor Records(const std::vector<unsigned char>& data)
{
    return Cursor(data.data() + 4, data.data() + data.size());
}

// A count and that many doubles; false when they reach past the end.
bool ReadValues(Cursor& in, std::vector<double>& values)
{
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

// A count and that many numbers, each naming an object of the list: 0, 5 (past the end)
// or 7 (no such object).
template <class T> int ReadNumbers(Cursor& in, std::vector<T*>& objects, std::vector<T*>& into)
{
    int n = 0;
    if (!in.Int(n) || !in.Fits(n, 4))
        return 5;
    for (int j = 0; j < n; ++j)
    {
        int number = 0;
        in.Int(number);
        T* object = AtNumber(objects, number);
        if (!object)
            return 7;
        into.push_back(object);
    }
    return 0;
}

std::size_t Count(const std::vector<std::pair<int, int>>& list) { return list.size(); }

template <class T> std::size_t Count(const std::vector<T*>& list)
{
    std::size_t n = 0;
    for (T* object : list)
        n += object ? 1 : 0;
    return n;
}

long long BoundCondFunctionBytes(CFEMBoundCondFunction* function)
{
    if (!function)
        return 4;
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    return 8 + 8 * static_cast<long long>(parameters.size());
}

long long GridSizeFunctionBytes(CFEMGridSizeFunction* function)
{
    if (!function)
        return 4;
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    return 12 + 8 * static_cast<long long>(parameters.size());
}

long long GridSizeListBytes(const std::vector<CFEMGridSizeFunction*>& list)
{
    long long bytes = 8;
    for (CFEMGridSizeFunction* function : list)
        bytes += GridSizeFunctionBytes(function);
    return bytes;
}

// Starts a section buffer: the size field (byte count - 4) and the count.
bool StartSection(std::vector<unsigned char>& buffer, int bytes, std::size_t count)
{
    try
    {
        buffer.reserve(static_cast<std::size_t>(bytes));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    PutInt(buffer, bytes - 4);
    PutInt(buffer, static_cast<std::int32_t>(count));
    return true;
}

} // namespace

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
    delete m_pReader;
    m_pReader = nullptr;
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
}

CFEMProblem* CFEMDataBase::Target() { return m_pTarget ? m_pTarget : m_pProblem; }

std::string CFEMDataBase::GetFileName(const std::string& projectPath)
{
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
    CFEMProblem* p = m_pProblem;
    sizes[0] = 8 + 16 * static_cast<long long>(Count(p->m_Points));

    sizes[1] = 8;
    for (CFEMSegment* segment : p->m_Segments)
    {
        if (!segment)
            continue;
        std::vector<CFEMNodeHelper*> points;
        segment->GetNodes(&points);
        sizes[1] += 8 + 4 * static_cast<long long>(points.size());
    }

    sizes[2] = 8 + 56 * static_cast<long long>(Count(p->m_Regions));
    sizes[3] = 8 + 16 * static_cast<long long>(Count(p->m_Nodes));
    sizes[4] = 8 + 16 * static_cast<long long>(Count(p->m_Elements));

    sizes[5] = 8;
    for (CFEMBoundCondition* condition : p->m_BoundConditions)
    {
        if (!condition)
            continue;
        sizes[5] += 4 + BoundCondFunctionBytes(condition->GetValueFunction()) +
                    BoundCondFunctionBytes(condition->GetCoefFunction()) +
                    BoundCondFunctionBytes(condition->GetValue2Function());
    }

    sizes[6] = 8 + 8 * static_cast<long long>(Count(p->m_SegmentBoundConditions));

    sizes[7] = 8;
    for (CFEMBoundary* boundary : p->m_Boundaries)
        if (boundary)
            sizes[7] += 12 + 4 * static_cast<long long>(boundary->NodeList.size());

    sizes[8] = 8;
    for (CFEMCurve* curve : p->m_Curves)
        if (curve)
            sizes[8] += 24 + 4 * (static_cast<long long>(curve->NodeList.size()) +
                                  static_cast<long long>(curve->SegmentList.size()) +
                                  static_cast<long long>(curve->BoundaryList.size()) +
                                  static_cast<long long>(curve->DirectionList.size()));

    sizes[9] = GridSizeListBytes(p->m_RegionGridSizeFunctions);
    sizes[10] = GridSizeListBytes(p->m_BoundaryGridSizeFunctions);

    for (int k = 0; k < 11; ++k)
        if (sizes[k] > INT_MAX)
            return false;
    return true;
}

// --- Save ----------------------------------------------------------------------

int CFEMDataBase::Save()
{
    if (!m_pProblem)
        return -1;
    CloseFile();

    long long sizes[11];
    bool sizesFit = ComputeSizes(sizes);
    if (m_pProblem->m_ProjectName.empty())
        return 1;

    const std::string name = GetFileName(m_pProblem->m_ProjectName);
    unsigned long long freeBytes = 0;
    if (!CDiskSpace::GetFreeBytes(name.c_str(), freeBytes))
        return 1;
    CFEMTask* task = m_pProblem->m_pTask;
    unsigned long long needed = 8 + kSettingsBytes;
    for (long long size : sizes)
        needed += static_cast<unsigned long long>(size);
    if (task)
    {
        int results = task->GetResultsSize();
        if (results > 0)
            needed += static_cast<unsigned long long>(results);
    }
    if (freeBytes < needed)
        return 2;

    // A temporary file of its own beside the database, written through the C runtime.
    CSaveFile saveFile;
    if (!saveFile.Create(name.c_str()))
        return 2;
    saveFile.Close();
    m_pFile = std::fopen(saveFile.GetTemporaryPath(), "wb");
    if (!m_pFile)
        return 2;

    int result = 0;
    std::vector<unsigned char> header(kMagic, kMagic + 8);
    PutUnsigned(header, m_pProblem->m_CheckSum);
    if (!CFEMBinaryWriter(m_pFile).Bytes(header.data(), header.size()))
        result = 4;

    for (int k = 1; result == 0 && k <= 12; ++k)
    {
        // A section too large for its size field cannot be assembled.
        if (!sizesFit && k <= 11 && sizes[k - 1] > INT_MAX)
        {
            result = 10 * k + 3;
            break;
        }
        int bytes = k <= 11 ? static_cast<int>(sizes[k - 1]) : kSettingsBytes;
        int e = 0;
        switch (k)
        {
        case 1: e = WriteNodeHelpers(m_pFile, bytes); break;
        case 2: e = WriteSegments(m_pFile, bytes); break;
        case 3: e = WriteRegions(m_pFile, bytes); break;
        case 4: e = WriteMeshNodes(m_pFile, bytes); break;
        case 5: e = WriteElements(m_pFile, bytes); break;
        case 6: e = WriteBoundConditions(m_pFile, bytes); break;
        case 7: e = WriteBoundAssignments(m_pFile, bytes); break;
        case 8: e = WriteBoundaries(m_pFile, bytes); break;
        case 9: e = WriteCurves(m_pFile, bytes); break;
        case 10: e = WriteGridSizeFunctions(m_pFile, bytes, &m_pProblem->m_RegionGridSizeFunctions); break;
        case 11: e = WriteGridSizeFunctions(m_pFile, bytes, &m_pProblem->m_BoundaryGridSizeFunctions); break;
        default: e = WriteSettings(m_pFile, bytes); break;
        }
        if (e != 0)
            result = 10 * k + e;
    }

    if (result == 0)
    {
        std::vector<unsigned char> framing;
        PutInt(framing, task ? 1 : 0);
        if (task)
            PutInt(framing, task->m_TaskKind);
        if (!CFEMBinaryWriter(m_pFile).Bytes(framing.data(), framing.size()))
            result = 4;
    }
    if (result == 0 && task)
    {
        int e = task->SaveResults(m_pFile);
        if (e != 0)
            result = 130 + e;
    }

    // The data must be on its way to the disk before the old file goes.
    if (result == 0 && std::fflush(m_pFile) != 0)
        result = 4;
    int closed = std::fclose(m_pFile);
    m_pFile = nullptr;
    if (result == 0 && closed != 0)
        result = 4;

    // Written to the disk before it replaces the old database.
    if (result == 0 && !saveFile.CommitNoThrow())
        result = 2;
    if (result != 0)
        saveFile.Discard();
    return result;
}

int CFEMDataBase::WriteBuffer(std::FILE* file, const std::vector<unsigned char>& buffer, int bytes)
{
    if (!CFEMBinaryWriter(file).Bytes(buffer.data(), buffer.size()))
        return 4;
    return static_cast<long long>(buffer.size()) == bytes ? 0 : 5;
}

int CFEMDataBase::WriteNodeHelpers(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Points)))
        return 3;
    for (CFEMNodeHelper* point : m_pProblem->m_Points)
    {
        if (!point)
            continue;
        PutDouble(buffer, point->GetX());
        PutDouble(buffer, point->GetY());
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteSegments(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Segments)))
        return 3;
    for (CFEMSegment* segment : m_pProblem->m_Segments)
    {
        if (!segment)
            continue;
        std::vector<CFEMNodeHelper*> points;
        segment->GetNodes(&points);
        PutInt(buffer, segment->GetType());
        PutNumbers(buffer, points);
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteRegions(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Regions)))
        return 3;
    for (CFEMRegion* region : m_pProblem->m_Regions)
    {
        if (!region)
            continue;
        PutDouble(buffer, region->GetEps(0.0, 0.0));
        PutDouble(buffer, region->GetMu(0.0, 0.0));
        PutDouble(buffer, region->GetSigma(0.0, 0.0));
        PutDouble(buffer, region->GetLambda(0.0, 0.0));
        PutDouble(buffer, region->GetSource(0.0, 0.0));
        PutDouble(buffer, region->GetCoef(0.0, 0.0));
        PutDouble(buffer, region->GetValue(0.0, 0.0));
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteMeshNodes(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Nodes)))
        return 3;
    for (CFEMNode* node : m_pProblem->m_Nodes)
    {
        if (!node)
            continue;
        PutDouble(buffer, node->X);
        PutDouble(buffer, node->Y);
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteElements(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Elements)))
        return 3;
    for (CFEMElement* element : m_pProblem->m_Elements)
    {
        if (!element)
            continue;
        PutInt(buffer, NumberOf(element->Region));
        PutInt(buffer, NumberOf(element->Node1));
        PutInt(buffer, NumberOf(element->Node2));
        PutInt(buffer, NumberOf(element->Node3));
    }
    return WriteBuffer(file, buffer, bytes);
}

void CFEMDataBase::WriteBoundCondFunction(std::vector<unsigned char>& buffer,
                                          CFEMBoundCondFunction* function)
{
    if (!function)
    {
        PutInt(buffer, 0);
        return;
    }
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    PutInt(buffer, function->GetType());
    PutValues(buffer, parameters);
}

int CFEMDataBase::WriteBoundConditions(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_BoundConditions)))
        return 3;
    for (CFEMBoundCondition* condition : m_pProblem->m_BoundConditions)
    {
        if (!condition)
            continue;
        PutInt(buffer, condition->GetType());
        WriteBoundCondFunction(buffer, condition->GetValueFunction());
        WriteBoundCondFunction(buffer, condition->GetCoefFunction());
        WriteBoundCondFunction(buffer, condition->GetValue2Function());
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteBoundAssignments(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, m_pProblem->m_SegmentBoundConditions.size()))
        return 3;
    for (const std::pair<int, int>& pair : m_pProblem->m_SegmentBoundConditions)
    {
        PutInt(buffer, pair.first);
        PutInt(buffer, pair.second);
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteBoundaries(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Boundaries)))
        return 3;
    for (CFEMBoundary* boundary : m_pProblem->m_Boundaries)
    {
        if (!boundary)
            continue;
        PutInt(buffer, NumberOf(boundary->BoundCond));
        PutInt(buffer, NumberOf(boundary->Segment));
        PutNumbers(buffer, boundary->NodeList);
    }
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteCurves(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, Count(m_pProblem->m_Curves)))
        return 3;
    for (CFEMCurve* curve : m_pProblem->m_Curves)
    {
        if (!curve)
            continue;
        PutInt(buffer, NumberOf(curve->Region));
        PutInt(buffer, NumberOf(curve->Parent));
        PutNumbers(buffer, curve->NodeList);
        PutNumbers(buffer, curve->SegmentList);
        PutNumbers(buffer, curve->BoundaryList);
        PutInt(buffer, static_cast<std::int32_t>(curve->DirectionList.size()));
        for (int direction : curve->DirectionList)
            PutInt(buffer, direction);
    }
    return WriteBuffer(file, buffer, bytes);
}

void CFEMDataBase::WriteGridSizeFunction(std::vector<unsigned char>& buffer,
                                         CFEMGridSizeFunction* function)
{
    if (!function)
    {
        PutInt(buffer, 0);
        return;
    }
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    PutInt(buffer, function->GetType());
    PutInt(buffer, function->GetRegionNumber());
    PutValues(buffer, parameters);
}

int CFEMDataBase::WriteGridSizeFunctions(std::FILE* file, int bytes,
                                         std::vector<CFEMGridSizeFunction*>* functions)
{
    if (!functions)
        return 5;
    std::vector<unsigned char> buffer;
    if (!StartSection(buffer, bytes, functions->size()))
        return 3;
    for (CFEMGridSizeFunction* function : *functions)
        WriteGridSizeFunction(buffer, function);
    return WriteBuffer(file, buffer, bytes);
}

int CFEMDataBase::WriteSettings(std::FILE* file, int bytes)
{
    std::vector<unsigned char> buffer;
    try
    {
        buffer.reserve(kSettingsBytes);
    }
    catch (const std::bad_alloc&)
    {
        return 3;
    }
    const CFEMProblem* p = m_pProblem;
    const CFEMGlobalUnitsData& u = p->m_GlobalUnits;
    const CFEMSolverData& s = p->m_SolverData;
    const CFEMMeshData& m = p->m_MeshData;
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
    buffer.push_back(p->m_IsMesh);
    buffer.push_back(p->m_IsTask);
    buffer.push_back(p->m_IsSolved);
    return WriteBuffer(file, buffer, bytes);
}

// --- Load ----------------------------------------------------------------------

bool CFEMDataBase::ReadBytes(std::FILE* file, void* bytes, long long count)
{
    return file && m_pReader && m_pReader->Bytes(bytes, count);
}

int CFEMDataBase::ReadSection(std::FILE* file, std::vector<unsigned char>& data)
{
    unsigned char field[4];
    if (!ReadBytes(file, field, 4))
        return 4;
    int size = DecodeInt(field);
    if (size < 1)
        return 6;
    // The declared size never leads to more memory than the file can fill.
    if (!m_pReader || !m_pReader->Fits(size))
        return 4;
    try
    {
        data.assign(static_cast<std::size_t>(size), 0);
    }
    catch (const std::bad_alloc&)
    {
        return 3;
    }
    return ReadBytes(file, data.data(), size) ? 0 : 4;
}

int CFEMDataBase::ReadRecords(std::FILE* file, std::vector<unsigned char>& data, int& count, long long width)
{
    count = 0;
    int e = ReadSection(file, data);
    if (e != 0)
        return e;
    Cursor in(data.data(), data.data() + data.size());
    if (!in.Int(count))
        return 5;
    return count > 0 && !in.Fits(count, width) ? 5 : 0;
}

int CFEMDataBase::Load()
{
    if (!m_pProblem)
        return -1;
    CloseFile();
    delete m_pTarget;
    m_pTarget = nullptr;
    if (m_pProblem->m_ProjectName.empty())
        return 1;

    const std::string name = GetFileName(m_pProblem->m_ProjectName);
    m_pFile = std::fopen(name.c_str(), "rb");
    if (!m_pFile)
        return 1;
    long length = -1;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0)
        length = std::ftell(m_pFile);
    if (length < 0 || std::fseek(m_pFile, 0, SEEK_SET) != 0)
    {
        CloseFile();
        return 1;
    }
    m_pReader = new CFEMBinaryReader(m_pFile);
    m_pReader->SetLimit(length);

    unsigned char magic[8];
    if (!ReadBytes(m_pFile, magic, 8) || std::memcmp(magic, kMagic, 8) != 0)
    {
        CloseFile();
        return 8;
    }
    unsigned char check[4] = {0, 0, 0, 0};
    std::uint32_t stored = ReadBytes(m_pFile, check, 4) ? DecodeUnsigned(check) : 0u;
    if (stored != m_pProblem->m_CheckSum)
    {
        CloseFile();
        return 2;
    }

    // Everything is read into a problem of its own first.
    {
        CFEMInputData empty;
        m_pTarget = new CFEMProblem(&empty);
    }
    m_pTarget->DeleteAllData();

    int result = 0;
    for (int k = 1; result == 0 && k <= 12; ++k)
    {
        int e = 0;
        switch (k)
        {
        case 1: e = ReadNodeHelpers(m_pFile); break;
        case 2: e = ReadSegments(m_pFile); break;
        case 3: e = ReadRegions(m_pFile); break;
        case 4: e = ReadMeshNodes(m_pFile); break;
        case 5: e = ReadElements(m_pFile); break;
        case 6: e = ReadBoundConditions(m_pFile); break;
        case 7: e = ReadBoundAssignments(m_pFile); break;
        case 8: e = ReadBoundaries(m_pFile); break;
        case 9: e = ReadCurves(m_pFile); break;
        case 10: e = ReadGridSizeFunctions(m_pFile, &m_pTarget->m_RegionGridSizeFunctions); break;
        case 11: e = ReadGridSizeFunctions(m_pFile, &m_pTarget->m_BoundaryGridSizeFunctions); break;
        default: e = ReadSettings(m_pFile); break;
        }
        if (e != 0)
            result = 10 * k + e;
    }

    if (result == 0)
    {
        // The writer always frames the task: a file that ends before the flag, or
        // before the kind of a task it announces, has lost its results.
        unsigned char field[4] = {0, 0, 0, 0};
        const bool framed = ReadBytes(m_pFile, field, 4);
        const int taskFlag = framed ? DecodeInt(field) : -1;
        int kind = 0;
        unsigned char kindField[4] = {0, 0, 0, 0};
        if (taskFlag != 0 && taskFlag != 1)
            result = 134;
        else if (taskFlag == 1 && ReadBytes(m_pFile, kindField, 4))
            kind = DecodeInt(kindField);
        else if (taskFlag == 1)
            result = 134;
        if (result != 0)
        {
            CloseFile();
            delete m_pTarget;
            m_pTarget = nullptr;
            return result;
        }
        if (!m_pTarget->IsConsistent())
        {
            CloseFile();
            delete m_pTarget;
            m_pTarget = nullptr;
            return 9;
        }
        const unsigned char solved = m_pTarget->m_IsSolved;
        // The task and solved flags hold only together with a task that has its results.
        m_pTarget->m_IsTask = 0;
        m_pTarget->m_IsSolved = 0;
        m_pProblem->SwapContents(*m_pTarget);
        if (taskFlag != 0)
            result = LoadTask(kind, solved);
        if (result != 0)
            m_pProblem->SwapContents(*m_pTarget);
        else
            m_pProblem->m_IsModelValid = 1;  // the file's model passed its checks
    }

    CloseFile();
    // The replaced contents (or, after a failure, what was read) go with it.
    delete m_pTarget;
    m_pTarget = nullptr;
    return result;
}

// Re-creates the task on the bound problem, which already holds the file's
// model and mesh, and reads its results.
int CFEMDataBase::LoadTask(int kind, unsigned char solved)
{
    CFEMProblem* p = m_pProblem;
    // Loading never meshes: without a stored mesh there is no task to re-create.
    if (!p->m_IsMesh)
        return 0;
    p->AddNewTask(kind);
    if (!p->m_pTask)
    {
        p->m_IsTask = 0;
        p->m_IsSolved = 0;
        return 0;
    }
    const int regions = p->m_pTask->m_RegionCount;
    int e = p->m_pTask->LoadResults(m_pFile);
    if (e == 0)
        e = CheckTaskTables(regions);
    if (e != 0)
    {
        p->DeleteTask();
        return 130 + e;
    }
    // A solved flag needs a task that stores its solution.
    if (solved && p->m_pTask->GetResultsSize() <= 40)
    {
        p->DeleteTask();
        return 9;
    }
    p->m_IsTask = 1;
    p->m_IsSolved = solved;
    return 0;
}

// The tables of a loaded task must describe the loaded mesh.
int CFEMDataBase::CheckTaskTables(int regions)
{
    CFEMTask* task = m_pProblem->m_pTask;
    const int n = task->m_UnknownCount;
    if (task->m_RegionCount != regions)
        return 4;
    if (task->m_ElementUnknowns)
    {
        if (task->m_ElementCount != static_cast<int>(m_pProblem->m_Elements.size()) ||
            task->m_NodesPerElement < 1)
            return 4;
        for (int i = 0; i < task->m_ElementCount; ++i)
        {
            const int* row = task->m_ElementUnknowns[i];
            if (!row)
                return 4;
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

int CFEMDataBase::ReadNodeHelpers(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 16);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    std::vector<CFEMNodeHelper*>& points = Target()->m_Points;
    for (int i = 0; i < count; ++i)
    {
        double x = 0.0;
        double y = 0.0;
        in.Double(x);
        in.Double(y);
        if (!Finite(x, y))
            return 7;
        points.push_back(new CFEMNodeHelper(static_cast<int>(points.size()) + 1, x, y));
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadSegments(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 8);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    CFEMProblem* p = Target();
    for (int i = 0; i < count; ++i)
    {
        int kind = 0;
        int n = 0;
        if (!in.Int(kind) || !in.Int(n))
            return 5;
        if (n <= 0)
            continue;
        if (!in.Fits(n, 4))
            return 5;
        std::vector<CFEMNodeHelper*> points;
        for (int j = 0; j < n; ++j)
        {
            int number = 0;
            in.Int(number);
            points.push_back(AtNumber(p->m_Points, number));
        }
        for (CFEMNodeHelper* point : points)
            if (!point)
                return 7;
        const int number = i + 1;
        if (kind == 1 && n == 2)
            p->m_Segments.push_back(new CFEMSegmentLine(number, points[0], points[1]));
        else if (kind == 2 && n == 3)
            p->m_Segments.push_back(new CFEMSegmentArc(number, points[0], points[1], points[2]));
        else
            return 7;
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadRegions(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 56);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    std::vector<CFEMRegion*>& regions = Target()->m_Regions;
    for (int i = 0; i < count; ++i)
    {
        double v[7];
        for (double& value : v)
            in.Double(value);
        regions.push_back(new CFEMRegion(static_cast<int>(regions.size()) + 1, v[0], v[1], v[2], v[3],
                                         v[4], v[5], v[6]));
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadMeshNodes(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 16);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    std::vector<CFEMNode*>& nodes = Target()->m_Nodes;
    for (int i = 0; i < count; ++i)
    {
        double x = 0.0;
        double y = 0.0;
        in.Double(x);
        in.Double(y);
        if (!Finite(x, y))
            return 7;
        nodes.push_back(new CFEMNode(x, y, static_cast<int>(nodes.size()) + 1));
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadElements(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 16);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    CFEMProblem* p = Target();
    for (int i = 0; i < count; ++i)
    {
        int numbers[4] = {0, 0, 0, 0};
        for (int& number : numbers)
            in.Int(number);
        CFEMRegion* region = AtNumber(p->m_Regions, numbers[0]);
        CFEMNode* n1 = AtNumber(p->m_Nodes, numbers[1]);
        CFEMNode* n2 = AtNumber(p->m_Nodes, numbers[2]);
        CFEMNode* n3 = AtNumber(p->m_Nodes, numbers[3]);
        if (!region || !n1 || !n2 || !n3 || n1 == n2 || n2 == n3 || n1 == n3)
            return 7;
        CFEMElement* element =
            new CFEMElement(n1, n2, n3, region, static_cast<int>(p->m_Elements.size()) + 1);
        p->m_Elements.push_back(element);
        n1->ElementList.push_back(element);
        n2->ElementList.push_back(element);
        n3->ElementList.push_back(element);
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadBoundCondFunction(const unsigned char*& cursor, const unsigned char* end,
                                        CFEMBoundCondFunction** function)
{
    if (function)
        *function = nullptr;
    Cursor in(cursor, end);
    int type = 0;
    if (!in.Int(type))
        return 5;
    if (type == 0)
    {
        cursor = in.m_Cursor;
        return 0;
    }
    std::vector<double> v;
    if (!ReadValues(in, v))
        return 5;
    const std::size_t n = v.size();
    cursor = in.m_Cursor;
    if (!function)
        return 0;
    if (type == 1 && n == 1)
        *function = new CFEMBoundCondFunctionConst(v[0]);
    else if (type == 2 && n == 2)
        *function = new CFEMBoundCondFunction1ord(v[0], v[1]);
    else if (type == 3 && n == 3)
        *function = new CFEMBoundCondFunctionPolynomial1ord(v[0], v[1], v[2]);
    return 0;
}

int CFEMDataBase::ReadBoundConditions(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 16);
    if (e != 0)
        return e;
    const unsigned char* cursor = Records(data).m_Cursor;
    const unsigned char* end = data.data() + data.size();
    std::vector<CFEMBoundCondition*>& conditions = Target()->m_BoundConditions;
    bool failed = false;
    for (int i = 0; i < count; ++i)
    {
        Cursor in(cursor, end);
        int kind = 0;
        if (!in.Int(kind))
            return 5;
        cursor = in.m_Cursor;
        CFEMBoundCondFunction* functions[3] = {nullptr, nullptr, nullptr};
        int code = 0;
        for (int j = 0; j < 3 && code == 0; ++j)
            code = ReadBoundCondFunction(cursor, end, &functions[j]);
        const int number = i + 1;
        CFEMBoundCondition* condition = nullptr;
        if (code == 0)
        {
            switch (kind)
            {
            case 1: condition = new CFEMBoundCondition1ord(number, functions[0]); break;
            case 2: condition = new CFEMBoundCondition2ord(number, functions[0]); break;
            case 3:
                condition = new CFEMBoundCondition3ord(number, functions[0], functions[1], functions[2]);
                break;
            case 4: condition = new CFEMBoundConditionEquipotential(number); break;
            default: failed = true; break;
            }
        }
        for (CFEMBoundCondFunction* function : functions)
            delete function;
        if (code != 0)
            return code;
        // A record of an unknown kind makes nothing but still takes its number.
        if (condition)
            conditions.push_back(condition);
    }
    if (failed)
        return 7;
    return cursor == end ? 0 : 5;
}

int CFEMDataBase::ReadBoundAssignments(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 8);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    CFEMProblem* p = Target();
    const int conditions = static_cast<int>(p->m_BoundConditions.size());
    std::vector<int> segments;
    for (const CFEMSegment* s : p->m_Segments)
        segments.push_back(s->GetNumber());
    std::sort(segments.begin(), segments.end());
    for (int i = 0; i < count; ++i)
    {
        int segment = 0;
        int condition = 0;
        in.Int(segment);
        in.Int(condition);
        if (condition < 0 || condition >= conditions ||
            !std::binary_search(segments.begin(), segments.end(), segment))
            return 7;
        p->m_SegmentBoundConditions.push_back(std::make_pair(segment, condition));
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadBoundaries(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 12);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    CFEMProblem* p = Target();
    for (int i = 0; i < count; ++i)
    {
        int conditionNumber = 0;
        int segmentNumber = 0;
        int n = 0;
        if (!in.Int(conditionNumber) || !in.Int(segmentNumber) || !in.Int(n))
            return 5;
        if (!in.Fits(n, 4))
            return 5;
        CFEMSegment* segment = AtNumber(p->m_Segments, segmentNumber);
        if (!segment)
            return 7;
        CFEMBoundary* boundary =
            new CFEMBoundary(static_cast<int>(p->m_Boundaries.size()) + 1,
                             AtNumber(p->m_BoundConditions, conditionNumber));
        boundary->SetSegment(segment);
        p->m_Boundaries.push_back(boundary);
        for (int j = 0; j < n; ++j)
        {
            int number = 0;
            in.Int(number);
            CFEMNode* node = AtNumber(p->m_Nodes, number);
            if (!node)
                return 7;
            boundary->NodeList.push_back(node);
            node->BoundaryList.push_back(boundary);
        }
    }
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadCurves(std::FILE* file)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 24);
    if (e != 0)
        return e;
    Cursor in = Records(data);
    CFEMProblem* p = Target();
    const std::size_t first = p->m_Curves.size();
    for (int i = 0; i < count; ++i)
        p->m_Curves.push_back(new CFEMCurve(nullptr, nullptr, static_cast<int>(first) + i + 1));
    for (int i = 0; i < count; ++i)
    {
        CFEMCurve* curve = p->m_Curves[first + static_cast<std::size_t>(i)];
        int regionNumber = 0;
        int parentNumber = 0;
        if (!in.Int(regionNumber) || !in.Int(parentNumber))
            return 5;
        curve->Region = AtNumber(p->m_Regions, regionNumber);
        curve->Parent = AtNumber(p->m_Curves, parentNumber);
        int code = ReadNumbers(in, p->m_Points, curve->NodeList);
        if (code == 0)
            code = ReadNumbers(in, p->m_Segments, curve->SegmentList);
        if (code == 0)
            code = ReadNumbers(in, p->m_Boundaries, curve->BoundaryList);
        if (code != 0)
            return code;
        int n = 0;
        if (!in.Int(n) || !in.Fits(n, 4))
            return 5;
        for (int j = 0; j < n; ++j)
        {
            int direction = 0;
            in.Int(direction);
            curve->DirectionList.push_back(direction);
        }
        // One direction per segment: the curve's users walk both lists together.
        if (curve->DirectionList.size() != curve->SegmentList.size())
            return 7;
    }
    // A parent chain must end: one that comes back to a curve is damage.
    if (CFEMCurve::HasParentCycle(p->m_Curves, first))
        return 7;
    return in.AtEnd() ? 0 : 5;
}

int CFEMDataBase::ReadGridSizeFunction(const unsigned char*& cursor, const unsigned char* end,
                                       CFEMGridSizeFunction** function)
{
    if (function)
        *function = nullptr;
    Cursor in(cursor, end);
    int type = 0;
    if (!in.Int(type))
        return 5;
    if (type == 0)
    {
        cursor = in.m_Cursor;
        return 7;
    }
    int number = 0;
    std::vector<double> v;
    if (!in.Int(number) || !ReadValues(in, v))
        return 5;
    const std::size_t n = v.size();
    cursor = in.m_Cursor;
    CFEMGridSizeFunction* made = nullptr;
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
        return 7;
    if (function)
        *function = made;
    else
        delete made;
    return 0;
}

int CFEMDataBase::ReadGridSizeFunctions(std::FILE* file, std::vector<CFEMGridSizeFunction*>* functions)
{
    std::vector<unsigned char> data;
    int count = 0;
    int e = ReadRecords(file, data, count, 4);
    if (e != 0)
        return e;
    const unsigned char* cursor = Records(data).m_Cursor;
    const unsigned char* end = data.data() + data.size();
    for (int i = 0; i < count; ++i)
    {
        CFEMGridSizeFunction* function = nullptr;
        int code = ReadGridSizeFunction(cursor, end, &function);
        if (code != 0)
            return code;
        if (functions)
            functions->push_back(function);
        else
            delete function;
    }
    return cursor == end ? 0 : 5;
}

int CFEMDataBase::ReadSettings(std::FILE* file)
{
    std::vector<unsigned char> data;
    int e = ReadSection(file, data);
    if (e != 0)
        return e;
    if (data.size() != static_cast<std::size_t>(kSettingsBytes - 4))
        return 5;
    Cursor in(data.data(), data.data() + data.size());
    CFEMGlobalUnitsData u;
    CFEMSolverData s;
    CFEMMeshData m;
    int order = 0;
    unsigned char flags[3] = {0, 0, 0};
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
    if (!CFEMProblem::HasUsableSettings(u, s, m, order) || flags[0] > 1 || flags[1] > 1 || flags[2] > 1)
        return 7;

    CFEMProblem* p = Target();
    p->m_GlobalUnits = u;
    p->m_SolverData = s;
    p->m_MeshData = m;
    p->m_ElementOrder = order;
    p->m_IsMesh = flags[0];
    p->m_IsTask = flags[1];
    p->m_IsSolved = flags[2];
    return 0;
}

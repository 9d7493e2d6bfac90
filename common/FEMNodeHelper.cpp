/*
 * Keeps one numbered point, measures and moves it, and converts it to and from a fixed 20-byte
 * record. The buffer methods share RecordFits and the Put and Get helpers, which build each value
 * by shifting, so the stored layout does not depend on the machine's byte order. Writing and
 * reading must keep the same offsets: number at 0, X at 4, Y at 12.
 */
#include "FEMNodeHelper.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
const int kRecordSize = 20;

void PutInt32(unsigned char* p, int value)
{
    // Shifting the unsigned form is well defined for negative numbers too: -2 becomes 0xFFFFFFFE
    // and is stored as FE FF FF FF.
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFFu);
}

int GetInt32(const unsigned char* p)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    int32_t result;
    // Copying the bits restores negative values without an out-of-range conversion to a signed
    // type.
    std::memcpy(&result, &v, sizeof(result));
    return result;
}

void PutDouble(unsigned char* p, double value)
{
    uint64_t v;
    std::memcpy(&v, &value, sizeof(v));
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFFu);
}

double GetDouble(const unsigned char* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(p[i]) << (8 * i);
    double result;
    std::memcpy(&result, &v, sizeof(result));
    return result;
}

bool RecordFits(const char* cursor, const char* end)
{
    // The null tests come before the subtraction; 19 remaining bytes fail, 20 pass.
    return cursor != nullptr && end != nullptr && end >= cursor && end - cursor >= kRecordSize;
}
}  // namespace

CFEMNodeHelper::CFEMNodeHelper() : Number(0), X(0.0), Y(0.0) {}

CFEMNodeHelper::CFEMNodeHelper(int number, double x, double y) : Number(number), X(x), Y(y) {}

CFEMNodeHelper::CFEMNodeHelper(CFEMNodeHelper* other) : Number(0), X(0.0), Y(0.0)
{
    if (other != nullptr)
    {
        Number = other->Number;
        X = other->X;
        Y = other->Y;
    }
}

CFEMNodeHelper::CFEMNodeHelper(CFEMNodeHelper const& other) : Number(other.Number), X(other.X), Y(other.Y) {}

CFEMNodeHelper& CFEMNodeHelper::operator=(CFEMNodeHelper const& other)
{
    Number = other.Number;
    X = other.X;
    Y = other.Y;
    return *this;
}

CFEMNodeHelper::~CFEMNodeHelper() {}

double CFEMNodeHelper::GetDistance(const double& x, const double& y) const
{
    const double dx = x - X, dy = y - Y;
    return std::sqrt(dx * dx + dy * dy);
}

double CFEMNodeHelper::GetDistance(CFEMNodeHelper* other) const
{
    if (other == nullptr)
        return 0.0;
    return GetDistance(other->X, other->Y);
}

bool CFEMNodeHelper::ComparePoints(const double& x, const double& y, const double& tolerance) const
{
    // A zero tolerance matches nothing, not even the same position, because 0 < 0 is false.
    return GetDistance(x, y) < tolerance;
}

bool CFEMNodeHelper::ComparePoints(CFEMNodeHelper* other, const double& tolerance) const
{
    // Tested here because GetDistance gives 0 for a null point, which would match under any
    // positive tolerance.
    if (other == nullptr)
        return false;
    return ComparePoints(other->X, other->Y, tolerance);
}

void CFEMNodeHelper::Move(double dx, double dy)
{
    X += dx;
    Y += dy;
}

void CFEMNodeHelper::Scale(double centerX, double centerY, double factor)
{
    // With centre 1, X = 3 and factor 2 this gives 1 + 2 * 2 = 5; factor 0 puts the point on the
    // centre.
    X = centerX + (X - centerX) * factor;
    Y = centerY + (Y - centerY) * factor;
}

int CFEMNodeHelper::WriteToBuffer(char*& cursor, char* end) const
{
    if (!RecordFits(cursor, end))
        return 1;
    unsigned char* p = reinterpret_cast<unsigned char*>(cursor);
    PutInt32(p, Number);
    PutDouble(p + 4, X);
    PutDouble(p + 12, Y);
    cursor += kRecordSize;
    return 0;
}

int CFEMNodeHelper::ReadFromBuffer(char*& cursor, char* end)
{
    if (!RecordFits(cursor, end))
        return 1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(cursor);
    Number = GetInt32(p);
    X = GetDouble(p + 4);
    Y = GetDouble(p + 12);
    cursor += kRecordSize;
    return 0;
}

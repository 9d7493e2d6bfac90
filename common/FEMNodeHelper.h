#pragma once

#include "BasaltoExport.h"

// A numbered point of a model. Segments refer to points without owning them.
class BASALTO_API CFEMNodeHelper
{
public:
    CFEMNodeHelper();
    CFEMNodeHelper(int number, double x, double y);
    explicit CFEMNodeHelper(CFEMNodeHelper* other);
    CFEMNodeHelper(CFEMNodeHelper const& other);
    CFEMNodeHelper& operator=(CFEMNodeHelper const& other);
    virtual ~CFEMNodeHelper();

    // Coordinates the analyser, the mesher and the solver accept: finite and at most
    // this in magnitude (their squares and products stay finite).
    static constexpr double MaxCoordinate = 1e50;
    static bool IsUsableCoordinate(double value)
    {
        return value - value == 0.0 && value <= MaxCoordinate && value >= -MaxCoordinate;
    }

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }
    double GetX() const { return X; }
    void SetX(double x) { X = x; }
    double GetY() const { return Y; }
    void SetY(double y) { Y = y; }

    // Euclidean distance to (x, y) or to another point (0 for a null point).
    double GetDistance(const double& x, const double& y) const;
    double GetDistance(CFEMNodeHelper* other) const;

    // True when the distance is strictly less than the tolerance.
    bool ComparePoints(const double& x, const double& y, const double& tolerance) const;
    bool ComparePoints(CFEMNodeHelper* other, const double& tolerance) const;

    void Move(double dx, double dy);
    void Scale(double centerX, double centerY, double factor);

    // Byte record: int32 number, double x, double y, little-endian, 20 bytes.
    int GetBytesCount() const { return 20; }
    // 0 and the cursor advanced by 20, or 1 with nothing touched when fewer than 20 bytes remain.
    int WriteToBuffer(char*& cursor, char* end) const;
    int ReadFromBuffer(char*& cursor, char* end);

public:
    int Number;
    double X;
    double Y;
};

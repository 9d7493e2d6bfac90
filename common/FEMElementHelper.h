#pragma once

#include "BasaltoExport.h"
#include "FEMNodeHelper.h"

// A triangle over three points held by value, used when triangulating a polygon.
class BASALTO_API CFEMElementHelper
{
public:
    CFEMElementHelper();
    CFEMElementHelper(int number, CFEMNodeHelper point1, CFEMNodeHelper point2, CFEMNodeHelper point3);
    explicit CFEMElementHelper(CFEMElementHelper* other);
    CFEMElementHelper(const CFEMElementHelper& other);
    CFEMElementHelper& operator=(const CFEMElementHelper& other);
    virtual ~CFEMElementHelper();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }

    // Twice the signed area: positive for counter-clockwise points.
    double GetDoubleSquare() const;
    // 1 when (x, y) lies inside or on the border of the counter-clockwise triangle, else 0.
    int PtInElement(double x, double y) const;

    CFEMNodeHelper Point1;
    CFEMNodeHelper Point2;
    CFEMNodeHelper Point3;
    int Number;
};

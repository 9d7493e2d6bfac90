#pragma once

#include "FEMGridSizeFunction.h"
#include "FEMGridSizeLineTools.h"

// The body of a straight segment source of type kType, (x1, y1)-(x2, y2): inside the segment's
// strip, h0 within r of the segment, growing beyond r by TFunction's law with its rate. q is
// carried, not used. TFunction derives from it, keeps the class name and supplies
// GrowSize (h0, rate, distance beyond r) and kStripOnlyWithRate: the lowering form tests the
// strip only for a positive rate and a set direction (elsewhere h0), or always.
template <class TFunction, int kType>
class CFEMGridSizeFunctionLineT : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunctionLineT() : CFEMGridSizeFunction(kType, 0) {}
    CFEMGridSizeFunctionLineT(int number, double x1, double y1, double x2, double y2, double r, double h0,
        double rate, double q)
        : CFEMGridSizeFunction(kType, number), X1(x1), Y1(y1), X2(x2), Y2(y2), R(r), H0(h0), Rate(rate), Q(q)
    {
        Segment.Calc(X1, Y1, X2, Y2);
    }
    explicit CFEMGridSizeFunctionLineT(const CFEMGridSizeFunctionLineT* other) : CFEMGridSizeFunction(kType, 0)
    {
        if (!other)
            return;
        RegionNumber = other->RegionNumber;
        X1 = other->X1;
        Y1 = other->Y1;
        X2 = other->X2;
        Y2 = other->Y2;
        R = other->R;
        H0 = other->H0;
        Rate = other->Rate;
        Q = other->Q;
        Segment = other->Segment;
    }
    CFEMGridSizeFunctionLineT(const CFEMGridSizeFunctionLineT& other) = default;
    CFEMGridSizeFunctionLineT& operator=(const CFEMGridSizeFunctionLineT& other) = default;
    ~CFEMGridSizeFunctionLineT() override = default;

    CFEMGridSizeFunction* Clone() override { return new TFunction(static_cast<TFunction*>(this)); }
    double GetMinValue() override { return H0; }
    void GetParameters(std::vector<double>* v) override
    {
        if (!v)
            return;
        for (double value : {X1, Y1, X2, Y2, R, H0, Rate, Q})
            v->push_back(value);
    }
    double GetSizeValue(double& x, double& y) override
    {
        double e = 0.0;
        if (!Segment.GetStripDistance(X1, Y1, x, y, e))
            return -1.0;
        const double d = e - R;
        if (d <= 0.0)
            return H0;
        return TFunction::GrowSize(H0, Rate, d);
    }
    void GetSizeValue(double& x, double& y, double& h) override
    {
        if (H0 >= h && h >= 0.0)
            return;
        double s = H0;
        if (!TFunction::kStripOnlyWithRate ||
            (Rate > 0.0 && Segment.DirectionKind >= 1 && Segment.DirectionKind <= 3))
        {
            double e = 0.0;
            if (!Segment.GetStripDistance(X1, Y1, x, y, e))
                return;
            const double d = e - R;
            if (d > 0.0 && Rate > 0.0)
                s = TFunction::GrowSize(H0, Rate, d);
        }
        if (s >= 1e-8 && (h < 0.0 || s < h))
            h = s;
    }

protected:
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double R = 0.0;
    double H0 = 0.0;
    // k, the growth per unit (linear), or L, the doubling distance (exponential)
    double Rate = 0.0;
    double Q = 0.0;

    // Derived from the segment by the constructor with parameters.
    FEMGridSizeLine::SegmentData Segment;
};

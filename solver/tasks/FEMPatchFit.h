#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMElement;
class CFEMNode;

// The least-squares fit of a two-component field over the patch of a node by a
// complete polynomial of degree 2 (6 terms) or 3 (10 terms) in the local
// coordinates ((x - x0) / h, (y - y0) / h). The quadratic fits scale by the
// patch size (GetPatchSize), which keeps their normal matrix balanced; the cubic
// fit works on the raw offsets (h = 1).
class SOLTRANE_API CFEMPatchFit
{
public:
    CFEMPatchFit(int degree, double x0, double y0, double h);

    // The largest coordinate offset of a corner of the patch's elements from the
    // node; 1 when that is not positive.
    static double GetPatchSize(const CFEMNode* node, const std::vector<CFEMElement*>& patch);

    void AddSample(double x, double y, double ex, double ey);
    int GetSampleCount() const { return m_Samples; }
    // Solves the normal equations. When they are singular the fit is the mean of
    // the samples (zero without samples) and the result is false.
    bool Solve();
    // The fitted field at (x, y); at the node itself it is the constant terms.
    void Evaluate(double x, double y, double& ex, double& ey) const;
    double GetNodeX() const { return m_Cx[0]; }
    double GetNodeY() const { return m_Cy[0]; }

private:
    int m_Degree;
    int m_Terms;
    double m_X0;
    double m_Y0;
    double m_H;
    double m_Normal[100];
    double m_Cx[10];
    double m_Cy[10];
    double m_SumX;
    double m_SumY;
    int m_Samples;
};

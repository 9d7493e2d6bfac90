#pragma once

#include "SoltraneExport.h"

class CFEMElement;

// Lagrange shape functions of the order-p triangle on barycentric coordinates.
//
// Local nodes are the lattice points (i, j, l), i + j + l = p, at (i/p, j/p, l/p),
// numbered row by row: i from p down to 0, within a row j from p - i down to 0.
// The tables below hold the exponents in that order.

SOLTRANE_API extern const int g_LatticeExponents2[6][3];
SOLTRANE_API extern const int g_LatticeExponents3[10][3];
SOLTRANE_API extern const int g_LatticeExponents4[15][3];

// Exponent table of order p (2, 3 or 4), null for any other order.
SOLTRANE_API const int (*GetLatticeExponents(int p))[3];
// Position of local node k of the order-p element (p 2, 3 or 4); x and y are left
// as they are for a missing element or corner, another order or k out of range.
SOLTRANE_API void GetLatticePointXY(const CFEMElement* element, int p, int k, double& x,
                                    double& y);

// 1 for m <= 0, else prod_{s=0}^{m-1} (p L - s) / m!.
SOLTRANE_API double SilvesterPolynomial(int m, int p, double L);
// d/dL of SilvesterPolynomial(m, p, L).
SOLTRANE_API double SilvesterDerivative(int m, int p, double L);

// N_k(L1, L2, L3); 0.0 for k outside the node range.
SOLTRANE_API double ShapeFunction2(int k, double L1, double L2, double L3);
SOLTRANE_API double ShapeFunction3(int k, double L1, double L2, double L3);
SOLTRANE_API double ShapeFunction4(int k, double L1, double L2, double L3);
// N_k at the point (x, y) of the element (barycentric coordinates by the element).
SOLTRANE_API double ShapeFunction2XY(CFEMElement* element, int k, double x, double y);
SOLTRANE_API double ShapeFunction3XY(CFEMElement* element, int k, double x, double y);
SOLTRANE_API double ShapeFunction4XY(CFEMElement* element, int k, double x, double y);

// Partial derivatives of N_k of order p with respect to L1, L2 and L3 (taken as
// independent); zero for k outside the node range.
SOLTRANE_API void ShapeFunctionDerivatives(int p, int k, double L1, double L2, double L3,
                                           double& d1, double& d2, double& d3);

// Quadratic triangle over (x1, y1), (x2, y2), (x3, y3):
// S_ij = integral of grad N_i . grad N_j (6 x 6, row-major), exact. D is the
// doubled area; signed (counter-clockwise positive) or its magnitude, as passed.
SOLTRANE_API void QuadraticStiffness(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double D, double* S);
// f_i += (area / 180) * scale * sum_j M_ij rho_j: the exact mass matrix applied to
// the nodal values rho.
SOLTRANE_API void QuadraticMassLoad(double area, double scale, const double* rho, double* f);
// Edge e (0: 1-2, 1: 1-3, 2: 2-3) of length L: f_i += (L / 60) * scale *
// sum_j B_ij g_j over the edge's three local nodes.
SOLTRANE_API void QuadraticEdgeLoad(int edge, double L, double scale, const double* g, double* f);
// Local nodes (corner, middle, corner) of edge e (0: 1-2, 1: 1-3, 2: 2-3).
SOLTRANE_API const int* QuadraticEdgeNodes(int edge);

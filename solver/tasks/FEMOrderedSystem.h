#pragma once

#include "SoltraneExport.h"

#include <Eigen/SparseCore>

#include <vector>

// A symmetric matrix renumbered for the solve, its lower triangle stored by rows
// (strictly lower entries with their column, diagonal apart), together with an
// IC(0) factor on the same pattern. The factor's off-diagonal entries are kept in
// single or double precision; every sum is formed in double.
class SOLTRANE_API CFEMOrderedSystem
{
public:
    CFEMOrderedSystem();
    virtual ~CFEMOrderedSystem();

    // Lower triangle of A in the order order[new] = old; off-diagonal entries that
    // are exactly 0 are left out when dropZeros. False when a diagonal entry is not
    // in A's pattern (the first such column in missingDiagonal; its diagonal is 0).
    bool Build(const Eigen::SparseMatrix<double>& A, const std::vector<int>& order,
               bool dropZeros, int& missingDiagonal);
    // Adjacency of the nonzero pattern of A's lower triangle, both directions.
    static void Graph(const Eigen::SparseMatrix<double>& A, bool dropZeros,
                      std::vector<int>& start, std::vector<int>& neighbours);

    // Gives the product a pattern of its own without the exact zeros, while the
    // factor keeps the full one.
    void SeparateProduct();
    // Frees the matrix values the factor was made from once a separate product holds
    // its own (no further Factorize then).
    void ReleaseFactorValues();

    // IC(0) of the stored matrix with the diagonal times (1 + shift). False on a
    // pivot that is not positive.
    bool Factorize(double shift, bool singlePrecision);
    void DropFactor();
    bool HasFactor() const { return m_HasFactor; }

    // z = (L L^T)^-1 r; returns r.z. Identity without a factor.
    double Precondition(const double* r, double* z) const;
    // x += alpha p with the old p when x is given, then p = z + beta p (beta 0: p = z)
    // and q = A p; returns p.q.
    double UpdateAndMultiply(const double* z, double beta, double* p, double* q, double* x,
                             double alpha) const;
    // q = A p.
    void Multiply(const double* p, double* q) const;

    int GetSize() const { return m_Size; }
    size_t GetOffDiagonalCount() const { return m_Column.size(); }
    // Bytes held by the matrix and the factor.
    double GetBytes() const;

private:
    template <typename T> bool FactorizeInto(double shift, std::vector<T>& factor);
    template <typename T> double Sweep(const std::vector<T>& factor, const double* r, double* z) const;

    int m_Size;
    std::vector<int> m_RowStart;      // n + 1
    std::vector<int> m_Column;        // strictly lower entries, ascending per row
    std::vector<double> m_Value;
    std::vector<double> m_Diagonal;
    std::vector<float> m_FactorSingle;
    std::vector<double> m_FactorDouble;
    std::vector<double> m_InverseDiagonal;   // 1 / L(i, i)
    // The product's pattern and values when it has its own (else the factor's).
    std::vector<int> m_ProductStart;
    std::vector<int> m_ProductColumn;
    std::vector<double> m_ProductValue;
    bool m_Separate;
    bool m_HasFactor;
    bool m_Single;
};

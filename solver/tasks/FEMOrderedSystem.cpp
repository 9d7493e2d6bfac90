/*
 * Solves with a sparse symmetric matrix in a renumbered order, for use inside a conjugate gradient
 * loop. Build copies the lower triangle into row storage, Factorize derives an incomplete Cholesky
 * factor that shares the same row starts and columns, and Precondition and the two product methods
 * then work on plain arrays in the new numbering. Build has to come first, and SeparateProduct
 * comes before ReleaseFactorValues, which ends the chance to factorize again. Callers permute
 * their vectors themselves, since nothing here translates indices after Build.
 */
#include "FEMOrderedSystem.h"

#include "FEMCancelProbe.h"

#include <algorithm>
#include <cmath>

CFEMOrderedSystem::CFEMOrderedSystem() : m_Size(0), m_Separate(false), m_HasFactor(false), m_Single(true) {}

CFEMOrderedSystem::~CFEMOrderedSystem() {}

// Two passes over the strictly lower entries: the first counts neighbours per vertex, the second
// fills them in. Entries above the diagonal are skipped, so A must hold its lower triangle. With n
// = 3 and entries (1,0) and (2,0), start becomes 0, 2, 3, 4 and neighbours 1, 2, 0, 0.
void CFEMOrderedSystem::Graph(const Eigen::SparseMatrix<double>& A, bool dropZeros,
                              std::vector<int>& start, std::vector<int>& neighbours)
{
    const int n = static_cast<int>(A.cols());
    start.assign(static_cast<size_t>(n) + 1, 0);
    for (int j = 0; j < n; ++j)
        for (Eigen::SparseMatrix<double>::InnerIterator it(A, j); it; ++it)
            if (it.row() > j && it.row() < n && !(dropZeros && it.value() == 0.0))
            {
                // Counts go one place to the right, so that the running sum below turns them
                // directly into start offsets.
                ++start[j + 1];
                ++start[it.row() + 1];
            }
    for (int j = 0; j < n; ++j)
        start[j + 1] += start[j];
    neighbours.resize(static_cast<size_t>(start[n]));
    // A moving copy of the offsets; start itself must stay intact for the caller.
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int j = 0; j < n; ++j)
        for (Eigen::SparseMatrix<double>::InnerIterator it(A, j); it; ++it)
            if (it.row() > j && it.row() < n && !(dropZeros && it.value() == 0.0))
            {
                const int i = static_cast<int>(it.row());
                neighbours[fill[j]++] = i;
                neighbours[fill[i]++] = j;
            }
}

// Counts, then fills, then sorts the rows in the new numbering. The matrix is stored completely
// even when the result is false, so products still work, with 0 in place of the missing diagonal
// entry.
bool CFEMOrderedSystem::Build(const Eigen::SparseMatrix<double>& A, const std::vector<int>& order,
                              bool dropZeros, int& missingDiagonal)
{
    // An old factor would no longer match the row pattern that is about to be replaced.
    DropFactor();
    const int n = static_cast<int>(A.cols());
    m_Size = n;
    missingDiagonal = -1;
    // Inverse of order: position[old] = new. It requires order to be a permutation of 0 to n - 1.
    std::vector<int> position(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        position[order[k]] = k;
    m_Diagonal.assign(static_cast<size_t>(n), 0.0);
    std::vector<char> seen(static_cast<size_t>(n), 0);
    m_RowStart.assign(static_cast<size_t>(n) + 1, 0);
    for (int j = 0; j < n; ++j)
        for (Eigen::SparseMatrix<double>::InnerIterator it(A, j); it; ++it)
        {
            const int i = static_cast<int>(it.row());
            if (i == j)
            {
                m_Diagonal[position[j]] = it.value();
                seen[j] = 1;
            }
            else if (i > j && i < n && !(dropZeros && it.value() == 0.0))
                ++m_RowStart[std::max(position[i], position[j]) + 1];
        }
    // Running downwards leaves the smallest column without a diagonal entry in missingDiagonal.
    for (int j = n - 1; j >= 0; --j)
        if (!seen[j])
            missingDiagonal = j;
    seen = std::vector<char>();
    for (int k = 0; k < n; ++k)
        m_RowStart[k + 1] += m_RowStart[k];
    m_Column.resize(static_cast<size_t>(m_RowStart[n]));
    m_Value.resize(m_Column.size());
    std::vector<int> fill(m_RowStart.begin(), m_RowStart.end() - 1);
    for (int j = 0; j < n; ++j)
        for (Eigen::SparseMatrix<double>::InnerIterator it(A, j); it; ++it)
        {
            const int i = static_cast<int>(it.row());
            // This condition has to match the one in the counting pass, or the entries would
            // overrun their rows.
            if (i > j && i < n && !(dropZeros && it.value() == 0.0))
            {
                const int a = position[i], b = position[j];
                const int row = std::max(a, b);
                const int at = fill[row]++;
                m_Column[at] = std::min(a, b);
                m_Value[at] = it.value();
            }
        }
    // Rows are short: insertion sort by column.
    for (int k = 0; k < n; ++k)
        for (int p = m_RowStart[k] + 1; p < m_RowStart[k + 1]; ++p)
        {
            const int c = m_Column[p];
            const double v = m_Value[p];
            int q = p;
            for (; q > m_RowStart[k] && m_Column[q - 1] > c; --q)
            {
                m_Column[q] = m_Column[q - 1];
                m_Value[q] = m_Value[q - 1];
            }
            m_Column[q] = c;
            m_Value[q] = v;
        }
    return missingDiagonal < 0;
}

// Copies the entries that are not 0 into arrays of their own, row by row and in the same order. It
// reads m_Value, so it has to run before those values are released.
void CFEMOrderedSystem::SeparateProduct()
{
    const int n = m_Size;
    m_ProductStart.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
    {
        int count = 0;
        for (int p = m_RowStart[i]; p < m_RowStart[i + 1]; ++p)
            count += m_Value[p] != 0.0;
        m_ProductStart[i + 1] = m_ProductStart[i] + count;
    }
    m_ProductColumn.resize(static_cast<size_t>(m_ProductStart[n]));
    m_ProductValue.resize(m_ProductColumn.size());
    int at = 0;
    for (size_t p = 0; p < m_Column.size(); ++p)
        if (m_Value[p] != 0.0)
        {
            m_ProductColumn[at] = m_Column[p];
            m_ProductValue[at++] = m_Value[p];
        }
    m_Separate = true;
}

// The pattern stays, because Sweep still walks it with the factor values. Without a separate
// product nothing is freed, since the product then still reads m_Value.
void CFEMOrderedSystem::ReleaseFactorValues()
{
    if (m_Separate)
        m_Value = std::vector<double>();
}

// Assigning fresh vectors gives the memory back, which clear() would not do.
void CFEMOrderedSystem::DropFactor()
{
    m_HasFactor = false;
    m_FactorSingle = std::vector<float>();
    m_FactorDouble = std::vector<double>();
    m_InverseDiagonal = std::vector<double>();
}

// Works row by row, using the finished rows above. For the matrix 4, 2 / 2, 5 and shift 0, row 0
// gives the root 2; row 1 gives L(1,0) = 2 / 2 = 1 and d = 5 - 1 = 4, so its root is 2.
template <typename T> bool CFEMOrderedSystem::FactorizeInto(double shift, std::vector<T>& factor)
{
    const int n = m_Size;
    factor.resize(m_Column.size());
    m_InverseDiagonal.resize(static_cast<size_t>(n));
    int longest = 0;
    for (int i = 0; i < n; ++i)
        longest = std::max(longest, m_RowStart[i + 1] - m_RowStart[i]);
    std::vector<double> work(static_cast<size_t>(longest) + 1);
    // Maps a column to its offset in the current row, -1 where the row has no entry; this finds
    // the matches with row k without a search.
    std::vector<int> slot(static_cast<size_t>(n), -1);
    const int* column = m_Column.data();
    for (int i = 0; i < n; ++i)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(i));
        const int b = m_RowStart[i], e = m_RowStart[i + 1];
        for (int p = b; p < e; ++p)
        {
            slot[column[p]] = p - b;
            work[p - b] = m_Value[p];
        }
        double d = m_Diagonal[i] * (1.0 + shift);
        // L(i, k) = (A(i, k) - sum over m < k of L(i, m) L(k, m)) / L(k, k), only at
        // positions of the pattern.
        for (int p = b; p < e; ++p)
        {
            const int k = column[p];
            double s = work[p - b];
            for (int q = m_RowStart[k]; q < m_RowStart[k + 1]; ++q)
            {
                // Columns in row k are smaller than k, so a match refers to an entry of work that
                // already holds its final L value.
                const int at = slot[column[q]];
                if (at >= 0)
                    s -= work[at] * static_cast<double>(factor[q]);
            }
            s *= m_InverseDiagonal[k];
            work[p - b] = s;
            d -= s * s;
        }
        // Resets just the slots this row used, which keeps the cost proportional to the row length
        // instead of n.
        for (int p = b; p < e; ++p)
            slot[column[p]] = -1;
        // Written as a negation so that a NaN pivot fails too; the second test catches infinity.
        if (!(d > 0.0) || !std::isfinite(d))
            return false;
        const double root = std::sqrt(d);
        m_InverseDiagonal[i] = 1.0 / root;
        // Rounding to T happens here, after the row is complete, so the pivot was formed from
        // unrounded values of this row.
        for (int p = b; p < e; ++p)
            factor[p] = static_cast<T>(work[p - b]);
    }
    return true;
}

// The old factor is gone even when the call fails. The size test also refuses a matrix whose
// off-diagonal values have been released.
bool CFEMOrderedSystem::Factorize(double shift, bool singlePrecision)
{
    DropFactor();
    // Precondition picks the factor array by this flag.
    m_Single = singlePrecision;
    if (m_Size == 0 || m_Diagonal.size() != static_cast<size_t>(m_Size) || m_Value.size() != m_Column.size())
        return false;
    bool done = singlePrecision ? FactorizeInto(shift, m_FactorSingle)
                                : FactorizeInto(shift, m_FactorDouble);
    if (!done)
    {
        DropFactor();
        return false;
    }
    m_HasFactor = true;
    return true;
}

// Forward solve with L, then backward solve with its transpose, both in z and both from the same
// row storage.
template <typename T>
double CFEMOrderedSystem::Sweep(const std::vector<T>& factor, const double* r, double* z) const
{
    const int n = m_Size;
    const int* start = m_RowStart.data();
    const int* column = m_Column.data();
    const T* l = factor.data();
    const double* inverse = m_InverseDiagonal.data();
    // r.z = r L^-T L^-1 r = y.y with y = L^-1 r, the forward result.
    double rz = 0.0;
    for (int i = 0; i < n; ++i)
    {
        double s = r[i];
        for (int p = start[i]; p < start[i + 1]; ++p)
            s -= static_cast<double>(l[p]) * z[column[p]];
        const double y = s * inverse[i];
        z[i] = y;
        rz += y * y;
    }
    // Row i of L is column i of the transpose. Once z[i] is final, its share is taken from the
    // earlier unknowns, so each z[i] is complete when the loop reaches it.
    for (int i = n - 1; i >= 0; --i)
    {
        const double zi = z[i] * inverse[i];
        z[i] = zi;
        for (int p = start[i]; p < start[i + 1]; ++p)
            z[column[p]] -= static_cast<double>(l[p]) * zi;
    }
    return rz;
}

double CFEMOrderedSystem::Precondition(const double* r, double* z) const
{
    if (!m_HasFactor)
    {
        double rz = 0.0;
        for (int i = 0; i < m_Size; ++i)
        {
            z[i] = r[i];
            rz += r[i] * r[i];
        }
        return rz;
    }
    return m_Single ? Sweep(m_FactorSingle, r, z) : Sweep(m_FactorDouble, r, z);
}

// One pass over the rows does the work of three vector operations and a product. For diagonal 2,
// 3, off-diagonal 1 and new p = (1, 2), q becomes (4, 7) and the result is 2 + 2 * (6 + 2) = 18.
double CFEMOrderedSystem::UpdateAndMultiply(const double* z, double beta, double* p, double* q,
                                            double* x, double alpha) const
{
    const int n = m_Size;
    const int* start = m_Separate ? m_ProductStart.data() : m_RowStart.data();
    const int* column = m_Separate ? m_ProductColumn.data() : m_Column.data();
    const double* value = m_Separate ? m_ProductValue.data() : m_Value.data();
    const double* diagonal = m_Diagonal.data();
    const bool first = beta == 0.0;
    double pq = 0.0;
    for (int i = 0; i < n; ++i)
    {
        // Must precede the write to p[i], because the step belongs to the old direction.
        if (x)
            x[i] += alpha * p[i];
        // With beta 0 the old p is left out altogether, since 0 times a NaN would still be NaN.
        const double pi = first ? z[i] : z[i] + beta * p[i];
        p[i] = pi;
        double g = 0.0;
        for (int k = start[i]; k < start[i + 1]; ++k)
        {
            const int c = column[k];
            // Columns are below i, so p[c] is already the new value and q[c] was already assigned
            // in its own row. That is why q needs no clearing beforehand.
            g += value[k] * p[c];
            q[c] += value[k] * pi;
        }
        const double own = diagonal[i] * pi;
        q[i] = own + g;
        // Each off-diagonal entry stands for two symmetric ones, hence the factor 2 on g.
        pq += pi * (own + 2.0 * g);
    }
    return pq;
}

// As in UpdateAndMultiply, each stored entry serves both triangles. p and q must be different
// arrays, because q is written while later rows still read p.
void CFEMOrderedSystem::Multiply(const double* p, double* q) const
{
    const int n = m_Size;
    const int* start = m_Separate ? m_ProductStart.data() : m_RowStart.data();
    const int* column = m_Separate ? m_ProductColumn.data() : m_Column.data();
    const double* value = m_Separate ? m_ProductValue.data() : m_Value.data();
    for (int i = 0; i < n; ++i)
    {
        double g = m_Diagonal[i] * p[i];
        for (int k = start[i]; k < start[i + 1]; ++k)
        {
            g += value[k] * p[column[k]];
            q[column[k]] += value[k] * p[i];
        }
        q[i] = g;
    }
}

// Counts elements in use, not reserved capacity.
double CFEMOrderedSystem::GetBytes() const
{
    return static_cast<double>(m_RowStart.size() + m_ProductStart.size()) * sizeof(int) +
           static_cast<double>(m_Column.size() + m_ProductColumn.size()) * sizeof(int) +
           static_cast<double>(m_Value.size() + m_ProductValue.size()) * sizeof(double) +
           static_cast<double>(m_Diagonal.size()) * sizeof(double) +
           static_cast<double>(m_FactorSingle.size()) * sizeof(float) +
           static_cast<double>(m_FactorDouble.size()) * sizeof(double) +
           static_cast<double>(m_InverseDiagonal.size()) * sizeof(double);
}

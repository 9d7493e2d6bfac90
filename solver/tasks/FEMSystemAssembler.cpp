/*
 * Prepares and fills the global sparse system of a task. NumberQuadratic or a caller's Reset and
 * SetUnknown calls give each unknown a position and boundary; ClassifyUnknowns turns the
 * boundaries into classes, values and a merge map; BuildPattern fixes the nonzero positions for
 * that same map; AddElement then adds the element matrices into them. The steps must run in this
 * order, since AddElement reads the classes and can write only to entries the pattern already has.
 * Unknowns are 1-based in element tables and 0-based elsewhere.
 */
#include "FEMSystemAssembler.h"

#include "FEMBoundCondition.h"
#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMSegment.h"
#include "FEMTaskES.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

CFEMSystemAssembler::CFEMSystemAssembler() {}

CFEMSystemAssembler::~CFEMSystemAssembler() {}

// Overwrites all per-unknown arrays, so nothing from an earlier numbering survives; a negative
// count is taken as zero.
void CFEMSystemAssembler::Reset(int n)
{
    if (n < 0)
        n = 0;
    m_X.assign(n, 0.0);
    m_Y.assign(n, 0.0);
    m_Boundary.assign(n, nullptr);
    m_Class.assign(n, ClassFree);
    m_Prescribed.assign(n, 0.0);
    m_Flux.assign(n, 0.0);
}

void CFEMSystemAssembler::SetUnknown(int unknown, double x, double y, CFEMBoundary* boundary)
{
    if (unknown < 0 || unknown >= GetUnknownCount())
        return;
    m_X[unknown] = x;
    m_Y[unknown] = y;
    m_Boundary[unknown] = boundary;
}

int CFEMSystemAssembler::CountEdges(const std::vector<CFEMElement*>& elements)
{
    std::unordered_map<uint64_t, int> edges;
    edges.reserve(elements.size() * 2 + 16);
    for (const CFEMElement* element : elements)
    {
        if (!HasElementCorners(element))
            continue;
        int a = element->Node1->Number, b = element->Node2->Number, c = element->Node3->Number;
        // Inserting a key that is already present changes nothing, so a shared edge counts once:
        // two triangles with one common edge give 5, not 6. This relies on the key being the same
        // for both directions of an edge.
        edges.emplace(UndirectedEdgeKey(a, b), 0);
        edges.emplace(UndirectedEdgeKey(a, c), 0);
        edges.emplace(UndirectedEdgeKey(b, c), 0);
    }
    return static_cast<int>(edges.size());
}

// Works in two passes because the unknown count is known only after all edges are numbered, and
// SetUnknown ignores indices beyond the size given to Reset. The caller supplies table with one
// row of six entries per element.
int CFEMSystemAssembler::NumberQuadratic(const std::vector<CFEMNode*>& nodes,
                                         const std::vector<CFEMElement*>& elements, int** table)
{
    const int V = static_cast<int>(nodes.size());
    std::unordered_map<uint64_t, int> edges;
    edges.reserve(elements.size() * 2 + 16);
    int next = V;
    for (size_t e = 0; e < elements.size(); ++e)
    {
        const CFEMElement* element = elements[e];
        int* row = table[e];
        if (!HasElementCorners(element))
        {
            // A zero entry becomes index -1 later, which makes BuildPattern skip the element and
            // AddElement skip its rows.
            std::fill(row, row + 6, 0);
            continue;
        }
        int a = element->Node1->Number, b = element->Node2->Number, c = element->Node3->Number;
        const int pairs[3][2] = {{a, b}, {a, c}, {b, c}};
        int middle[3];
        for (int k = 0; k < 3; ++k)
        {
            // The new number is stored only if the edge is new; otherwise the earlier one is
            // returned. With V = 4 and elements (1,2,3) and (2,4,3), the first gets middles 5, 6,
            // 7 and the second 8, 7, 9, reusing 7 for edge 2-3, so n is 9.
            auto found = edges.emplace(UndirectedEdgeKey(pairs[k][0], pairs[k][1]), next + 1);
            if (found.second)
                ++next;
            middle[k] = found.first->second;
        }
        row[0] = a;
        row[1] = middle[0];
        row[2] = middle[1];
        row[3] = b;
        row[4] = middle[2];
        row[5] = c;
    }
    const int n = next;
    Reset(n);
    // List position i is used as the unknown here, while the table uses the node's Number, so the
    // node at position i must carry Number i + 1.
    for (int i = 0; i < V; ++i)
        if (nodes[i])
            SetUnknown(i, nodes[i]->X, nodes[i]->Y, FindBoundaryOfNode(nodes[i]));
    std::vector<char> done(n, 0);
    for (size_t e = 0; e < elements.size(); ++e)
    {
        const CFEMElement* element = elements[e];
        if (!HasElementCorners(element))
            continue;
        CFEMNode* corners[3] = {element->Node1, element->Node2, element->Node3};
        const int ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        // Table positions of the three edge middles, in the same edge order as ends; the first
        // pass wrote them to row[1], row[2] and row[4].
        const int local[3] = {1, 2, 4};
        for (int k = 0; k < 3; ++k)
        {
            int unknown = table[e][local[k]] - 1;
            if (unknown < V || unknown >= n || done[unknown])
                continue;
            done[unknown] = 1;
            CFEMNode* p = corners[ends[k][0]];
            CFEMNode* q = corners[ends[k][1]];
            SetUnknown(unknown, 0.5 * (p->X + q->X), 0.5 * (p->Y + q->Y), FindBoundaryOfEdge(p, q));
        }
    }
    return n;
}

// Groups the unknowns first, so each boundary finds its own without scanning them all. Only
// equipotential entries of map are written, so the caller must have set the others to their own
// index beforehand.
void CFEMSystemAssembler::ClassifyUnknowns(const std::vector<CFEMBoundary*>& boundaries, int* map)
{
    const int n = GetUnknownCount();
    // Unknowns by the number of their boundary and by equipotential condition number.
    std::map<int, std::vector<int>> byBoundary;
    std::map<int, std::vector<int>> byCondition;
    for (int i = 0; i < n; ++i)
    {
        CFEMBoundary* boundary = m_Boundary[i];
        if (!boundary || boundary->IsEmptyBoundCond() != 0)
            continue;
        byBoundary[boundary->GetNumber()].push_back(i);
        CFEMBoundCondition* condition = boundary->GetBoundCond();
        if (condition->GetType() == 4)
            byCondition[condition->GetNumber()].push_back(i);
    }
    std::vector<char> merged;
    for (CFEMBoundary* boundary : boundaries)
    {
        if (!boundary || boundary->IsEmptyBoundCond() != 0)
            continue;
        CFEMBoundCondition* condition = boundary->GetBoundCond();
        int type = condition->GetType();
        if (type == 1 || type == 2 || type == 3)
        {
            auto found = byBoundary.find(boundary->GetNumber());
            if (found == byBoundary.end())
                continue;
            CFEMSegment* segment = boundary->GetSegment();
            for (int i : found->second)
            {
                double t = segment ? segment->GetRelativeLength(m_X[i], m_Y[i]) : 0.0;
                // Rounding or a point slightly off the segment can put the relative length outside
                // 0 to 1; the clamp turns 1.0000001 into 1 before the condition is evaluated.
                t = std::min(1.0, std::max(0.0, t));
                double value = condition->GetValue(m_X[i], m_Y[i], t);
                if (type == 1)
                {
                    m_Class[i] = ClassValue;
                    m_Prescribed[i] = value;
                }
                else
                {
                    // AddElement treats this class like a free unknown; the flux is only recorded
                    // in m_Flux.
                    m_Class[i] = ClassFlux;
                    m_Flux[i] = value;
                }
            }
        }
        else if (type == 4)
        {
            auto found = byCondition.find(condition->GetNumber());
            if (found == byCondition.end() || found->second.empty())
                continue;
            // The group is keyed by condition, so separate boundaries with the same condition
            // number merge into one: unknowns 12, 5 and 9 all map to 5. A later boundary with that
            // number finds the same group and repeats the same result.
            int master = *std::min_element(found->second.begin(), found->second.end());
            for (int i : found->second)
            {
                m_Class[i] = ClassEquipotential;
                if (map)
                    map[i] = master;
            }
        }
    }
}

void CFEMSystemAssembler::BuildPattern(int n, int elementCount, int nodesPerElement,
                                       int* const* table, const int* map,
                                       Eigen::SparseMatrix<double>& matrix)
{
    matrix.resize(n, n);
    matrix.data().clear();
    if (n <= 0)
        return;
    const int m = nodesPerElement;
    std::vector<int> mapped(m);
    // One index out of range rejects the whole element, and both passes below use this same test,
    // so the slots counted and the entries written agree.
    auto mappedRow = [&](int e) -> bool {
        for (int k = 0; k < m; ++k)
        {
            int u = table[e][k] - 1;
            if (u < 0 || u >= n)
                return false;
            mapped[k] = map ? map[u] : u;
        }
        return true;
    };
    // Counts with repetitions, then the entries, then sorted and made unique per column.
    std::vector<int64_t> start(static_cast<size_t>(n) + 1, 0);
    // One slot is reserved for each diagonal. A merged unknown appears in no mapped pair, so
    // without it AddElement would find no entry for its unit diagonal.
    for (int j = 0; j < n; ++j)
        start[j + 1] = 1;
    for (int e = 0; e < elementCount; ++e)
        if (mappedRow(e))
            for (int k = 0; k < m; ++k)
                start[mapped[k] + 1] += m;
    for (int j = 0; j < n; ++j)
        start[j + 1] += start[j];
    std::vector<int> rows(static_cast<size_t>(start[n]));
    // Write cursors, one per column; start stays unchanged because the sorting loop still needs
    // the column bounds.
    std::vector<int64_t> fill(start.begin(), start.end() - 1);
    for (int j = 0; j < n; ++j)
        rows[fill[j]++] = j;
    for (int e = 0; e < elementCount; ++e)
        if (mappedRow(e))
            for (int k = 0; k < m; ++k)
                for (int l = 0; l < m; ++l)
                    rows[fill[mapped[k]]++] = mapped[l];
    int64_t nnz = 0;
    std::vector<int> outer(static_cast<size_t>(n) + 1, 0);
    for (int j = 0; j < n; ++j)
    {
        int64_t first = start[j];
        int count = static_cast<int>(start[j + 1] - first);
        // Sorting is needed twice: std::unique removes only adjacent duplicates, and FindEntry
        // searches the column by bisection. For one unmapped triangle with n = 3, each column
        // holds 1 + 3 = 4 entries and keeps 3, so nnz ends at 9.
        SortColumn(rows.data() + first, 0, count);
        int* begin = rows.data() + first;
        int* end = std::unique(begin, begin + count);
        int unique = static_cast<int>(end - begin);
        // The packed length never exceeds this column's original start, so moving entries down
        // cannot overwrite a column still to be read.
        std::copy(begin, end, rows.data() + nnz);
        nnz += unique;
        outer[j + 1] = static_cast<int>(nnz);
    }
    matrix.resizeNonZeros(static_cast<Eigen::Index>(nnz));
    std::copy(outer.begin(), outer.end(), matrix.outerIndexPtr());
    std::copy(rows.begin(), rows.begin() + nnz, matrix.innerIndexPtr());
    std::fill(matrix.valuePtr(), matrix.valuePtr() + nnz, 0.0);
}

// Bisects the row indices of column j, which must be sorted. The pointer leads into the matrix's
// own value array and is lost when its storage is rebuilt.
double* CFEMSystemAssembler::FindEntry(Eigen::SparseMatrix<double>& matrix, int i, int j)
{
    if (j < 0 || j >= matrix.outerSize() || i < 0 || i >= matrix.innerSize())
        return nullptr;
    const int* outer = matrix.outerIndexPtr();
    int* inner = matrix.innerIndexPtr();
    int* begin = inner + outer[j];
    // Eigen keeps a per-column count only in uncompressed mode; in compressed mode the next
    // column's start marks the end.
    int* end = matrix.innerNonZeroPtr() ? begin + matrix.innerNonZeroPtr()[j] : inner + outer[j + 1];
    int* found = std::lower_bound(begin, end, i);
    if (found == end || *found != i)
        return nullptr;
    return matrix.valuePtr() + (found - inner);
}

// Adds to what is already there, so matrix values and rightSide must start at zero and each
// element be passed once per assembly.
void CFEMSystemAssembler::AddElement(const int* row, int m, const double* K, const double* f,
                                     const int* map, Eigen::SparseMatrix<double>& matrix,
                                     Eigen::VectorXd& rightSide) const
{
    const int n = GetUnknownCount();
    for (int i = 0; i < m; ++i)
    {
        int own = row[i] - 1;
        if (own < 0 || own >= n)
            continue;
        int I = map ? map[own] : own;
        // A merged unknown gets its own equation x = 0, while its element terms continue below
        // into the master's row. Assigning instead of adding keeps the diagonal at 1 however many
        // elements share the unknown.
        if (m_Class[I] == ClassEquipotential && own != I)
        {
            if (double* d = FindEntry(matrix, own, own))
                *d = 1.0;
            rightSide[own] = 0.0;
        }
        if (m_Class[I] == ClassValue)
        {
            if (double* d = FindEntry(matrix, I, I))
                *d = 1.0;
            rightSide[I] = m_Prescribed[I];
            continue;
        }
        rightSide[I] += f[i];
        for (int j = 0; j < m; ++j)
        {
            int ownJ = row[j] - 1;
            if (ownJ < 0 || ownJ >= n)
                continue;
            int J = map ? map[ownJ] : ownJ;
            double k = K[i * m + j];
            // Moving the known term to the right side leaves the column empty, which keeps the
            // system symmetric beside the identity row: k = -2 with a prescribed 5 adds 10.
            if (m_Class[J] == ClassValue)
                rightSide[I] -= k * m_Prescribed[J];
            else if (double* entry = FindEntry(matrix, I, J))
                *entry += k;
        }
    }
}

double CFEMSystemAssembler::SourceScale(const CFEMGlobalUnitsData* units)
{
    if (!units)
        return EPS0;
    return units->GetVoltageUnitsCoef() * units->GetLengthUnitsCoef() * EPS0 /
           units->GetChargeUnitsCoef();
}

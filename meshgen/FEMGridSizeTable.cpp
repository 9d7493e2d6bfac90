/*
 * Works out the mesh size wanted at a point by handing a running size h through rows of grid-size
 * functions, which lower it. A boundary row can also borrow the front part of a region row through
 * a link, so the function objects stay in one place and Clear deletes them once. A long row that
 * is asked often gets a RowIndex, built during a query and dropped when the row grows; links and
 * indexes own no functions. Queries therefore write counters and indexes, and calls on one table
 * from several threads need a lock.
 */
#include "FEMGridSizeTable.h"

#include "FEMGridSizeFunction.h"

#include <algorithm>
#include <cmath>

// Row-0 functions whose size grows with the distance from a box (point functions and strips
// with a positive rate) are kept in a bounding-box tree; a subtree is skipped when the
// smallest size any of its functions can give at the point is not below the running size.
// The others are scanned one by one. The result is the same minimum as the plain scan.
class CFEMGridSizeTable::RowIndex
{
public:
    // Sorts the functions of the row into those with a box and a growth rate, which go into the
    // tree, and the rest, which go to m_plain. Null entries land in neither but still count in
    // m_count, because RowSize compares that number with the full length of the row.
    explicit RowIndex(const std::vector<CFEMGridSizeFunction*>& row) : m_count(row.size())
    {
        std::vector<Item> items;
        std::vector<double> p;
        for (CFEMGridSizeFunction* f : row)
        {
            if (!f)
                continue;
            p.clear();
            f->GetParameters(&p);
            Item it;
            it.f = f;
            bool bounded = false;
            // With p = {0, 0, 0.9604, 2, 1} the reach is 1, the box runs from -1 to 1 and the
            // slope is 0.9604. At (3, 0) the bound is 2 + 0.9604 * 2 = 3.9208, exactly what the
            // formula below gives there.
            if (f->GetType() == 1 && p.size() == 5 && p[4] > 0.0 && p[2] >= 0.0)
            {
                // h0 + k (0.9604 max(a, b) + 0.3978 min(a, b) - r) >= h0 + 0.9604 k (max(a, b) - r / 0.9604)
                const double reach = p[2] / 0.9604;
                it.box[0] = p[0] - reach;
                it.box[1] = p[1] - reach;
                it.box[2] = p[0] + reach;
                it.box[3] = p[1] + reach;
                it.h0 = p[3];
                it.slope = 0.9604 * p[4];
                bounded = true;
            }
            else if (f->GetType() == 5 && p.size() == 8 && p[6] > 0.0 && p[4] >= 0.0)
            {
                // Inside the strip the distance from the segment is at least the box distance.
                it.box[0] = std::min(p[0], p[2]) - p[4];
                // A segment from (0, 0) to (10, 0) with p[4] = 2 gets the box -2..12 by -2..2.
                it.box[1] = std::min(p[1], p[3]) - p[4];
                it.box[2] = std::max(p[0], p[2]) + p[4];
                it.box[3] = std::max(p[1], p[3]) + p[4];
                it.h0 = p[5];
                it.slope = p[6];
                bounded = true;
            }
            // The sum is finite only if every term is. A NaN would drop out of std::min in Build,
            // leaving the bound of a node too high for that function, so such functions are
            // scanned plainly.
            if (bounded && std::isfinite(it.box[0] + it.box[1] + it.box[2] + it.box[3] + it.h0 + it.slope))
                items.push_back(it);
            else
                m_plain.push_back(f);
        }
        if (!items.empty())
            Build(items, 0, items.size());
        // Build reorders the items in place and the nodes refer to them by position, so they are
        // taken over only after it has finished.
        m_items.swap(items);
    }

    size_t Count() const { return m_count; }

    // The plain functions run first, so the tree search starts with an h that is already low and
    // can skip more. A negative h means no size yet and switches the skipping off.
    double Size(double& x, double& y, double h) const
    {
        for (CFEMGridSizeFunction* f : m_plain)
            f->GetSizeValue(x, y, h);
        if (m_nodes.empty())
            return h;
        // Each step takes one entry off and puts at most two on, so the stack grows by no more
        // than one entry per level of the tree.
        int stack[128];
        int top = 0;
        stack[top++] = 0;
        while (top > 0)
        {
            const Node& n = m_nodes[stack[--top]];
            if (h >= 0.0 && Bound(n.box, n.h0, n.slope, x, y) > h)
                continue;
            if (n.left < 0)
            {
                for (size_t i = n.first; i < n.last; ++i)
                {
                    const Item& it = m_items[i];
                    // The item's own box, h0 and slope give a bound at least as high as that of
                    // its leaf, whose values are minima over up to four items, so single functions
                    // can still be skipped here.
                    if (h >= 0.0 && Bound(it.box, it.h0, it.slope, x, y) > h)
                        continue;
                    it.f->GetSizeValue(x, y, h);
                }
                continue;
            }
            // The nearer child last on the stack, so it is searched first.
            const Node& l = m_nodes[n.left];
            const Node& r = m_nodes[n.right];
            const bool leftFirst = Bound(l.box, l.h0, l.slope, x, y) <= Bound(r.box, r.h0, r.slope, x, y);
            if (top + 2 > 128)
            {
                // Deeper than any tree built here: scan the subtree's functions.
                for (size_t i = n.first; i < n.last; ++i)
                    m_items[i].f->GetSizeValue(x, y, h);
                continue;
            }
            stack[top++] = leftFirst ? n.right : n.left;
            stack[top++] = leftFirst ? n.left : n.right;
        }
        return h;
    }

private:
    struct Item
    {
        CFEMGridSizeFunction* f = nullptr;
        double box[4] = {0, 0, 0, 0};
        double h0 = 0.0;
        double slope = 0.0;
    };
    // Covers m_items[first, last) with the union of their boxes and the smallest h0 and slope
    // among them, so its bound holds for each item in the range. A negative left marks a leaf.
    struct Node
    {
        double box[4];
        double h0;
        double slope;
        size_t first, last;
        int left = -1, right = -1;
    };

    // A lower bound of the sizes the functions can give at (x, y), kept slightly low so that
    // rounding never skips a function that would lower the size.
    static double Bound(const double* box, double h0, double slope, double x, double y)
    {
        // Both distances are 0 inside the box. The larger of the two never exceeds the true
        // distance: for the box 0..1 by 0..1 and the point (4, 5) they are 3 and 4, so 4 is used
        // where the true distance is 5.
        const double dx = std::max(0.0, std::max(box[0] - x, x - box[2]));
        const double dy = std::max(0.0, std::max(box[1] - y, y - box[3]));
        const double bound = h0 + slope * std::max(dx, dy);
        // The absolute value makes a negative bound move down as well.
        return bound - 1e-9 * std::fabs(bound);
    }

    // Appends the node for items [first, last) and then its subtrees, and returns its index.
    // Ranges of more than four items are halved: 10 items become 5 and 5, and each 5 becomes
    // leaves of 2 and 3.
    int Build(std::vector<Item>& items, size_t first, size_t last)
    {
        Node n;
        n.first = first;
        n.last = last;
        // The box starts inside out, so the first item sets all four sides.
        n.box[0] = n.box[1] = HUGE_VAL;
        n.box[2] = n.box[3] = -HUGE_VAL;
        n.h0 = HUGE_VAL;
        n.slope = HUGE_VAL;
        for (size_t i = first; i < last; ++i)
        {
            const Item& it = items[i];
            n.box[0] = std::min(n.box[0], it.box[0]);
            n.box[1] = std::min(n.box[1], it.box[1]);
            n.box[2] = std::max(n.box[2], it.box[2]);
            n.box[3] = std::max(n.box[3], it.box[3]);
            n.h0 = std::min(n.h0, it.h0);
            n.slope = std::min(n.slope, it.slope);
        }
        // The node goes in before its children, which makes the root node 0, where Size starts.
        // The recursion can reallocate m_nodes, so the node is reached by index afterwards and not
        // through a reference.
        const int index = static_cast<int>(m_nodes.size());
        m_nodes.push_back(n);
        if (last - first > 4)
        {
            // The split runs across the longer side of the box. The sum of an item's two sides is
            // twice its centre, which is enough for ordering.
            const bool byX = n.box[2] - n.box[0] >= n.box[3] - n.box[1];
            const size_t mid = first + (last - first) / 2;
            std::nth_element(items.begin() + first, items.begin() + mid, items.begin() + last,
                             [byX](const Item& a, const Item& b) {
                                 return byX ? a.box[0] + a.box[2] < b.box[0] + b.box[2]
                                            : a.box[1] + a.box[3] < b.box[1] + b.box[3];
                             });
            const int left = Build(items, first, mid);
            const int right = Build(items, mid, last);
            m_nodes[index].left = left;
            m_nodes[index].right = right;
        }
        return index;
    }

    size_t m_count;
    std::vector<CFEMGridSizeFunction*> m_plain;
    std::vector<Item> m_items;
    std::vector<Node> m_nodes;
};

CFEMGridSizeTable::CFEMGridSizeTable() : IndexedRows(true) {}

// Negative region numbers are mapped to row 0 just as in AddFunction, so the index dropped is that
// of the row f went into. A row beyond the indexes has none to drop.
void CFEMGridSizeTable::Invalidate(std::vector<std::unique_ptr<RowIndex>>& indexes, const CFEMGridSizeFunction* f)
{
    if (!f)
        return;
    const size_t row = static_cast<size_t>(std::max(0, f->GetRegionNumber()));
    if (row < indexes.size())
        indexes[row].reset();
}

CFEMGridSizeTable::~CFEMGridSizeTable()
{
    Clear();
}

// The indexes and links must go together with the functions: an index keeps raw pointers to them,
// and a link keeps a count that belongs to the old row.
void CFEMGridSizeTable::Clear()
{
    for (auto& row : RegionFunctions)
        for (CFEMGridSizeFunction* f : row)
            delete f;
    for (auto& row : BoundaryFunctions)
        for (CFEMGridSizeFunction* f : row)
            delete f;
    RegionFunctions.clear();
    BoundaryFunctions.clear();
    m_boundaryLinks.clear();
    m_regionIndexes.clear();
    m_boundaryIndexes.clear();
    m_regionQueries.clear();
    m_boundaryQueries.clear();
}

// The table owns f from here on. A function with region number 3 added to an empty table creates
// rows 0 to 3 and goes into the last.
void CFEMGridSizeTable::AddFunction(std::vector<std::vector<CFEMGridSizeFunction*>>& table,
                                    CFEMGridSizeFunction* f)
{
    if (!f)
        return;
    int r = f->GetRegionNumber();
    if (r < 0)
        r = 0;  // no caller makes negative numbers; such a function applies everywhere
    while (table.size() <= static_cast<size_t>(r))
        table.emplace_back();
    table[r].push_back(f);
}

void CFEMGridSizeTable::AddRegionFunction(CFEMGridSizeFunction* f)
{
    AddFunction(RegionFunctions, f);
    Invalidate(m_regionIndexes, f);
}

void CFEMGridSizeTable::AddBoundaryFunction(CFEMGridSizeFunction* f)
{
    AddFunction(BoundaryFunctions, f);
    Invalidate(m_boundaryIndexes, f);
}

// Stores a length instead of pointers, which works because functions are appended at the end of a
// row. Linked at 5 functions, a region row that grows to 8 still shows its first 5; linking it
// again raises the count to 8. An empty region row leaves no link.
void CFEMGridSizeTable::LinkRegionRow(unsigned boundaryRow, unsigned regionRow)
{
    const size_t count = regionRow < RegionFunctions.size() ? RegionFunctions[regionRow].size() : 0;
    if (count == 0)
        return;
    if (m_boundaryLinks.size() <= boundaryRow)
        m_boundaryLinks.resize(static_cast<size_t>(boundaryRow) + 1);
    std::vector<RowLink>& links = m_boundaryLinks[boundaryRow];
    for (RowLink& link : links)
        if (link.Row == regionRow)
        {
            link.Count = count;
            return;
        }
    links.push_back({regionRow, count});
}

int CFEMGridSizeTable::GetBoundaryLinkCount(unsigned row) const
{
    return row < m_boundaryLinks.size() ? static_cast<int>(m_boundaryLinks[row].size()) : 0;
}

// Linked functions count once, in their region row.
size_t CFEMGridSizeTable::GetFunctionCount() const
{
    size_t n = 0;
    for (const auto& row : RegionFunctions)
        n += row.size();
    for (const auto& row : BoundaryFunctions)
        n += row.size();
    return n;
}

int CFEMGridSizeTable::GetRegionRowCount() const
{
    return static_cast<int>(RegionFunctions.size());
}

int CFEMGridSizeTable::GetRegionRowSize(unsigned row) const
{
    return row < RegionFunctions.size() ? static_cast<int>(RegionFunctions[row].size()) : 0;
}

// A position outside the table gives null, as an empty slot does.
CFEMGridSizeFunction* CFEMGridSizeTable::GetRegionFunction(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= RegionFunctions.size())
        return nullptr;
    const auto& r = RegionFunctions[row];
    return static_cast<size_t>(column) < r.size() ? r[column] : nullptr;
}

int CFEMGridSizeTable::GetBoundaryRowCount() const
{
    return static_cast<int>(BoundaryFunctions.size());
}

int CFEMGridSizeTable::GetBoundaryRowSize(unsigned row) const
{
    return row < BoundaryFunctions.size() ? static_cast<int>(BoundaryFunctions[row].size()) : 0;
}

CFEMGridSizeFunction* CFEMGridSizeTable::GetBoundaryFunction(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= BoundaryFunctions.size())
        return nullptr;
    const auto& r = BoundaryFunctions[row];
    return static_cast<size_t>(column) < r.size() ? r[column] : nullptr;
}

// The caller must make sure that row lies inside the table. Rows under 16 functions are scanned
// without counting the query.
double CFEMGridSizeTable::RowSize(std::vector<std::vector<CFEMGridSizeFunction*>>& table,
                                  std::vector<std::unique_ptr<RowIndex>>& indexes, std::vector<unsigned>& queries,
                                  double& x, double& y, unsigned row, double h)
{
    const std::vector<CFEMGridSizeFunction*>& functions = table[row];
    if (IndexedRows && functions.size() >= 16)
    {
        if (indexes.size() < table.size())
        {
            indexes.resize(table.size());
            queries.resize(table.size(), 0);
        }
        std::unique_ptr<RowIndex>& index = indexes[row];
        // Comparing lengths also catches a row that was lengthened directly through the public
        // tables.
        if (index && index->Count() != functions.size())
            index.reset();
        // The first 63 queries scan the row; the 64th builds the index and is already answered by
        // it. The count restarts at 0, so a dropped index has to be earned again.
        if (!index && ++queries[row] >= 64)
        {
            queries[row] = 0;
            index.reset(new RowIndex(functions));
        }
        if (index)
            return index->Size(x, y, h);
    }
    for (CFEMGridSizeFunction* f : functions)
        if (f)
            f->GetSizeValue(x, y, h);
    return h;
}

// A row past the end of the table still gets the functions of row 0.
double CFEMGridSizeTable::TableSize(std::vector<std::vector<CFEMGridSizeFunction*>>& table,
                                    std::vector<std::unique_ptr<RowIndex>>& indexes,
                                    std::vector<unsigned>& queries, double& x, double& y, unsigned row, double h)
{
    if (row < table.size())
        h = RowSize(table, indexes, queries, x, y, row, h);
    if (!table.empty())
        h = RowSize(table, indexes, queries, x, y, 0, h);
    return h;
}

double CFEMGridSizeTable::LinkedSize(double& x, double& y, unsigned row, double h)
{
    if (row >= m_boundaryLinks.size())
        return h;
    for (const RowLink& link : m_boundaryLinks[row])
    {
        if (link.Row >= RegionFunctions.size())
            continue;
        const std::vector<CFEMGridSizeFunction*>& functions = RegionFunctions[link.Row];
        // The index covers the whole region row, so it can stand in for the link only while the
        // link covers the whole row too. Once the row has grown from 20 to 21 functions, the first
        // 20 are scanned one by one.
        if (link.Count == functions.size())
        {
            h = RowSize(RegionFunctions, m_regionIndexes, m_regionQueries, x, y, link.Row, h);
            continue;
        }
        for (size_t k = 0; k < link.Count && k < functions.size(); ++k)
            if (functions[k])
                functions[k]->GetSizeValue(x, y, h);
    }
    return h;
}

double CFEMGridSizeTable::GetRegionSize(double& x, double& y, unsigned row, double h)
{
    return TableSize(RegionFunctions, m_regionIndexes, m_regionQueries, x, y, row, h);
}

// Linked functions come after the row's own and before row 0, the place they would have as clones
// at the end of the row. Only links of the asked row count; those of row 0 are not applied to
// other rows.
double CFEMGridSizeTable::GetBoundarySize(double& x, double& y, unsigned row, double h)
{
    if (row < BoundaryFunctions.size())
        h = RowSize(BoundaryFunctions, m_boundaryIndexes, m_boundaryQueries, x, y, row, h);
    h = LinkedSize(x, y, row, h);
    if (!BoundaryFunctions.empty())
        h = RowSize(BoundaryFunctions, m_boundaryIndexes, m_boundaryQueries, x, y, 0, h);
    return h;
}

// The size from the boundary table goes into the region table as its starting h, which lets the
// region indexes skip more. If the rows and links used are all empty, h comes back unchanged, -1
// included.
double CFEMGridSizeTable::GetSize(double& x, double& y, unsigned regionRow, unsigned boundaryRow, double h)
{
    h = GetBoundarySize(x, y, boundaryRow, h);
    return TableSize(RegionFunctions, m_regionIndexes, m_regionQueries, x, y, regionRow, h);
}

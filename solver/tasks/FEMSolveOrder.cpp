/*
 * Renumbers the unknowns of a sparse graph by breadth-first search, one connected component after
 * another. Compute uses Levels for trial searches that look for a root with a deep level
 * structure, then numbers the component from that root. Both share the mark array: trial searches
 * write rising stamps, and the final numbering writes -1, which takes an unknown out of later
 * searches.
 */
#include "FEMSolveOrder.h"

#include <algorithm>

CFEMSolveOrder::CFEMSolveOrder() {}

CFEMSolveOrder::~CFEMSolveOrder() {}

// The result is the number of levels, 1 for an isolated root. Each call needs a stamp above the
// earlier ones.
int CFEMSolveOrder::Levels(int root, const int* start, const int* neighbours,
                           std::vector<int>& mark, int stamp, std::vector<int>& queue,
                           int& lastLevel)
{
    queue.clear();
    queue.push_back(root);
    mark[root] = stamp;
    int depth = 0;
    size_t levelBegin = 0;
    while (levelBegin < queue.size())
    {
        const size_t levelEnd = queue.size();
        lastLevel = static_cast<int>(levelBegin);
        for (size_t q = levelBegin; q < levelEnd; ++q)
        {
            const int u = queue[q];
            for (int k = start[u]; k < start[u + 1]; ++k)
            {
                const int v = neighbours[k];
                // A smaller stamp is left from an earlier trial and counts as unvisited, so mark
                // needs no clearing between searches.
                if (mark[v] >= 0 && mark[v] < stamp)
                {
                    mark[v] = stamp;
                    queue.push_back(v);
                }
            }
        }
        levelBegin = levelEnd;
        ++depth;
    }
    return depth;
}

void CFEMSolveOrder::Compute(int kind, int n, const int* start, const int* neighbours,
                             std::vector<int>& order)
{
    order.resize(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (kind == OrderNatural || n <= 1)
        return;
    // mark: 0 unvisited; stamps > 0 mark the trial searches; -1 ordered.
    std::vector<int> mark(static_cast<size_t>(n), 0);
    std::vector<int> queue;
    queue.reserve(static_cast<size_t>(n));
    auto degree = [start](int u) { return start[u + 1] - start[u]; };
    int stamp = 0;
    int placed = 0;
    for (int seed = 0; seed < n; ++seed)
    {
        // Already numbered with an earlier component; otherwise the seed opens a new one.
        if (mark[seed] < 0)
            continue;
        // Pseudo-peripheral root: move to a smallest-degree unknown of the last level
        // while the depth grows.
        int root = seed;
        int lastLevel = 0;
        int depth = Levels(root, start, neighbours, mark, ++stamp, queue, lastLevel);
        for (int trial = 0; trial < 8; ++trial)
        {
            int best = queue[lastLevel];
            for (size_t q = lastLevel; q < queue.size(); ++q)
                if (degree(queue[q]) < degree(best))
                    best = queue[q];
            int bestLast = 0;
            int d = Levels(best, start, neighbours, mark, ++stamp, queue, bestLast);
            // No deeper, so the old root stays. On the path 1-0-2, seed 0 has depth 2 and unknown
            // 1 has depth 3; the next trial from 2 is also 3, and 1 remains the root.
            if (d <= depth)
                break;
            root = best;
            depth = d;
            lastLevel = bestLast;
        }
        // Breadth-first from the root, neighbours by ascending degree (Cuthill-McKee)
        // or as listed.
        const int first = placed;
        order[placed++] = root;
        mark[root] = -1;
        std::vector<int> next;
        // The filled part of order serves as the queue, with placed as its moving end.
        for (int q = first; q < placed; ++q)
        {
            const int u = order[q];
            next.clear();
            for (int k = start[u]; k < start[u + 1]; ++k)
            {
                const int v = neighbours[k];
                // Any stamp will do here, since only -1 means numbered; setting it at once keeps a
                // shared neighbour from being placed twice.
                if (mark[v] >= 0)
                {
                    mark[v] = -1;
                    next.push_back(v);
                }
            }
            // The stable sort keeps neighbours of equal degree in their listed order.
            if (kind != OrderLevels)
                std::stable_sort(next.begin(), next.end(),
                                 [&](int a, int b) { return degree(a) < degree(b); });
            for (int v : next)
                order[placed++] = v;
        }
        // Only this component's range is reversed, so the components keep their sequence.
        if (kind == OrderReverseCM)
            std::reverse(order.begin() + first, order.begin() + placed);
    }
}

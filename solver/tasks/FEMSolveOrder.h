#pragma once

#include "SoltraneExport.h"

#include <vector>

// Orders of the unknowns of a symmetric sparse system for the iterative solve.
// The graph is given by adjacency lists (start[n + 1], neighbours), both
// directions present, no self loops. order[new] = old.
class SOLTRANE_API CFEMSolveOrder
{
public:
    enum
    {
        OrderNatural = 0,      // as numbered
        OrderCuthillMcKee = 1, // breadth-first from a peripheral unknown, by degree
        OrderReverseCM = 2,    // the same, reversed
        OrderLevels = 3        // breadth-first in the order neighbours are listed
    };

    CFEMSolveOrder();
    virtual ~CFEMSolveOrder();

    static void Compute(int kind, int n, const int* start, const int* neighbours,
                        std::vector<int>& order);

private:
    // Breadth-first levels from root over unvisited unknowns; returns the depth and
    // leaves the last level's unknowns at the end of queue[first, end).
    static int Levels(int root, const int* start, const int* neighbours, std::vector<int>& mark,
                      int stamp, std::vector<int>& queue, int& lastLevel);
};

// The list control's row sort: numeric and text keys, ties and direction.
#include "ZeltListSort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

// The id records the starting position, so the order of rows with equal cells can be checked after
// a sort.
struct Row
{
    std::string cell;
    int id;
};

// Sorts its own copy of the rows and returns their ids in the new order, with the number of swaps
// if asked for.
std::vector<int> SortNumeric(std::vector<Row> rows, bool ascending, int* swaps = nullptr)
{
    int count = 0;
    // The bounds are inclusive, so an empty list passes 0 and -1. The sort sees rows only through
    // the callbacks: key by index, comparison, swap.
    ZeltQuickSortRows(
        0, (int)rows.size() - 1, ascending, [&](int i) { return std::atof(rows[i].cell.c_str()); },
        [](double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); },
        [&](int a, int b) {
            std::swap(rows[a], rows[b]);
            ++count;
        });
    if (swaps)
        *swaps = count;
    std::vector<int> ids;
    for (const Row& r : rows)
        ids.push_back(r.id);
    return ids;
}

// The key callback returns a copy of the text, so a key the sort holds on to stays valid while the
// cells are swapped.
std::vector<std::string> SortText(std::vector<std::string> cells, bool ascending)
{
    ZeltQuickSortRows(
        0, (int)cells.size() - 1, ascending, [&](int i) { return cells[i]; },
        [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()); },
        [&](int a, int b) { std::swap(cells[a], cells[b]); });
    return cells;
}

TEST(ListSort, NumbersAndTexts)
{
    EXPECT_TRUE(ZeltIsNumberText("10"));
    EXPECT_TRUE(ZeltIsNumberText("1e2"));
    EXPECT_TRUE(ZeltIsNumberText("-"));
    EXPECT_TRUE(ZeltIsNumberText(""));
    EXPECT_TRUE(ZeltIsNumberText(" +1.5E-3"));
    EXPECT_FALSE(ZeltIsNumberText("n/a"));
    EXPECT_FALSE(ZeltIsNumberText("1,5"));
    EXPECT_EQ(SortNumeric({{"10", 0}, {"9", 1}, {"1e2", 2}}, true), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(SortNumeric({{"10", 0}, {"9", 1}, {"1e2", 2}}, false), (std::vector<int>{2, 0, 1}));
    // A sign alone or an empty cell counts as 0.
    EXPECT_EQ(SortNumeric({{"3", 0}, {"-", 1}, {"", 2}, {"-2", 3}}, true)[0], 3);
    // As text, "10" comes before "1e2" because 0 sorts before e, and both come before "9".
    EXPECT_EQ(SortText({"10", "9", "1e2", "n/a"}, true), (std::vector<std::string>{"10", "1e2", "9", "n/a"}));
    EXPECT_EQ(SortText({"b", "A", "c"}, false), (std::vector<std::string>{"c", "b", "A"}));
}

TEST(ListSort, EqualKeysAreNotSwapped)
{
    // The pivot row meets itself and its equals without a swap.
    int swaps = -1;
    // The count starts at -1, so the 0 below must have come from the sort.
    EXPECT_EQ(SortNumeric({{"5", 0}, {"5", 1}, {"5", 2}, {"5", 3}}, true, &swaps), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(swaps, 0);
    // The exact order of the partition with ties: the table the algorithm gives.
    struct Case
    {
        std::vector<Row> rows;
        bool ascending;
        std::vector<int> order;
    };
    // Ties can change order. In the first case the cells 2, 1, 2, 1 need just the outer two rows
    // exchanged, which leaves ids 3, 1, 2, 0 with both equal pairs reversed.
    const Case cases[] = {
        {{{"2", 0}, {"1", 1}, {"2", 2}, {"1", 3}}, true, {3, 1, 2, 0}},
        {{{"1", 0}, {"2", 1}, {"1", 2}}, true, {0, 2, 1}},
        {{{"3", 0}, {"1", 1}, {"3", 2}, {"2", 3}}, false, {0, 2, 3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortNumeric(c.rows, c.ascending), c.order);
}

} // namespace

#pragma once

#include "FenwrightExport.h"

// The in-place quicksort of the list control's rows by one column. key(i) gives
// row i's cell, compare(a, b) orders two cells (<0, 0, >0), swap(i, j) exchanges
// two rows. Rows whose cells compare equal are never swapped with each other.
template <class GetKey, class Compare, class Swap>
void ZeltQuickSortRows(int low, int high, bool ascending, const GetKey& key, const Compare& compare, const Swap& swap)
{
    if (low >= high)
        return;
    const auto pivot = key((low + high) / 2);
    int i = low;
    int j = high;
    while (i <= j) {
        if (ascending) {
            while (compare(key(i), pivot) < 0 && i < high)
                ++i;
            while (compare(key(j), pivot) > 0 && j > low)
                --j;
        } else {
            while (compare(key(i), pivot) > 0 && i < high)
                ++i;
            while (compare(key(j), pivot) < 0 && j > low)
                --j;
        }
        if (i <= j) {
            if (compare(key(i), key(j)) != 0)
                swap(i, j);
            ++i;
            --j;
        }
    }
    ZeltQuickSortRows(low, j, ascending, key, compare, swap);
    ZeltQuickSortRows(i, high, ascending, key, compare, swap);
}

// TRUE when every character is a digit, a space, a sign, a point or an exponent letter.
FENWRIGHT_API int ZeltIsNumberText(const char* text);

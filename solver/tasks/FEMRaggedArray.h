#pragma once

#include <algorithm>

// An owning table of rows of T, each row an array of its own length, seen by
// the code that reads it as the plain T** the task tables are. Rows are made
// with Allocate and AllocateRow and freed by Clear or the destructor.
// A table of raw rows handed over by assignment (made with new[]) is adopted:
// its row count is then the owner's counter given at construction.
template <class T> class CFEMRaggedArray
{
public:
    explicit CFEMRaggedArray(const int* ownerRows = nullptr)
        : m_pRows(nullptr), m_RowCount(0), m_IsAdopted(false), m_pOwnerRows(ownerRows)
    {
    }
    ~CFEMRaggedArray() { Clear(); }

    CFEMRaggedArray(const CFEMRaggedArray&) = delete;
    CFEMRaggedArray& operator=(const CFEMRaggedArray&) = delete;

    // Puts a raw table in place as a raw member would take it: the previous
    // table is not freed (a borrowed one is handed back by assigning null);
    // a table put in is owned from then on.
    CFEMRaggedArray& operator=(T** rows)
    {
        m_pRows = rows;
        m_RowCount = 0;
        m_IsAdopted = rows != nullptr;
        return *this;
    }

    operator T**() const { return m_pRows; }

    // Replaces the table by rows null rows (at least one slot).
    void Allocate(int rows)
    {
        Clear();
        m_RowCount = std::max(rows, 1);
        m_pRows = new T*[m_RowCount]();
    }

    // Row r with width values (at least one), zeroed unless zero is false; an
    // earlier row r is freed.
    T* AllocateRow(int r, int width, bool zero = true)
    {
        const int n = std::max(width, 1);
        T* row = zero ? new T[n]() : new T[n];
        if (m_pRows[r])
            delete[] m_pRows[r];
        m_pRows[r] = row;
        return row;
    }

    void Clear()
    {
        if (m_pRows)
        {
            const int rows = m_IsAdopted ? (m_pOwnerRows ? *m_pOwnerRows : 0) : m_RowCount;
            for (int r = 0; r < rows; ++r)
                delete[] m_pRows[r];
            delete[] m_pRows;
        }
        m_pRows = nullptr;
        m_RowCount = 0;
        m_IsAdopted = false;
    }

private:
    T** m_pRows;
    int m_RowCount;
    bool m_IsAdopted;
    const int* m_pOwnerRows;
};

/*
 * Puts an int-indexed array interface over a std::vector, which owns the elements and does the
 * growing. Element access goes through Checked, while the growing methods first widen the vector
 * with SetSize. Any change of size may move the elements, so pointers and references taken earlier
 * must not be used after it.
 */
#pragma once

#include "Object.h"
#include "OrvAssert.h"
#include "SerializeElements.h"

#include <vector>

// A growable array of values. Serialize writes the count and the elements
// through SerializeElements.
template <class TYPE, class ARG_TYPE>
class CArray : public CObject
{
public:
    CArray() = default;
    ~CArray() override = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    // -1 for an empty array.
    int GetUpperBound() const { return GetSize() - 1; }
    // New elements are value-initialised; nGrowBy is accepted and ignored.
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        (void)nGrowBy;
        // A negative size empties the array.
        m_data.resize(nNewSize > 0 ? static_cast<size_t>(nNewSize) : 0);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(int nIndex) const { return m_data[Checked(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        ORV_ASSERT(nIndex >= 0);
        // Setting index 5 in an array of 3 makes the size 6; elements 3 and 4 are
        // value-initialised.
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[nIndex] = newElement;
    }
    int Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetUpperBound();
    }
    int Append(const CArray& src)
    {
        int nOldSize = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        // The index of the first appended element.
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this != &src)
            m_data = src.m_data;
    }

    TYPE operator[](int nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& operator[](int nIndex) { return m_data[Checked(nIndex)]; }

    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        ORV_ASSERT(nIndex >= 0 && nCount >= 0);
        // Inserting 2 elements at index 5 of an array of 2 first widens it to 5, and the size ends
        // at 7.
        if (nIndex > GetSize())
            SetSize(nIndex);
        TYPE value = newElement;
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), value);
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        ORV_ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= GetSize());
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }
    void InsertAt(int nStartIndex, CArray* pNewArray)
    {
        ORV_ASSERT(nStartIndex >= 0 && pNewArray != nullptr);
        if (nStartIndex > GetSize())
            SetSize(nStartIndex);
        // Copied because pNewArray may be this array, and a vector must not insert a range of its
        // own elements.
        std::vector<TYPE> copy = pNewArray->m_data;
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }

    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_data.size()));
            SerializeElements<TYPE>(ar, GetData(), GetSize());
        } else {
            // Grows as the elements are read, so a damaged count allocates
            // no more than the data that is really there.
            DWORD nCount = ar.ReadCount();
            // Cleared only after the count was accepted, so a bad count leaves the old contents in
            // place.
            RemoveAll();
            const DWORD nChunk = 4096;
            for (DWORD nDone = 0; nDone < nCount;) {
                // A count of 10000 is read as 4096, 4096 and 1808 elements.
                DWORD nNow = nCount - nDone < nChunk ? nCount - nDone : nChunk;
                SetSize(static_cast<int>(nDone + nNow));
                // GetData is asked again for each chunk because SetSize may have moved the
                // elements.
                SerializeElements<TYPE>(ar, GetData() + nDone, static_cast<int>(nNow));
                nDone += nNow;
            }
        }
    }

private:
    // The index must lie from 0 to GetSize() - 1, so an empty array has no valid one.
    size_t Checked(int nIndex) const
    {
        ORV_ASSERT(nIndex >= 0 && nIndex < GetSize());
        return static_cast<size_t>(nIndex);
    }

    std::vector<TYPE> m_data;
};

/*
 * Wraps CArray<DWORD, DWORD> in a plain class that archives can store and create by its class tag.
 */
#pragma once

#include "Array.h"
#include "Object.h"

// A growable array of DWORDs. Serialize writes the count and the values.
class ORVFRAME_API CDWordArray : public CObject
{
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray();
    ~CDWordArray() override;

    int GetSize() const;
    int GetUpperBound() const;
    // New elements are 0; nGrowBy is accepted and ignored.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void FreeExtra();
    void RemoveAll();

    DWORD GetAt(int nIndex) const;
    void SetAt(int nIndex, DWORD newElement);
    // The reference holds only until the array next changes size.
    DWORD& ElementAt(int nIndex);
    // Null when the array is empty.
    const DWORD* GetData() const;
    DWORD* GetData();

    void SetAtGrow(int nIndex, DWORD newElement);
    int Add(DWORD newElement);
    // Returns the old size, which is the index of the first element added.
    int Append(const CDWordArray& src);
    void Copy(const CDWordArray& src);

    DWORD operator[](int nIndex) const;
    DWORD& operator[](int nIndex);

    void InsertAt(int nIndex, DWORD newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    void InsertAt(int nStartIndex, CDWordArray* pNewArray);

    void Serialize(CArchive& ar) override;

private:
    // Holds all the elements; the class has no other state to keep in step with it.
    CArray<DWORD, DWORD> m_array;
};

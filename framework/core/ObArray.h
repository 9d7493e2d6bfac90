#pragma once

#include "Array.h"
#include "Object.h"

// A growable array of object pointers. It owns nothing. Serialize writes the
// count and each object through its tag.
class ORVFRAME_API CObArray : public CObject
{
    DECLARE_SERIAL(CObArray)
public:
    CObArray();
    ~CObArray() override;

    int GetSize() const;
    int GetUpperBound() const;
    // New elements are null; nGrowBy is accepted and ignored (growth is geometric).
    void SetSize(int nNewSize, int nGrowBy = -1);
    void FreeExtra();
    void RemoveAll();

    CObject* GetAt(int nIndex) const;
    void SetAt(int nIndex, CObject* newElement);
    CObject*& ElementAt(int nIndex);
    const CObject** GetData() const;
    CObject** GetData();

    void SetAtGrow(int nIndex, CObject* newElement);
    int Add(CObject* newElement);
    int Append(const CObArray& src);
    void Copy(const CObArray& src);

    CObject* operator[](int nIndex) const;
    CObject*& operator[](int nIndex);

    void InsertAt(int nIndex, CObject* newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    void InsertAt(int nStartIndex, CObArray* pNewArray);

    void Serialize(CArchive& ar) override;

private:
    CArray<CObject*, CObject*> m_array;
};

/*
 * Forwards the array operations to m_array, a CArray of DWORDs, so its rules for indexes, growth
 * and empty arrays hold here as well. What this class adds is its own entry as a serialisable
 * class.
 */
#include "DWordArray.h"

// The 0 is the schema. CArchive raises badSchema if a file holds a different one, so a change to
// the stored layout needs a new number.
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)

CDWordArray::CDWordArray() = default;
CDWordArray::~CDWordArray() = default;

int CDWordArray::GetSize() const { return m_array.GetSize(); }
int CDWordArray::GetUpperBound() const { return m_array.GetUpperBound(); }
void CDWordArray::SetSize(int nNewSize, int nGrowBy) { m_array.SetSize(nNewSize, nGrowBy); }
void CDWordArray::FreeExtra() { m_array.FreeExtra(); }
void CDWordArray::RemoveAll() { m_array.RemoveAll(); }
DWORD CDWordArray::GetAt(int nIndex) const { return m_array.GetAt(nIndex); }
void CDWordArray::SetAt(int nIndex, DWORD newElement) { m_array.SetAt(nIndex, newElement); }
DWORD& CDWordArray::ElementAt(int nIndex) { return m_array.ElementAt(nIndex); }
const DWORD* CDWordArray::GetData() const { return m_array.GetData(); }
DWORD* CDWordArray::GetData() { return m_array.GetData(); }
void CDWordArray::SetAtGrow(int nIndex, DWORD newElement) { m_array.SetAtGrow(nIndex, newElement); }
int CDWordArray::Add(DWORD newElement) { return m_array.Add(newElement); }
int CDWordArray::Append(const CDWordArray& src) { return m_array.Append(src.m_array); }
void CDWordArray::Copy(const CDWordArray& src) { m_array.Copy(src.m_array); }
DWORD CDWordArray::operator[](int nIndex) const { return m_array[nIndex]; }
DWORD& CDWordArray::operator[](int nIndex) { return m_array[nIndex]; }
void CDWordArray::InsertAt(int nIndex, DWORD newElement, int nCount) { m_array.InsertAt(nIndex, newElement, nCount); }
void CDWordArray::RemoveAt(int nIndex, int nCount) { m_array.RemoveAt(nIndex, nCount); }
// pNewArray must not be null, as its m_array is reached here before CArray can check anything.
void CDWordArray::InsertAt(int nStartIndex, CDWordArray* pNewArray) { m_array.InsertAt(nStartIndex, &pNewArray->m_array); }

void CDWordArray::Serialize(CArchive& ar)
{
    // Called directly rather than through WriteObject, so the inner array gets no tag or number of
    // its own.
    m_array.Serialize(ar);
}

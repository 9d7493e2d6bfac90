/*
 * Wraps a CArray of CObject pointers in a serializable class. Each call goes straight to m_array,
 * so bounds, growth and copying follow CArray's rules and nothing is checked here. Elements are
 * raw pointers: removing or overwriting one does not delete its object.
 */
#include "ObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

CObArray::CObArray() = default;
CObArray::~CObArray() = default;

int CObArray::GetSize() const { return m_array.GetSize(); }
int CObArray::GetUpperBound() const { return m_array.GetUpperBound(); }
void CObArray::SetSize(int nNewSize, int nGrowBy) { m_array.SetSize(nNewSize, nGrowBy); }
void CObArray::FreeExtra() { m_array.FreeExtra(); }
void CObArray::RemoveAll() { m_array.RemoveAll(); }
CObject* CObArray::GetAt(int nIndex) const { return m_array.GetAt(nIndex); }
void CObArray::SetAt(int nIndex, CObject* newElement) { m_array.SetAt(nIndex, newElement); }
CObject*& CObArray::ElementAt(int nIndex) { return m_array.ElementAt(nIndex); }
// The cast is needed because C++ does not convert CObject** to const CObject** implicitly.
const CObject** CObArray::GetData() const { return const_cast<const CObject**>(m_array.GetData()); }
CObject** CObArray::GetData() { return m_array.GetData(); }
void CObArray::SetAtGrow(int nIndex, CObject* newElement) { m_array.SetAtGrow(nIndex, newElement); }
int CObArray::Add(CObject* newElement) { return m_array.Add(newElement); }
int CObArray::Append(const CObArray& src) { return m_array.Append(src.m_array); }
void CObArray::Copy(const CObArray& src) { m_array.Copy(src.m_array); }
CObject* CObArray::operator[](int nIndex) const { return m_array[nIndex]; }
CObject*& CObArray::operator[](int nIndex) { return m_array[nIndex]; }
void CObArray::InsertAt(int nIndex, CObject* newElement, int nCount) { m_array.InsertAt(nIndex, newElement, nCount); }
void CObArray::RemoveAt(int nIndex, int nCount) { m_array.RemoveAt(nIndex, nCount); }
// pNewArray is dereferenced to reach its inner array, so it must not be null.
void CObArray::InsertAt(int nStartIndex, CObArray* pNewArray) { m_array.InsertAt(nStartIndex, &pNewArray->m_array); }

void CObArray::Serialize(CArchive& ar)
{
    // CObject::Serialize is empty, so leaving out the base call loses nothing.
    m_array.Serialize(ar);
}

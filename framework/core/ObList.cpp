/*
 * Wraps a CList of CObject pointers in a serializable class. Each call goes straight to m_list, so
 * POSITION values are the inner list's own and the rules for empty lists and stale positions are
 * CList's. No object is deleted here when its entry goes.
 */
#include "ObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

CObList::CObList(int nBlockSize) : m_list(nBlockSize) {}
CObList::~CObList() = default;

int CObList::GetCount() const { return m_list.GetCount(); }
BOOL CObList::IsEmpty() const { return m_list.IsEmpty(); }
// The non-const form returns a reference to the stored pointer, so assigning to it replaces the
// entry; the const form returns a copy of the pointer.
CObject*& CObList::GetHead() { return m_list.GetHead(); }
CObject* CObList::GetHead() const { return m_list.GetHead(); }
CObject*& CObList::GetTail() { return m_list.GetTail(); }
CObject* CObList::GetTail() const { return m_list.GetTail(); }
CObject* CObList::RemoveHead() { return m_list.RemoveHead(); }
CObject* CObList::RemoveTail() { return m_list.RemoveTail(); }
POSITION CObList::AddHead(CObject* newElement) { return m_list.AddHead(newElement); }
POSITION CObList::AddTail(CObject* newElement) { return m_list.AddTail(newElement); }
// pNewList is dereferenced to reach its inner list, so it must not be null.
void CObList::AddHead(CObList* pNewList) { m_list.AddHead(&pNewList->m_list); }
void CObList::AddTail(CObList* pNewList) { m_list.AddTail(&pNewList->m_list); }
void CObList::RemoveAll() { m_list.RemoveAll(); }
POSITION CObList::GetHeadPosition() const { return m_list.GetHeadPosition(); }
POSITION CObList::GetTailPosition() const { return m_list.GetTailPosition(); }
// rPosition is passed on by reference, so the inner list moves the caller's own variable.
CObject*& CObList::GetNext(POSITION& rPosition) { return m_list.GetNext(rPosition); }
CObject* CObList::GetNext(POSITION& rPosition) const { return m_list.GetNext(rPosition); }
CObject*& CObList::GetPrev(POSITION& rPosition) { return m_list.GetPrev(rPosition); }
CObject* CObList::GetPrev(POSITION& rPosition) const { return m_list.GetPrev(rPosition); }
CObject*& CObList::GetAt(POSITION position) { return m_list.GetAt(position); }
CObject* CObList::GetAt(POSITION position) const { return m_list.GetAt(position); }
void CObList::SetAt(POSITION pos, CObject* newElement) { m_list.SetAt(pos, newElement); }
void CObList::RemoveAt(POSITION position) { m_list.RemoveAt(position); }
POSITION CObList::InsertBefore(POSITION position, CObject* newElement) { return m_list.InsertBefore(position, newElement); }
POSITION CObList::InsertAfter(POSITION position, CObject* newElement) { return m_list.InsertAfter(position, newElement); }
POSITION CObList::Find(CObject* searchValue, POSITION startAfter) const { return m_list.Find(searchValue, startAfter); }
POSITION CObList::FindIndex(int nIndex) const { return m_list.FindIndex(nIndex); }

void CObList::Serialize(CArchive& ar)
{
    // The base call is left out because CObject::Serialize does nothing.
    m_list.Serialize(ar);
}

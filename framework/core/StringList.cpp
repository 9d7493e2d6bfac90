/*
 * Passes the list operations on to m_list, which holds the strings, their order and the positions;
 * the class keeps no state beside it. The non-const accessors return references into the list, so
 * a caller can change an element in place, while the const ones return a string by value. Find
 * alone replaces a null argument before passing it on.
 */
#include "StringList.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

CStringList::CStringList(int nBlockSize) : m_list(nBlockSize) {}
CStringList::~CStringList() = default;

int CStringList::GetCount() const { return m_list.GetCount(); }
BOOL CStringList::IsEmpty() const { return m_list.IsEmpty(); }
CString& CStringList::GetHead() { return m_list.GetHead(); }
CString CStringList::GetHead() const { return m_list.GetHead(); }
CString& CStringList::GetTail() { return m_list.GetTail(); }
CString CStringList::GetTail() const { return m_list.GetTail(); }
CString CStringList::RemoveHead() { return m_list.RemoveHead(); }
CString CStringList::RemoveTail() { return m_list.RemoveTail(); }
POSITION CStringList::AddHead(LPCTSTR newElement) { return m_list.AddHead(newElement); }
POSITION CStringList::AddTail(LPCTSTR newElement) { return m_list.AddTail(newElement); }
// Reaches into the other list for its inner list, so pNewList must not be null.
void CStringList::AddHead(CStringList* pNewList) { m_list.AddHead(&pNewList->m_list); }
void CStringList::AddTail(CStringList* pNewList) { m_list.AddTail(&pNewList->m_list); }
void CStringList::RemoveAll() { m_list.RemoveAll(); }
POSITION CStringList::GetHeadPosition() const { return m_list.GetHeadPosition(); }
POSITION CStringList::GetTailPosition() const { return m_list.GetTailPosition(); }
// The position is passed by reference, so a step made by the inner list shows in the caller's
// variable.
CString& CStringList::GetNext(POSITION& rPosition) { return m_list.GetNext(rPosition); }
CString CStringList::GetNext(POSITION& rPosition) const { return m_list.GetNext(rPosition); }
CString& CStringList::GetPrev(POSITION& rPosition) { return m_list.GetPrev(rPosition); }
CString CStringList::GetPrev(POSITION& rPosition) const { return m_list.GetPrev(rPosition); }
CString& CStringList::GetAt(POSITION position) { return m_list.GetAt(position); }
CString CStringList::GetAt(POSITION position) const { return m_list.GetAt(position); }
void CStringList::SetAt(POSITION pos, LPCTSTR newElement) { m_list.SetAt(pos, newElement); }
void CStringList::RemoveAt(POSITION position) { m_list.RemoveAt(position); }
POSITION CStringList::InsertBefore(POSITION position, LPCTSTR newElement) { return m_list.InsertBefore(position, newElement); }
POSITION CStringList::InsertAfter(POSITION position, LPCTSTR newElement) { return m_list.InsertAfter(position, newElement); }
POSITION CStringList::Find(LPCTSTR searchValue, POSITION startAfter) const
{
    // A null search value is swapped for a literal, so the comparison gets a valid string pointer.
    return m_list.Find(searchValue ? searchValue : "", startAfter);
}
POSITION CStringList::FindIndex(int nIndex) const { return m_list.FindIndex(nIndex); }

void CStringList::Serialize(CArchive& ar)
{
    // The archived form is entirely that of m_list; the base class adds nothing because its
    // Serialize is not called.
    m_list.Serialize(ar);
}

/*
 * Wraps a template list of strings in a class that can be serialized and created by its run-time
 * type. Callers walk it with POSITION values taken from the head, the tail or a search, and hand
 * these back to read, change, insert or remove.
 */
#pragma once

#include "List.h"
#include "Object.h"
#include "FrameString.h"


// A doubly linked list of strings. Serialize writes the count and each string.
class ORVFRAME_API CStringList : public CObject
{
    DECLARE_SERIAL(CStringList)
public:
    // Being explicit, it keeps a plain int from turning into a list by accident.
    explicit CStringList(int nBlockSize = 10);
    ~CStringList() override;

    int GetCount() const;
    BOOL IsEmpty() const;

    CString& GetHead();
    CString GetHead() const;
    CString& GetTail();
    CString GetTail() const;

    CString RemoveHead();
    CString RemoveTail();

    POSITION AddHead(LPCTSTR newElement);
    POSITION AddTail(LPCTSTR newElement);
    void AddHead(CStringList* pNewList);
    void AddTail(CStringList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    CString& GetNext(POSITION& rPosition);
    CString GetNext(POSITION& rPosition) const;
    CString& GetPrev(POSITION& rPosition);
    CString GetPrev(POSITION& rPosition) const;

    CString& GetAt(POSITION position);
    CString GetAt(POSITION position) const;
    void SetAt(POSITION pos, LPCTSTR newElement);
    void RemoveAt(POSITION position);

    POSITION InsertBefore(POSITION position, LPCTSTR newElement);
    POSITION InsertAfter(POSITION position, LPCTSTR newElement);

    // Exact comparison; null when not found.
    POSITION Find(LPCTSTR searchValue, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int nIndex) const;

    void Serialize(CArchive& ar) override;

private:
    // Strings are stored as CString but passed in as LPCTSTR, so a literal can be added directly.
    CList<CString, LPCTSTR> m_list;
};

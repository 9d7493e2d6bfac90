/*
 * Links heap nodes both ways and hands out a POSITION, which is the node's address under another
 * type. A position therefore stays usable while other nodes come and go, and dies with its own
 * node. NewNode and FreeNode keep m_nCount in step with single insertions and removals, while the
 * method that calls them repairs the neighbours' links and the head and tail. In an empty list
 * both ends are null; in a list of one they are the same node.
 */
#pragma once

#include "Object.h"
#include "OrvAssert.h"
#include "SerializeElements.h"

// A doubly linked list of values. Serialize writes the count and each element
// through SerializeElements.
template <class TYPE, class ARG_TYPE>
class CList : public CObject
{
    // NewNode fills this struct with a braced list, so the order of the fields matters.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // nBlockSize is accepted but has no effect: each node is allocated by itself.
    explicit CList(int nBlockSize = 10) : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0)
    {
        (void)nBlockSize;
    }
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Head and tail of a list that is not empty.
    TYPE& GetHead() { return NotEmpty(m_pNodeHead)->data; }
    // The const getters return a copy, the others a reference into the node that lasts only as
    // long as the node.
    TYPE GetHead() const { return NotEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NotEmpty(m_pNodeTail)->data; }
    TYPE GetTail() const { return NotEmpty(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* pOld = NotEmpty(m_pNodeHead);
        // The value is copied out first because FreeNode destroys the node that holds it.
        TYPE value = pOld->data;
        m_pNodeHead = pOld->pNext;
        if (m_pNodeHead)
            m_pNodeHead->pPrev = nullptr;
        else
            m_pNodeTail = nullptr;
        FreeNode(pOld);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pOld = NotEmpty(m_pNodeTail);
        TYPE value = pOld->data;
        m_pNodeTail = pOld->pPrev;
        if (m_pNodeTail)
            m_pNodeTail->pNext = nullptr;
        else
            m_pNodeHead = nullptr;
        FreeNode(pOld);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement)
    {
        CNode* pNew = NewNode(nullptr, m_pNodeHead, newElement);
        if (m_pNodeHead)
            m_pNodeHead->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        m_pNodeHead = pNew;
        return ToPosition(pNew);
    }
    POSITION AddTail(ARG_TYPE newElement)
    {
        CNode* pNew = NewNode(m_pNodeTail, nullptr, newElement);
        if (m_pNodeTail)
            m_pNodeTail->pNext = pNew;
        else
            m_pNodeHead = pNew;
        m_pNodeTail = pNew;
        return ToPosition(pNew);
    }
    // Walks the other list from its tail so that its order is kept: putting 1, 2 in front of 3
    // adds 2, then 1, and gives 1, 2, 3.
    void AddHead(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetTailPosition(); pos;)
            AddHead(pNewList->GetPrev(pos));
    }
    void AddTail(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetHeadPosition(); pos;)
            AddTail(pNewList->GetNext(pos));
    }
    void RemoveAll()
    {
        CNode* pNode = m_pNodeHead;
        while (pNode) {
            // The link must be read before the delete, as it lives in the node.
            CNode* pNext = pNode->pNext;
            delete pNode;
            pNode = pNext;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // Returns the element at rPosition and moves rPosition on, to null after the last element,
    // which ends a loop. Since the step is taken first, a caller that kept the old position may
    // remove that node and carry on.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = FromPosition(rPosition);
        rPosition = ToPosition(pNode->pNext);
        return pNode->data;
    }
    TYPE GetNext(POSITION& rPosition) const
    {
        CNode* pNode = FromPosition(rPosition);
        rPosition = ToPosition(pNode->pNext);
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = FromPosition(rPosition);
        rPosition = ToPosition(pNode->pPrev);
        return pNode->data;
    }
    TYPE GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = FromPosition(rPosition);
        rPosition = ToPosition(pNode->pPrev);
        return pNode->data;
    }

    TYPE& GetAt(POSITION position) { return FromPosition(position)->data; }
    TYPE GetAt(POSITION position) const { return FromPosition(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { FromPosition(pos)->data = newElement; }
    // A missing neighbour means the node was at that end, so the head or tail moves instead of a
    // link. For the only node both become null.
    void RemoveAt(POSITION position)
    {
        CNode* pOld = FromPosition(position);
        if (pOld->pPrev)
            pOld->pPrev->pNext = pOld->pNext;
        else
            m_pNodeHead = pOld->pNext;
        if (pOld->pNext)
            pOld->pNext->pPrev = pOld->pPrev;
        else
            m_pNodeTail = pOld->pPrev;
        FreeNode(pOld);
    }

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        // With no position to insert before, the element becomes the new head; InsertAfter
        // likewise turns a null position into a new tail.
        if (!position)
            return AddHead(newElement);
        CNode* pOld = FromPosition(position);
        CNode* pNew = NewNode(pOld->pPrev, pOld, newElement);
        if (pOld->pPrev)
            pOld->pPrev->pNext = pNew;
        else
            m_pNodeHead = pNew;
        // This link changes last because the lines above still read the old pPrev.
        pOld->pPrev = pNew;
        return ToPosition(pNew);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (!position)
            return AddTail(newElement);
        CNode* pOld = FromPosition(position);
        CNode* pNew = NewNode(pOld, pOld->pNext, newElement);
        if (pOld->pNext)
            pOld->pNext->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        pOld->pNext = pNew;
        return ToPosition(pNew);
    }

    // The search begins after startAfter, so passing in the last result finds the next match. In
    // 5, 7, 5 a search for 5 gives the first node, then the third, then null.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        CNode* pNode = startAfter ? FromPosition(startAfter)->pNext : m_pNodeHead;
        for (; pNode; pNode = pNode->pNext)
            if (pNode->data == searchValue)
                return ToPosition(pNode);
        return nullptr;
    }
    // Walks from the head, so the cost grows with nIndex. An index outside 0 to m_nCount - 1 gives
    // null.
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex--)
            pNode = pNode->pNext;
        return ToPosition(pNode);
    }

    // Elements are written from head to tail and loaded with AddTail, which restores their order.
    // Loading appends to what the list already holds.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nCount));
            for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext)
                SerializeElements<TYPE>(ar, &pNode->data, 1);
        } else {
            DWORD nNewCount = ar.ReadCount();
            while (nNewCount--) {
                // The braces give a plain type a zero value before SerializeElements works on it.
                TYPE newData{};
                SerializeElements<TYPE>(ar, &newData, 1);
                AddTail(newData);
            }
        }
    }

private:
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    // A position names a node of this list; null (past either end) is no node.
    static CNode* FromPosition(POSITION pos)
    {
        ORV_ASSERT(pos != nullptr);
        return reinterpret_cast<CNode*>(pos);
    }
    static CNode* NotEmpty(CNode* pEnd)
    {
        ORV_ASSERT(pEnd != nullptr);
        return pEnd;
    }
    // Sets only the new node's own links; the caller must still point the neighbours, or the head
    // and tail, at it. The count goes up after the allocation and the copy, so an exception from
    // either leaves it unchanged.
    CNode* NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE value)
    {
        CNode* pNode = new CNode{pNext, pPrev, value};
        ++m_nCount;
        return pNode;
    }
    void FreeNode(CNode* pNode)
    {
        delete pNode;
        --m_nCount;
    }

    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    int m_nCount;
};

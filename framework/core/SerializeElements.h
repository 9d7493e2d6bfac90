#pragma once

#include "Archive.h"
#include "FrameString.h"

// Archive form of the elements of CList and CArray: their bytes as they are
// in memory. Specialise it for element types that need their own form.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, int nCount)
{
    if (nCount <= 0)
        return;
    const UINT nBytes = static_cast<UINT>(nCount) * static_cast<UINT>(sizeof(TYPE));
    if (ar.IsStoring())
        ar.Write(static_cast<const void*>(pElements), nBytes);
    else
        ar.ReadExact(static_cast<void*>(pElements), nBytes);
}

// Strings in their archive form: length prefix and bytes.
template <>
ORVFRAME_API void SerializeElements<CString>(CArchive& ar, CString* pElements, int nCount);

// Object pointers through their tags (reading accepts back-references).
template <>
ORVFRAME_API void SerializeElements<CObject*>(CArchive& ar, CObject** pElements, int nCount);

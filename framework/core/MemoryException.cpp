/*
 * Reports a failed allocation by throwing a pointer to a ready-made object, so the throw does not
 * need a new CMemoryException from the heap.
 */
#include "MemoryException.h"

#include "FrameStringIds.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

CMemoryException::CMemoryException() : CException(TRUE) {}

CMemoryException::CMemoryException(BOOL bAutoDelete) : CException(bAutoDelete) {}

CMemoryException::~CMemoryException() = default;

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage(AFX_IDP_FAILED_MEMORY_ALLOC, "Out of memory.", nullptr, lpszError, nMaxError,
                       pnHelpContext);
}

void AfxThrowMemoryException()
{
    // Built on the first call and shared by later throws.
    static CMemoryException memoryException(FALSE);
    throw &memoryException;
}

#pragma once

#include "Exception.h"

// Out of memory. AfxThrowMemoryException throws one static object, which
// Delete() leaves alone.
class ORVFRAME_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    explicit CMemoryException(BOOL bAutoDelete);
    ~CMemoryException() override;

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

[[noreturn]] ORVFRAME_API void AfxThrowMemoryException();

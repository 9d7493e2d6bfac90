#pragma once

#include "OrvCore.h"

#include <ole2.h>

// A failed automation call: the server's exception (its code, source and
// description) or, for any other failure, the call's result code with the
// system's text for it.
class ORVFRAME_API COleDispatchException : public CException
{
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(SCODE scError, LPCTSTR lpszDescription, LPCTSTR lpszSource = nullptr);
    ~COleDispatchException() override;

    // The description, cut to nMaxError - 1 characters.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    // The system's text for a result code followed by the code ("... (0x80020003)").
    static CString DescribeCode(SCODE sc);

    SCODE m_scError;
    WORD m_wCode;
    CString m_strSource;
    CString m_strDescription;
};

// Throws a new COleDispatchException.
[[noreturn]] ORVFRAME_API void AfxThrowOleDispatchException(SCODE sc, LPCTSTR lpszDescription,
                                                            LPCTSTR lpszSource = nullptr);

#pragma once

#include "Object.h"

// Base of the framework's exceptions. They are thrown as pointers to heap
// objects and caught by pointer; the handler ends them with Delete():
//
//     try { ... } catch (CException* e) { ...; e->Delete(); }
//
// Delete() frees the object unless it was made with bAutoDelete FALSE
// (a static object, such as the memory exception).
class ORVFRAME_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE);
    ~CException() override;

    void Delete();

    // Text of the error, at most nMaxError - 1 characters and a terminator;
    // FALSE (and an empty text) when there is none. *pnHelpContext gets 0.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr);

    BOOL m_bAutoDelete;

protected:
    // Copies the text of string nID (or lpszFallback when the string provider
    // has none) into lpszError, with "%1" replaced by lpszFileName.
    static BOOL CopyMessage(UINT nID, LPCTSTR lpszFallback, LPCTSTR lpszFileName, LPTSTR lpszError,
                            UINT nMaxError, PUINT pnHelpContext);
};

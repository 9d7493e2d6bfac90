/*
 * Gives framework exceptions their self-deletion and their message text: the base class reports
 * none, and a derived class can build its own through CopyMessage.
 */
#include "Exception.h"

#include "FrameString.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() = default;

void CException::Delete()
{
    // After this the object may be gone, so the caller must not touch it again.
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError > 0)
        lpszError[0] = '\0';
    return FALSE;
}

BOOL CException::CopyMessage(UINT nID, LPCTSTR lpszFallback, LPCTSTR lpszFileName, LPTSTR lpszError,
                             UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = nID;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    CString text;
    if (!text.LoadString(nID))
        text = lpszFallback;
    text.Replace("%1", lpszFileName ? lpszFileName : "");
    UINT nLength = static_cast<UINT>(text.GetLength());
    // nMaxError is at least 1 here, so the subtraction cannot wrap; a size of 4 leaves 3
    // characters and the terminator.
    if (nLength > nMaxError - 1)
        nLength = nMaxError - 1;
    std::memcpy(lpszError, static_cast<LPCTSTR>(text), nLength);
    lpszError[nLength] = '\0';
    return TRUE;
}

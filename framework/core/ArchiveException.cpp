/*
 * Carries the cause of an archive failure and the archive's name, and turns them into a message on
 * request.
 */
#include "ArchiveException.h"

#include "FrameStringIds.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

CArchiveException::~CArchiveException() = default;

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // Indexed by cause, so the texts must keep the order of the enum in the header, and the string
    // ids must follow AFX_IDP_ARCH_NONE in that order too.
    static const char* const texts[] = {
        "No error occurred while accessing %1.",
        "An unexpected error occurred while accessing %1.",
        "Tried to write to %1, which is open for reading.",
        "The end of %1 was reached early: the file is damaged or incomplete.",
        "Tried to read from %1, which is open for writing.",
        "%1 holds a reference that does not fit its contents: the file is damaged.",
        "%1 holds an object of an unknown or unexpected kind.",
        "%1 holds an object of an unsupported version.",
    };
    // A cause outside the enum, such as 42, would index past the table and is reported as generic.
    int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : generic;
    return CopyMessage(AFX_IDP_ARCH_NONE + cause, texts[cause], m_strFileName, lpszError, nMaxError,
                       pnHelpContext);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    // Thrown as a pointer; whoever catches it and does not pass it on calls Delete.
    throw new CArchiveException(cause, lpszArchiveName);
}

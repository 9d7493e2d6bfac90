/*
 * Turns system error codes into the portable causes of CFileException, throws them and words them
 * for the user. A failing call passes its code to ThrowOsError or ThrowErrno, which maps it to a
 * cause and keeps the raw code beside it. GetErrorMessage later uses the cause to pick both a
 * string ID and a built-in English text.
 */
#include "FileException.h"

#include "FrameStringIds.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

CFileException::~CFileException() = default;

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // Indexed by cause, so the order must match the enum in the header; these texts serve when the
    // string provider has none for the ID.
    static const char* const texts[] = {
        "No error occurred while accessing %1.",
        "An unexpected error occurred while accessing %1.",
        "%1 was not found.",
        "%1 contains an invalid path.",
        "%1 could not be opened because there are too many open files.",
        "Access to %1 was denied.",
        "An invalid file handle was associated with %1.",
        "%1 could not be removed because it is the current folder.",
        "%1 could not be created because the folder is full.",
        "Seeking in %1 failed.",
        "A hardware I/O error was reported while accessing %1.",
        "A sharing violation occurred while accessing %1.",
        "A locking violation occurred while accessing %1.",
        "The disk is full while accessing %1.",
        "An attempt was made to access %1 past its end.",
    };
    // An unknown cause is worded as generic: 99 uses texts[1] and the ID AFX_IDP_FILE_NONE + 1.
    // The string IDs must therefore run in enum order without gaps.
    int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : generic;
    return CopyMessage(AFX_IDP_FILE_NONE + cause, texts[cause], m_strFileName, lpszError, nMaxError,
                       pnHelpContext);
}

// Different codes share a cause, so a caller that must tell them apart has to look at m_lOsError.
int CFileException::OsErrorToException(LONG lOsError)
{
    // Windows system error codes.
    switch (lOsError) {
    case 0: return none;
    case 2: return fileNotFound;      // ERROR_FILE_NOT_FOUND
    case 3: return badPath;           // ERROR_PATH_NOT_FOUND
    case 4: return tooManyOpenFiles;  // ERROR_TOO_MANY_OPEN_FILES
    case 5: return accessDenied;      // ERROR_ACCESS_DENIED
    case 6: return invalidFile;       // ERROR_INVALID_HANDLE
    case 15: return badPath;          // ERROR_INVALID_DRIVE
    case 16: return removeCurrentDir; // ERROR_CURRENT_DIRECTORY
    case 18: return directoryFull;    // ERROR_NO_MORE_FILES
    case 19: return accessDenied;     // ERROR_WRITE_PROTECT
    case 25: return badSeek;          // ERROR_SEEK
    case 29: return hardIO;           // ERROR_WRITE_FAULT
    case 30: return hardIO;           // ERROR_READ_FAULT
    case 31: return hardIO;           // ERROR_GEN_FAILURE
    case 32: return sharingViolation; // ERROR_SHARING_VIOLATION
    case 33: return lockViolation;    // ERROR_LOCK_VIOLATION
    case 38: return endOfFile;        // ERROR_HANDLE_EOF
    case 39: return diskFull;         // ERROR_HANDLE_DISK_FULL
    case 53: return badPath;          // ERROR_BAD_NETPATH
    // A file that already exists counts as accessDenied, here and for 183, as EEXIST does below.
    case 80: return accessDenied;     // ERROR_FILE_EXISTS
    case 82: return directoryFull;    // ERROR_CANNOT_MAKE
    case 112: return diskFull;        // ERROR_DISK_FULL
    case 123: return badPath;         // ERROR_INVALID_NAME
    case 131: return badSeek;         // ERROR_NEGATIVE_SEEK
    case 161: return badPath;         // ERROR_BAD_PATHNAME
    case 183: return accessDenied;    // ERROR_ALREADY_EXISTS
    case 206: return badPath;         // ERROR_FILENAME_EXCED_RANGE
    default: return generic;
    }
}

// Needs a table of its own because the numbers clash: 5 is access denied on Windows, but EIO on
// Linux, which is hardIO.
int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0: return none;
    case EPERM:
    case EACCES:
    case EROFS:
    case EEXIST:
    case EISDIR: return accessDenied;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EBADF: return invalidFile;
    case ENOSPC:
#ifdef EDQUOT
    // Not every C library defines this code, hence the guard; an exhausted quota is reported like
    // a full disk.
    case EDQUOT:
#endif
    case EFBIG: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY: return sharingViolation;
    case EDEADLK: return lockViolation;
    default: return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // m_lOsError receives the errno value here and a Windows code in ThrowOsError, so its meaning
    // depends on the route taken.
    throw new CFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // The caller's cause is stored as given, without being derived from lOsError.
    throw new CFileException(cause, lOsError, lpszFileName);
}

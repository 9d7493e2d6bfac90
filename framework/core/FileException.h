/*
 * Describes a failed file operation by a portable cause, the raw system code and the file name.
 * The static functions map system codes to causes, and the throwing ones raise a heap object that
 * the handler ends with Delete().
 */
#pragma once

#include "Exception.h"
#include "FrameString.h"

// A file operation failed.
class ORVFRAME_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    // The values index the message table and are added to AFX_IDP_FILE_NONE, so their order
    // matters. GetErrorMessage takes none and endOfFile as the bounds of the valid range.
    enum
    {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1,
                            LPCTSTR lpszFileName = nullptr);
    ~CFileException() override;

    // "%1" in the message stands for the file name.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    // Cause for a Windows error code (GetLastError) or a C library errno value.
    static int OsErrorToException(LONG lOsError);
    static int ErrnoToException(int nErrno);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
    [[noreturn]] static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    // A Windows code or an errno value, depending on who threw; -1 when none was given.
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] ORVFRAME_API void AfxThrowFileException(int cause, LONG lOsError = -1,
                                                     LPCTSTR lpszFileName = nullptr);

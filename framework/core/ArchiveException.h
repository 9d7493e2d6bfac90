#pragma once

#include "Exception.h"
#include "FrameString.h"

// An archive could not be read or written: the data ended early, a class is
// unknown or not the expected one, a schema differs, a tag refers to nothing
// it may refer to, or the archive was used in the wrong direction.
class ORVFRAME_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none,
        generic,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = nullptr);
    ~CArchiveException() override;

    // "%1" in the message stands for the archive's file name.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] ORVFRAME_API void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

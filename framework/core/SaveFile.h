#pragma once

#include "File.h"

class CFileException;

// A file written under a temporary name of its own beside its target and put in
// the target's place only when complete, so a failed save leaves the target as it
// was. The temporary file is created new (never one that exists) and is the only
// file ever removed.
class ORVFRAME_API CSaveFile : public CFile
{
    DECLARE_DYNAMIC(CSaveFile)
public:
    CSaveFile();
    // An unfinished file is discarded.
    ~CSaveFile() override;

    // Creates the temporary file in the target's folder, open for writing. A target
    // that is a folder or a read-only file is refused. Errors name the target.
    BOOL Create(LPCTSTR lpszTarget, CFileException* pError = nullptr);
    // Writes the file to the disk, closes it and replaces the target with it. Raises
    // a CFileException naming the target; the temporary file is gone then. A file
    // closed for writing through the C runtime by its temporary name is reopened.
    void Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

    CString GetTemporaryPath() const { return m_strTemporary; }
    CString GetTargetPath() const { return m_strTarget; }

    // Commit as a result: TRUE when the target was replaced; pError takes the cause.
    BOOL CommitNoThrow(CFileException* pError = nullptr);

private:
    CSaveFile(const CSaveFile&) = delete;
    CSaveFile& operator=(const CSaveFile&) = delete;

    CString m_strTarget;
    CString m_strTemporary;
};

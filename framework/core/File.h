#pragma once

#include "Object.h"
#include "FrameString.h"

class CFileException;

// A binary file on disk. Errors after opening raise a CFileException; Open
// reports its failure through its result and the optional exception object.
class ORVFRAME_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // With modeCreate: only a file that does not exist yet is created.
        modeCreateNew = 0x100000
    };

    enum SeekPosition
    {
        begin = 0x0,
        current = 0x1,
        end = 0x2
    };

    enum
    {
        hFileNull = -1
    };

    CFile();
    // Opens or raises a CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    virtual DWORD GetPosition() const;
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin();
    DWORD SeekToEnd();
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);

    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    // Writes what the system holds for the file to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without raising anything.
    virtual void Abort();

    virtual CString GetFileName() const;   // name with extension, no folder
    virtual CString GetFileTitle() const;  // name without extension
    virtual CString GetFilePath() const;   // as given to Open
    virtual void SetFilePath(LPCTSTR lpszNewName);

    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void Remove(LPCTSTR lpszFileName);
    // Renames, replacing an existing file of the new name (never a folder).
    static void Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    // An existing folder (not a file) at the path.
    static BOOL IsFolder(LPCTSTR lpszPath);
    // An existing file the caller may not write (read-only attribute or mode).
    static BOOL IsReadOnly(LPCTSTR lpszPath);
    // Something (a file or a folder) exists at the path.
    static BOOL Exists(LPCTSTR lpszPath);

    UINT m_hFile;
    BOOL m_bCloseOnDelete;
    CString m_strFileName;
};

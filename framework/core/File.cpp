/*
 * Keeps one file as a handle, a close flag and a name, and passes the real work to FileSeam.
 * m_hFile equals kNoFile while nothing is open; Open fills it, and Close and Abort put it back.
 * The name travels with the handle so that an error can tell which file failed.
 */
#include "File.h"

#include "FileException.h"
#include "FileSeam.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

const UINT kNoFile = static_cast<UINT>(CFile::hFileNull);

} // namespace

CFile::CFile() : m_hFile(kNoFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(kNoFile), m_bCloseOnDelete(FALSE)
{
    // The local error is copied into a heap object, because handlers end framework exceptions with
    // Delete().
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    // Abort and not Close, since Close can throw and a destructor must not.
    if (m_hFile != kNoFile && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != kNoFile)
        Abort();
    m_strFileName = lpszFileName;
    if (!FileSeam::Open(lpszFileName, nOpenFlags, m_hFile, pError))
        return FALSE;
    // A handle stored in m_hFile by other means stays open on destruction unless this flag is set
    // as well.
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

DWORD CFile::GetPosition() const
{
    // Seeking by 0 from the current place returns the position without moving; Seek is not const,
    // hence the cast.
    return static_cast<DWORD>(const_cast<CFile*>(this)->Seek(0, current));
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    return FileSeam::Seek(m_hFile, lOff, nFrom, m_strFileName);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

DWORD CFile::SeekToEnd()
{
    return static_cast<DWORD>(Seek(0, end));
}

DWORD CFile::GetLength() const
{
    return FileSeam::GetLength(m_hFile, m_strFileName);
}

void CFile::SetLength(DWORD dwNewLen)
{
    FileSeam::SetLength(*this, m_hFile, dwNewLen, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    // An empty read ends here, so it needs neither a buffer nor an open file.
    if (nCount == 0)
        return 0;
    return FileSeam::Read(m_hFile, lpBuf, nCount, m_strFileName);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    FileSeam::Write(m_hFile, lpBuf, nCount, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile == kNoFile)
        return;
    FileSeam::Flush(m_hFile, m_strFileName);
}

void CFile::Close()
{
    LONG error = 0;
    const bool failed = m_hFile != kNoFile && !FileSeam::Close(m_hFile, error);
    // The object is reset before a failure is thrown, so the destructor does not close the handle
    // again; the name is copied first for the error.
    m_hFile = kNoFile;
    m_bCloseOnDelete = FALSE;
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (failed)
        FileSeam::ThrowError(error, name);
}

void CFile::Abort()
{
    if (m_hFile != kNoFile) {
        FileSeam::Abort(m_hFile);
        m_hFile = kNoFile;
    }
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CString CFile::GetFileName() const
{
    CString path = GetFilePath();
    // Stays -1 without a separator, and Mid(0) then returns the whole path. "C:/dir/a.txt" stops
    // at 6 and gives "a.txt".
    int last = -1;
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':') {
            last = i;
            break;
        }
    return path.Mid(last + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    // Only the last dot counts: "a.tar.gz" gives "a.tar".
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    FileSeam::Rename(lpszOldName, lpszNewName);
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    FileSeam::Remove(lpszFileName);
}

void CFile::Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    FileSeam::Replace(lpszOldName, lpszNewName);
}

BOOL CFile::IsFolder(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    return FileSeam::IsFolder(lpszPath);
}

BOOL CFile::IsReadOnly(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    return FileSeam::IsReadOnly(lpszPath);
}

BOOL CFile::Exists(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    return FileSeam::Exists(lpszPath);
}

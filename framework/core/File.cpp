#include "File.h"

#include "FileException.h"

#include <cerrno>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

const UINT kNoFile = static_cast<UINT>(CFile::hFileNull);

#if defined(_WIN32)
HANDLE ToHandle(UINT hFile)
{
    return reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(hFile));
}

LONG LastError()
{
    return static_cast<LONG>(::GetLastError());
}
#endif

[[noreturn]] void ThrowLastError(LPCTSTR lpszFileName)
{
#if defined(_WIN32)
    CFileException::ThrowOsError(LastError(), lpszFileName);
#else
    CFileException::ThrowErrno(errno, lpszFileName);
#endif
}

} // namespace

CFile::CFile() : m_hFile(kNoFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(kNoFile), m_bCloseOnDelete(FALSE)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != kNoFile && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != kNoFile)
        Abort();
    m_strFileName = lpszFileName;
    UINT access = nOpenFlags & 3;
    UINT share = nOpenFlags & 0x70;
#if defined(_WIN32)
    DWORD dwAccess = access == modeWrite ? GENERIC_WRITE
                     : access == modeReadWrite ? (GENERIC_READ | GENERIC_WRITE)
                                               : GENERIC_READ;
    DWORD dwShare = share == shareExclusive   ? 0
                    : share == shareDenyWrite ? FILE_SHARE_READ
                    : share == shareDenyRead  ? FILE_SHARE_WRITE
                                              : (FILE_SHARE_READ | FILE_SHARE_WRITE);
    SECURITY_ATTRIBUTES sa;
    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = nullptr;
    sa.bInheritHandle = (nOpenFlags & modeNoInherit) == 0;
    DWORD dwCreate = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        dwCreate = (nOpenFlags & modeCreateNew) ? CREATE_NEW : (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    HANDLE hFile = ::CreateFileA(lpszFileName, dwAccess, dwShare, &sa, dwCreate, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pError) {
            pError->m_lOsError = LastError();
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = static_cast<UINT>(reinterpret_cast<UINT_PTR>(hFile));
#else
    (void)share;
    int flags = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
    if (nOpenFlags & modeCreate) {
        flags |= O_CREAT;
        if (nOpenFlags & modeCreateNew)
            flags |= O_EXCL;
        else if (!(nOpenFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    flags |= O_CLOEXEC;
    int fd = ::open(lpszFileName ? lpszFileName : "", flags, 0666);
    if (fd < 0) {
        if (pError) {
            pError->m_lOsError = errno;
            pError->m_cause = CFileException::ErrnoToException(errno);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = static_cast<UINT>(fd);
#endif
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

DWORD CFile::GetPosition() const
{
    return static_cast<DWORD>(const_cast<CFile*>(this)->Seek(0, current));
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
#if defined(_WIN32)
    DWORD method = nFrom == end ? FILE_END : nFrom == current ? FILE_CURRENT : FILE_BEGIN;
    DWORD result = ::SetFilePointer(ToHandle(m_hFile), lOff, nullptr, method);
    if (result == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        ThrowLastError(m_strFileName);
    return static_cast<LONG>(result);
#else
    int whence = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
    off_t result = ::lseek(static_cast<int>(m_hFile), lOff, whence);
    if (result < 0)
        ThrowLastError(m_strFileName);
    return static_cast<LONG>(result);
#endif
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
#if defined(_WIN32)
    DWORD size = ::GetFileSize(ToHandle(m_hFile), nullptr);
    if (size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        ThrowLastError(m_strFileName);
    return size;
#else
    struct stat info;
    if (::fstat(static_cast<int>(m_hFile), &info) != 0)
        ThrowLastError(m_strFileName);
    return static_cast<DWORD>(info.st_size);
#endif
}

void CFile::SetLength(DWORD dwNewLen)
{
#if defined(_WIN32)
    Seek(static_cast<LONG>(dwNewLen), begin);
    if (!::SetEndOfFile(ToHandle(m_hFile)))
        ThrowLastError(m_strFileName);
#else
    if (::ftruncate(static_cast<int>(m_hFile), static_cast<off_t>(dwNewLen)) != 0)
        ThrowLastError(m_strFileName);
#endif
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
#if defined(_WIN32)
    DWORD nRead = 0;
    if (!::ReadFile(ToHandle(m_hFile), lpBuf, nCount, &nRead, nullptr))
        ThrowLastError(m_strFileName);
    return nRead;
#else
    UINT nTotal = 0;
    while (nTotal < nCount) {
        ssize_t n = ::read(static_cast<int>(m_hFile), static_cast<char*>(lpBuf) + nTotal, nCount - nTotal);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(m_strFileName);
        }
        if (n == 0)
            break;
        nTotal += static_cast<UINT>(n);
    }
    return nTotal;
#endif
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
#if defined(_WIN32)
    DWORD nWritten = 0;
    if (!::WriteFile(ToHandle(m_hFile), lpBuf, nCount, &nWritten, nullptr))
        ThrowLastError(m_strFileName);
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
#else
    UINT nTotal = 0;
    while (nTotal < nCount) {
        ssize_t n = ::write(static_cast<int>(m_hFile), static_cast<const char*>(lpBuf) + nTotal, nCount - nTotal);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(m_strFileName);
        }
        if (n == 0)
            AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
        nTotal += static_cast<UINT>(n);
    }
#endif
}

void CFile::Flush()
{
    if (m_hFile == kNoFile)
        return;
#if defined(_WIN32)
    if (!::FlushFileBuffers(ToHandle(m_hFile)))
        ThrowLastError(m_strFileName);
#else
    if (::fsync(static_cast<int>(m_hFile)) != 0 && errno != EINVAL && errno != EROFS)
        ThrowLastError(m_strFileName);
#endif
}

void CFile::Close()
{
    bool failed = false;
#if defined(_WIN32)
    LONG error = 0;
    if (m_hFile != kNoFile && !::CloseHandle(ToHandle(m_hFile))) {
        failed = true;
        error = LastError();
    }
#else
    int error = 0;
    if (m_hFile != kNoFile && ::close(static_cast<int>(m_hFile)) != 0) {
        failed = true;
        error = errno;
    }
#endif
    m_hFile = kNoFile;
    m_bCloseOnDelete = FALSE;
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (failed) {
#if defined(_WIN32)
        CFileException::ThrowOsError(error, name);
#else
        CFileException::ThrowErrno(error, name);
#endif
    }
}

void CFile::Abort()
{
    if (m_hFile != kNoFile) {
#if defined(_WIN32)
        ::CloseHandle(ToHandle(m_hFile));
#else
        ::close(static_cast<int>(m_hFile));
#endif
        m_hFile = kNoFile;
    }
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CString CFile::GetFileName() const
{
    CString path = GetFilePath();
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
#if defined(_WIN32)
    if (!::MoveFileA(lpszOldName, lpszNewName))
        ThrowLastError(lpszOldName);
#else
    if (std::rename(lpszOldName, lpszNewName) != 0)
        ThrowLastError(lpszOldName);
#endif
}

void CFile::Remove(LPCTSTR lpszFileName)
{
#if defined(_WIN32)
    if (!::DeleteFileA(lpszFileName))
        ThrowLastError(lpszFileName);
#else
    if (std::remove(lpszFileName) != 0)
        ThrowLastError(lpszFileName);
#endif
}

void CFile::Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
#if defined(_WIN32)
    if (!::MoveFileExA(lpszOldName, lpszNewName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ThrowLastError(lpszNewName);
#else
    if (std::rename(lpszOldName, lpszNewName) != 0)
        ThrowLastError(lpszNewName);
#endif
}

BOOL CFile::IsFolder(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
#if defined(_WIN32)
    const DWORD attributes = ::GetFileAttributesA(lpszPath);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
    struct stat info;
    return ::stat(lpszPath, &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

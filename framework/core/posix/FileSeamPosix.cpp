// CFile on POSIX file descriptors.
#include "FileSeam.h"

#include "File.h"
#include "FileException.h"

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads errno, so it must come straight after the failing call, before another call can overwrite
// the value.
[[noreturn]] void ThrowLastError(LPCTSTR lpszFileName)
{
    CFileException::ThrowErrno(errno, lpszFileName);
}

} // namespace

namespace FileSeam
{
BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, UINT& hFile, CFileException* pError)
{
    // The low two bits hold the access mode; a value that is neither write nor read-write opens
    // for reading.
    UINT access = nOpenFlags & 3;
    int flags = access == CFile::modeWrite ? O_WRONLY : access == CFile::modeReadWrite ? O_RDWR : O_RDONLY;
    // The two inner flags count only together with modeCreate. With modeCreateNew the open fails
    // if the name exists, with modeNoTruncate an existing file keeps its content, and with neither
    // it is emptied.
    if (nOpenFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (nOpenFlags & CFile::modeCreateNew)
            flags |= O_EXCL;
        else if (!(nOpenFlags & CFile::modeNoTruncate))
            flags |= O_TRUNC;
    }
    // Closes the descriptor in a program started through exec, so it does not leak into child
    // programs.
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
    hFile = static_cast<UINT>(fd);
    return TRUE;
}

LONG Seek(UINT hFile, LONG lOff, UINT nFrom, const CString& name)
{
    int whence = nFrom == CFile::end ? SEEK_END : nFrom == CFile::current ? SEEK_CUR : SEEK_SET;
    off_t result = ::lseek(static_cast<int>(hFile), lOff, whence);
    if (result < 0)
        ThrowLastError(name);
    return static_cast<LONG>(result);
}

DWORD GetLength(UINT hFile, const CString& name)
{
    struct stat info;
    if (::fstat(static_cast<int>(hFile), &info) != 0)
        ThrowLastError(name);
    return static_cast<DWORD>(info.st_size);
}

void SetLength(CFile&, UINT hFile, DWORD dwNewLen, const CString& name)
{
    if (::ftruncate(static_cast<int>(hFile), static_cast<off_t>(dwNewLen)) != 0)
        ThrowLastError(name);
}

UINT Read(UINT hFile, void* lpBuf, UINT nCount, const CString& name)
{
    // One read may return less than was asked, so the loop continues at nTotal. For a request of
    // 100, reads of 60 and 40 return 100, while 60 and then 0 return 60: a short count means the
    // end of the data, not an error.
    UINT nTotal = 0;
    while (nTotal < nCount) {
        ssize_t n = ::read(static_cast<int>(hFile), static_cast<char*>(lpBuf) + nTotal, nCount - nTotal);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(name);
        }
        if (n == 0)
            break;
        nTotal += static_cast<UINT>(n);
    }
    return nTotal;
}

void Write(UINT hFile, const void* lpBuf, UINT nCount, const CString& name)
{
    // Returns only when all bytes are written and throws otherwise; part of the data may already
    // be in the file by then.
    UINT nTotal = 0;
    while (nTotal < nCount) {
        ssize_t n = ::write(static_cast<int>(hFile), static_cast<const char*>(lpBuf) + nTotal, nCount - nTotal);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(name);
        }
        // No progress leaves no errno to report, and retrying might never end, so it is raised as
        // a full disk.
        if (n == 0)
            AfxThrowFileException(CFileException::diskFull, -1, name);
        nTotal += static_cast<UINT>(n);
    }
}

void Flush(UINT hFile, const CString& name)
{
    // Descriptors that cannot be synchronised (pipes, some devices) have nothing to write.
    if (::fsync(static_cast<int>(hFile)) != 0 && errno != EINVAL && errno != EROFS)
        ThrowLastError(name);
}

// Hands the error back instead of throwing, so the caller can finish its own state first and raise
// it later through ThrowError. The parameter is set only on failure.
bool Close(UINT hFile, LONG& error)
{
    if (::close(static_cast<int>(hFile)) != 0) {
        error = errno;
        return false;
    }
    return true;
}

void Abort(UINT hFile)
{
    ::close(static_cast<int>(hFile));
}

void ThrowError(LONG error, LPCTSTR lpszFileName)
{
    CFileException::ThrowErrno(static_cast<int>(error), lpszFileName);
}

void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (std::rename(lpszOldName, lpszNewName) != 0)
        ThrowLastError(lpszOldName);
}

void Remove(LPCTSTR lpszFileName)
{
    if (std::remove(lpszFileName) != 0)
        ThrowLastError(lpszFileName);
}

// Renaming takes over an existing target in one step, so other programs see either the old file or
// the new one. Both names must lie on the same file system. Errors name the new file here, the old
// one in Rename.
void Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (std::rename(lpszOldName, lpszNewName) != 0)
        ThrowLastError(lpszNewName);
}

BOOL IsFolder(LPCTSTR lpszPath)
{
    struct stat info;
    return ::stat(lpszPath, &info) == 0 && S_ISDIR(info.st_mode);
}

// Two checks are needed so that a missing file does not count as read-only: it must exist and
// refuse writing.
BOOL IsReadOnly(LPCTSTR lpszPath)
{
    // By the effective user, as opening the file would be checked.
    return ::faccessat(AT_FDCWD, lpszPath, F_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, lpszPath, W_OK, AT_EACCESS) != 0;
}

BOOL Exists(LPCTSTR lpszPath)
{
    struct stat info;
    return ::stat(lpszPath, &info) == 0;
}

int MaxNameLength()
{
    return NAME_MAX;
}

int MaxPathLength()
{
    // PATH_MAX includes the terminating zero, which string lengths leave out.
    return PATH_MAX - 1;
}

void TakeTargetPermissions(UINT hFile, LPCTSTR lpszTarget)
{
    struct stat info;
    // Without a regular file to copy from, as on a first save, the new file keeps the permissions
    // it was created with.
    if (!lpszTarget || ::stat(lpszTarget, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = static_cast<int>(hFile);
    // The group first: changing it may clear the set-id bits that the mode then restores.
    if (::fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
        // Not a member of the target's group: the folder's group stays.
    }
    ::fchmod(fd, info.st_mode & 07777);
}

void TakeTargetAttributes(LPCTSTR, LPCTSTR)
{
    // POSIX files carry their permissions from TakeTargetPermissions.
}
} // namespace FileSeam

// CFile on Win32 file handles.
#include "FileSeam.h"

#include "File.h"
#include "FileException.h"

#include <windows.h>

namespace {

// Turns the UINT stored by Open back into a handle. Windows handles carry only 32 significant
// bits, so the narrower type can hold them; UINT_PTR brings the value to pointer size before the
// cast.
HANDLE ToHandle(UINT hFile)
{
    return reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(hFile));
}

LONG LastError()
{
    return static_cast<LONG>(::GetLastError());
}

// The last error belongs to the thread and later calls may overwrite it, so this must directly
// follow the failed call.
[[noreturn]] void ThrowLastError(LPCTSTR lpszFileName)
{
    CFileException::ThrowOsError(LastError(), lpszFileName);
}

} // namespace

namespace FileSeam
{
BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, UINT& hFileOut, CFileException* pError)
{
    UINT access = nOpenFlags & 3;
    UINT share = nOpenFlags & 0x70;
    DWORD dwAccess = access == CFile::modeWrite ? GENERIC_WRITE
                     : access == CFile::modeReadWrite ? (GENERIC_READ | GENERIC_WRITE)
                                                      : GENERIC_READ;
    // The flags say what others are denied, Win32 what they are allowed, so the sense is reversed:
    // shareDenyWrite leaves FILE_SHARE_READ. Zero refuses any further open while the handle lives,
    // and an unlisted mode shares both.
    DWORD dwShare = share == CFile::shareExclusive   ? 0
                    : share == CFile::shareDenyWrite ? FILE_SHARE_READ
                    : share == CFile::shareDenyRead  ? FILE_SHARE_WRITE
                                                     : (FILE_SHARE_READ | FILE_SHARE_WRITE);
    SECURITY_ATTRIBUTES sa;
    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = nullptr;
    // Child processes can inherit the handle unless modeNoInherit is given.
    sa.bInheritHandle = (nOpenFlags & CFile::modeNoInherit) == 0;
    DWORD dwCreate = OPEN_EXISTING;
    // Without modeCreate the file must already exist. With it, modeCreateNew is tested first:
    // CREATE_NEW fails on an existing name, OPEN_ALWAYS keeps its content and CREATE_ALWAYS
    // empties it.
    if (nOpenFlags & CFile::modeCreate)
        dwCreate = (nOpenFlags & CFile::modeCreateNew)    ? CREATE_NEW
                   : (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS
                                                          : CREATE_ALWAYS;
    HANDLE hFile = ::CreateFileA(lpszFileName, dwAccess, dwShare, &sa, dwCreate, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pError) {
            pError->m_lOsError = LastError();
            // The cause is derived from the saved code, not from a second query that might give
            // another value.
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    hFileOut = static_cast<UINT>(reinterpret_cast<UINT_PTR>(hFile));
    return TRUE;
}

LONG Seek(UINT hFile, LONG lOff, UINT nFrom, const CString& name)
{
    DWORD method = nFrom == CFile::end ? FILE_END : nFrom == CFile::current ? FILE_CURRENT : FILE_BEGIN;
    DWORD result = ::SetFilePointer(ToHandle(hFile), lOff, nullptr, method);
    // The failure value is also a possible position, so only the last error tells the two apart.
    if (result == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        ThrowLastError(name);
    return static_cast<LONG>(result);
}

DWORD GetLength(UINT hFile, const CString& name)
{
    DWORD size = ::GetFileSize(ToHandle(hFile), nullptr);
    // A file of 4294967295 bytes has the same size value as a failure; the last error decides.
    if (size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        ThrowLastError(name);
    return size;
}

void SetLength(CFile& file, UINT hFile, DWORD dwNewLen, const CString& name)
{
    // SetEndOfFile cuts or extends the file at the current position, so the seek must come first.
    // The position stays at the new end afterwards.
    file.Seek(static_cast<LONG>(dwNewLen), CFile::begin);
    if (!::SetEndOfFile(ToHandle(hFile)))
        ThrowLastError(name);
}

UINT Read(UINT hFile, void* lpBuf, UINT nCount, const CString& name)
{
    DWORD nRead = 0;
    if (!::ReadFile(ToHandle(hFile), lpBuf, nCount, &nRead, nullptr))
        ThrowLastError(name);
    // At the end of the file the call succeeds with fewer bytes than asked, or none, so the caller
    // must look at the count.
    return nRead;
}

void Write(UINT hFile, const void* lpBuf, UINT nCount, const CString& name)
{
    DWORD nWritten = 0;
    if (!::WriteFile(ToHandle(hFile), lpBuf, nCount, &nWritten, nullptr))
        ThrowLastError(name);
    // The call can succeed and still write less; as it reports no error then, the shortfall is
    // raised as a full disk.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, name);
}

void Flush(UINT hFile, const CString& name)
{
    if (!::FlushFileBuffers(ToHandle(hFile)))
        ThrowLastError(name);
}

// Reports failure through the result and the parameter; ThrowError can turn the code into an
// exception later.
bool Close(UINT hFile, LONG& error)
{
    if (!::CloseHandle(ToHandle(hFile))) {
        error = LastError();
        return false;
    }
    return true;
}

void Abort(UINT hFile)
{
    ::CloseHandle(ToHandle(hFile));
}

void ThrowError(LONG error, LPCTSTR lpszFileName)
{
    CFileException::ThrowOsError(error, lpszFileName);
}

void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    // Fails when the new name already exists; Replace is the call that overwrites.
    if (!::MoveFileA(lpszOldName, lpszNewName))
        ThrowLastError(lpszOldName);
}

void Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFileA(lpszFileName))
        ThrowLastError(lpszFileName);
}

void Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    // The first flag lets an existing target be overwritten; the second holds the return back
    // until the move is on the disk. As copying is not allowed, a move to another volume fails.
    if (!::MoveFileExA(lpszOldName, lpszNewName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ThrowLastError(lpszNewName);
}

BOOL IsFolder(LPCTSTR lpszPath)
{
    const DWORD attributes = ::GetFileAttributesA(lpszPath);
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would
    // pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL IsReadOnly(LPCTSTR lpszPath)
{
    const DWORD attributes = ::GetFileAttributesA(lpszPath);
    // Only the file attribute is consulted, not the access list.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

BOOL Exists(LPCTSTR lpszPath)
{
    return ::GetFileAttributesA(lpszPath) != INVALID_FILE_ATTRIBUTES;
}

int MaxNameLength()
{
    return 255;
}

int MaxPathLength()
{
    // The ANSI calls take paths of up to MAX_PATH characters with the terminating zero.
    return MAX_PATH - 1;
}

void TakeTargetPermissions(UINT, LPCTSTR)
{
    // The new file inherits the folder's access list, as the target did; its
    // attributes follow in TakeTargetAttributes once nothing writes it any more.
}

// CSaveFile::Commit calls this between closing the new file and replacing the target, while the
// target's attributes can still be read. Only the listed bits are carried over: a target that is
// hidden and read-only yields a file that is just hidden.
void TakeTargetAttributes(LPCTSTR lpszNewFile, LPCTSTR lpszTarget)
{
    const DWORD attributes = ::GetFileAttributesA(lpszTarget);
    // A first save has no target to copy from, so the new file stays as created.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    // A hidden or system file cannot be reopened for writing by the C runtime, so the
    // attributes are taken only after the file is complete.
    const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    ::SetFileAttributesA(lpszNewFile, kept ? kept : FILE_ATTRIBUTE_NORMAL);
}
} // namespace FileSeam

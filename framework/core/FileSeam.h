#pragma once

// The platform half of CFile, on the file handle CFile keeps: Win32 handles in
// framework/core/win, descriptors in framework/core/posix. Internal to the library.

#include "FrameString.h"
#include "OrvTypes.h"

class CFile;
class CFileException;

namespace FileSeam
{
// Opens by CFile's mode flags; on failure fills the error (when given) and returns FALSE.
BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, UINT& hFile, CFileException* pError);
LONG Seek(UINT hFile, LONG lOff, UINT nFrom, const CString& name);
DWORD GetLength(UINT hFile, const CString& name);
void SetLength(CFile& file, UINT hFile, DWORD dwNewLen, const CString& name);
UINT Read(UINT hFile, void* lpBuf, UINT nCount, const CString& name);
void Write(UINT hFile, const void* lpBuf, UINT nCount, const CString& name);
// Writes what the system holds for the file to the disk.
void Flush(UINT hFile, const CString& name);
// Closes the handle; false with the system's error code when that failed.
bool Close(UINT hFile, LONG& error);
// Closes the handle, ignoring a failure.
void Abort(UINT hFile);
[[noreturn]] void ThrowError(LONG error, LPCTSTR lpszFileName);
void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
void Remove(LPCTSTR lpszFileName);
// Renames over an existing file of the new name; errors name the new name.
void Replace(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
BOOL IsFolder(LPCTSTR lpszPath);
// An existing file the caller may not write.
BOOL IsReadOnly(LPCTSTR lpszPath);
BOOL Exists(LPCTSTR lpszPath);
// The longest name of a file in a folder, and the longest whole path a file can be opened by.
int MaxNameLength();
int MaxPathLength();
// A new file that will replace an existing one takes its permissions before anything is
// written into it (POSIX); nothing when the target does not exist.
void TakeTargetPermissions(UINT hFile, LPCTSTR lpszTarget);
// A closed new file takes the attributes of the existing file it replaces next (Windows).
void TakeTargetAttributes(LPCTSTR lpszNewFile, LPCTSTR lpszTarget);
} // namespace FileSeam

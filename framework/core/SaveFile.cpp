#include "SaveFile.h"

#include "FileException.h"
#include "FileSeam.h"
#include "HighResolutionClock.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdint>

IMPLEMENT_DYNAMIC(CSaveFile, CFile)

namespace {

std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A name beside the target that no earlier save of this process used: the target's
// name and a suffix, the name cut short where the suffix would pass the system's
// limits on a name or a path.
CString CandidateName(const CString& target, const void* owner)
{
    static std::atomic<unsigned> counter{0};
    const std::uint64_t seed = static_cast<std::uint64_t>(CHighResolutionClock::GetTicks()) ^
                               (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner)) << 16) ^
                               (static_cast<std::uint64_t>(++counter) << 48);
    CString suffix;
    suffix.Format(".%08x.tmp", static_cast<unsigned>(Mix(seed) & 0xFFFFFFFFu));
    const int cut = std::max(target.ReverseFind('\\'), target.ReverseFind('/')) + 1;
    const int nameLength = target.GetLength() - cut;
    int keep = std::min(nameLength, FileSeam::MaxNameLength() - suffix.GetLength());
    keep = std::min(keep, FileSeam::MaxPathLength() - suffix.GetLength() - cut);
    keep = std::max(keep, std::min(nameLength, 1));
    return target.Left(cut + keep) + suffix;
}

void Fill(CFileException* pError, int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    if (!pError)
        return;
    pError->m_cause = cause;
    pError->m_lOsError = lOsError;
    pError->m_strFileName = lpszFileName;
}

} // namespace

CSaveFile::CSaveFile() = default;

CSaveFile::~CSaveFile()
{
    Discard();
}

BOOL CSaveFile::Create(LPCTSTR lpszTarget, CFileException* pError)
{
    Discard();
    if (!lpszTarget || !*lpszTarget) {
        Fill(pError, CFileException::badPath, -1, lpszTarget);
        return FALSE;
    }
    // A folder of the name is never replaced, nor a file the user may not write.
    if (CFile::IsFolder(lpszTarget) || CFile::IsReadOnly(lpszTarget)) {
        Fill(pError, CFileException::accessDenied, -1, lpszTarget);
        return FALSE;
    }
    const CString target(lpszTarget);
    CFileException error;
    // Another file of the chosen name makes the next name be tried; a folder that
    // cannot take a file fails every time with the same cause.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const CString candidate = CandidateName(target, this);
        if (CFile::Open(candidate, modeCreate | modeCreateNew | modeWrite | shareExclusive | typeBinary, &error)) {
            m_strTarget = target;
            m_strTemporary = candidate;
            // Nobody reads what the target's permissions would not let them read.
            FileSeam::TakeTargetPermissions(m_hFile, target);
            // Errors while writing name the file the user chose.
            SetFilePath(target);
            return TRUE;
        }
        if (error.m_cause != CFileException::accessDenied)
            break;
    }
    Fill(pError, error.m_cause, error.m_lOsError, lpszTarget);
    return FALSE;
}

void CSaveFile::Commit()
{
    if (m_strTemporary.IsEmpty())
        AfxThrowFileException(CFileException::generic, -1, m_strTarget);
    try {
        if (m_hFile == static_cast<UINT>(hFileNull)) {
            CFileException error;
            if (!CFile::Open(m_strTemporary, modeReadWrite | shareExclusive | typeBinary, &error))
                AfxThrowFileException(error.m_cause, error.m_lOsError, m_strTarget);
            SetFilePath(m_strTarget);
        }
        Flush();
        Close();
        FileSeam::TakeTargetAttributes(m_strTemporary, m_strTarget);
        CFile::Replace(m_strTemporary, m_strTarget);
    } catch (CFileException* e) {
        e->m_strFileName = m_strTarget;
        Discard();
        throw;
    } catch (CException*) {
        Discard();
        throw;
    }
    m_strTemporary.Empty();
}

BOOL CSaveFile::CommitNoThrow(CFileException* pError)
{
    try {
        Commit();
        return TRUE;
    } catch (CFileException* e) {
        Fill(pError, e->m_cause, e->m_lOsError, e->m_strFileName);
        e->Delete();
    } catch (CException* e) {
        Fill(pError, CFileException::generic, -1, m_strTarget);
        e->Delete();
    }
    return FALSE;
}

void CSaveFile::Discard()
{
    if (m_hFile != static_cast<UINT>(hFileNull))
        Abort();
    if (!m_strTemporary.IsEmpty())
        std::remove(m_strTemporary);
    m_strTemporary.Empty();
}

// Saving through a temporary file of the saver's own: the faults a save meets leave
// the target and everything else in its folder as they were.
#include "FileException.h"
#include "SaveFile.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Binary mode keeps line ends unchanged on Windows. A file that cannot be opened reads as an empty
// string, so a comparison with non-empty text also shows that the file exists.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read or replaced right after it. Existing contents are truncated.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Saves the bytes; -1 when the target took them, else the cause reported.
int Save(const std::string& target, const std::string& bytes, CString* reportedName = nullptr)
{
    CSaveFile file;
    CFileException error;
    // Create reports a failure through its return value and the error object, whereas Write and
    // Commit throw. Save turns both ways into one cause, so a test need not know which step
    // failed.
    if (!file.Create(target.c_str(), &error)) {
        if (reportedName)
            *reportedName = error.m_strFileName;
        return error.m_cause;
    }
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Commit();
    } catch (CFileException* e) {
        // The cause and the file name are copied out first, because Delete may free the exception
        // object.
        const int cause = e->m_cause;
        if (reportedName)
            *reportedName = e->m_strFileName;
        e->Delete();
        file.Discard();
        return cause;
    }
    return -1;
}

} // namespace

TEST(SaveFile, FaultsLeaveTheTargetAndTheFolderAsTheyWere)
{
    const std::string bytes(4096, 'n');
    RunSaveFaults("target.bin", "old contents", [&](const std::string& target, SaveFault fault) {
        CString reported;
        const int cause = Save(target, bytes, &reported);
        switch (fault)
        {
        case SaveFault::readOnlyFolder:
        case SaveFault::readOnlyFile:
        // These three faults share one expectation: the target cannot be replaced, and the cause
        // is accessDenied.
        case SaveFault::targetIsFolder: EXPECT_EQ(cause, CFileException::accessDenied); break;
        case SaveFault::fullDisk: EXPECT_EQ(cause, CFileException::diskFull); break;
#if defined(_WIN32)
        case SaveFault::folderMissing: EXPECT_EQ(cause, CFileException::badPath); break;
#else
        // The same fault has two causes by platform: POSIX has a single error for a missing file
        // and a missing folder, while Windows tells them apart.
        case SaveFault::folderMissing: EXPECT_EQ(cause, CFileException::fileNotFound); break;
#endif
        // A fault not listed above must not stop the save, so the target has to end up with the
        // new bytes.
        default: EXPECT_EQ(cause, -1); break;
        }
        if (cause != -1) {
            // The error must name the file the caller asked for, not the temporary file in which
            // the fault may have occurred.
            EXPECT_EQ(std::string(reported), target);
        } else {
            EXPECT_EQ(ReadAll(target), bytes);
        }
    });
}

TEST(SaveFile, TheTemporaryFileIsNewAndGoesWhenTheSaveIsAbandoned)
{
    TempFolder folder;
    const std::string target = folder.File("a.bin");
    WriteAll(target, "old");
    {
        CSaveFile first, second;
        ASSERT_TRUE(first.Create(target.c_str()));
        // A second saver for the same target must get a temporary file of its own, or the two
        // would write over each other.
        ASSERT_TRUE(second.Create(target.c_str()));
        EXPECT_NE(std::string(first.GetTemporaryPath()), std::string(second.GetTemporaryPath()));
        EXPECT_EQ(std::string(first.GetTargetPath()), target);
        // The target and the two temporary files, all in the target's folder.
        EXPECT_EQ(FolderNames(folder.Path()).size(), 3u);
        first.Write("abc", 3);
        // Neither is committed.
    }
    // Both savers have gone out of scope without a commit, so their destructors must have removed
    // the temporary files, including the one already written to.
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"a.bin"});
    EXPECT_EQ(ReadAll(target), "old");
}

TEST(SaveFile, AFileWrittenThroughTheCRuntimeIsCommittedByName)
{
    TempFolder folder;
    const std::string target = folder.File("c.bin");
    CSaveFile file;
    ASSERT_TRUE(file.Create(target.c_str()));
    // Gives up the saver's own handle so that fopen can open the file, while the temporary path
    // stays valid for the commit.
    file.Close();
    std::FILE* stream = std::fopen(file.GetTemporaryPath(), "wb");
    ASSERT_TRUE(stream);
    std::fputs("through stdio", stream);
    std::fclose(stream);
    // The saver did not write these bytes itself, so the commit must work from the file that now
    // stands under the temporary name.
    ASSERT_TRUE(file.CommitNoThrow());
    EXPECT_EQ(ReadAll(target), "through stdio");
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"c.bin"});
}

TEST(SaveFile, FlushAndFolderQuery)
{
    TempFolder folder;
    CFile file;
    ASSERT_TRUE(file.Open(folder.File("f.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("x", 1);
    EXPECT_NO_THROW(file.Flush());
    file.Close();
    EXPECT_TRUE(CFile::IsFolder(folder.Path().string().c_str()));
    EXPECT_FALSE(CFile::IsFolder(folder.File("f.bin").c_str()));
    EXPECT_FALSE(CFile::IsFolder(folder.File("none").c_str()));
    EXPECT_TRUE(CFile::Exists(folder.Path().string().c_str()));
    EXPECT_TRUE(CFile::Exists(folder.File("f.bin").c_str()));
    EXPECT_FALSE(CFile::Exists(folder.File("none").c_str()));
    EXPECT_FALSE(CFile::Exists(""));
    CFile again;
    // modeCreateNew refuses an existing file even together with modeCreate. The next check shows
    // that the refused call did not truncate it either.
    EXPECT_FALSE(again.Open(folder.File("f.bin").c_str(), CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_EQ(ReadAll(folder.File("f.bin")), "x");
}

#if !defined(_WIN32)
// Umask 022 while alive, so a new file would be 0644 unless the save keeps the mode.
class Umask022
{
public:
    // umask sets the new mask and returns the old one in a single call, so the initializer both
    // saves and changes it.
    Umask022() : m_previous(::umask(022)) {}
    ~Umask022() { ::umask(m_previous); }
    // A copy would restore the old mask a second time, possibly while the original still needs
    // 022, so copying is disabled.
    Umask022(const Umask022&) = delete;
    Umask022& operator=(const Umask022&) = delete;

private:
    mode_t m_previous;
};

mode_t ModeOf(const std::string& path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Drops the file type bits and keeps the permission bits along with set-uid, set-gid and
    // sticky, so the result can be compared with a chmod value.
    return info.st_mode & 07777;
}

TEST(SaveFile, TheTargetKeepsItsPermissionsAndTheTemporaryNeverHasMore)
{
    Umask022 umask;
    // Under mask 022 a plain new file gets 0644. Modes such as 0600 and 0666 therefore only come
    // out right if the saver copies them from the target.
    for (const mode_t mode : {0600, 0640, 0660, 0644, 0700, 0755, 0666})
    {
        SCOPED_TRACE(mode);
        TempFolder folder;
        const std::string target = folder.File("project.orx");
        WriteAll(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        CSaveFile file;
        ASSERT_TRUE(file.Create(target.c_str()));
        // Checked before the first Write, so the new contents do not spend any time in a file that
        // more users can read than the target.
        EXPECT_EQ(ModeOf(std::string(file.GetTemporaryPath())), mode);
        file.Write("new", 3);
        file.Commit();
        EXPECT_EQ(ReadAll(target), "new");
        EXPECT_EQ(ModeOf(target), mode);
    }
}

TEST(SaveFile, ANewFileTakesTheUsualPermissions)
{
    Umask022 umask;
    TempFolder folder;
    const std::string target = folder.File("new.orx");
    ASSERT_EQ(Save(target, "new"), -1);
    // The usual 0666 for new files less the mask 022. There is no old target here to take a mode
    // from.
    EXPECT_EQ(ModeOf(target), 0644u);
}
#else
TEST(SaveFile, TheTargetKeepsItsAttributes)
{
    const DWORD kept[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE};
    for (const DWORD attributes : kept)
    {
        SCOPED_TRACE(attributes);
        TempFolder folder;
        const std::string target = folder.File("project.orx");
        WriteAll(target, "old");
        ASSERT_TRUE(::SetFileAttributesA(target.c_str(), attributes));
        // Read back instead of using the requested value, so the later comparison is between two
        // answers of the system.
        const DWORD before = ::GetFileAttributesA(target.c_str());
        // Without this check, two failed queries would both give INVALID_FILE_ATTRIBUTES and pass
        // as equal.
        ASSERT_NE(before, INVALID_FILE_ATTRIBUTES);
        ASSERT_EQ(Save(target, "new"), -1);
        EXPECT_EQ(ReadAll(target), "new");
        EXPECT_EQ(::GetFileAttributesA(target.c_str()), before);
        ::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
#endif

// The longest name a test folder can take: 250 characters where the whole path allows it.
size_t LongestName(const TempFolder& folder, size_t wanted)
{
#if defined(_WIN32)
    const size_t folderLength = folder.File("").size();
    // MAX_PATH is 260 and counts the terminating null, which leaves 259 characters for the path.
    // With 40 characters before the name, a wanted 250 becomes 219.
    return std::min(wanted, static_cast<size_t>(MAX_PATH - 1) - folderLength);
#else
    (void)folder;
    return wanted;
#endif
}

TEST(SaveFile, LongNamesAreSavedThroughAShorterTemporaryName)
{
    // The lengths surround the points where cutting starts. With a suffix of 13 characters, a name
    // of 242 just fits into 255, and 243 is the first that has to be shortened.
    for (const size_t wanted : {5u, 12u, 13u, 17u, 200u, 242u, 243u, 246u, 250u, 255u})
    {
        SCOPED_TRACE(wanted);
        TempFolder folder;
        const size_t length = LongestName(folder, wanted);
        // The four characters of .orx count towards the length, so a length of 5 gives n.orx.
        const std::string target = folder.File(std::string(length - 4, 'n') + ".orx");
        WriteAll(target, "old");
        // Separates a file system that refuses such a name from a failure of the saver.
        ASSERT_EQ(ReadAll(target), "old") << "the target itself cannot be made";
        {
            CSaveFile file;
            ASSERT_TRUE(file.Create(target.c_str()));
            const std::string temporary(file.GetTemporaryPath());
            const std::string name = temporary.substr(folder.File("").size());
            EXPECT_LE(name.size(), 255u);
#if defined(_WIN32)
            EXPECT_LE(temporary.size(), static_cast<size_t>(MAX_PATH - 1));
#endif
            // The target's name, cut where needed, and a suffix of 13 characters.
            const std::string targetName = target.substr(folder.File("").size());
            ASSERT_GT(name.size(), 13u);
            // Compares all but the suffix. For a target name of 250 characters, a temporary name
            // of at most 255 leaves at most 242 that must match its start.
            EXPECT_EQ(targetName.compare(0, name.size() - 13, name, 0, name.size() - 13), 0);
            EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
            file.Write("new", 3);
            file.Commit();
        }
        EXPECT_EQ(ReadAll(target), "new");
        // Only the target remains; the temporary file must not be left beside it after the commit.
        EXPECT_EQ(FolderNames(folder.Path()).size(), 1u);
    }
}

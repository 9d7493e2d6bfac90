// Saving through a temporary file of the saver's own: the faults a save meets leave
// the target and everything else in its folder as they were.
#include "FileException.h"
#include "SaveFile.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Saves the bytes; -1 when the target took them, else the cause reported.
int Save(const std::string& target, const std::string& bytes, CString* reportedName = nullptr)
{
    CSaveFile file;
    CFileException error;
    if (!file.Create(target.c_str(), &error)) {
        if (reportedName)
            *reportedName = error.m_strFileName;
        return error.m_cause;
    }
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Commit();
    } catch (CFileException* e) {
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
        case SaveFault::targetIsFolder: EXPECT_EQ(cause, CFileException::accessDenied); break;
        case SaveFault::fullDisk: EXPECT_EQ(cause, CFileException::diskFull); break;
#if defined(_WIN32)
        case SaveFault::folderMissing: EXPECT_EQ(cause, CFileException::badPath); break;
#else
        case SaveFault::folderMissing: EXPECT_EQ(cause, CFileException::fileNotFound); break;
#endif
        default: EXPECT_EQ(cause, -1); break;
        }
        if (cause != -1) {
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
        ASSERT_TRUE(second.Create(target.c_str()));
        EXPECT_NE(std::string(first.GetTemporaryPath()), std::string(second.GetTemporaryPath()));
        EXPECT_EQ(std::string(first.GetTargetPath()), target);
        EXPECT_EQ(FolderNames(folder.Path()).size(), 3u);
        first.Write("abc", 3);
        // Neither is committed.
    }
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"a.bin"});
    EXPECT_EQ(ReadAll(target), "old");
}

TEST(SaveFile, AFileWrittenThroughTheCRuntimeIsCommittedByName)
{
    TempFolder folder;
    const std::string target = folder.File("c.bin");
    CSaveFile file;
    ASSERT_TRUE(file.Create(target.c_str()));
    file.Close();
    std::FILE* stream = std::fopen(file.GetTemporaryPath(), "wb");
    ASSERT_TRUE(stream);
    std::fputs("through stdio", stream);
    std::fclose(stream);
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
    CFile again;
    EXPECT_FALSE(again.Open(folder.File("f.bin").c_str(), CFile::modeCreate | CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_EQ(ReadAll(folder.File("f.bin")), "x");
}

// Saving a project over its file keeps what the user set on the file (its mode, its
// attributes) and works for every name the system allows.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "Fixtures.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The committed coax under the given name, opened.
void OpenCopy(HostedDoc& doc, const std::string& path)
{
    std::ofstream(path, std::ios::binary) << Bytes(FixturePath("orx-corpus/coax-1.4.orx"));
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
}

} // namespace

#if !defined(_WIN32)
TEST(ProjectSave, APrivateProjectStaysPrivate)
{
    const mode_t previous = ::umask(022);
    TempFolder folder;
    const std::string path = folder.File("private.orx");
    HostedDoc doc;
    OpenCopy(doc, path);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(doc.WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
    struct stat info = {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ::umask(previous);
    HostedDoc reader;
    EXPECT_EQ(reader.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
}
#else
TEST(ProjectSave, AHiddenProjectStaysHidden)
{
    TempFolder folder;
    const std::string path = folder.File("hidden.orx");
    HostedDoc doc;
    OpenCopy(doc, path);
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(doc.WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
    EXPECT_EQ(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

TEST(ProjectSave, TheLongestNameIsSavedAndReadBack)
{
    TempFolder folder;
#if defined(_WIN32)
    // The whole path of an ANSI call stays within MAX_PATH.
    const size_t length = std::min<size_t>(250, MAX_PATH - 1 - folder.File("").size());
#else
    const size_t length = 250;
#endif
    const std::string path = folder.File(std::string(length - 4, 'p') + ".orx");
    HostedDoc doc;
    OpenCopy(doc, path);
    const std::string before = Bytes(path);
    doc.ProjectData().m_ProjectPropertyData.m_strText1 = "renamed";
    ASSERT_EQ(doc.WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
    EXPECT_NE(Bytes(path), before);
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    HostedDoc reader;
    ASSERT_EQ(reader.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(std::string(reader.ProjectData().m_ProjectPropertyData.m_strText1), "renamed");
}

/*
 * Collects text in the stream of a CFEMDiagnosticFile and checks what reaches the disk, either
 * through Write or when the object is destroyed. Every test makes a TempFolder first and then uses
 * relative names, so the folder has to come before the file object and outlive it. The listing
 * from FolderNames must hold the expected names and nothing else, which also catches leftovers of
 * a failed or replaced file.
 */
#include <gtest/gtest.h>

#include "FEMDiagnosticFile.h"
#include "LinkedVictim.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace
{
std::string TextOf(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteLog(const char* name, const std::string& text)
{
    CFEMDiagnosticFile file(name);
    file.Stream() << text;
    // The result is that of the explicit Write. The destructor runs after it and must not change
    // the outcome the callers check.
    return file.Write();
}

TEST(DiagnosticFile, WritesANewFileAndReplacesAnOldOne)
{
    TempFolder folder;
    EXPECT_TRUE(WriteLog("log.txt", "first\n"));
    EXPECT_EQ("first\n", TextOf("log.txt"));
    EXPECT_TRUE(WriteLog("log.txt", "second\nline\n"));
    EXPECT_EQ("second\nline\n", TextOf("log.txt"));
    EXPECT_EQ(std::set<std::string>{"log.txt"}, FolderNames(folder.Path()));
}

TEST(DiagnosticFile, WritesWhenItGoes)
{
    TempFolder folder;
    {
        CFEMDiagnosticFile file("dump.frs");
        file.Stream() << "3\n";
        // Text put into the stream stays off the disk until the inner block ends and the
        // destructor writes it.
        EXPECT_FALSE(std::filesystem::exists("dump.frs"));
    }
    EXPECT_EQ("3\n", TextOf("dump.frs"));
}

TEST(DiagnosticFile, ALinkOfTheNameIsReplacedNotFollowed)
{
    TempFolder folder;
    LinkedVictim link("log.txt");
    if (!link.Made())
        GTEST_SKIP() << "no symbolic links here";
    EXPECT_TRUE(WriteLog("log.txt", "Start\n"));
    EXPECT_EQ(LinkedVictim::Original(), link.VictimText());
    EXPECT_TRUE(link.NameIsRegularFile());
    EXPECT_EQ("Start\n", TextOf("log.txt"));
    EXPECT_EQ((std::set<std::string>{"log.txt", "victim.txt"}), FolderNames(folder.Path()));
}

// A folder of the name, or a folder that is not there: nothing written, nothing left.
TEST(DiagnosticFile, WhatCannotTakeTheFileIsLeftAsItWas)
{
    TempFolder folder;
    std::filesystem::create_directory("log.txt");
    const struct
    {
        const char* name;
        bool folderOfTheName;
    } cases[] = {{"log.txt", true}, {"missing/log.txt", false}, {"", false}};
    for (const auto& c : cases)
    {
        EXPECT_FALSE(WriteLog(c.name, "text\n")) << c.name;
        EXPECT_EQ(std::set<std::string>{"log.txt"}, FolderNames(folder.Path())) << c.name;
        EXPECT_TRUE(FolderNames(folder.Path() / "log.txt").empty()) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory("log.txt"));
}

TEST(DiagnosticFile, WritesOnce)
{
    TempFolder folder;
    CFEMDiagnosticFile file("log.txt");
    file.Stream() << "a\n";
    EXPECT_TRUE(file.Write());
    file.Stream() << "b\n";
    // A second Write is refused even though new text has arrived, and the file keeps its first
    // content.
    EXPECT_FALSE(file.Write());
    EXPECT_EQ("a\n", TextOf("log.txt"));
}
}  // namespace

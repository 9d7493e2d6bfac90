// Saving the project as the user does (Save As with a name): a save that cannot be
// written tells why, keeps the file on disk and the open project's name.
#include "ProgramFixture.h"

#include "DialogHarness.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using harness::BoxCapture;

namespace {

class ProjectSave : public ProgramFixture
{
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(ProjectSave, AFailedSaveNamesItsCauseAndKeepsTheFile)
{
    const std::string opened = OpenCoax();
    const std::string readOnly = folder.File("kept.orx");
    std::ofstream(readOnly, std::ios::binary) << "earlier project";
    ASSERT_TRUE(::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    std::filesystem::create_directory(folder.File("folder.orx"));
    const struct
    {
        std::string target;
        UINT message;
    } cases[] = {
        {folder.File("missing\\p.orx"), IDS_SAVE_NO_FOLDER},
        {folder.File("folder.orx"), IDS_SAVE_TARGET_IS_FOLDER},
        {readOnly, IDS_SAVE_ACCESS_DENIED},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        doc->SetModifiedFlag(TRUE);
        BoxCapture boxes;
        EXPECT_FALSE(doc->DoSave(c.target.c_str(), TRUE));
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(c.message));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(std::string(doc->GetPathName()), opened);
    }
    EXPECT_EQ(FileText(readOnly), "earlier project");
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder.orx")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("folder.orx")));
    ::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    // Nothing else was left in the folder.
    size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        entries += entry.path().extension() == ".tmp" ? 100 : 1;
    EXPECT_LT(entries, 100u);

    // A save that can be written shows no box.
    BoxCapture boxes;
    const std::string saved = folder.File("saved.orx");
    EXPECT_TRUE(doc->DoSave(saved.c_str(), TRUE));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(FileText(saved).empty());
}

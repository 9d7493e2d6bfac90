// The document's host: the windowless default answers until a host is set, a host
// set gets the messages and notices, and clearing it brings the default back.
#include "OrvantaDocData.h"
#include "OrvantaDocDefaultHost.h"

#include "OrvantaResource.h"

#include "Fixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class RecordingHost : public COrvantaDocDefaultHost
{
public:
    using COrvantaDocDefaultHost::COrvantaDocDefaultHost;
    void ShowMessage(UINT nID) override { boxes.push_back(nID); }
    void UpdateProjectTree(int nType) override { trees.push_back(nType); }
    CString GetDocumentPath() const override { return "C:\\Projects\\hosted.orx"; }
    std::vector<UINT> boxes;
    std::vector<int> trees;
};

} // namespace

TEST(DocHost, WithoutAHostTheDefaultAnswersFromTheProjectFile)
{
    TempFolder folder;
    const std::string path = folder.File("coax.orx");
    std::filesystem::copy_file(FixturePath("orx-corpus/coax-1.4.orx"), path);
    COrvantaDocData doc;
    EXPECT_EQ(std::string(doc.GetHost().GetDocumentPath()), "");
    ASSERT_EQ(doc.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(std::string(doc.GetHost().GetDocumentPath()), path);
    EXPECT_EQ(std::string(doc.GetHost().GetDocumentTitle()), "coax.orx");
    EXPECT_EQ(doc.GetHost().GetLoadResults(), 1);
    EXPECT_EQ(doc.GetHost().GetSaveResults(), 1);
    EXPECT_EQ(doc.GetHost().AskSolveBeforePlots(), 0);
}

TEST(DocHost, TheHostSetGetsTheMessagesUntilItIsCleared)
{
    TempFolder folder;
    COrvantaDocData doc;
    IOrvantaDocHost* const windowless = &doc.GetHost();
    RecordingHost host(doc);
    doc.SetHost(&host);
    EXPECT_EQ(&doc.GetHost(), &host);
    // Saving without geometry is refused with its message.
    EXPECT_EQ(doc.WriteProjectFile(folder.File("a.orx").c_str()), COrvantaDocData::writeNoGeometry);
    EXPECT_EQ(host.boxes, std::vector<UINT>{IDS_SAVE_NO_GEOMETRY});
    // A report's name is taken against the host's project folder.
    EXPECT_EQ(std::string(doc.GetAbsoluteReportPath("r.txt")), "C:\\Projects\\r.txt");

    doc.SetHost(nullptr);
    EXPECT_EQ(&doc.GetHost(), windowless);
    EXPECT_EQ(doc.WriteProjectFile(folder.File("b.orx").c_str()), COrvantaDocData::writeNoGeometry);
    EXPECT_EQ(host.boxes.size(), 1u);
}

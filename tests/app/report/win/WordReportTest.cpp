// Word reports of the solved coaxial line, written through the report window
// into the Word stand-in: its call log and the document it saves against
// committed files, the temporary figure files, and every fault told to the user.
#include "../../shell/win/ProgramFixture.h"
#include "ReportObserver.h"
#include "ReportTemplates.h"
#include "WordReportWriter.h"
#include "orvanta/ReportResource.h"

#include "DialogHarness.h"
#include "Fixtures.h"
#include "TempFolder.h"
#include "ViewsWinSupport.h"
#include "WordStandInRegistration.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTemplateFile.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportTypes.h"
#include "ZeltPropertySheetCtrl.h"
#include "win/FEMInterfaceReportWnd.h"

#include "PellwickResource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

namespace {

using harness::BoxCapture;
using harness::DialogDriver;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Replaced(std::string text, const std::string& what, const std::string& by)
{
    for (size_t at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

// FNV-1a of a bitmap's pixels in 24-bit rows, as the stand-in hashes a pasted bitmap.
std::string BitmapHash(HBITMAP bitmap)
{
    BITMAP info = {};
    ::GetObject(bitmap, sizeof info, &info);
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 24;
    std::vector<unsigned char> bits(static_cast<size_t>((info.bmWidth * 3 + 3) / 4 * 4) * info.bmHeight);
    HDC dc = ::GetDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), bits.data(), &header, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
    unsigned hash = 2166136261u;
    for (unsigned char b : bits)
        hash = (hash ^ b) * 16777619u;
    char text[64];
    std::snprintf(text, sizeof text, "%ldx%ld hash %08x", static_cast<long>(info.bmWidth),
                  static_cast<long>(info.bmHeight), hash);
    return text;
}

class WordReport : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        ProgramFixture::SetUp();
        ASSERT_TRUE(word.Registered());
        frame->ShowWindow(SW_SHOW);
        MakeCoaxDocument(*doc, 1.0, 3.0, true);
        std::filesystem::create_directory(folder.File("R"));
        report = folder.File("R\\Out.doc");
        templatePath = folder.File("word.orq");
        CFEMInterfaceReportItemList list;
        FillCoaxTemplate(list);
        CFEMInterfaceReportTemplateFile::Save(templatePath.c_str(), &list);
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        ::OleUninitialize();
    }

    // The report window as the report command opens it, with the template read
    // and the report file's name typed into its main page; then its Create command.
    CFEMInterfaceReportWnd* CreateReport()
    {
        EXPECT_NE(doc->m_ReportObserver.ShowReportWindow(5), 0);
        CFEMInterfaceReportWnd* wnd = doc->m_ReportObserver.GetReportWnd();
        if (!wnd)
            return nullptr;
        EXPECT_EQ(wnd->OnOpenReportItemList(templatePath.c_str()), 1);
        CPropertyPage* page = wnd->GetPageHost()->GetActivePage();
        EXPECT_NE(page, nullptr);
        if (page)
            DialogDriver(page->m_hWnd).SetText(IDC_REPORT_MAIN_FILE, report);
        wnd->SendMessage(WM_COMMAND, ID_REPORT_CREATE, 0);
        harness::Pump();
        return wnd;
    }
    // Varying parts (the folder, the project path, the time) masked.
    std::string Masked(const std::string& text) const
    {
        std::string masked = Replaced(text, static_cast<LPCSTR>(doc->GetDocumentPath()), "PROJECT");
        masked = Replaced(masked, folder.Path().string(), "FOLDER");
        return std::regex_replace(masked, std::regex("Written [0-9: -]*"), "Written TIME");
    }
    // The log's calls (lines that are no notes of the stand-in) up to the first one containing what.
    size_t CallsUpTo(const std::string& log, const std::string& what) const
    {
        size_t calls = 0;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
        {
            if (line.rfind("  ", 0) == 0 || line.rfind("start", 0) == 0)
                continue;
            ++calls;
            if (line.find(what) != std::string::npos)
                return calls;
        }
        return 0;
    }
    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.File("R")))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Made before the document, which makes its report window at once: Pellwick's resources from its
    // English language library, as the program's start puts it in Pellwick's place in the resource chain.
    harness::LanguageLibrary pellwick{"PellwickResENG.dll", "Pellwick.dll", harness::LanguageModule::asProgram};
    WordStandInRegistration word;
    TempFolder folder;
    std::string report, templatePath;
};

} // namespace

TEST_F(WordReport, TheCoaxReportIsBuiltInWordCallByCallAndSavedWithItsFiguresAndTables)
{
    BoxCapture boxes;
    ASSERT_NE(CreateReport(), nullptr);
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    EXPECT_EQ(doc->m_ReportObserver.GetProgressWnd(), nullptr);
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(word.LiveObjects(), 0) << "every reference to Word is released";

    const std::string log = Masked(word.Log());
    const std::string dump = Masked(FileBytes(report));
    if (const char* out = std::getenv("ORVANTA_WRITE_WORD_FIXTURES"))
    {
        std::ofstream(std::string(out) + "/word-calls.txt", std::ios::binary) << log;
        std::ofstream(std::string(out) + "/word-document.txt", std::ios::binary) << dump;
    }
    EXPECT_EQ(log, FileBytes(FixturePath("report/word-calls.txt")));
    // Pictures by their hashes: rendering may differ between machines, so the
    // committed document masks them; their sizes and files stay.
    const std::string hashless = std::regex_replace(dump, std::regex("[0-9]+ bytes hash [0-9a-f]{8}"), "HASH");
    EXPECT_EQ(hashless, std::regex_replace(FileBytes(FixturePath("report/word-document.txt")),
                                           std::regex("[0-9]+ bytes hash [0-9a-f]{8}"), "HASH"));
    // Saved after the heading, after the graph and at the end.
    size_t saves = 0;
    for (size_t at = log.find(".SaveAs("); at != std::string::npos; at = log.find(".SaveAs(", at + 1))
        ++saves;
    EXPECT_EQ(saves, 3u);
    // The header holds the language library's logo, which stays on the clipboard.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HBITMAP clip = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    const std::string logo = clip ? BitmapHash(clip) : std::string();
    ::CloseClipboard();
    ASSERT_FALSE(logo.empty());
    EXPECT_NE(dump.find("bitmap " + logo), std::string::npos) << logo;
    // The figures differ from each other; the temporary files are gone.
    std::smatch match;
    std::vector<std::string> hashes;
    for (std::string rest = dump; std::regex_search(rest, match, std::regex("hash ([0-9a-f]{8})")); rest = match.suffix())
        hashes.push_back(match[1]);
    ASSERT_EQ(hashes.size(), 8u) << "header, four figures and three legends";
    for (size_t i = 1; i < hashes.size(); ++i)
        for (size_t j = i + 1; j < hashes.size(); ++j)
            EXPECT_NE(hashes[i], hashes[j]) << i << " " << j;
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"Out.doc"});
}

TEST_F(WordReport, EveryFaultIsToldAndWordQuitsWithoutHangingOrLeaking)
{
    // How many calls the start takes until the first save, from a run without faults.
    {
        BoxCapture boxes;
        ASSERT_NE(CreateReport(), nullptr);
        ASSERT_EQ(boxes.Count(), 0u);
    }
    const size_t firstSave = CallsUpTo(word.Log(), "Document.SaveAs(");
    ASSERT_GT(firstSave, 10u);
    std::filesystem::remove(report);

    CString failed = doc->LoadText(IDS_REPORT_FAILED);
    auto told = [&](const char* text) {
        CString message;
        message.Format(failed, text);
        return std::string(message);
    };
    const struct
    {
        const char* name;
        bool registered;
        int fault, n;
        std::string box;
        bool saved; // what Word saved before the fault stays
    } cases[] = {
        {"Word missing", false, 0, 0, "Error while starting Word!", false},
        {"older Word", true, WordStandInRegistration::noSaveAs16, 0, told("Member not found. (0x80020003)"), false},
        {"failure before the first save", true, WordStandInRegistration::failAtCall, 3,
         told("Stand-in failure at call 3"), false},
        {"failure after the first save", true, WordStandInRegistration::failAtCall, int(firstSave) + 4,
         told(("Stand-in failure at call " + std::to_string(firstSave + 4)).c_str()), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(report);
        WordStandInRegistration hidden(false);
        std::unique_ptr<WordStandInRegistration> registration;
        if (c.registered)
            registration.reset(new WordStandInRegistration(true));
        word.Reset(c.fault, c.n);
        BoxCapture boxes;
        CFEMInterfaceReportWnd* wnd = CreateReport();
        ASSERT_NE(wnd, nullptr);
        ASSERT_EQ(boxes.Count(), 1u) << "one box, the writer's own";
        EXPECT_EQ(boxes.Boxes()[0].text, c.box);
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
        EXPECT_EQ(std::filesystem::exists(report), c.saved);
        EXPECT_EQ(word.LiveObjects(), 0);
        EXPECT_TRUE(frame->IsWindowEnabled());
        EXPECT_TRUE(wnd->IsWindowEnabled());
        EXPECT_EQ(doc->m_ReportObserver.GetProgressWnd(), nullptr);
        const std::string log = word.Log();
        if (c.registered)
        {
            // Word quits without saving, and nothing is called after it.
            const size_t quit = log.rfind("Application.Quit(short 0, missing, missing)");
            ASSERT_NE(quit, std::string::npos) << log;
            EXPECT_EQ(log.find(".SaveAs(", quit), std::string::npos);
        }
        else
            EXPECT_EQ(log, "");
        // Only the report could be left in the folder: no temporary figures.
        for (const std::string& name : FolderFiles())
            EXPECT_EQ(name, "Out.doc");
    }
}

TEST_F(WordReport, FilesOfTheFiguresNamesInTheReportsFolderAreLeftAsTheyWere)
{
    const std::vector<std::string> mine = {"Figure1.png", "Figure1.emf", "Figure2.png", "Figure2~1.png"};
    for (const std::string& name : mine)
        std::ofstream(folder.File("R\\" + name), std::ios::binary) << "the user's " << name;
    BoxCapture boxes;
    ASSERT_NE(CreateReport(), nullptr);
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    for (const std::string& name : mine)
        EXPECT_EQ(FileBytes(folder.File("R\\" + name)), "the user's " + name);
    std::vector<std::string> left = FolderFiles();
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = mine;
    expected.push_back("Out.doc");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected) << "no temporary figure is left";
    // Every figure and legend still reached the document, none of them the user's file.
    const std::string dump = FileBytes(report);
    std::smatch match;
    size_t pictures = 0;
    for (std::string rest = dump; std::regex_search(rest, match, std::regex("hash ([0-9a-f]{8})")); rest = match.suffix())
        ++pictures;
    EXPECT_EQ(pictures, 8u);
    EXPECT_EQ(dump.find("the user's"), std::string::npos);
    EXPECT_EQ(word.LiveObjects(), 0);
}

TEST(WordReportWriter, FigureFolderIsTheReportsDriveAndDirectory)
{
    const struct
    {
        const char* file;
        const char* folder;
    } cases[] = {{"C:\\R\\Out.doc", "C:\\R"}, {"C:\\R\\\\Out.doc", "C:\\R"}, {"C:\\Out.doc", "C:"},
                 {"C:Out.doc", "C:"},         {"Out.doc", ""},             {"D:/a/b/Out.doc", "D:/a/b"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CWordReportWriter::FolderOf(c.file)), c.folder) << c.file;
}

TEST_F(WordReport, AReportNameWithoutAFolderLiesBesideTheProjectWithItsFigures)
{
    // The current folder is the test's folder; the project lies in R.
    doc->SetPathName(folder.File("R\\coax.orx").c_str(), FALSE);
    report = "Out.doc";
    BoxCapture boxes;
    ASSERT_NE(CreateReport(), nullptr);
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("Out.doc")));
    const std::string dump = FileBytes(folder.File("R\\Out.doc"));
    EXPECT_NE(dump.find("picture "), std::string::npos);
    EXPECT_NE(dump.find("\"Table 3. Boundaries\""), std::string::npos);
    EXPECT_NE(dump.find("\"The line is <b>solved</b>.\""), std::string::npos);
    // The figures passed through the project's folder and are gone.
    for (const std::string& name : FolderFiles())
        EXPECT_EQ(name, "Out.doc");
    EXPECT_EQ(word.LiveObjects(), 0);
}

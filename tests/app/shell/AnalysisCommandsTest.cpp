// The analysis commands without windows: when capacitance and report are offered, and
// the capacitance request of the sheet taken and analysed, its chosen report file
// written without a second question.
#include "CommandRecordingHost.h"
#include "OrvantaDocAnalysisCommands.h"
#include "RecordedCommandState.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMInterfaceCapacitanceData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Update = void (COrvantaDocAnalysisCommands::*)(IOrvantaCommandState&);

struct Hosted
{
    COrvantaDocData document;
    CommandRecordingHost host{document};
    COrvantaDocAnalysisCommands commands{document, host};
};

int Enabled(COrvantaDocAnalysisCommands& commands, Update update)
{
    RecordedCommandState state;
    (commands.*update)(state);
    return state.enabled;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DocAnalysisCommands, CapacitanceIsOfferedForElectrostaticsAndTheReportForAnyGeometryNotWhileEditing)
{
    struct Case
    {
        const char* name;
        Update update;
        // Without geometry, for the task kinds 0, 1 and 2, and while editing.
        int empty;
        int kinds[3];
        int editing;
    };
    const Case cases[] = {
        {"capacitance", &COrvantaDocAnalysisCommands::OnUpdateCapacitance, 0, {1, 1, 0}, 0},
        {"report", &COrvantaDocAnalysisCommands::OnUpdateReport, 0, {1, 1, 1}, 0},
    };
    for (const Case& c : cases)
    {
        for (int kind = 0; kind < 3; ++kind)
        {
            SCOPED_TRACE(std::string(c.name) + " for task kind " + std::to_string(kind));
            Hosted h;
            h.document.ProjectData().m_TaskData.m_nTaskType = kind;
            EXPECT_EQ(Enabled(h.commands, c.update), c.empty);
            MakeCoaxWithCore(h.document.ProjectData(), 1.0, 3.0, 2.0, kind);
            EXPECT_EQ(Enabled(h.commands, c.update), c.kinds[kind]);
            h.document.BeginGeometryEditing();
            EXPECT_EQ(Enabled(h.commands, c.update), c.editing);
        }
    }
}

TEST(DocAnalysisCommands, TheRequestBecomesTheProjectsAndOnlyAFileNotChosenInTheDialogIsAskedAbout)
{
    TempFolder folder; // the current folder: the solver writes its log there
    Hosted h;
    MakeCoaxWithCore(h.document.ProjectData(), 1.0, 3.0, 2.0, 0);
    h.host.path = folder.File("coax.orx");
    const std::string report = folder.File("report.txt");
    std::ofstream(report) << "the user's notes";
    CFEMInterfaceCapacitanceData request;
    request.m_Labels = {"HV"};
    request.m_nCreateReport = 1;
    request.m_strReportFile = "report.txt";

    // Not chosen in the dialog: the existing file is asked about, and kept.
    h.commands.RunCapacitance(request, "");
    Lines lines = h.host.Take();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SetDocumentModified");
    EXPECT_EQ(lines[1], "WaitCursor 1");
    EXPECT_EQ(lines.back(), "WaitCursor 0");
    int asked = 0;
    for (const std::string& line : lines)
        asked += line == "AskReplaceFile " + report;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadAll(report), "the user's notes");
    ASSERT_EQ(h.document.ProjectData().m_CapacitanceData.m_Labels.size(), 1u);
    EXPECT_EQ(std::string(h.document.ProjectData().m_CapacitanceData.m_Labels[0]), "HV");

    // Chosen in the dialog: written without a question.
    h.commands.RunCapacitance(request, "report.txt");
    lines = h.host.Take();
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("AskReplaceFile"), std::string::npos) << line;
    EXPECT_NE(ReadAll(report), "the user's notes");
    EXPECT_EQ(ReadAll(report).rfind("Orvanta 2004", 0), 0u);
}

// Both language libraries hold every dialog, picture and text of the plot and solver pages.
#include "DialogHarness.h"
#include "LanguageModule.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Library
{
    const char* file;
    // Windows language identifier: 1033 is English (United States) and 1049 is Russian.
    WORD language;
};

std::string Text(HMODULE hModule, UINT id)
{
    // Zeroed, so an identifier the module lacks gives an empty text, which the test takes as
    // missing. Longer texts are cut at 511 characters.
    char text[512] = {};
    ::LoadStringA(hModule, id, text, sizeof(text));
    return text;
}
} // namespace

TEST(AnalysisResources, BothLanguagesHoldEveryResource)
{
    // These lists are written by hand, so a resource added to the pages is only checked once its
    // identifier stands here too.
    const UINT dialogs[] = {IDD_ANALYSIS_PLOT_MAIN,       IDD_ANALYSIS_CONTOUR,        IDD_ANALYSIS_CONTOUR_LEVEL,
                            IDD_ANALYSIS_CONTOUR_AUTO_LEVEL, IDD_ANALYSIS_SURFACE,     IDD_ANALYSIS_FIELD_LINES,
                            IDD_ANALYSIS_LINE_PLOT,       IDD_ANALYSIS_LINE_PLOT_PATH, IDD_ANALYSIS_SOLVER_MAIN,
                            IDD_ANALYSIS_SOLVER_ADAPTIVE, IDD_ANALYSIS_REPORT_MAIN,    IDD_ANALYSIS_REPORT_GRAPH,
                            IDD_ANALYSIS_REPORT_TABLE};
    const UINT bitmaps[] = {IDB_ANALYSIS_LIST_IMAGES, IDB_ANALYSIS_LEVEL_IMAGES, IDB_ANALYSIS_ADD, IDB_ANALYSIS_DELETE,
                            IDB_ANALYSIS_AUTO,        IDB_ANALYSIS_PATH_IMAGES,  IDB_ANALYSIS_PASS_IMAGES};
    // Icons are looked up as groups below, because a group carries the identifier from the
    // resource script. The single images inside it are numbered by the resource compiler.
    const UINT icons[] = {IDI_ANALYSIS_PLOT_MAIN,   IDI_ANALYSIS_PLOT,           IDI_ANALYSIS_FIELD_LINES,
                          IDI_ANALYSIS_LINE_PLOT,   IDI_ANALYSIS_SOLVER_MAIN,    IDI_ANALYSIS_SOLVER_ADAPTIVE,
                          IDI_ANALYSIS_REPORT_MAIN, IDI_ANALYSIS_REPORT_TABLE};
    const UINT strings[] = {IDS_ANALYSIS_PLOT_BOUNDARIES, IDS_ANALYSIS_PLOT_MESH, IDS_ANALYSIS_PLOT_SUBDOMAINS,
                            IDS_ANALYSIS_POTENTIAL, IDS_ANALYSIS_FIELD_STRENGTH, IDS_ANALYSIS_TEMPERATURE,
                            IDS_ANALYSIS_CURRENT_DENSITY, IDS_ANALYSIS_VECTOR_POTENTIAL, IDS_ANALYSIS_INDUCTION,
                            IDS_ANALYSIS_MAGNETIC_FIELD, IDS_ANALYSIS_LEVEL, IDS_ANALYSIS_LEVEL_ORDER,
                            IDS_ANALYSIS_LEVEL_MIN_NEGATIVE, IDS_ANALYSIS_LEVEL_MAX_TOO_LARGE, IDS_ANALYSIS_LEVEL_STEP,
                            IDS_ANALYSIS_LEVEL_NEGATIVE, IDS_ANALYSIS_LEVEL_TOO_LARGE, IDS_ANALYSIS_LEVEL_TOO_MANY,
                            IDS_ANALYSIS_LINE_COLOUR, IDS_ANALYSIS_LINE_WIDTH, IDS_ANALYSIS_FILL_COLOUR,
                            IDS_ANALYSIS_BOUNDARY, IDS_ANALYSIS_PATH, IDS_ANALYSIS_PATH_LINE, IDS_ANALYSIS_PATH_ARC,
                            IDS_ANALYSIS_PATH_LINE_CAPTION, IDS_ANALYSIS_PATH_ARC_CAPTION, IDS_ANALYSIS_PATH_BAD_ARC,
                            IDS_ANALYSIS_PASS, IDS_ANALYSIS_ERROR_ESTIMATE, IDS_ANALYSIS_ELEMENTS, IDS_ANALYSIS_NODES,
                            IDS_ANALYSIS_UNKNOWNS, IDS_ANALYSIS_GRAPH_ERROR, IDS_ANALYSIS_GRAPH_ELEMENTS,
                            IDS_ANALYSIS_GRAPH_NODES, IDS_ANALYSIS_GRAPH_UNKNOWNS, IDS_ANALYSIS_NOT_ADAPTIVE,
                            IDS_ANALYSIS_ADAPTIVE, IDS_ANALYSIS_RESULT_DONE, IDS_ANALYSIS_RESULT_ELEMENTS,
                            IDS_ANALYSIS_RESULT_PASSES, IDS_ANALYSIS_RESULT_CANCELLED, IDS_ANALYSIS_PASS_AXIS};
    std::string english[sizeof(strings) / sizeof(strings[0])];
    // Both libraries go through the same checks; only the language for the dialogs and the test of
    // the texts differ.
    for (const Library& library : {Library{"PellwickResENG.dll", 1033}, Library{"PellwickResRUS.dll", 1049}})
    {
        const harness::LanguageModule module(library.file);
        const HMODULE hModule = module.Handle();
        // Stops the test instead of going on, because with a null module FindResource searches the
        // running program itself, and the results would say nothing about the library.
        ASSERT_NE(hModule, nullptr) << library.file;
        // Dialogs are looked up in the library's own language, so one left in another language
        // counts as missing. This call takes the type before the name, the reverse of
        // FindResourceA. Bitmaps and icons are found in whatever language they are stored.
        for (UINT id : dialogs)
            EXPECT_NE(::FindResourceExA(hModule, RT_DIALOG, MAKEINTRESOURCEA(id), library.language), nullptr)
                << library.file << " dialog " << id;
        for (UINT id : bitmaps)
            EXPECT_NE(::FindResourceA(hModule, MAKEINTRESOURCEA(id), RT_BITMAP), nullptr)
                << library.file << " bitmap " << id;
        for (UINT id : icons)
            EXPECT_NE(::FindResourceA(hModule, MAKEINTRESOURCEA(id), RT_GROUP_ICON), nullptr)
                << library.file << " icon " << id;
        for (size_t i = 0; i < sizeof(strings) / sizeof(strings[0]); ++i)
        {
            // Converted to the system's ANSI code page. Where that has no Cyrillic, letters may
            // turn into question marks, which still pass as neither empty nor Latin.
            const std::string text = Text(hModule, strings[i]);
            // A failure here doesn't end the loop, so one run lists each missing text with its
            // library and identifier.
            EXPECT_FALSE(text.empty()) << library.file << " string " << strings[i];
            // The Russian branch reports a text with even one Latin letter. That includes letters
            // in a format such as %d, while digits, blanks and punctuation pass.
            if (library.language == 1033)
                english[i] = text;
            // Russian texts differ from the English ones, except those that are only signs.
            else if (text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string::npos)
                ADD_FAILURE() << "English text in the Russian library: " << strings[i] << " " << text;
        }
    }
}

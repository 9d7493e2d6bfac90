// Both language libraries carry the field-line dialogs, images and texts.
#include "FieldLinesCompTestSupport.h"
#include "win/FEMInterfaceFieldLinesCompMainPropPage.h"

#include "PellwickResource.h"

#include <string>

// Checks the two language libraries from two sides: first it looks up the listed dialogs, images
// and texts by ID in each module, then it works with the main page while the Russian library is in
// use. The first test gathers the loaded texts per library in one ID order, so that the two lists
// can be compared as wholes. In the second, the script steps run inside the sheet's modal loop, so
// the values they capture are checked only after DoModal returns.
TEST(FieldLinesCompResources, BothLanguagesHoldTheSameResources)
{
    const UINT dialogs[] = {IDD_ANALYSIS_FL_ADVANCED, IDD_ANALYSIS_FL_BOUND, IDD_ANALYSIS_FL_CALC,
                            IDD_ANALYSIS_FL_COEF,     IDD_ANALYSIS_FL_MAIN,  IDD_ANALYSIS_FL_SHOW,
                            IDD_ANALYSIS_FL_PLOT,     IDD_ANALYSIS_FL_REPORT, IDD_ANALYSIS_FL_SHOW_LINES};
    const UINT bitmaps[] = {IDB_ANALYSIS_FL_SIDES, IDB_ANALYSIS_FL_LINES, IDB_ANALYSIS_FL_ADD};
    const UINT icons[] = {IDI_ANALYSIS_FL_MAIN, IDI_ANALYSIS_FL_SHOW, IDI_ANALYSIS_FL_COEF, IDI_ANALYSIS_FL_ADVANCED};
    std::vector<UINT> strings = {IDS_ANALYSIS_FL_STARTS,       IDS_ANALYSIS_FL_LINE_BOUND, IDS_ANALYSIS_FL_LINE_NUMBER,
                                 IDS_ANALYSIS_FL_FLAG2,        IDS_ANALYSIS_FL_METHOD_TITLE, IDS_ANALYSIS_FL_METHOD0,
                                 IDS_ANALYSIS_FL_METHOD1,      IDS_ANALYSIS_FL_METHOD2,    IDS_ANALYSIS_FL_EXTRA_QUANTITY,
                                 IDS_ANALYSIS_FL_KIND4,        IDS_ANALYSIS_FL_KIND5};
    // Both ends are included, and the IDs between them must have no gap: a number without a text
    // would fail the LoadString check below.
    for (UINT id = IDS_ANALYSIS_FL_KIND0; id <= IDS_ANALYSIS_FL_MODE3; ++id)
        strings.push_back(id);
    // Seventeen consecutive texts, from offset 0 to offset 16.
    for (UINT id = IDS_ANALYSIS_FL_TOTAL_COLUMN0; id <= IDS_ANALYSIS_FL_TOTAL_COLUMN0 + 16; ++id)
        strings.push_back(id);
    // One list per library. The vectors are compared whole at the end, so a single differing text
    // is enough to tell them apart.
    std::vector<std::string> texts[2];
    const char* libraries[2] = {"PellwickResENG.dll", "PellwickResRUS.dll"};
    for (int l = 0; l < 2; ++l)
    {
        SCOPED_TRACE(libraries[l]);
        const harness::LanguageModule library(libraries[l]);
        const HMODULE module = library.Handle();
        // The assertion must stop the test here: with a null module, FindResource would search the
        // running executable instead of the library.
        ASSERT_NE(module, nullptr);
        for (UINT id : dialogs)
            EXPECT_NE(::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)), nullptr) << id;
        for (UINT id : bitmaps)
            EXPECT_NE(::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2)), nullptr) << id;
        // Type 14 is the icon group, which is what an icon ID refers to; the single images inside
        // it are numbered separately.
        for (UINT id : icons)
            EXPECT_NE(::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14)), nullptr) << id;
        for (UINT id : strings)
        {
            char text[256] = {};
            // LoadString returns the number of characters copied, so 0 means that the text is
            // missing or empty.
            EXPECT_GT(::LoadStringA(module, id, text, sizeof text), 0) << id;
            texts[l].push_back(text);
        }
    }
    // The Russian library has texts of its own, not copies of the English ones.
    EXPECT_NE(texts[0], texts[1]);
}

TEST(FieldLinesCompResources, RussianPagesAndDialogsOpen)
{
    harness::LanguageLibrary russian("PellwickResRUS.dll");
    ASSERT_TRUE(russian.Loaded());
    {
        // The inner block makes the page, the sheet and the script go away before the language
        // library object does.
        CFEMInterfaceBoundCondData bound(0, 0, "Anode", 0, 0, 0, 0, 0, 0, 0);
        CFEMInterfaceFieldLinesCompMainPropPage page;
        // The page gets a pointer, so the boundary is declared before it and outlives it.
        page.m_BoundData.push_back(&bound);
        CFEMInterfacePropertySheet sheet("Sheet");
        sheet.AddPage(&page);
        std::string title, dialogCaption;
        harness::ModalScript script([&](CWnd* wnd) {
            harness::SheetDriver driver(wnd);
            harness::DialogDriver p = driver.Page();
            char text[64] = {};
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = sizeof text;
            ListView_GetColumn(p.Item(IDC_ANALYSIS_FL_STARTS), 0, &column);
            title = text;
            flc::Select(p.Item(IDC_ANALYSIS_FL_BOUNDS), {0});
            // Adding needs the selected boundary from the step above. The click opens a second
            // window, which the step given to Then answers.
            p.Click(IDC_ANALYSIS_FL_ADD);
            driver.Ok();
        });
        script.Then([&](CWnd* wnd) {
            char text[128] = {};
            ::GetWindowTextA(AfxGetSafeHwnd(wnd), text, sizeof text);
            dialogCaption = text;
            harness::DialogDriver(wnd).Click(IDOK);
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(script.Opened(), 2);
        EXPECT_EQ(title, flc::Text(IDS_ANALYSIS_FL_STARTS));
        // "Начальные границы" in code page 1251; other code pages cannot hold the letters.
        if (::GetACP() == 1251)
        {
            EXPECT_EQ(title, "\xcd\xe0\xf7\xe0\xeb\xfc\xed\xfb\xe5 \xe3\xf0\xe0\xed\xe8\xf6\xfb");
        }
        EXPECT_FALSE(dialogCaption.empty());
        EXPECT_EQ(page.m_MainData.m_FieldLines.size(), 1u);
    }
}

// The graph and show dialogs on a table of computed field lines.
#include "FEMFieldLine.h"
#include "FieldLinesCompTestSupport.h"
#include "win/FEMInterfaceFieldLinesCompPlotDlg.h"
#include "win/FEMInterfaceFieldLinesCompShowDlg.h"

#include "PellwickResource.h"

using harness::DialogDriver;
using harness::ModalScript;

namespace
{
class FieldLinesCompLineDialogsTest : public FieldLinesCompTest
{
protected:
    // Four entries: the first without a line; shown flags 1, 0, 1 and graph flags 0, 1, 1 on the others.
    void SetUp() override
    {
        FieldLinesCompTest::SetUp();
        Fill();
    }
    // Rebuilds the table from scratch, so a test that loops over cases can undo what the previous
    // dialog stored.
    void Fill()
    {
        plot.m_Types.clear();
        plot.m_nQuantity = 2;
        // The third argument comes back through Shown() and the fourth through Graphed(). This
        // entry has both set, so any dialog that wrote to an entry without a line would be
        // noticed.
        plot.m_Types.emplace_back("Lost", 0, 1, 1, 0, nullptr);
        plot.m_Types.emplace_back("Anode", 0, 1, 0, 1, &line7);
        plot.m_Types.emplace_back("Anode", 0, 0, 1, 2, &line8);
        plot.m_Types.emplace_back("Cathode", 0, 1, 1, 0, &line12);
    }
    // The show dialog's flag is m_nSecond. Despite its name, m_nShown is the graph dialog's flag
    // and is read by Graphed(); mixing them up would swap the two dialogs' results.
    std::vector<int> Shown() const
    {
        std::vector<int> flags;
        for (const CFEMInterfaceFieldLinesCompTypeData& entry : plot.m_Types)
            flags.push_back(entry.m_nSecond);
        return flags;
    }
    std::vector<int> Graphed() const
    {
        std::vector<int> flags;
        for (const CFEMInterfaceFieldLinesCompTypeData& entry : plot.m_Types)
            flags.push_back(entry.m_nShown);
        return flags;
    }

    // The table points at these lines. They are declared before it, so they outlive it.
    CFEMFieldLine line7{7};
    CFEMFieldLine line8{8};
    CFEMFieldLine line12{12};
    CFEMInterfaceFieldLinesCompPlotData plot;
};

std::string Potential() { return flc::Text(IDS_ANALYSIS_FL_POTENTIAL) + " (V)"; }
std::string Field(const char* name) { return flc::Text(IDS_ANALYSIS_FL_FIELD) + " (" + name + ")"; }
} // namespace

TEST_F(FieldLinesCompLineDialogsTest, GraphDialogQuantitiesByTaskKind)
{
    const std::string extra = flc::Text(IDS_ANALYSIS_FL_EXTRA_QUANTITY);
    struct Case
    {
        int task;
        int extraQuantity;
        std::vector<std::string> items;
        // The index left in m_nQuantity after OK; -1 when the list had no item to select.
        int stored;
    };
    // Kind 0 names the components Ex and Ey, kind 1 Er and Ez. Kind 2 has none of the standard
    // quantities, so its list is empty or holds the extra one alone.
    const Case cases[] = {
        {0, 0, {Potential(), Field("Ex"), Field("Ey"), Field("Em")}, 2},
        {1, 1, {Potential(), Field("Er"), Field("Ez"), Field("Em"), extra}, 2},
        {2, 0, {}, -1},
        {2, 1, {extra}, 0},
    };
    for (const Case& c : cases)
    {
        // Kind and flag as one number: 21 is kind 2 with the extra quantity.
        SCOPED_TRACE(c.task * 10 + c.extraQuantity);
        // A list with one item can select index 0 only, so that case starts there. The empty list
        // starts at 2 on purpose, to show that OK replaces it by -1.
        plot.m_nQuantity = c.task == 2 && c.extraQuantity ? 0 : 2;
        CFEMInterfaceFieldLinesCompPlotDlg dlg;
        dlg.m_pPlotData = &plot;
        dlg.m_nTaskType = c.task;
        dlg.m_bExtraQuantity = c.extraQuantity;
        std::vector<std::string> items;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            items = d.ComboItems(IDC_ANALYSIS_FL_PLOT_QUANTITY);
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(plot.m_nQuantity, c.stored);
    }
}

TEST_F(FieldLinesCompLineDialogsTest, GraphDialogRowsAndChecksOnlyOnOk)
{
    struct Case
    {
        const char* name;
        int button; // 0 none
        bool ok;
        // Graph flags of all four entries, the one without a row first.
        std::vector<int> graphed;
    };
    const Case cases[] = {
        {"as shown", 0, true, {1, 0, 1, 1}},
        {"check all", IDC_ANALYSIS_FL_CHECK_ALL, true, {1, 1, 1, 1}},
        {"uncheck all", IDC_ANALYSIS_FL_UNCHECK_ALL, true, {1, 0, 0, 0}},
        {"uncheck all, cancelled", IDC_ANALYSIS_FL_UNCHECK_ALL, false, {1, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case may have stored new flags and a new quantity.
        Fill();
        CFEMInterfaceFieldLinesCompPlotDlg dlg;
        dlg.m_pPlotData = &plot;
        std::vector<std::string> names, numbers;
        std::vector<int> checks;
        // Neither an index nor the -1 of an empty selection, so a script that never ran can't look
        // like a result.
        int quantity = -2;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            HWND list = d.Item(IDC_ANALYSIS_FL_PLOT_LINES);
            // Rows, checks and quantity are read before the button is clicked, so they show the
            // state at opening and are the same in every case.
            names = flc::Rows(list, 0);
            numbers = flc::Rows(list, 1);
            checks = flc::Checks(list);
            quantity = d.ComboSelection(IDC_ANALYSIS_FL_PLOT_QUANTITY);
            if (c.button != 0)
                d.Click(c.button);
            // Changed in each case, so the cancelled one also shows that the quantity is dropped.
            d.SelectCombo(IDC_ANALYSIS_FL_PLOT_QUANTITY, 3);
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), c.ok ? IDOK : IDCANCEL);
        // "Lost" has no line and gets no row, so row 0 belongs to entry 1, and the three checks to
        // entries 1 to 3.
        EXPECT_EQ(names, (std::vector<std::string>{"Anode", "Anode", "Cathode"}));
        EXPECT_EQ(numbers, (std::vector<std::string>{"7", "8", "12"}));
        EXPECT_EQ(checks, (std::vector<int>{0, 1, 1}));
        EXPECT_EQ(quantity, 2);
        // After "uncheck all" the result is 1, 0, 0, 0: the entry without a row keeps its flag.
        EXPECT_EQ(Graphed(), c.graphed);
        // The graph dialog must leave the other dialog's flags alone.
        EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 0, 1}));
        EXPECT_EQ(plot.m_nQuantity, c.ok ? 3 : 2);
    }
}

TEST_F(FieldLinesCompLineDialogsTest, ShowDialogChecksAndTheGraphButton)
{
    struct Case
    {
        const char* name;
        int button;
        bool ok;
        // Checks in the three rows after the button, before the dialog is closed; the next field
        // holds what the four entries keep afterwards.
        std::vector<int> checksAfter;
        std::vector<int> shown;
    };
    // "As graphed" copies the graph flags 0, 1, 1 into the checks. OK then stores them behind the
    // untouched first entry as 1, 0, 1, 1, while Cancel leaves 1, 1, 0, 1.
    const Case cases[] = {
        {"as opened", 0, true, {1, 0, 1}, {1, 1, 0, 1}},
        {"as graphed", IDC_ANALYSIS_FL_SHOW_WITH_PLOT, true, {0, 1, 1}, {1, 0, 1, 1}},
        {"as graphed, cancelled", IDC_ANALYSIS_FL_SHOW_WITH_PLOT, false, {0, 1, 1}, {1, 1, 0, 1}},
        {"check all", IDC_ANALYSIS_FL_SHOW_CHECK_ALL, true, {1, 1, 1}, {1, 1, 1, 1}},
        {"uncheck all", IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL, true, {0, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts back the flags this dialog writes. The graph flags need no reset, as the last check
        // of the loop requires them unchanged.
        plot.m_Types[1].m_nSecond = 1;
        plot.m_Types[2].m_nSecond = 0;
        plot.m_Types[3].m_nSecond = 1;
        CFEMInterfaceFieldLinesCompShowDlg dlg;
        dlg.m_pPlotData = &plot;
        std::vector<int> checks, checksAfter;
        std::vector<std::string> numbers;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            HWND list = d.Item(IDC_ANALYSIS_FL_SHOW_LINES_LIST);
            checks = flc::Checks(list);
            numbers = flc::Rows(list, 1);
            if (c.button != 0)
                d.Click(c.button);
            // Read before the closing click, so the cancelled case sees the same checks as the
            // accepted one.
            checksAfter = flc::Checks(list);
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_EQ(checks, (std::vector<int>{1, 0, 1}));
        EXPECT_EQ(numbers, (std::vector<std::string>{"7", "8", "12"}));
        EXPECT_EQ(checksAfter, c.checksAfter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Graphed(), (std::vector<int>{1, 0, 1, 1}));
    }
}

TEST_F(FieldLinesCompLineDialogsTest, WithoutPlotDataBothListsStayEmpty)
{
    // Start values other than 0, so the checks for 0 fail if a script didn't run.
    size_t graphRows = 9, showRows = 9;
    CFEMInterfaceFieldLinesCompPlotDlg graph;
    ModalScript first([&](CWnd* wnd) {
        DialogDriver d(wnd);
        graphRows = flc::Rows(d.Item(IDC_ANALYSIS_FL_PLOT_LINES)).size();
        // The button is clicked although there are neither rows nor plot data behind it; the
        // dialog must still close by OK.
        d.Click(IDC_ANALYSIS_FL_CHECK_ALL);
        d.Click(IDOK);
    });
    EXPECT_EQ(graph.DoModal(), IDOK);
    CFEMInterfaceFieldLinesCompShowDlg show;
    ModalScript second([&](CWnd* wnd) {
        DialogDriver d(wnd);
        showRows = flc::Rows(d.Item(IDC_ANALYSIS_FL_SHOW_LINES_LIST)).size();
        d.Click(IDC_ANALYSIS_FL_SHOW_WITH_PLOT);
        d.Click(IDOK);
    });
    EXPECT_EQ(show.DoModal(), IDOK);
    EXPECT_EQ(graphRows, 0u);
    EXPECT_EQ(showRows, 0u);
}

TEST_F(FieldLinesCompLineDialogsTest, ColumnsShareTheWidthAndLeaveRoomForAScrollBar)
{
    std::vector<CFEMFieldLine> lines;
    // The table keeps pointers to these elements. Room for the larger count up front means that
    // adding a line never moves the earlier ones.
    lines.reserve(40);
    // Few rows for the case without a scroll bar, many for the case with one; which case applies
    // is decided below from the rows that fit on a page.
    for (int count : {3, 40})
    {
        SCOPED_TRACE(count);
        Fill();
        lines.clear();
        plot.m_Types.clear();
        for (int i = 0; i < count; ++i)
        {
            lines.emplace_back(i + 1);
            plot.m_Types.emplace_back("Anode", 0, 1, 0, 0, &lines.back());
        }
        CFEMInterfaceFieldLinesCompShowDlg dlg;
        dlg.m_pPlotData = &plot;
        int first = 0, second = 0, client = 0, perPage = 0, images = 0;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            HWND list = d.Item(IDC_ANALYSIS_FL_SHOW_LINES_LIST);
            RECT rect = {};
            ::GetClientRect(list, &rect);
            client = rect.right - rect.left;
            first = ListView_GetColumnWidth(list, 0);
            second = ListView_GetColumnWidth(list, 1);
            perPage = ListView_GetCountPerPage(list);
            images = ImageList_GetImageCount(ListView_GetImageList(list, LVSIL_SMALL));
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        // The client width is read after the columns are made; a scroll bar may have narrowed it since.
        const int full = count > perPage ? client + ::GetSystemMetrics(SM_CXVSCROLL) : client;
        EXPECT_NEAR(first, full * 65 / 100, 1);
        // The second column alone gives up the room for the bar. With a full width of 200 and a
        // bar of 17, the columns are 130 and 70 - 17 = 53. One pixel of tolerance covers the
        // rounding.
        const int expectedSecond = full * 35 / 100 - (count > perPage ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
        EXPECT_NEAR(second, expectedSecond, 1);
        EXPECT_EQ(images, 1);
    }
}

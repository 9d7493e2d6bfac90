// The condition and subdomain list dialogs: labels, the selected label's values and their writing.
#include "SetupDialogTest.h"
#include "FEMInterfaceFunction.h"
#include "win/FEMInterfaceBoundCondListDlg.h"
#include "win/FEMInterfaceSubdomainListDlg.h"

#include "pellwick/SetupListsResource.h"

#include <memory>

using harness::DialogDriver;
using harness::ModalScript;

namespace
{
class ListDialogsTest : public SetupDialogTest
{
protected:
    static std::vector<std::string> Items(HWND list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < ListView_GetItemCount(list); ++i)
        {
            // Room for 127 characters; a longer label would come back cut.
            char text[128] = {};
            ListView_GetItemText(list, i, 0, text, sizeof(text));
            items.push_back(text);
        }
        return items;
    }
    // Moving the selection is what makes the dialogs write the label left behind, so this helper
    // stands for that user action. The pump handles waiting messages before the caller's next
    // check.
    static void Select(HWND list, int item)
    {
        ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        harness::Pump();
    }
    // A missing function gives -1, which differs from the values these tests expect, 0 included.
    static double Value(const CFEMInterfaceFunction* function) { return function ? function->GetValue() : -1; }
};
} // namespace

TEST_F(ListDialogsTest, ConditionListWritesTheLabelsValuesWhenTheSelectionMoves)
{
    // Records 1 and 3 share the label "a", so one list row stands for both. The label "A" gets no
    // row, being a repeat when case is ignored, yet it does not count as "a" when values are
    // written.
    std::unique_ptr<CFEMInterfaceBoundCondData> a1(new CFEMInterfaceBoundCondData(1, 0, "a", 1, 5, 0, 0, 0, 0, 0));
    std::unique_ptr<CFEMInterfaceBoundCondData> b(new CFEMInterfaceBoundCondData(2, 0, "b", 2, 0, 3, 0, 0, 0, 0));
    std::unique_ptr<CFEMInterfaceBoundCondData> a2(new CFEMInterfaceBoundCondData(3, 0, "a", 1, 5, 0, 0, 0, 0, 0));
    std::unique_ptr<CFEMInterfaceBoundCondData> blank(new CFEMInterfaceBoundCondData(4, 0, "  ", 1, 0, 0, 0, 0, 0, 0));
    std::unique_ptr<CFEMInterfaceBoundCondData> upper(new CFEMInterfaceBoundCondData(5, 0, "A", 0, 0, 0, 0, 0, 0, 0));
    std::vector<int> numbers;
    CFEMInterfaceBoundCondListDlg dialog;
    dialog.m_BoundCondData = {a1.get(), b.get(), a2.get(), blank.get(), upper.get()};
    // The dialog puts the numbers of the selected label's records in here: 1 and 3 for "a", 2 for
    // "b", and not the 5 of "A".
    dialog.m_pSelectionNumbers = &numbers;
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        HWND list = d.Item(IDC_SETUPLISTS_BLIST_LIST);
        EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"})) << "blank labels and repeats (any case) are left out";
        EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
        EXPECT_EQ(d.Checked(IDC_SETUPLISTS_BLIST_KIND1), BST_CHECKED);
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_BLIST_VALUE1), 5.0);
        EXPECT_TRUE(d.Enabled(IDC_SETUPLISTS_BLIST_VALUE1));
        EXPECT_FALSE(d.Enabled(IDC_SETUPLISTS_BLIST_VALUE2));
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_BLIST_VALUE1_LABEL), "V0 =");
        EXPECT_FALSE(d.Visible(IDC_SETUPLISTS_BLIST_ALPHA));
        // The move to row 1 in the next step writes this 7 into both records labelled "a".
        d.SetText(IDC_SETUPLISTS_BLIST_VALUE1, "7");
        Select(list, 1);
        EXPECT_EQ(numbers, (std::vector<int>{2}));
        EXPECT_EQ(d.Checked(IDC_SETUPLISTS_BLIST_KIND2), BST_CHECKED);
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_BLIST_VALUE2), 3.0);
        EXPECT_FALSE(d.Enabled(IDC_SETUPLISTS_BLIST_VALUE1));
        // The second kind with all its values 0 is stored as kind 0.
        d.SetText(IDC_SETUPLISTS_BLIST_VALUE2, "0");
        // This move writes "b", whose kind becomes 0, before Cancel closes the dialog.
        Select(list, 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel keeps what the selection changes wrote.
    EXPECT_EQ(Value(a1->m_pValue1ord), 7.0);
    EXPECT_EQ(Value(a2->m_pValue1ord), 7.0);
    EXPECT_EQ(a2->m_nKind, 1);
    EXPECT_EQ(b->m_nKind, 0);
    EXPECT_EQ(Value(upper->m_pValue1ord), 0.0) << "labels match exactly";
}

TEST_F(ListDialogsTest, SubdomainListUsesTheThermalFieldsForThermalProblems)
{
    std::unique_ptr<CFEMInterfaceSubdomainData> oil(new CFEMInterfaceSubdomainData(1, "oil", "", 1, 2, 1, 0, 0.5, 9, 1, 2, 0, 0));
    std::unique_ptr<CFEMInterfaceSubdomainData> air(new CFEMInterfaceSubdomainData(2, "air", "", 0, 1, 1, 0, 0, 0, 0, 0, 0, 0));
    CFEMInterfaceSubdomainListDlg dialog;
    // Type 2 is a thermal problem here. VALUE2 then shows m_dValues[3], 0.5, and the edit must
    // reach that value while m_dValues[0] keeps its 2.
    dialog.m_nProblemType = 2;
    dialog.m_SubdomainData = {oil.get(), air.get()};
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_TRUE(d.Visible(IDC_SETUPLISTS_SLIST_ALPHA));
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_SLIST_VALUE2), 0.5) << "thermal conductivity";
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_SLIST_VALUE1), 9.0);
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_SLIST_ALPHA), 1.0);
        d.SetText(IDC_SETUPLISTS_SLIST_VALUE2, "0.75");
        // Leaving oil writes its 0.75. Air is of kind 0, so its VALUE1 edit is locked until KIND1
        // is clicked.
        Select(d.Item(IDC_SETUPLISTS_SLIST_LIST), 1);
        EXPECT_FALSE(d.Enabled(IDC_SETUPLISTS_SLIST_VALUE1));
        d.Click(IDC_SETUPLISTS_SLIST_KIND1);
        EXPECT_TRUE(d.Enabled(IDC_SETUPLISTS_SLIST_VALUE1));
        // Air is still selected at OK, so OK itself has to write it: kind 1, and 20 in
        // m_dValues[6].
        d.SetText(IDC_SETUPLISTS_SLIST_AMBIENT, "20");
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(oil->m_dValues[3], 0.75);
    EXPECT_EQ(oil->m_dValues[0], 2.0);
    EXPECT_EQ(air->m_nKind, 1);
    EXPECT_EQ(air->m_dValues[6], 20.0);
}

TEST_F(ListDialogsTest, RussianConditionTextsAreStoredInTheProgram)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    std::unique_ptr<CFEMInterfaceBoundCondData> a(new CFEMInterfaceBoundCondData(1, 0, "a", 1, 5, 0, 0, 0, 0, 0));
    CFEMInterfaceBoundCondListDlg dialog;
    // No Language object is made in this test, and the units are Russian all the same, so they do
    // not depend on the Russian resource DLL. Problem type 3 gives temperature units.
    dialog.m_nProblemType = 3;
    dialog.m_BoundCondData = {a.get()};
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_BLIST_VALUE1_UNIT), setuptest::Cp1251("°С"));
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_BLIST_ALPHA_UNIT), setuptest::Cp1251("Вт/м2*K"));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

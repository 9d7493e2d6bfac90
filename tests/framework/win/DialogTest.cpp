// Dialogs from templates in memory with DLGINIT data, driven through the modal
// loop's seam: exchange of every kind, parse and range failures, OK and Cancel
// by buttons and keys, idle updates of controls, modeless dialogs.
#include "WinTestSupport.h"
#include "DialogHarness.h"
#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <cfloat>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::DialogTemplate;
using harness::ModalScript;

namespace {

enum
{
    // Values run on from 101, which makes the radio buttons 109 to 111. DDX_Radio does not rely on
    // that: it goes by the order of the controls in the template and by their group flags.
    IDC_INT = 101, IDC_UINT, IDC_LONG, IDC_DWORD, IDC_FLOAT, IDC_DOUBLE, IDC_TEXT, IDC_CHECK,
    IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_COMBO, IDC_LIST, IDC_EDITCOMBO, IDC_RANGED, IDC_SHORT_TEXT,
    IDC_REAL_RANGED, IDC_AFTER_RADIOS, IDC_APPLY
};

// The order of these calls is the order of the controls in the dialog, and so their tab and group
// order. Moving a control can change what DDX_Radio and the group navigation see.
DialogTemplate MakeTemplate()
{
    DialogTemplate t("Exchange", 220, 200);
    t.Edit(IDC_INT, 5, 5).Edit(IDC_UINT, 70, 5).Edit(IDC_LONG, 135, 5);
    t.Edit(IDC_DWORD, 5, 20).Edit(IDC_FLOAT, 70, 20).Edit(IDC_DOUBLE, 135, 20, 80);
    t.Edit(IDC_TEXT, 5, 35).Check(IDC_CHECK, "Check", 70, 35);
    t.Radio(IDC_RADIO1, "One", 5, 50, true).Radio(IDC_RADIO2, "Two", 5, 60, false).Radio(IDC_RADIO3, "Three", 5, 70, false);
    // WS_GROUP closes the radio group; without it this check box would count as a further member.
    t.Check(IDC_AFTER_RADIOS, "Next group", 5, 82, WS_GROUP);
    t.Combo(IDC_COMBO, 90, 50).List(IDC_LIST, 90, 70).Combo(IDC_EDITCOMBO, 155, 50, 60, CBS_DROPDOWN);
    t.Edit(IDC_RANGED, 5, 120).Edit(IDC_SHORT_TEXT, 70, 120).Edit(IDC_REAL_RANGED, 135, 120);
    // BS_DEFPUSHBUTTON is what lets Enter press OK from an edit field.
    t.Button(IDOK, "OK", 5, 170, 50, 14, BS_DEFPUSHBUTTON).Button(IDCANCEL, "Cancel", 60, 170).Button(IDC_APPLY, "Apply", 115, 170);
    return t;
}

// The strings have to be in the lists before values are loaded, because m_combo and m_list are
// indexes and m_editCombo names an entry.
harness::DialogInit MakeInit()
{
    harness::DialogInit init;
    init.AddString(IDC_COMBO, CB_ADDSTRING, "Red").AddString(IDC_COMBO, CB_ADDSTRING, "Green");
    init.AddString(IDC_COMBO, 0x0403, "Blue"); // as 16-bit compilers write it
    init.AddString(IDC_LIST, LB_ADDSTRING, "Alpha").AddString(IDC_LIST, 0x0401, "Beta");
    init.AddString(IDC_EDITCOMBO, CB_ADDSTRING, "Copper").AddString(IDC_EDITCOMBO, CB_ADDSTRING, "Iron");
    return init;
}

class ExchangeDialog : public CDialog
{
public:
    int m_int = -7;
    // Above the largest signed 32-bit value, so an exchange that treated it as an int would show a
    // negative number.
    UINT m_uint = 4000000000u;
    long m_long = 123456;
    DWORD m_dword = 17;
    float m_float = 1.0f / 3.0f;
    double m_double = 0.1;
    CString m_text = "plain";
    int m_check = 1;
    // Counts from zero within the group, so 1 is the second button, "Two".
    int m_radio = 1;
    int m_combo = 2;
    int m_list = 0;
    CString m_editCombo = "Iron";
    int m_ranged = 50;
    CString m_shortText = "abc";
    double m_realRanged = 1.0;
    int initCalls = 0;
    bool endInInit = false;

protected:
    BOOL OnInitDialog() override
    {
        ++initCalls;
        // The base class loads the controls from the members, so anything that relies on their
        // contents has to follow this call.
        CDialog::OnInitDialog();
        // IDRETRY belongs to no button of the template, so a test that gets it knows that the
        // result came from here.
        if (endInInit)
            EndDialog(IDRETRY);
        return TRUE;
    }
    // Serves both directions: pDX decides whether controls are loaded or members saved. A failure
    // while saving leaves the function by an exception, so fields above the faulty one are already
    // stored and those below keep their old values. Each DDV call must come right after the DDX
    // call for its control, because the focus goes back to the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_INT, m_int);
        DDX_Text(pDX, IDC_UINT, m_uint);
        DDX_Text(pDX, IDC_LONG, m_long);
        DDX_Text(pDX, IDC_DWORD, m_dword);
        DDX_Text(pDX, IDC_FLOAT, m_float);
        DDX_Text(pDX, IDC_DOUBLE, m_double);
        DDX_Text(pDX, IDC_TEXT, m_text);
        DDX_Check(pDX, IDC_CHECK, m_check);
        DDX_Radio(pDX, IDC_RADIO1, m_radio);
        DDX_CBIndex(pDX, IDC_COMBO, m_combo);
        DDX_LBIndex(pDX, IDC_LIST, m_list);
        DDX_CBString(pDX, IDC_EDITCOMBO, m_editCombo);
        DDX_Text(pDX, IDC_RANGED, m_ranged);
        DDV_MinMaxInt(pDX, m_ranged, 0, 100);
        DDX_Text(pDX, IDC_SHORT_TEXT, m_shortText);
        DDV_MaxChars(pDX, m_shortText, 5);
        DDX_Text(pDX, IDC_REAL_RANGED, m_realRanged);
        DDV_MinMaxDouble(pDX, m_realRanged, 0.5, 2.5);
    }
};

// The template and the initialisation data are handed over as pointers and read when DoModal
// creates the dialog, so they are members that last as long as the test.
struct ExchangeFixture : ::testing::Test
{
    TestApp app;
    DialogTemplate tmpl = MakeTemplate();
    harness::DialogInit init = MakeInit();
    ExchangeDialog dlg;
    void SetUp() override { dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr, init.Get()); }
};

TEST_F(ExchangeFixture, LoadsEveryKindAndSavesWhatTheUserChanged)
{
    // The script runs once the dialog is open, while DoModal below is still waiting. What it sees
    // are the loaded values; the members are compared after DoModal has returned.
    ModalScript script([](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.Text(IDC_INT), "-7");
        EXPECT_EQ(d.Text(IDC_UINT), "4000000000");
        EXPECT_EQ(d.Text(IDC_LONG), "123456");
        EXPECT_EQ(d.Text(IDC_DWORD), "17");
        EXPECT_EQ(d.Text(IDC_FLOAT), "0.333333");
        EXPECT_EQ(d.Text(IDC_DOUBLE), "0.1");
        EXPECT_EQ(d.Text(IDC_TEXT), "plain");
        EXPECT_EQ(d.Checked(IDC_CHECK), BST_CHECKED);
        EXPECT_EQ(d.Checked(IDC_RADIO1), BST_UNCHECKED);
        EXPECT_EQ(d.Checked(IDC_RADIO2), BST_CHECKED);
        EXPECT_EQ(d.Checked(IDC_AFTER_RADIOS), BST_UNCHECKED) << "the radio group ends at the next group";
        EXPECT_EQ(d.ComboItems(IDC_COMBO), (std::vector<std::string>{"Red", "Green", "Blue"}));
        EXPECT_EQ(d.ListItems(IDC_LIST), (std::vector<std::string>{"Alpha", "Beta"}));
        EXPECT_EQ(d.ComboSelection(IDC_COMBO), 2);
        EXPECT_EQ(d.ListSelection(IDC_LIST), 0);
        EXPECT_EQ(d.Text(IDC_EDITCOMBO), "Iron");

        // Blanks around a number are accepted. The next entries go to the limits: the smallest
        // long and the largest DWORD.
        d.SetText(IDC_INT, " 42 ");
        d.SetText(IDC_UINT, "7");
        d.SetText(IDC_LONG, "-2147483648");
        d.SetText(IDC_DWORD, "4294967295");
        d.SetText(IDC_FLOAT, "2.5e3");
        d.SetText(IDC_DOUBLE, "3.141592653589793");
        d.SetText(IDC_TEXT, "typed");
        d.Click(IDC_CHECK);
        d.Click(IDC_RADIO3);
        d.SelectCombo(IDC_COMBO, 0);
        d.SelectList(IDC_LIST, 1);
        d.SetText(IDC_EDITCOMBO, "Tin");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_EQ(dlg.m_int, 42);
    EXPECT_EQ(dlg.m_uint, 7u);
    // Written as a subtraction because 2147483648 does not fit in a long, so the minus sign could
    // not be applied to it.
    EXPECT_EQ(dlg.m_long, -2147483647L - 1);
    EXPECT_EQ(dlg.m_dword, 4294967295u);
    EXPECT_EQ(dlg.m_float, 2500.0f);
    EXPECT_EQ(dlg.m_double, 3.141592653589793);
    EXPECT_STREQ(dlg.m_text, "typed");
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_radio, 2);
    EXPECT_EQ(dlg.m_combo, 0);
    EXPECT_EQ(dlg.m_list, 1);
    EXPECT_STREQ(dlg.m_editCombo, "Tin");
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(ExchangeFixture, DoublesShowFifteenDigitsAndFloatsSix)
{
    dlg.m_double = 1.0 / 3.0;
    dlg.m_float = 123456789.0f;
    ModalScript script([](CWnd* wnd) {
        DialogDriver d(wnd);
        // 123456789 shortened to six significant digits is 1.23457e+08, so saving this text would
        // lose digits. The test leaves by Cancel, which saves nothing.
        EXPECT_EQ(d.Text(IDC_DOUBLE), "0.333333333333333");
        EXPECT_EQ(d.Text(IDC_FLOAT), "1.23457e+08");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// One wrong entry: the field, the text typed and the prompt that must appear. Several rows lie
// just past a limit: 2147483648 is one more than the largest int, 4294967296 one more than the
// largest DWORD, and 1e39 fits a double but not a float.
struct BadText
{
    int id;
    const char* text;
    UINT prompt;
};

TEST_F(ExchangeFixture, TextThatIsNoNumberKeepsTheDialogOpenWithFocusOnTheField)
{
    const BadText cases[] = {
        {IDC_INT, "12x", AFX_IDP_PARSE_INT},
        {IDC_INT, "", AFX_IDP_PARSE_INT},
        {IDC_INT, "2147483648", AFX_IDP_PARSE_INT},
        {IDC_UINT, "-1", AFX_IDP_PARSE_UINT},
        {IDC_DWORD, "4294967296", AFX_IDP_PARSE_UINT},
        {IDC_FLOAT, "1e39", AFX_IDP_PARSE_REAL},
        {IDC_FLOAT, "1,5", AFX_IDP_PARSE_REAL},
        {IDC_DOUBLE, "abc", AFX_IDP_PARSE_REAL},
        {IDC_DOUBLE, "1e999", AFX_IDP_PARSE_REAL},
    };
    for (const BadText& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A new dialog for each row, so nothing typed for one row can affect the next.
        ExchangeDialog dialog;
        dialog.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr, init.Get());
        // Has to exist before DoModal, so that the message box is recorded instead of waiting for
        // a user.
        BoxCapture boxes;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            d.SetText(c.id, c.text);
            d.Click(IDOK);
            ASSERT_EQ(boxes.Count(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, BoxCapture::Prompt(c.prompt));
            EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(c.prompt));
            EXPECT_TRUE(wnd->ContinueModal()) << "the dialog stays open";
            EXPECT_EQ(d.FocusedId(), c.id);
            // "1" is valid for each of the field types in the table, so the second OK closes the
            // dialog, and the count of one box shows that no further complaint came.
            d.SetText(c.id, "1");
            d.Click(IDOK);
            EXPECT_EQ(boxes.Count(), 1u);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
}

TEST_F(ExchangeFixture, ValuesOutOfRangeAreRefusedWithTheLimitsInTheMessage)
{
    BoxCapture boxes;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        // Each OK stops at the first bad field in exchange order, so three wrong values, corrected
        // one after the other, give three boxes. 101 is just too large, while 100 and, further
        // down, 0.5 are the limits themselves and pass.
        d.SetText(IDC_RANGED, "101");
        d.Click(IDOK);
        d.SetText(IDC_RANGED, "100");
        // Six characters get in because setting the text from code is not held back by the edit's
        // limit, which applies to typing. So the check on saving is still needed.
        d.SetText(IDC_SHORT_TEXT, "abcdef");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusedId(), IDC_SHORT_TEXT);
        d.SetText(IDC_SHORT_TEXT, "abcde");
        d.SetText(IDC_REAL_RANGED, "2.6");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusedId(), IDC_REAL_RANGED);
        EXPECT_TRUE(wnd->ContinueModal());
        d.SetText(IDC_REAL_RANGED, "0.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter an integer between 0 and 100.");
    EXPECT_EQ(boxes.Boxes()[1].text, "Please enter no more than 5 characters.");
    EXPECT_EQ(boxes.Boxes()[2].text, "Please enter a number between 0.5 and 2.5.");
    EXPECT_EQ(dlg.m_ranged, 100);
    EXPECT_STREQ(dlg.m_shortText, "abcde");
    EXPECT_EQ(dlg.m_realRanged, 0.5);
}

TEST_F(ExchangeFixture, MaxCharsLimitsTheEditWhenLoading)
{
    ModalScript script([](CWnd* wnd) {
        // DDV_MaxChars also works when loading: it passes its 5 on to the edit control.
        EXPECT_EQ(::SendMessageA(::GetDlgItem(*wnd, IDC_SHORT_TEXT), EM_GETLIMITTEXT, 0, 0), 5);
        DialogDriver(wnd).Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ExchangeFixture, CancelAndEscapeChangeNothing)
{
    // One pass with the button and one with the Escape key. Both must leave the members alone
    // although the controls were changed.
    for (bool byKey : {false, true})
    {
        ExchangeDialog dialog;
        dialog.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr, init.Get());
        ModalScript script([byKey](CWnd* wnd) {
            DialogDriver d(wnd);
            d.SetText(IDC_INT, "99");
            d.Click(IDC_RADIO1);
            if (byKey)
                d.PressEscape();
            else
                d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_int, -7);
        EXPECT_EQ(dialog.m_radio, 1);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
}

TEST_F(ExchangeFixture, EnterPressesTheDefaultButton)
{
    ModalScript script([](CWnd* wnd) {
        DialogDriver d(wnd);
        // The focus is on an edit, not on a button, so Enter has to find the default button by
        // itself.
        d.Focus(IDC_INT);
        d.SetText(IDC_INT, "5");
        d.PressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_int, 5);
}

TEST_F(ExchangeFixture, EndingInInitialisationSkipsTheLoop)
{
    dlg.endInInit = true;
    // Fails the test if it is ever run, since a dialog ended during initialisation must not enter
    // the loop.
    ModalScript script([](CWnd*) { ADD_FAILURE() << "no modal loop expected"; });
    EXPECT_EQ(dlg.DoModal(), IDRETRY);
    EXPECT_EQ(script.Opened(), 0);
}

TEST_F(ExchangeFixture, RadioGroupWithNoneCheckedSavesMinusOne)
{
    ModalScript script([](CWnd* wnd) {
        // Set by message because a click would always leave one button checked. Saving looks for
        // the checked button in the group and keeps -1 if there is none.
        for (int id : {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3})
            ::SendMessageA(::GetDlgItem(*wnd, id), BM_SETCHECK, BST_UNCHECKED, 0);
        DialogDriver(wnd).Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_radio, -1);
}

TEST(Dialog, AModalDialogDisablesItsOwnerAndEnablesItAfter)
{
    TestApp app;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    DialogTemplate tmpl = MakeTemplate();
    ExchangeDialog dlg;
    dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), &owner);
    // Noted by the script, as the owner is disabled just while the dialog is open; it must be
    // usable again when DoModal returns.
    bool disabled = false;
    ModalScript script([&](CWnd* wnd) {
        disabled = !owner.IsWindowEnabled();
        EXPECT_EQ(::GetWindow(*wnd, GW_OWNER), owner.m_hWnd);
        DialogDriver(wnd).Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

// A modeless dialog whose idle pass sets its buttons through update handlers.
class IdleDialog : public CDialog
{
public:
    bool allowApply = false;
    int applied = 0;

protected:
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        // FALSE leaves buttons without a handler as they are, so OK, Cancel and the others stay
        // usable and Apply alone follows allowApply.
        UpdateDialogControls(this, FALSE);
        return 0;
    }
    void OnUpdateApply(CCmdUI* pCmdUI) { pCmdUI->Enable(allowApply); }
    void OnApply() { ++applied; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdleDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_APPLY, OnUpdateApply)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
END_MESSAGE_MAP()

TEST(Dialog, ModelessDialogUpdatesControlsOnIdle)
{
    TestApp app;
    DialogTemplate tmpl = MakeTemplate();
    IdleDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr));
    DialogDriver d(&dlg);
    d.KickIdle();
    EXPECT_FALSE(d.Enabled(IDC_APPLY));
    // The button is disabled, so the click must not reach OnApply.
    d.Click(IDC_APPLY);
    EXPECT_EQ(dlg.applied, 0);
    dlg.allowApply = true;
    d.KickIdle();
    EXPECT_TRUE(d.Enabled(IDC_APPLY));
    d.Click(IDC_APPLY);
    EXPECT_EQ(dlg.applied, 1);

    // Group and tab order and dialog units.
    CWnd* second = dlg.GetNextDlgGroupItem(dlg.GetDlgItem(IDC_RADIO1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDlgCtrlID(), IDC_RADIO2);
    // TRUE asks for the previous item. From the first radio button the search wraps round to the
    // last of the group and does not leave it.
    EXPECT_EQ(dlg.GetNextDlgGroupItem(dlg.GetDlgItem(IDC_RADIO1), TRUE)->GetDlgCtrlID(), IDC_RADIO3);
    // Four horizontal and eight vertical units make up one average character cell, so after
    // mapping right and bottom are its width and height in pixels.
    RECT units = {0, 0, 4, 8};
    dlg.MapDialogRect(&units);
    EXPECT_GT(units.right, 0);
    EXPECT_GT(units.bottom, units.right) << "a character cell is taller than wide";
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Dialog, UpdateDataReportsAFailedExchange)
{
    TestApp app;
    DialogTemplate tmpl = MakeTemplate();
    harness::DialogInit init = MakeInit();
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr, init.Get()));
    BoxCapture boxes;
    DialogDriver d(&dlg);
    d.SetText(IDC_DOUBLE, "x");
    // The same exchange without a modal loop: the failure shows one box and comes back as FALSE,
    // and the dialog can be corrected and saved again.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(boxes.Count(), 1u);
    d.SetText(IDC_DOUBLE, "2");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_double, 2.0);
    dlg.DestroyWindow();
}

} // namespace

TEST(DialogPlacement, AModalDialogOpensCentredOnItsOwner)
{
    TestApp app;
    HWND owner = MakeOwnerWindow();
    ASSERT_NE(owner, nullptr);
    DialogTemplate tmpl("Centred", 120, 60);
    tmpl.Button(IDOK, "OK", 5, 40, 50, 14, BS_DEFPUSHBUTTON);
    CDialog dlg;
    dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), CWnd::FromHandle(owner));
    // Taken before the dialog opens, so the expected point cannot be influenced by it.
    POINT centre = {}, expected = WindowCentre(owner);
    ModalScript script([&](CWnd* wnd) {
        centre = WindowCentre(wnd->GetSafeHwnd());
        static_cast<CDialog*>(wnd)->EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One pixel of tolerance, because halving an odd width or height has to round.
    EXPECT_NEAR(centre.x, expected.x, 1);
    EXPECT_NEAR(centre.y, expected.y, 1);
    ::DestroyWindow(owner);
}

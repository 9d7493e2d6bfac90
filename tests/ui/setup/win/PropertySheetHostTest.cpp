// The library's sheet host: button texts, the Cancel switch, idle updates for
// every page, full-colour tab icons and the compact mode.
#include "DialogHarness.h"
#include "DialogTemplate.h"
#include "SetupTestSupport.h"
#include "win/FEMInterfacePropertySheet.h"

#include "PellwickResource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using harness::DialogDriver;
using harness::DialogTemplate;
using harness::ModalScript;
using harness::SheetDriver;
using setuptest::Cp1251;
using setuptest::Language;

namespace
{
// A page on one of the library's templates that counts idle passes and,
// through its update handler, disables the first edit of the line page.
class IdlePage : public CPropertyPage
{
public:
    explicit IdlePage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    // Public so that a test can reset it just before the one pass it wants to count.
    int idleCalls = 0;

protected:
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        ++idleCalls;
        // Sends update requests to the page's own controls, which leads to OnUpdateFirst. FALSE
        // leaves controls without an update handler as they are; with TRUE, buttons lacking a
        // handler could be disabled as well.
        UpdateDialogControls(this, FALSE);
        // Zero tells MFC's modal loop that no further idle pass is wanted for now.
        return 0;
    }
    void OnUpdateFirst(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdlePage, CPropertyPage)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_LINE_X1, OnUpdateFirst)
END_MESSAGE_MAP()

// Records the tab control's image list before and after the host's initialisation.
class ProbeSheet : public CFEMInterfacePropertySheet
{
public:
    ProbeSheet() : CFEMInterfacePropertySheet("Sheet") {}
    // The base call is what is being measured, so the list has to be read on both sides of it. The
    // tab control already exists when this is called.
    BOOL OnInitDialog() override
    {
        HWND hTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
        before = reinterpret_cast<HIMAGELIST>(::SendMessageA(hTab, TCM_GETIMAGELIST, 0, 0));
        const BOOL result = CFEMInterfacePropertySheet::OnInitDialog();
        after = reinterpret_cast<HIMAGELIST>(::SendMessageA(hTab, TCM_GETIMAGELIST, 0, 0));
        return result;
    }
    // Borrowed handles that are not destroyed here. The tests look into the lists only while the
    // sheet is open and afterwards do no more than compare the handles.
    HIMAGELIST before = nullptr;
    HIMAGELIST after = nullptr;
};

// The colour of a pixel of an image of the list, drawn over white.
COLORREF ImagePixel(HIMAGELIST hList, int image, int x, int y)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 16;
    // A positive height makes a bottom-up bitmap. That does not disturb the caller, since GetPixel
    // counts y from the top of the device context.
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The old bitmap is kept so that it can be selected again before the clean-up; a bitmap still
    // selected into a device context cannot be deleted.
    HGDIOBJ old = ::SelectObject(hDC, hBitmap);
    RECT all = {0, 0, 16, 16};
    ::FillRect(hDC, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // ILD_NORMAL with a list that has no background colour leaves transparent pixels untouched, so
    // they read as the white filled in above.
    ImageList_Draw(hList, image, hDC, 0, 0, ILD_NORMAL);
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, old);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    return colour;
}

// Colour depth of the bitmap in which the list stores its images, or 0 when the list has no first
// image to ask about.
int ImageBits(HIMAGELIST hList)
{
    IMAGEINFO info = {};
    if (!ImageList_GetImageInfo(hList, 0, &info))
        return 0;
    // The handle in info is the list's own bitmap, so it is only examined here and not deleted.
    BITMAP bitmap = {};
    ::GetObject(info.hbmImage, sizeof bitmap, &bitmap);
    return bitmap.bmBitsPixel;
}

class PropertySheetHostTest : public setuptest::EnglishFixture
{
protected:
    // The texts of the sheet's buttons that exist, by id.
    static std::map<int, std::string> ButtonTexts(CWnd* wnd)
    {
        std::map<int, std::string> texts;
        // Buttons that the sheet did not create are left out of the map, so the caller can tell a
        // missing button from one with an empty text.
        for (int id : {IDOK, IDCANCEL, IDHELP, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH})
            if (::GetDlgItem(AfxGetSafeHwnd(wnd), id))
                texts[id] = DialogDriver(wnd).Text(id);
        return texts;
    }
    struct TextCase
    {
        const char* library;
        bool wizard;
        // Must name each button that can exist in the case, because the texts are looked up with
        // at(), which throws for an unknown id. Extra entries do no harm.
        std::map<int, std::string> texts;
    };
    // Opens a two-page sheet (or wizard) with the library and compares the buttons that exist.
    static void ExpectButtonTexts(std::initializer_list<TextCase> cases)
    {
        for (const TextCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.library) + (c.wizard ? " wizard" : " sheet"));
            // Declared ahead of the pages and the sheet, so the library is in place before they
            // are built and is released after they are gone.
            Language language(c.library);
            // A failed ASSERT leaves only this function: the remaining cases are skipped, while
            // the calling test goes on.
            ASSERT_TRUE(language.Loaded());
            CPropertyPage first(IDD_FEM_LINE_PROPERTY), second(IDD_FEM_ARC_PROPERTY);
            CFEMInterfacePropertySheet sheet("Sheet");
            sheet.AddPage(&first);
            sheet.AddPage(&second);
            if (c.wizard)
                sheet.SetWizardMode();
            // Filled inside the script, since the buttons can be read only while the sheet is
            // open, and compared after it has closed.
            std::map<int, std::string> shown;
            ModalScript script([&](CWnd* wnd) {
                shown = ButtonTexts(wnd);
                SheetDriver(wnd).Cancel();
            });
            sheet.DoModal();
            EXPECT_EQ(script.LeftOpen(), 0);
            EXPECT_TRUE(shown.count(IDCANCEL));
            // For a wizard the count is compared with itself, so an OK button may or may not exist
            // there; a plain sheet must have one.
            EXPECT_EQ(shown.count(IDOK), c.wizard ? shown.count(IDOK) : 1u);
            // Each count is 0 or 1, so 3 means that Back, Next and Finish all exist as windows,
            // whether visible or not.
            EXPECT_EQ(shown.count(ID_WIZBACK) + shown.count(ID_WIZNEXT) + shown.count(ID_WIZFINISH),
                      c.wizard ? 3u : 0u);
            for (const auto& button : shown)
                EXPECT_EQ(button.second, c.texts.at(button.first)) << "button " << button.first;
        }
    }
    static CRect ChildRect(HWND hSheet, HWND hChild)
    {
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        ::MapWindowPoints(nullptr, hSheet, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }
};
} // namespace

TEST_F(PropertySheetHostTest, ButtonsTakeTheirTextsFromTheLanguageLibrary)
{
    ExpectButtonTexts({
        {"PellwickResENG.dll", false, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDHELP, "Help"}}},
        {"PellwickResENG.dll", true,
         {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDHELP, "Help"}, {ID_WIZBACK, "< Back"}, {ID_WIZNEXT, "Next >"},
          {ID_WIZFINISH, "Finish"}}},
    });
}

TEST_F(PropertySheetHostTest, ButtonsTakeTheirTextsFromTheRussianLibrary)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    // The Russian OK consists of Cyrillic letters. It looks like the English text but has other
    // bytes, so the comparison does tell the two apart.
    ExpectButtonTexts({
        {"PellwickResRUS.dll", false,
         {{IDOK, Cp1251("ОК")}, {IDCANCEL, Cp1251("Отмена")}, {IDHELP, Cp1251("Справка")}}},
        {"PellwickResRUS.dll", true,
         {{IDOK, Cp1251("ОК")}, {IDCANCEL, Cp1251("Отмена")}, {IDHELP, Cp1251("Справка")},
          {ID_WIZBACK, Cp1251("< Назад")}, {ID_WIZNEXT, Cp1251("Далее >")}, {ID_WIZFINISH, Cp1251("Готово")}}},
    });
}

// One sheet object is shown three times. A call of EnableCancel or DisableCancel during a run must
// leave the open sheet's button alone and take effect at the next DoModal.
TEST_F(PropertySheetHostTest, CancelIsSwitchedOnlyWhenTheSheetIsShown)
{
    CPropertyPage page(IDD_FEM_LINE_PROPERTY);
    CFEMInterfacePropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    EXPECT_EQ(sheet.m_bEnableCancel, 1);
    EXPECT_EQ(sheet.m_bCompact, 0);
    sheet.DisableCancel();
    std::vector<bool> enabled;
    // One step for each DoModal call below, used in this order.
    ModalScript script({
        [&](CWnd* wnd) {
            SheetDriver s(wnd);
            enabled.push_back(s.ButtonEnabled(IDCANCEL));
            sheet.EnableCancel();
            enabled.push_back(s.ButtonEnabled(IDCANCEL));
            s.Ok();
        },
        [&](CWnd* wnd) {
            SheetDriver s(wnd);
            enabled.push_back(s.ButtonEnabled(IDCANCEL));
            sheet.DisableCancel();
            enabled.push_back(s.ButtonEnabled(IDCANCEL));
            s.Cancel();
        },
        [&](CWnd* wnd) {
            SheetDriver s(wnd);
            enabled.push_back(s.ButtonEnabled(IDCANCEL));
            s.Ok();
        },
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    // First run: opened disabled, still disabled after EnableCancel. Second run: opened enabled,
    // still enabled after DisableCancel. Third run: opened disabled.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(PropertySheetHostTest, IdleReachesEveryPageNotOnlyTheActiveOne)
{
    // Both pages use the same template, so each has its own IDC_LINE_X1 and IDC_LINE_Y1 to
    // compare.
    IdlePage first(IDD_FEM_LINE_PROPERTY), second(IDD_FEM_LINE_PROPERTY);
    CFEMInterfacePropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // A page's window is created when the page is first shown. Going to page 1 and back leaves
        // it created but hidden, which is the state this test needs.
        s.SelectPage(1);
        s.SelectPage(0);
        // Idle passes may already have arrived while the pages were being switched, so the counts
        // start again right before the single kick.
        first.idleCalls = second.idleCalls = 0;
        s.KickIdle();
        EXPECT_EQ(first.idleCalls, 1);
        EXPECT_EQ(second.idleCalls, 1);
        EXPECT_FALSE(DialogDriver(&second).Enabled(IDC_LINE_X1)) << "the hidden page's update handler ran";
        // The second edit has no update handler and must stay enabled, which shows that the first
        // was disabled by its handler and not by the idle pass as such.
        EXPECT_TRUE(DialogDriver(&second).Enabled(IDC_LINE_Y1));
        s.Cancel();
    });
    sheet.DoModal();
    EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(PropertySheetHostTest, TabsShowThePagesIconsInFullColour)
{
    CPropertyPage byHandle(IDD_FEM_LINE_PROPERTY), none(IDD_FEM_ARC_PROPERTY), byId(IDD_FEM_LINE_PROPERTY);
    byHandle.m_psp.dwFlags |= PSP_USEHICON;
    // Loaded without LR_SHARED, so the test owns the icon. It is destroyed only after DoModal,
    // because the sheet may use it as long as it is open.
    byHandle.m_psp.hIcon = static_cast<HICON>(
        ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_SETUP_PAGE), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(byHandle.m_psp.hIcon, nullptr);
    byId.m_psp.dwFlags |= PSP_USEICONID;
    byId.m_psp.pszIcon = MAKEINTRESOURCEA(IDI_SETUP_PAGE);
    ProbeSheet sheet;
    sheet.AddPage(&byHandle);
    sheet.AddPage(&none);
    sheet.AddPage(&byId);
    // Start values that the checks below reject, so the test fails if the script never runs.
    int count = -1, bits = 0;
    COLORREF centre = 0, corner = 0;
    ModalScript script([&](CWnd* wnd) {
        count = ImageList_GetImageCount(sheet.after);
        bits = ImageBits(sheet.after);
        // The page picture: a sheet with a dark edge and an orange pen.
        centre = ImagePixel(sheet.after, 1, 10, 11);
        // Image 1 is the last of the two expected: three pages are added, but the one without an
        // icon contributes no image.
        corner = ImagePixel(sheet.after, 1, 2, 5);
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    ::DestroyIcon(byHandle.m_psp.hIcon);
    EXPECT_NE(sheet.after, nullptr);
    EXPECT_NE(sheet.after, sheet.before);
    EXPECT_EQ(count, 2) << "one image per page that has an icon";
    EXPECT_EQ(bits, 32);
    EXPECT_EQ(centre, RGB(255, 130, 0));
    EXPECT_EQ(corner, RGB(40, 40, 40));
}

TEST_F(PropertySheetHostTest, PagesWithoutIconsGetAnEmptyListAndAMissingIconKeepsTheSystemsList)
{
    {
        CPropertyPage first(IDD_FEM_LINE_PROPERTY), second(IDD_FEM_ARC_PROPERTY);
        ProbeSheet sheet;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        // Starts at -1 because 0 is the expected result here and must come from a real query of
        // the list.
        int count = -1;
        ModalScript script([&](CWnd* wnd) {
            count = ImageList_GetImageCount(sheet.after);
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
        EXPECT_NE(sheet.after, nullptr);
        EXPECT_EQ(count, 0);
    }
    {
        CPropertyPage good(IDD_FEM_LINE_PROPERTY), missing(IDD_FEM_ARC_PROPERTY);
        good.m_psp.dwFlags |= PSP_USEICONID;
        good.m_psp.pszIcon = MAKEINTRESOURCEA(IDI_SETUP_PAGE);
        missing.m_psp.dwFlags |= PSP_USEICONID;
        // An id for which no icon is expected to be found. A single such page makes the host drop
        // its own list, although the other page's icon can be loaded.
        missing.m_psp.pszIcon = MAKEINTRESOURCEA(2999);
        ProbeSheet sheet;
        sheet.AddPage(&good);
        sheet.AddPage(&missing);
        ModalScript script([&](CWnd* wnd) { SheetDriver(wnd).Cancel(); });
        sheet.DoModal();
        EXPECT_EQ(sheet.after, sheet.before) << "the tab control keeps its own list";
    }
}

namespace
{
// What a test reads of a shown sheet.
struct Shape
{
    // The window is in screen coordinates, the tab and OK button in the sheet's client
    // coordinates. The two page rectangles start at 0, 0, so they compare as sizes in pixels.
    CRect window, tab, ok, pageClient, pageTemplate;
    LONG exStyle = 0;
    std::string okText;
    bool cancelEnabled = false;
};

// A host whose first page already has its template's size when the host initialises.
class PresizedSheet : public CFEMInterfacePropertySheet
{
public:
    PresizedSheet() : CFEMInterfacePropertySheet("Sheet") {}
    BOOL OnInitDialog() override
    {
        ::SendMessageA(m_hWnd, PSM_SETCURSEL, 0, 0);
        // The PSM_SETCURSEL above makes sure that page 0 has a window, which the mapping and
        // resizing below need.
        CPropertyPage* page = GetPage(0);
        // The line page's size in dialog units. MapDialogRect turns it into pixels with the page's
        // own font, so the numbers must follow the template if that changes.
        CRect rect(0, 0, 260, 150);
        ::MapDialogRect(page->m_hWnd, &rect);
        ::SetWindowPos(page->m_hWnd, nullptr, 0, 0, rect.Width(), rect.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Called last, so the host already finds the page at its template's size and has nothing
        // to fit.
        return CFEMInterfacePropertySheet::OnInitDialog();
    }
};

// Shows the line page (260 x 150), with the taller arc page behind it when asked.
Shape ShowLineSheet(CFEMInterfacePropertySheet& sheet, int compact, bool withArc)
{
    // The pages end with this call while the sheet keeps pointers to them, so a sheet passed in
    // should not be shown again afterwards.
    CPropertyPage line(IDD_FEM_LINE_PROPERTY), arc(IDD_FEM_ARC_PROPERTY);
    sheet.AddPage(&line);
    if (withArc)
        sheet.AddPage(&arc);
    sheet.m_bCompact = compact;
    // Switches Cancel off in both modes, so cancelEnabled tells whether the host applied the
    // switch.
    sheet.DisableCancel();
    Shape shape;
    ModalScript script([&](CWnd* wnd) {
        HWND hSheet = AfxGetSafeHwnd(wnd);
        // Converts a child's rectangle from the screen to the sheet. The CRect is passed as two
        // points, so both corners are mapped and the result does not depend on where the sheet
        // stands.
        auto childRect = [hSheet](HWND hChild) {
            CRect rect;
            ::GetWindowRect(hChild, &rect);
            ::MapWindowPoints(nullptr, hSheet, reinterpret_cast<LPPOINT>(&rect), 2);
            return rect;
        };
        ::GetWindowRect(hSheet, &shape.window);
        shape.tab = childRect(reinterpret_cast<HWND>(::SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0)));
        shape.ok = childRect(::GetDlgItem(hSheet, IDOK));
        ::GetClientRect(line.m_hWnd, &shape.pageClient);
        shape.pageTemplate = CRect(0, 0, 260, 150);
        ::MapDialogRect(line.m_hWnd, &shape.pageTemplate);
        shape.exStyle = ::GetWindowLongA(hSheet, GWL_EXSTYLE);
        shape.okText = DialogDriver(wnd).Text(IDOK);
        shape.cancelEnabled = SheetDriver(wnd).ButtonEnabled(IDCANCEL);
        SheetDriver(wnd).Cancel();
    });
    sheet.DoModal();
    EXPECT_EQ(script.LeftOpen(), 0);
    return shape;
}

// Uses a new sheet for each call, so no setting or page carries over from one measurement to the
// next.
Shape ShowLineSheet(int compact, bool withArc)
{
    CFEMInterfacePropertySheet sheet("Sheet");
    return ShowLineSheet(sheet, compact, withArc);
}
} // namespace

TEST_F(PropertySheetHostTest, CompactModeFitsTheSheetToTheActivePage)
{
    // Two pages: the sheet is as large as the taller arc page; compact fits it to the line page.
    const Shape normal = ShowLineSheet(0, true);
    const Shape compact = ShowLineSheet(1, true);
    // What the page area has to lose. If the normal page is 300 pixels high and the line template
    // 240, dh is 60: the window and tab must be 60 lower in height and the OK button 60 higher up.
    const int dh = normal.pageClient.Height() - compact.pageTemplate.Height();
    const int dw = normal.pageClient.Width() - compact.pageTemplate.Width();
    // Without a surplus in height the comparisons below could pass although nothing was resized.
    // The width is not required to differ, so dw may be 0.
    ASSERT_GT(dh, 0);
    EXPECT_EQ(compact.pageClient.Height(), compact.pageTemplate.Height());
    EXPECT_EQ(compact.pageClient.Width(), compact.pageTemplate.Width());
    EXPECT_EQ(compact.window.Height(), normal.window.Height() - dh);
    EXPECT_EQ(compact.window.Width(), normal.window.Width() - dw);
    EXPECT_EQ(compact.tab.Height(), normal.tab.Height() - dh);
    // The tab control must shrink from its right and bottom edges and keep its top left corner.
    EXPECT_EQ(compact.tab.TopLeft(), normal.tab.TopLeft());
    EXPECT_EQ(compact.ok.top, normal.ok.top - dh);
    EXPECT_EQ(compact.ok.left, normal.ok.left - dw);
    EXPECT_EQ(compact.window.TopLeft(), normal.window.TopLeft()) << "the sheet is not moved";
    EXPECT_TRUE(compact.exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(normal.exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(normal.cancelEnabled);
    EXPECT_TRUE(compact.cancelEnabled) << "the Cancel switch is not applied in compact mode";

    // One page: the sheet made it about its template's size; compact makes it exactly that.
    const Shape single = ShowLineSheet(1, false);
    EXPECT_EQ(single.pageClient.Size(), single.pageTemplate.Size());
}

TEST_F(PropertySheetHostTest, CompactModeGivesTheRussianTextsOnlyWhenItResizes)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    Language russian("PellwickResRUS.dll");
    ASSERT_TRUE(russian.Loaded());
    EXPECT_EQ(ShowLineSheet(0, true).okText, Cp1251("ОК"));
    EXPECT_EQ(ShowLineSheet(1, true).okText, Cp1251("ОК"));

    // Client already equal to the template: nothing is resized and the texts stay the system's.
    PresizedSheet presized;
    // PresizedSheet sizes the page before the host initialises, so compact mode is on here but
    // finds no difference to remove.
    const Shape fitted = ShowLineSheet(presized, 1, true);
    // A plain CPropertySheet supplies the system's own OK text, so the test does not depend on the
    // language of the Windows it runs on.
    const Shape plain = [] {
        CPropertyPage line(IDD_FEM_LINE_PROPERTY);
        CPropertySheet sheet("Sheet");
        sheet.AddPage(&line);
        Shape shape;
        ModalScript script([&](CWnd* wnd) {
            shape.okText = DialogDriver(wnd).Text(IDOK);
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
        return shape;
    }();
    EXPECT_EQ(fitted.window.Size(), ShowLineSheet(0, true).window.Size());
    EXPECT_EQ(fitted.okText, plain.okText);

    // Pages without a template resource: the sheet stays as the system sized it, texts included.
    DialogTemplate small("Small", 200, 80, WS_CHILD | WS_CAPTION | DS_CONTROL);
    // Twice as high as the first page's template. The first page is the one shown, so compact mode
    // would have room to remove if it could find that page's size.
    DialogTemplate large("Large", 200, 160, WS_CHILD | WS_CAPTION | DS_CONTROL);
    CRect rects[2];
    std::string texts[2];
    // The loop variable is both the mode and the index of the result: element 0 is the normal
    // sheet, element 1 the compact one.
    for (int compact = 0; compact < 2; ++compact)
    {
        // Built without a template id; the pages get a template in memory through PSP_DLGINDIRECT.
        // Only the pointer is stored, so the two templates stay in scope around the loop.
        CPropertyPage first, second;
        first.m_psp.dwFlags |= PSP_DLGINDIRECT;
        first.m_psp.pResource = small.Get();
        second.m_psp.dwFlags |= PSP_DLGINDIRECT;
        second.m_psp.pResource = large.Get();
        CFEMInterfacePropertySheet sheet("Sheet");
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        sheet.m_bCompact = compact;
        ModalScript script([&](CWnd* wnd) {
            ::GetWindowRect(AfxGetSafeHwnd(wnd), &rects[compact]);
            texts[compact] = DialogDriver(wnd).Text(IDOK);
            SheetDriver(wnd).Cancel();
        });
        sheet.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    // Only the sizes are compared, because the position of the window is not what compact mode is
    // tested for here.
    EXPECT_EQ(rects[1].Size(), rects[0].Size());
    EXPECT_EQ(texts[0], Cp1251("ОК"));
    // In compact mode without a resize the button keeps the system's text, whereas the normal
    // sheet above gets the library's.
    EXPECT_EQ(texts[1], plain.okText);
}

// The editor's property sheets and dialogs driven as a user would.
#include "../EditorTestSupport.h"
#include "DialogHarness.h"
#include "LanguageLibrary.h"
#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "win/FEMInterfaceAddCompositeObjectWizard.h"
#include "win/FEMInterfaceAddImageDlg.h"
#include "win/FEMInterfaceAddNextPointDlg.h"
#include "win/FEMInterfaceAddPointDlg.h"
#include "win/FEMInterfaceArcPropertyPropPage.h"
#include "win/FEMInterfaceAxesLimitPropPage.h"
#include "win/FEMInterfaceAxesSpacingPropPage.h"
#include "win/FEMInterfaceLinePropertyPropPage.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"
#include "win/FEMInterfaceGeometryPropPage.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/GeometryEditorWinDialogs.h"

#include "PellwickResource.h"

#include <cmath>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// The editor with its windowed dialogs; templates from the English language library.
class EditorDialogsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A failed assertion here ends the set-up, and the test body is then skipped, because the
        // dialogs have no templates without the library.
        ASSERT_TRUE(m_language.Install("PellwickResENG.dll"));
        // Replaces the faked dialogs, so the editor's questions now open real windows that a
        // script must answer.
        editor.SetEditorDialogs(&windows);
    }
    void TearDown() override
    {
        // Undone in reverse order: the language library goes before the base fixture is taken
        // down.
        m_language.Release();
        EditorFixture::TearDown();
    }
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    // Parsing stops at the first character that is not part of a number, and an empty field reads
    // as 0, so a check against 0 does not prove that the field was filled.
    static double Number(const DialogDriver& d, int id) { return std::atof(d.Text(id).c_str()); }

    // A member and not a local, because the editor is given its address and uses it whenever it
    // opens a dialog.
    CGeometryEditorWinDialogs windows;
    harness::LanguageLibrary m_language;
};
} // namespace

TEST_F(EditorDialogsTest, LineSheetByShift)
{
    CGeometryLine* line = AddLine(1, 1, 2, 3);
    line->SetSelected(1);
    // The script has to exist before the modal call, which returns only after the sheet has
    // closed. Its function works the sheet from inside that call and must close it; LeftOpen()
    // then confirms that it did.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        EXPECT_EQ(page.Text(IDC_LINE_X1_LABEL), "x1 =");
        EXPECT_EQ(page.Text(IDC_LINE_DY_LABEL), "dy =");
        EXPECT_EQ(Number(page, IDC_LINE_X2), 2.0);
        EXPECT_EQ(Number(page, IDC_LINE_DY), 2.0);
        // The sheet opens in point mode: the end point can be edited, while the shift is shown (2
        // - 1 and 3 - 1) but locked. The mode button swaps the two.
        EXPECT_TRUE(page.Enabled(IDC_LINE_X2));
        EXPECT_FALSE(page.Enabled(IDC_LINE_DX));
        EXPECT_FALSE(sheet.ButtonVisible(ID_APPLY_NOW) && sheet.ButtonEnabled(ID_APPLY_NOW));
        page.Click(IDC_LINE_MODE_SHIFT);
        EXPECT_FALSE(page.Enabled(IDC_LINE_X2));
        EXPECT_TRUE(page.Enabled(IDC_LINE_DX));
        // The shift counts from the start point: (1, 1) + (3, 4) gives the end (4, 5).
        page.SetText(IDC_LINE_DX, "3");
        page.SetText(IDC_LINE_DY, "4");
        sheet.Ok();
    });
    editor.ShowObjectProperty();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(Describe(line), "L 1.000000 1.000000 4.000000 5.000000");

    // Axisymmetric labels; Cancel changes nothing.
    editor.SetAxisymmetricTaskType(1);
    ModalScript cancel([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        EXPECT_EQ(sheet.Page().Text(IDC_LINE_X1_LABEL), "r1 =");
        EXPECT_EQ(sheet.Page().Text(IDC_LINE_DX_LABEL), "dr =");
        // A changed field makes the Cancel check meaningful: the 50 must not reach the line.
        sheet.Page().SetText(IDC_LINE_X2, "50");
        sheet.Cancel();
    });
    editor.ShowObjectProperty();
    EXPECT_EQ(Describe(line), "L 1.000000 1.000000 4.000000 5.000000");
}

TEST_F(EditorDialogsTest, ArcSheetInDegreesAcceptsCommas)
{
    SetAngleUnits(0);
    CGeometryArc* arc = new CGeometryArc();
    // Centre (0, 0), radius 2, from 350 to 10 degrees, so the arc crosses the zero direction.
    arc->SetPointsDeg(0, 0, 2, 350, 10);
    editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        EXPECT_NEAR(Number(page, IDC_ARC_START_ANGLE), 350.0, 1e-3);
        // The end angle is shown as 10 + 360 = 370, which keeps it above the start angle.
        EXPECT_NEAR(Number(page, IDC_ARC_END_ANGLE), 370.0, 1e-3);
        EXPECT_EQ(page.Text(IDC_ARC_CENTER_X_LABEL), "x0 =");
        EXPECT_TRUE(page.Enabled(IDC_ARC_END_X));
        EXPECT_FALSE(page.Enabled(IDC_ARC_RADIUS));
        page.Click(IDC_ARC_MODE_ANGLES);
        EXPECT_FALSE(page.Enabled(IDC_ARC_END_X));
        EXPECT_TRUE(page.Enabled(IDC_ARC_RADIUS));
        page.SetText(IDC_ARC_START_ANGLE, "0");
        page.SetText(IDC_ARC_END_ANGLE, "90");
        // A comma works as the decimal separator, so this is 2.5. With angles 0 and 90 the arc
        // then starts at (2.5, 0) and ends at (0, 2.5).
        page.SetText(IDC_ARC_RADIUS, "2,5");
        sheet.Ok();
    });
    editor.ShowArcProperty(arc);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_NEAR(arc->GetRadius(), 2.5, 1e-9);
    EXPECT_NEAR(arc->GetStartPoint().GetX(), 2.5, 1e-9);
    EXPECT_NEAR(arc->GetEndPoint().GetY(), 2.5, 1e-9);
}

TEST_F(EditorDialogsTest, RadiusQuestionOfTheCornerRounding)
{
    AddLine(0, 0, 10, 0)->SetSelected(1);
    AddLine(0, 0, 0, 10)->SetSelected(1);
    ModalScript script([&](CWnd* wnd) {
        DialogDriver dialog(wnd);
        // The point dialog doubles as the radius question: its x field carries the radius and the
        // y field is hidden.
        EXPECT_EQ(dialog.Text(IDC_POINT_X_LABEL), "R = ");
        EXPECT_FALSE(dialog.Visible(IDC_POINT_Y));
        dialog.SetText(IDC_POINT_X, "2,0");
        dialog.Click(IDOK);
    });
    editor.RoundSelected();
    EXPECT_EQ(script.LeftOpen(), 0);
    // With radius 2 the centre is (2, 2), and the arc's middle point lies at 2 - 2 / sqrt(2) =
    // 0.585786 in both coordinates. Both lines now start 2 units from the corner.
    EXPECT_EQ(Drawing(), "A 0.000000 2.000000 0.585786 0.585786 2.000000 0.000000\n"
                         "L 2.000000 0.000000 10.000000 0.000000\nL 0.000000 2.000000 0.000000 10.000000\n");
}

TEST_F(EditorDialogsTest, ImageDialogRefusesAZeroDistance)
{
    // A closed square, so its image can lie inside or outside.
    for (auto* l : {AddLine(0, 0, 4, 0), AddLine(4, 0, 4, 4), AddLine(4, 4, 0, 4), AddLine(0, 4, 0, 0)})
        l->SetSelected(1);
    // Declared before the script, whose function reads the captured boxes while the dialog is
    // still open.
    BoxCapture boxes;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver dialog(wnd);
        dialog.SetText(IDC_IMAGE_DELTA, "0");
        dialog.Click(IDOK);
        // The refusal must leave the dialog open, with one message shown, so that the distance can
        // be corrected.
        EXPECT_TRUE(dialog.Exists());
        EXPECT_EQ(boxes.Count(), 1u);
        // The side box follows the distance at the next idle pass.
        dialog.SetText(IDC_IMAGE_DELTA, "-1");
        dialog.KickIdle();
        EXPECT_FALSE(dialog.Enabled(IDC_IMAGE_OTHER_SIDE));
        dialog.SetText(IDC_IMAGE_DELTA, "1");
        dialog.KickIdle();
        EXPECT_TRUE(dialog.Enabled(IDC_IMAGE_OTHER_SIDE));
        dialog.Click(IDOK);
    });
    editor.ImageSelected();
    EXPECT_EQ(script.LeftOpen(), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, 62098u);
    // Distance 1 puts the image outside the square: 0 - 1 = -1 on the left and 4 + 1 = 5 at the
    // top.
    EXPECT_NEAR(editor.GetExtent().GetLeft(), -1.0, 1e-9);
    EXPECT_NEAR(editor.GetExtent().GetTop(), 5.0, 1e-9);
}

TEST_F(EditorDialogsTest, GeometryPageKeepsTheToleranceAtLeastTheMinimum)
{
    CFEMInterfaceGeometryPropPage page;
    // Both switches are set opposite to the defaults, so the effect of the default button can be
    // seen.
    page.m_data.m_dTolerance = 1e-4;
    page.m_data.m_nSplitCrossings = 0;
    page.m_data.m_nRemoveOpenSegments = 1;
    CPropertySheet sheet("Geometry");
    // The flag goes in before DoModal(), since the sheet's buttons are laid out when its window is
    // created.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    BoxCapture boxes;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        DialogDriver p = s.Page();
        EXPECT_NEAR(Number(p, IDC_GEOMETRY_TOLERANCE), 1e-4, 1e-12);
        EXPECT_EQ(p.Checked(IDC_GEOMETRY_SPLIT), 0);
        EXPECT_EQ(p.Checked(IDC_GEOMETRY_REMOVE), 1);
        p.SetText(IDC_GEOMETRY_TOLERANCE, "0");
        s.Ok();
        EXPECT_FALSE(s.Closed()) << "the page cannot be left below the minimum";
        // The refused 0 has been replaced by the minimum in the field itself.
        EXPECT_NEAR(Number(p, IDC_GEOMETRY_TOLERANCE), 1e-6, 1e-12);
        // The default button shows the record's defaults; 1e-6 itself is accepted.
        p.Click(IDC_GEOMETRY_DEFAULT);
        EXPECT_EQ(p.Checked(IDC_GEOMETRY_SPLIT), 1);
        // Typed after the default button, which would otherwise overwrite it. The value equals the
        // minimum exactly and is written with a comma.
        p.SetText(IDC_GEOMETRY_TOLERANCE, "0,000001");
        s.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, 62315u);
    EXPECT_NEAR(page.m_data.m_dTolerance, 1e-6, 1e-12);
    // Both switches come back with the defaults, the reverse of what was set before the sheet
    // opened.
    EXPECT_EQ(page.m_data.m_nSplitCrossings, 1);
    EXPECT_EQ(page.m_data.m_nRemoveOpenSegments, 0);
}

// The line and arc sheets run on the library's sheet host, which gives the buttons their texts.
TEST_F(EditorDialogsTest, LineAndArcSheetsRunOnTheSheetHost)
{
    CGeometryLine* line = AddLine(0, 0, 1, 1);
    line->SetSelected(1);
    CGeometryArc* arc = new CGeometryArc();
    arc->SetPointsDeg(0, 0, 2, 0, 90);
    editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
    int hosted = 0;
    // One function serves both sheets. It counts the sheets of the library's class and cancels
    // each, so the objects stay as they are.
    auto check = [&](CWnd* wnd) {
        if (dynamic_cast<CFEMInterfacePropertySheet*>(wnd) != nullptr)
            ++hosted;
        // The fixture's strings come back as their ids: the host gave Cancel text 62153.
        EXPECT_EQ(DialogDriver(wnd).Text(IDCANCEL), "#62153");
        SheetDriver(wnd).Cancel();
    };
    // One entry for each window, used in the order in which they open: first the line sheet, then
    // the arc sheet.
    ModalScript script({check, check});
    editor.ShowObjectProperty();
    editor.ShowArcProperty(arc);
    EXPECT_EQ(script.Opened(), 2);
    EXPECT_EQ(hosted, 2);
}

namespace
{
// Reads one pixel through a memory device context. The bitmap belongs to the control, so it is
// deselected before the context is deleted and is not destroyed here. A null bitmap gives
// CLR_INVALID, as GetPixel does for a point outside it.
COLORREF PixelOf(HBITMAP hBitmap, int x, int y)
{
    if (hBitmap == nullptr)
        return CLR_INVALID;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return colour;
}
// Returns the handle the button holds, or null when it has no image; the button keeps ownership,
// so callers must not delete it.
HBITMAP ButtonImage(const DialogDriver& page, int id)
{
    return (HBITMAP)::SendMessageA(page.Item(id), BM_GETIMAGE, IMAGE_BITMAP, 0);
}
HBITMAP Picture(const DialogDriver& page, int id)
{
    return (HBITMAP)::SendMessageA(page.Item(id), STM_GETIMAGE, IMAGE_BITMAP, 0);
}
} // namespace

TEST_F(EditorDialogsTest, WizardButtonsAndPicturesShowTheLibrarysImages)
{
    const COLORREF plain = RGB(212, 208, 200), chosen = RGB(255, 255, 225), axis = RGB(200, 0, 0);
    struct Case
    {
        int coordinateMode;
        int button;       // the shape chosen, 1 to 7
        int page;         // the page Next shows
        int picture;      // its picture control
        COLORREF marker;  // the axisymmetric pictures mark the axis at (1, 2)
    };
    // Page numbers are positions in the wizard, not the button numbers: button 6 leads to page 4.
    // The middle two cases use the axisymmetric mode, whose pictures carry the red axis mark.
    const Case cases[] = {{0, 1, 1, 3073, RGB(255, 255, 255)}, {1, 2, 2, 3027, axis},
                          {1, 3, 3, 3094, axis},             {0, 6, 4, 3006, RGB(255, 255, 255)}};
    for (const Case& c : cases)
    {
        // A new wizard for each case, so that the highlight starts from its initial place again.
        CFEMInterfaceAddCompositeObjectWizard wizard("Shapes");
        wizard.m_nCoordinateMode = c.coordinateMode;
        std::vector<COLORREF> before, after;
        COLORREF marker = CLR_INVALID;
        HBITMAP shown = nullptr, again = nullptr;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver choice = sheet.Page();
            for (int k = 0; k < 7; ++k)
                before.push_back(PixelOf(ButtonImage(choice, IDC_COMPOSITE_FIRST + k), 3, 3));
            choice.Click(IDC_COMPOSITE_FIRST + c.button - 1);
            for (int k = 0; k < 7; ++k)
                after.push_back(PixelOf(ButtonImage(choice, IDC_COMPOSITE_FIRST + k), 3, 3));
            sheet.Next();
            EXPECT_EQ(sheet.ActiveIndex(), c.page);
            DialogDriver page = sheet.Page();
            // The picture is read after an idle pass, and its pixel while the window still exists.
            page.KickIdle();
            shown = Picture(page, c.picture);
            marker = PixelOf(shown, 1, 2);
            page.KickIdle();
            // The same handle after a second pass shows that the picture is not loaded again each
            // time the program is idle.
            again = Picture(page, c.picture);
            sheet.Cancel();
        });
        wizard.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        // The rectangle starts highlighted; a click moves the highlight.
        for (int k = 0; k < 7; ++k)
        {
            EXPECT_EQ(before[k], k == 0 ? chosen : plain) << k;
            EXPECT_EQ(after[k], k == c.button - 1 ? chosen : plain) << k;
        }
        ASSERT_NE(shown, nullptr) << c.button;
        EXPECT_EQ(marker, c.marker) << c.button;
        EXPECT_EQ(again, shown) << "an idle pass keeps the picture";
    }
}

TEST_F(EditorDialogsTest, CircleOfZeroRadiusIsRefusedWithAMessage)
{
    CFEMInterfaceAddCompositeObjectWizard wizard("Shapes");
    harness::BoxCapture boxes;
    // Stays -1 if the script never gets that far; otherwise 1 means that the wizard remained open
    // after the refusal and 0 that it closed.
    int stayed = -1;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        // The second button is the circle, which leads to page 2, where control 3028 takes the
        // radius.
        sheet.Page().Click(IDC_COMPOSITE_FIRST + 1);
        sheet.Next();
        // An assertion inside the lambda leaves the lambda alone, not the test; the check of
        // stayed afterwards still reports the failure.
        ASSERT_EQ(sheet.ActiveIndex(), 2);
        sheet.Page().SetText(3028, "0");
        sheet.Finish();
        stayed = sheet.Closed() ? 0 : 1;
        sheet.Page().SetText(3028, "0.5");
        sheet.Finish();
    });
    const INT_PTR result = wizard.DoModal();
    EXPECT_EQ(stayed, 1);
    ASSERT_EQ(boxes.Count(), 1u);
    // The same message id that the circle tool shows for a point on its centre.
    EXPECT_EQ(boxes.Boxes()[0].promptId, 62264u);
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(wizard.m_result.m_nKind, 2);
    EXPECT_DOUBLE_EQ(wizard.m_result.m_dParameter1, 0.5);
}

TEST_F(EditorDialogsTest, DialogsAndPagesUseTheToolkitsControls)
{
    // The control kinds each window shows, by id.
    using Kinds = std::vector<std::pair<int, CRuntimeClass*>>;
    // FromHandlePermanent returns a window object only if the program attached one to the handle,
    // so a plain Windows control fails here. FromHandle would make a temporary CWnd instead.
    // IsKindOf also accepts classes derived from the expected one.
    auto check = [](const DialogDriver& d, const Kinds& kinds) {
        for (const auto& kind : kinds)
        {
            CWnd* control = CWnd::FromHandlePermanent(d.Item(kind.first));
            EXPECT_TRUE(control != nullptr && control->IsKindOf(kind.second)) << kind.first;
        }
    };
    CRuntimeClass* const edit = RUNTIME_CLASS(CZeltEdit);
    CRuntimeClass* const label = RUNTIME_CLASS(CZeltStatic);
    CRuntimeClass* const radio = RUNTIME_CLASS(CZeltRadioButton);
    CRuntimeClass* const group = RUNTIME_CLASS(CZeltGroupBox);
    CRuntimeClass* const box = RUNTIME_CLASS(CZeltCheckBox);
    CRuntimeClass* const button = RUNTIME_CLASS(CZeltButton);
    // Runs one dialog, checks its controls while it is open and leaves by Cancel. The Opened()
    // count proves that the check really ran, since a dialog that failed to open would otherwise
    // pass unnoticed.
    auto inDialog = [&](CDialog& dialog, const Kinds& kinds) {
        ModalScript script([&](CWnd* wnd) {
            DialogDriver d(wnd);
            check(d, kinds);
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(script.Opened(), 1);
    };
    // A page has no window of its own until a sheet shows it, so each is put into a temporary
    // sheet. The page belongs to the caller and outlives that sheet.
    auto inSheet = [&](CPropertyPage& page, const Kinds& kinds) {
        CFEMInterfacePropertySheet sheet("Page");
        sheet.AddPage(&page);
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            check(driver.Page(), kinds);
            driver.Cancel();
        });
        sheet.DoModal();
        EXPECT_EQ(script.Opened(), 1);
    };
    CFEMInterfaceAddPointDlg point;
    inDialog(point, {{IDC_POINT_X, edit}, {IDC_POINT_Y_UNIT, label}, {IDC_POINT_GROUP, group}});
    CFEMInterfaceAddNextPointDlg next;
    inDialog(next, {{IDC_NEXT_DX, edit}, {IDC_NEXT_MODE_SHIFT, radio}, {IDC_NEXT_X_LABEL, label}, {IDC_NEXT_GROUP2, group}});
    CFEMInterfaceAddImageDlg image;
    image.m_nImageMode = 1;
    inDialog(image, {{IDC_IMAGE_DELTA, edit}, {IDC_IMAGE_DELTA_UNIT, label}, {IDC_IMAGE_OTHER_SIDE, box}, {IDC_IMAGE_GROUP, group}});
    CFEMInterfaceLinePropertyPropPage line;
    inSheet(line, {{IDC_LINE_X2, edit}, {IDC_LINE_MODE_POINT, radio}, {IDC_LINE_DY_UNIT, label}, {IDC_LINE_GROUP3, group}});
    CFEMInterfaceArcPropertyPropPage arc;
    inSheet(arc, {{IDC_ARC_RADIUS, edit}, {IDC_ARC_MODE_ANGLES, radio}, {IDC_ARC_END_Y_LABEL, label}, {IDC_ARC_GROUP4, group}});
    CFEMInterfaceAxesLimitPropPage limits;
    inSheet(limits, {{IDC_LIMIT_MIN_Y, edit}, {IDC_LIMIT_MIN_Y_UNIT, label}, {IDC_LIMIT_GROUP1, group}});
    CFEMInterfaceAxesSpacingPropPage spacing;
    inSheet(spacing, {{IDC_SPACING_X, edit}, {IDC_SPACING_AUTOMATIC, radio}, {IDC_SPACING_EQUAL, box}, {IDC_SPACING_GROUP, group}});
    CFEMInterfaceGeometryPropPage geometry;
    inSheet(geometry, {{IDC_GEOMETRY_TOLERANCE, edit}, {IDC_GEOMETRY_SPLIT, box}, {IDC_GEOMETRY_DEFAULT, button}, {IDC_GEOMETRY_GROUP, group}});
}

using harness::IconPixel;

TEST_F(EditorDialogsTest, LineArcAndGeometryPagesCarryTheirTabIconsInBothLanguages)
{
    const COLORREF blue = RGB(32, 96, 224), black = RGB(0, 0, 0), green = RGB(64, 192, 64), white = RGB(255, 255, 255);
    CFEMInterfaceLinePropertyPropPage line;
    CFEMInterfaceArcPropertyPropPage arc;
    CFEMInterfaceGeometryPropPage geometry;
    // For each page: its icon id, a point inside the drawn shape with the colour expected there,
    // and a corner that must be transparent.
    const struct
    {
        CPropertyPage* page;
        UINT icon;
        POINT coloured;
        COLORREF colour;
        POINT clear;
    } cases[] = {
        {&line, IDI_FEM_LINE_PAGE, {1, 12}, blue, {0, 0}},
        {&arc, IDI_FEM_ARC_PAGE, {10, 6}, black, {15, 0}},
        {&geometry, IDI_FEM_GEOMETRY_PAGE, {3, 3}, green, {0, 0}},
    };
    for (const char* file : {"PellwickResENG.dll", "PellwickResRUS.dll"})
    {
        const harness::LanguageModule language(file);
        const HMODULE library = language.Handle();
        ASSERT_NE(library, nullptr) << file;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.icon);
            // The flag makes the sheet read pszIcon as a resource id. Both are already set by the
            // page's constructor, as no sheet has been involved yet.
            EXPECT_NE(c.page->m_psp.dwFlags & PSP_USEICONID, 0u);
            EXPECT_EQ(c.page->m_psp.pszIcon, MAKEINTRESOURCEA(c.icon));
            // Loaded without LR_SHARED, so the icon belongs to the test and is destroyed at the
            // end of each round.
            HICON icon = static_cast<HICON>(::LoadImageA(library, MAKEINTRESOURCEA(c.icon), IMAGE_ICON, 16, 16, 0));
            ASSERT_NE(icon, nullptr) << file;
            EXPECT_EQ(IconPixel(icon, c.coloured.x, c.coloured.y), c.colour) << file;
            // A transparent pixel reads as white, so another colour means that the icon's mask is
            // wrong.
            EXPECT_EQ(IconPixel(icon, c.clear.x, c.clear.y), white) << file << ": not transparent";
            ::DestroyIcon(icon);
        }
    }
    // The line sheet shows the page's icon on its tab.
    CGeometryLine* shown = AddLine(0, 0, 1, 1);
    // ShowObjectProperty works on the selection, so the line has to be selected first.
    shown->SetSelected(1);
    // The start value tells a script that never ran (-1) from a tab without images (0).
    int images = -1;
    COLORREF pixel = CLR_INVALID;
    ModalScript script([&](CWnd* wnd) {
        HWND tab = reinterpret_cast<HWND>(::SendMessageA(AfxGetSafeHwnd(wnd), PSM_GETTABCONTROL, 0, 0));
        // The list belongs to the tab control and is only read here, whereas ImageList_GetIcon
        // creates a new icon that has to be destroyed.
        HIMAGELIST list = tab ? TabCtrl_GetImageList(tab) : nullptr;
        images = list ? ImageList_GetImageCount(list) : 0;
        if (images > 0)
        {
            HICON icon = ImageList_GetIcon(list, 0, ILD_NORMAL);
            pixel = IconPixel(icon, 1, 12);
            ::DestroyIcon(icon);
        }
        SheetDriver(wnd).Cancel();
    });
    editor.ShowObjectProperty();
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_GE(images, 1);
    // Pixel (1, 12) is the point checked in the line icon above, so blue shows that the tab
    // carries that icon.
    EXPECT_EQ(pixel, blue);
}

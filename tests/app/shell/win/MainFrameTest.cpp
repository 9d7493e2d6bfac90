// The main frame with the program's document: the five views and their
// switches, the reports of a new and an opened project, the tree, opening a
// damaged file and closing.
#include "MainFrm.h"
#include "ProgramFixture.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include "DialogHarness.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

class Program : public ProgramFixture
{
protected:
    // Copies the shared project into the temporary folder under the given name and returns the new
    // path. Tests can then open and change it without touching the original, and the name they
    // choose is what the document's title shows.
    std::string Copy(const char* name)
    {
        const std::string path = folder.File(name);
        std::ifstream in(FixturePath("shell/coax.orx"), std::ios::binary);
        // The output stream is a temporary, so it is flushed and closed at the end of this
        // statement, before the caller opens the path.
        std::ofstream(path, std::ios::binary) << in.rdbuf();
        return path;
    }
};

} // namespace

TEST_F(Program, StartsWithTheFieldViewAllFiveViewsAndTheNewProjectReported)
{
    EXPECT_EQ(frame->m_nCurrentView, 1);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(frame->GetViewByIndex(i), nullptr) << i;
    EXPECT_EQ(frame->GetActiveView(), frame->GetViewByIndex(1));
    // MFC's frame layout gives the space left over by the bars to the window with this id, so the
    // current view has to carry it.
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), frame->GetViewByIndex(1));
    EXPECT_EQ(doc->GetEditState().IsFrameReady(), 1);
    // Compares the whole list, so an additional line reported at start-up fails as well as a
    // missing one.
    EXPECT_EQ(OutputTexts(), (std::vector<std::string>{Text(IDS_OUTPUT_FIRST_LINE), Text(IDS_NEW_PROJECT)}));
    EXPECT_FALSE(doc->IsModified());
    CString caption;
    frame->m_wndCaptionBar.GetWindowText(caption);
    EXPECT_EQ(std::string(caption), Text(IDS_CAPTION_HINT));
}

TEST_F(Program, SwitchesViewsKeepingOnlyTheCurrentOneAndTheLinePlot)
{
    // The line plot comes second, so the two steps after it show that it survives being left,
    // while the mesh and surface plot views are destroyed. The last step returns to the view the
    // program started with.
    const struct
    {
        UINT command;
        int view;
    } steps[] = {{ID_VIEW_MESHVIEW, 2}, {ID_VIEW_LINEPLOT, 4}, {ID_VIEW_SURFACEPLOT, 3}, {ID_VIEW_FIELDVIEW, 1}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.view);
        // A view's command is enabled only while another view is shown: it must be on before the
        // switch and off after it.
        EXPECT_TRUE(Enabled(*frame, step.command));
        // SendMessage returns once the command is handled, so the new view can be examined at
        // once.
        frame->SendMessage(WM_COMMAND, step.command);
        EXPECT_EQ(frame->m_nCurrentView, step.view);
        EXPECT_FALSE(Enabled(*frame, step.command));
        CView* current = frame->GetViewByIndex(step.view);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(frame->GetActiveView(), current);
        EXPECT_EQ(current->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
        EXPECT_TRUE(current->IsWindowVisible());
        EXPECT_TRUE(doc->HasView(current));
        // Every view but the current one must be gone. The line plot is skipped here because it
        // may exist in the background, which the lines after the loop check.
        for (int other = 1; other <= 5; ++other)
            if (other != step.view && other != 4)
            {
                EXPECT_EQ(frame->GetViewByIndex(other), nullptr) << other;
            }
    }
    EXPECT_NE(frame->GetViewByIndex(4), nullptr);
    // The hidden line plot is kept as a window but detached from the document, so it is not among
    // the views the document updates.
    EXPECT_FALSE(doc->HasView(frame->GetViewByIndex(4)));
    // The tree pane goes with the editor view and comes back after it.
    frame->ShowGeometryEditorView();
    EXPECT_FALSE(frame->m_wndWorkspaceBar.IsWindowVisible());
    EXPECT_FALSE(Enabled(*frame, ID_VIEW_WORKSPACE));
    frame->ShowFieldView();
    EXPECT_TRUE(frame->m_wndWorkspaceBar.IsWindowVisible());
}

TEST_F(Program, TheLegendComesBackWithTheResultPlotAsItWasLeft)
{
    frame->ShowSurfacePlotView();
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
    // The legend is switched on only once in this test. Each later appearance must come from the
    // remembered state, since the views without a legend hide it without forgetting that it was
    // on.
    frame->ShowLegend(TRUE);
    frame->ShowFieldView();
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
    frame->ShowSurfacePlotView();
    EXPECT_TRUE(frame->m_wndLegendBar.IsWindowVisible());
    frame->ShowGeometryEditorView();
    EXPECT_FALSE(frame->m_wndLegendBar.IsWindowVisible());
    frame->ShowSurfacePlotView();
    EXPECT_TRUE(frame->m_wndLegendBar.IsWindowVisible());
    EXPECT_TRUE(Enabled(*frame, ID_VIEW_LEGEND));
    frame->ShowMeshView();
    // The legend's command follows the view: it is available with the surface plot and disabled
    // with the mesh.
    EXPECT_FALSE(Enabled(*frame, ID_VIEW_LEGEND));
}

TEST_F(Program, OpensAProjectReportsItAndListsItInTheTree)
{
    const std::string path = Copy("coax.orx");
    // The program keeps a single document object and loads the file into it, so success returns
    // the same pointer the fixture already holds.
    ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->HasGeometry());
    const std::vector<std::string> lines = OutputTexts();
    // The two lines reported at start-up stay in the list, and opening adds at least one.
    ASSERT_GE(lines.size(), 3u);
    // No results database beside it: the open alone is reported.
    EXPECT_EQ(lines.back(), Text(IDS_PROJECT_OPENED));
    CProjectTree& tree = frame->m_wndWorkspaceBar.m_wndTree;
    // FindChild takes the parent item, so each name must be under its own branch and not just
    // somewhere in the tree. Both names come from the copied project.
    EXPECT_NE(tree.FindChild(tree.m_hBoundaries, "HV"), nullptr);
    EXPECT_NE(tree.FindChild(tree.m_hSubdomains, "Gap"), nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(std::string(title), "coax.orx - Orvanta");
}

TEST_F(Program, AnEmptyOrDamagedFileLeavesTheOpenProjectUnderItsName)
{
    const std::string path = Copy("coax.orx");
    ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    // Marked as changed so that the question about saving comes before the open. Box 0 is that
    // question and box 1 the report of the damaged file.
    doc->SetModifiedFlag(TRUE);
    for (const char* bad : {"empty.orx", "junk.orx"})
    {
        SCOPED_TRACE(bad);
        const std::string badPath = folder.File(bad);
        std::ofstream(badPath, std::ios::binary) << (std::string(bad) == "empty.orx" ? "" : "not a project");
        // Not saving the changes; then the open fails.
        MessageBoxCapture boxes(IDNO);
        EXPECT_EQ(app.OpenDocumentFile(badPath.c_str()), nullptr);
        // Must be fatal, because the second box is read by index below.
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[1].caption, "Orvanta");
        CString named;
        named.Format(Text(IDS_PROJECT_DAMAGED).c_str(), badPath.c_str());
        EXPECT_EQ(boxes.boxes()[1].text, std::string(named));
        EXPECT_TRUE(doc->HasGeometry());
        // The failed open must give back the modified flag along with the geometry and the title.
        // The second pass also relies on this: without the flag it would see one box instead of
        // two.
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(std::string(doc->GetTitle()), "coax.orx");
    }
}

TEST_F(Program, ReplacingAChangedProjectAsksFirstAndCancelKeepsIt)
{
    const std::string path = Copy("coax.orx");
    ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    doc->SetModifiedFlag(TRUE);
    {
        // The capture lasts only for this block, so the next block counts its own boxes from zero.
        MessageBoxCapture boxes(IDCANCEL);
        // The file is a valid project, so the null result can only come from the cancelled
        // question. There is also just one box, as nothing was read that could fail.
        EXPECT_EQ(app.OpenDocumentFile(Copy("other.orx").c_str()), nullptr);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_NE(boxes.boxes()[0].text.find("coax.orx"), std::string::npos) << boxes.boxes()[0].text;
    }
    EXPECT_EQ(std::string(doc->GetTitle()), "coax.orx");
    EXPECT_TRUE(doc->IsModified());
    // Unapplied geometry edits count as changes too.
    doc->SetModifiedFlag(FALSE);
    // The modified flag has just been cleared, so only the editing state is left to bring up the
    // question.
    doc->EditState().BeginGeometryEditing();
    {
        MessageBoxCapture boxes(IDCANCEL);
        EXPECT_EQ(app.OpenDocumentFile(Copy("third.orx").c_str()), nullptr);
        EXPECT_EQ(boxes.boxes().size(), 1u);
    }
    // Ends the editing state before the fixture is torn down, since closing the frame while it is
    // set asks a question.
    doc->EditState().EndGeometryEditing();
}

namespace {

// The child's rectangle in the frame's client coordinates. Window rectangles come in screen
// coordinates, and converting each one the same way lets bars and views of different parents be
// compared directly.
CRect InFrame(CWnd& frame, CWnd& child)
{
    CRect rect;
    child.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

} // namespace

TEST_F(Program, BarsAndPanesTakeTheirSidesAroundTheView)
{
    // A fixed size makes the layout independent of the screen and of the size the frame started
    // with. The layout is then recalculated before any rectangle is read.
    frame->SetWindowPos(nullptr, 0, 0, 1000, 750, SWP_NOZORDER | SWP_NOACTIVATE);
    frame->RecalcLayout();
    const CRect view = InFrame(*frame, *frame->GetViewByIndex(1));
    const CRect tree = InFrame(*frame, frame->m_wndWorkspaceBar);
    const CRect output = InFrame(*frame, frame->m_wndOutputBar);
    const CRect caption = InFrame(*frame, frame->m_wndCaptionBar);
    const CRect menu = InFrame(*frame, frame->m_wndMenuBar);
    const CRect tools = InFrame(*frame, frame->m_wndToolBar);
    const CRect left = InFrame(*frame, frame->m_wndToolBar2);
    const CRect status = InFrame(*frame, frame->m_wndStatusBar);
    EXPECT_LE(tree.right, view.left);
    EXPECT_GE(output.top, view.bottom);
    EXPECT_LE(caption.bottom, view.top);
    // The one pixel here and in the two similar checks below allows neighbouring bars to share a
    // border line.
    EXPECT_LE(menu.bottom, tools.top + 1);
    EXPECT_LE(tools.bottom, caption.top + 1);
    EXPECT_LE(left.right, tree.left + 1);
    // Taller than wide means that the bar really stands upright and was not just moved to the left
    // side.
    EXPECT_GT(left.Height(), left.Width());
    EXPECT_GE(status.top, output.bottom);
    EXPECT_EQ(tree.Width(), 170);
    EXPECT_EQ(output.Height(), 100);
    EXPECT_FALSE(frame->m_wndToolBar4.IsWindowVisible());
    // The legend docks on the right when shown.
    frame->ShowSurfacePlotView();
    // The legend needs both calls: the surface plot view that allows it and the switch that shows
    // it. The view is measured afterwards, because docking the legend makes it narrower.
    frame->ShowLegend(TRUE);
    const CRect plot = InFrame(*frame, *frame->GetViewByIndex(3));
    const CRect legend = InFrame(*frame, frame->m_wndLegendBar);
    EXPECT_GE(legend.left, plot.right);
    EXPECT_EQ(legend.Width(), 150);
    // Captions of the panes and the main toolbar come from the language library.
    CString text;
    frame->m_wndOutputBar.GetWindowText(text);
    EXPECT_EQ(std::string(text), Text(IDS_OUTPUT_CAPTION));
    frame->m_wndWorkspaceBar.GetWindowText(text);
    EXPECT_EQ(std::string(text), Text(IDS_WORKSPACE_CAPTION));
    frame->m_wndToolBar.GetWindowText(text);
    EXPECT_EQ(std::string(text), Text(IDS_MAIN_TOOLBAR));
}

TEST_F(Program, GridPanesWidenToTheirTextsAndKeepTheirWidth)
{
    CBCGPStatusBar& bar = frame->m_wndStatusBar;
    // The width before any text is set, which the long text below must exceed.
    const int narrow1 = bar.GetPaneWidth(1);
    frame->SetGridStatusText("x = -12345.678901 mm", "y = 0.5 mm");
    const int wide1 = bar.GetPaneWidth(1);
    const int wide2 = bar.GetPaneWidth(2);
    EXPECT_GT(wide1, narrow1);
    // Each pane is sized by its own text: the 20 characters of the first need more room than the
    // 10 of the second.
    EXPECT_GT(wide1, wide2);
    CRect part;
    // The pane width is the bar's own record, while this message asks the control for the part as
    // it is laid out. Both must have grown, or the text would be cut off.
    bar.SendMessage(SB_GETRECT, 1, reinterpret_cast<LPARAM>(&part));
    EXPECT_GE(part.Width(), wide1);
    EXPECT_EQ(std::string(bar.GetPaneText(1)), "x = -12345.678901 mm");
    // A shorter text leaves the width as it was.
    frame->SetGridStatusText("x = 1", "y = 2");
    EXPECT_EQ(bar.GetPaneWidth(1), wide1);
    EXPECT_EQ(bar.GetPaneWidth(2), wide2);
}

TEST_F(Program, ZoomPaneShowsItsWholeTextAndTheEditorsPositionGoesWithTheEditor)
{
    CBCGPStatusBar& bar = frame->m_wndStatusBar;
    // The pane's text is filled in by the command update, which normally runs when the message
    // loop is idle. The test has no such loop and calls it directly.
    bar.OnUpdateCmdUI(frame, TRUE);
    // The index is negative when the bar has no such pane, so it is checked before it is used.
    const int zoom = bar.CommandToIndex(ID_INDICATOR_VALUE);
    ASSERT_GE(zoom, 0);
    const std::string text = static_cast<LPCSTR>(bar.GetPaneText(zoom));
    EXPECT_NE(text.find('%'), std::string::npos) << text;
    HDC hDC = ::GetDC(bar.m_hWnd);
    // The text is measured in the bar's own font; the device context's default font would give
    // another width.
    HGDIOBJ old = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(bar.SendMessage(WM_GETFONT)));
    SIZE size = {};
    ::GetTextExtentPoint32A(hDC, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(hDC, old);
    ::ReleaseDC(bar.m_hWnd, hDC);
    CRect part;
    bar.SendMessage(SB_GETRECT, zoom, reinterpret_cast<LPARAM>(&part));
    EXPECT_GE(bar.GetPaneWidth(zoom), size.cx);
    // Strictly greater, so that some room remains for the borders beside the text.
    EXPECT_GT(part.Width(), size.cx);

    frame->ShowGeometryEditorView();
    // Both panes are filled while the editor is shown, so the empty texts below must come from
    // leaving it.
    frame->SetGridStatusText("x = 1.5", "y = 2.5");
    frame->ShowFieldView();
    EXPECT_EQ(std::string(bar.GetPaneText(1)), "");
    EXPECT_EQ(std::string(bar.GetPaneText(2)), "");
}

TEST_F(Program, FileExitIsEnabled)
{
    EXPECT_TRUE(Enabled(*frame, ID_APP_EXIT));
}

TEST_F(Program, ToolbarImagesAreMaskedOnTheirGreyBackground)
{
    // The pictures' grey is transparent, so enabled buttons show the face and
    // disabled ones are etched from the picture, not filled as squares.
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(frame->m_wndToolBar.SendMessage(TB_GETIMAGELIST));
    ASSERT_NE(images, nullptr);
    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 15);
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ old = ::SelectObject(hDC, hBitmap);
    ::PatBlt(hDC, 0, 0, 16, 15, WHITENESS);
    // Draws only the mask of the first image: white where the picture is transparent and black
    // where it is opaque.
    ASSERT_TRUE(ImageList_Draw(images, 0, hDC, 0, 0, ILD_MASK));
    int transparent = 0, opaque = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            (::GetPixel(hDC, x, y) == RGB(255, 255, 255) ? transparent : opaque) += 1;
    const COLORREF corner = ::GetPixel(hDC, 0, 0);
    // Pixels (0, 0) and (4, 0) stand for the background and the picture's outline. They are read
    // before the bitmap is taken out of the device context.
    const COLORREF outline = ::GetPixel(hDC, 4, 0);
    ::SelectObject(hDC, old);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    EXPECT_EQ(corner, RGB(255, 255, 255));
    EXPECT_EQ(outline, RGB(0, 0, 0));
    // Both counts need a minimum: a mask that is all opaque or all transparent would fail one of
    // them.
    EXPECT_GT(transparent, 30);
    EXPECT_GT(opaque, 60);
}

TEST_F(Program, LeftToolbarsMakeOneColumnSeparatorsIncluded)
{
    for (CBCGPToolBar* bar : {&frame->m_wndToolBar2, &frame->m_wndToolBar3})
    {
        const int count = static_cast<int>(bar->SendMessage(TB_BUTTONCOUNT));
        ASSERT_GT(count, 2);
        CRect first, previous;
        // Item 0 is the reference: its left edge is what the other buttons must line up with, and
        // its bottom is where the second item may start.
        bar->SendMessage(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        previous = first;
        int separators = 0;
        for (int i = 1; i < count; ++i)
        {
            SCOPED_TRACE(i);
            TBBUTTON button = {};
            bar->SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
            // The wrap state ends a row after the item, so with it on each one the buttons cannot
            // stand side by side.
            EXPECT_TRUE(button.fsState & TBSTATE_WRAP);
            CRect rect;
            bar->SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
            EXPECT_GE(rect.top, previous.bottom);
            // Separators only have to follow in order from top to bottom. Their left edge is not
            // compared, because they need not have the buttons' position.
            if (button.fsStyle & TBSTYLE_SEP)
                ++separators;
            else
                EXPECT_EQ(rect.left, first.left);
            previous = rect;
        }
        // Without a separator in the bar the title's claim about them would pass untested.
        EXPECT_GT(separators, 0);
        EXPECT_TRUE(bar->GetStyle() & CCS_VERT);
    }
    EXPECT_FALSE(frame->m_wndToolBar.GetStyle() & CCS_VERT);

    // A side toolbar's separator is a horizontal line across the column.
    CBCGPToolBar& bar = frame->m_wndToolBar2;
    CRect client;
    bar.GetClientRect(&client);
    int separator = -1;
    // Stops at the first separator; the index stays -1 when there is none.
    for (int i = 0; separator < 0 && i < static_cast<int>(bar.SendMessage(TB_BUTTONCOUNT)); ++i)
    {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & TBSTYLE_SEP)
            separator = i;
    }
    ASSERT_GE(separator, 0);
    CRect rect;
    bar.SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(separator), reinterpret_cast<LPARAM>(&rect));
    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, client.Width(), client.Height());
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ old = ::SelectObject(hDC, hBitmap);
    // Has the bar paint itself into the memory bitmap, so the pixels do not depend on whether the
    // window is covered or on screen.
    bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT | PRF_ERASEBKGND);
    // The separator's top left corner is taken as the background colour, so each pixel that
    // differs from it counts as part of the line.
    const COLORREF face = ::GetPixel(hDC, rect.left, rect.top);
    int widest = 0, tallest = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        int run = 0;
        for (int x = rect.left; x < rect.right; ++x)
            run += ::GetPixel(hDC, x, y) != face ? 1 : 0;
        widest = std::max(widest, run);
    }
    for (int x = rect.left; x < rect.right; ++x)
    {
        int run = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            run += ::GetPixel(hDC, x, y) != face ? 1 : 0;
        tallest = std::max(tallest, run);
    }
    ::SelectObject(hDC, old);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    // The line must cover at least half the width and no more than about half the height, which an
    // upright separator would not meet.
    EXPECT_GE(widest, rect.Width() / 2);
    EXPECT_LT(tallest, rect.Height() / 2 + 1);
}

TEST_F(Program, CaptionTextsLoseTheirLineBreaksAndTheTimerPutsTheHintBack)
{
    // A carriage return with line feed becomes "; " and a lone line feed becomes a blank. The pair
    // has to be handled first: replacing line feeds alone would leave the carriage return behind.
    frame->SetCaptionText("one\r\ntwo\nthree");
    CString text;
    frame->m_wndCaptionBar.GetWindowText(text);
    EXPECT_EQ(std::string(text), "one; two three");
    EXPECT_EQ(frame->m_wndCaptionBar.GetTextAlignment(), ALIGN_RIGHT);
    EXPECT_EQ(frame->m_wndCaptionBar.GetBitmapAlignment(), ALIGN_RIGHT);
    EXPECT_NE(frame->m_wndCaptionBar.GetBitmap(), nullptr);
    // Sends the timer's message directly, so the test need not wait for the real interval.
    frame->SendMessage(WM_TIMER, 1);
    frame->m_wndCaptionBar.GetWindowText(text);
    EXPECT_EQ(std::string(text), Text(IDS_CAPTION_HINT));
}

TEST_F(Program, UndoAndRedoBecomeDropDownButtons)
{
    CBCGPToolBar& bar = frame->m_wndToolBar;
    int found = 0;
    for (int i = 0; i < bar.GetCount(); ++i)
    {
        CBCGPToolbarButton* button = bar.GetButton(i);
        if (!button || (button->m_nID != ID_EDIT_UNDO && button->m_nID != ID_EDIT_REDO))
            continue;
        ++found;
        CBCGPToolbarMenuButton* menu = dynamic_cast<CBCGPToolbarMenuButton*>(button);
        // The cast gives null for a plain toolbar button, and the next line uses the pointer, so
        // this has to be fatal.
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->m_bDrawDownArrow);
    }
    // Without this count the test would also pass when neither button is on the bar, as the loop
    // would then check nothing.
    EXPECT_EQ(found, 2);
}

TEST_F(Program, ClosingWhileTheEditorHoldsEditsAsksAndNoKeepsTheProgram)
{
    frame->ShowGeometryEditorView();
    doc->EditState().BeginGeometryEditing();
    {
        MessageBoxCapture boxes(IDNO);
        // Returns only after the close has been handled, question included, so the number of boxes
        // is final on the next line.
        frame->SendMessage(WM_CLOSE);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, Text(IDS_CLOSE_EDITING));
        // The type also carries icon and default button bits; the mask leaves just the choice of
        // buttons.
        EXPECT_EQ(boxes.boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    }
    EXPECT_TRUE(::IsWindow(AfxGetSafeHwnd(frame)));
    // With the editing state ended, a later close no longer brings up this question.
    doc->EditState().EndGeometryEditing();
}

TEST_F(Program, FileNewAsksTheWizardFirstAndCancelKeepsTheProject)
{
    const std::string path = Copy("coax.orx");
    ASSERT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    // Taken after the open, so an unchanged count shows that the cancelled wizard reported
    // nothing.
    const size_t lines = OutputTexts().size();
    std::string caption;
    int pages = 0;
    {
        // The function runs while the wizard is open and must close it, because the command below
        // does not return before that. Results are kept in outer variables and checked after the
        // wizard is gone.
        harness::ModalScript script([&](CWnd* sheet) {
            CString text;
            sheet->GetWindowText(text);
            caption = static_cast<LPCSTR>(text);
            // The page count stays 0 when the window is not a property sheet, which the check for
            // three pages then reports.
            if (CPropertySheet* wizard = dynamic_cast<CPropertySheet*>(sheet))
                pages = wizard->GetPageCount();
            harness::SheetDriver(sheet).Cancel();
        });
        Command(app, ID_FILE_NEW);
        EXPECT_EQ(script.Opened(), 1);
    }
    EXPECT_EQ(caption, Text(IDS_WIZARD_CAPTION));
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(std::string(doc->GetTitle()), "coax.orx");
    EXPECT_EQ(OutputTexts().size(), lines);
    {
        harness::ModalScript script([&](CWnd* sheet) {
            // The wizard's own buttons, clicked.
            harness::SheetDriver wizard(sheet);
            EXPECT_FALSE(wizard.ButtonEnabled(ID_WIZBACK));
            // Two steps lead from the first of the three pages to the last, where Finish is shown.
            wizard.Click(ID_WIZNEXT);
            wizard.Click(ID_WIZNEXT);
            EXPECT_TRUE(wizard.ButtonVisible(ID_WIZFINISH));
            wizard.Click(ID_WIZFINISH);
        });
        Command(app, ID_FILE_NEW);
        EXPECT_EQ(script.Opened(), 1);
    }
    EXPECT_EQ(std::string(doc->GetTitle()), Text(AFX_IDS_UNTITLED));
    // A project made by the wizard counts as changed from the start, unlike the empty one the
    // program starts with.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->HasNodesAndSegments());
    EXPECT_EQ(OutputTexts().back(), Text(IDS_NEW_PROJECT));
}

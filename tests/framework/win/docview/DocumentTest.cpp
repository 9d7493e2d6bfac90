// Documents made from the template: new, open, save, the question before
// changes are lost, failed opens, views joining and leaving.
#include "DocViewFixture.h"

using harness::BoxCapture;

namespace {

TEST_F(DocView, NewDocumentGetsFrameAndViewFromTheTemplate)
{
    // SetUp asks for hidden windows; this test checks visibility, so it has to change that before
    // the frame is made.
    m_app->m_nCmdShow = SW_SHOWNORMAL;
    StartNew();
    TestFrame* frame = Frame();
    TestView* view = View();
    TestDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    // The frame recognises the view that fills its remaining client area by this id.
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(doc->GetDocTemplate(), m_template);
    EXPECT_EQ(view->m_nInitialUpdates, 1);
    EXPECT_STREQ(doc->GetTitle(), "Untitled");
    EXPECT_STREQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Caption(), "Untitled - Orx Test");
    EXPECT_TRUE(frame->IsWindowVisible());
    // The template's menu and accelerators came with the frame.
    ASSERT_NE(::GetMenu(frame->m_hWnd), nullptr);
    EXPECT_NE(frame->m_hAccelTable, nullptr);

    // File New again reuses document, frame and view.
    Command(ID_FILE_NEW);
    // The same addresses show reuse, and the count of one rules out a second document created on
    // the side.
    EXPECT_EQ(Frame(), frame);
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Doc(), doc);
    EXPECT_EQ(TestDoc::Living(), 1);
}

TEST_F(DocView, ClosingTheMainFrameEndsTheDocumentAndTheLoop)
{
    StartNew();
    // The message is sent, not posted, so document and frame are already gone when the call
    // returns.
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(TestDoc::Living(), 0);
    EXPECT_EQ(TestFrame::Living(), 0);
    MSG msg;
    // Looks for WM_QUIT alone and removes it; finding it means that a running message loop would
    // have ended.
    EXPECT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(DocView, ClosingWithUnsavedChangesAsksFirst)
{
    StartNew();
    Doc()->m_text = "unsaved";
    // m_text is a plain member, so changing it does not mark the document. Without the flag the
    // close would ask nothing.
    Doc()->SetModifiedFlag();
    {
        BoxCapture boxes(IDCANCEL);
        Frame()->SendMessage(WM_CLOSE);
        EXPECT_EQ(boxes.Count(), 1u);
    }
    // Still running with the changes.
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Doc()->m_text, "unsaved");
    {
        // A second capture with another answer: No lets the close go ahead and drops the text.
        BoxCapture boxes(IDNO);
        Frame()->SendMessage(WM_CLOSE);
    }
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(TestDoc::Living(), 0);
}

TEST_F(DocView, OpenAndSaveThroughRealFiles)
{
    const std::string path = WriteFile("first.orx", "hello");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    TestDoc* doc = Doc();
    EXPECT_EQ(doc->m_text, "hello");
    EXPECT_STREQ(doc->GetPathName(), path.c_str());
    EXPECT_STREQ(doc->GetTitle(), "first.orx");
    EXPECT_EQ(Caption(), "first.orx - Orx Test");
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(m_app->m_pRecentFileList->GetCount(), 1);
    // Opening put the full path at the head of the recent files.
    EXPECT_STREQ((*m_app->m_pRecentFileList)[0], path.c_str());

    doc->m_text = "changed";
    doc->SetModifiedFlag();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadFile(path), "changed");
    EXPECT_FALSE(doc->IsModified());
    // No temporary file is left beside it.
    EXPECT_EQ(FileCount(), 1);
}

// The three answers are tried in turn on one document object, each starting from the state the
// previous one left. Cancel keeps everything, Yes writes the file and then empties the document,
// and No empties it without writing.
TEST_F(DocView, SaveModifiedAsksAndFollowsTheAnswer)
{
    const std::string path = WriteFile("kept.orx", "old");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    TestDoc* doc = Doc();
    doc->m_text = "edited";
    doc->SetModifiedFlag();
    {
        // Cancel: nothing happens.
        BoxCapture boxes(IDCANCEL);
        Command(ID_FILE_NEW);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Save changes to kept.orx?");
        // The mask strips icon and default-button bits, leaving only the set of buttons to
        // compare.
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
        EXPECT_EQ(doc->m_text, "edited");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_STREQ(doc->GetPathName(), path.c_str());
    }
    EXPECT_EQ(ReadFile(path), "old");
    {
        // Yes: saved under its name, then the new document.
        BoxCapture boxes(IDYES);
        Command(ID_FILE_NEW);
        EXPECT_EQ(boxes.Count(), 1u);
    }
    EXPECT_EQ(ReadFile(path), "edited");
    EXPECT_STREQ(doc->GetTitle(), "Untitled");
    // File New reuses the document object, so doc stays valid and its text was cleared by
    // DeleteContents.
    EXPECT_EQ(doc->m_text, "");
    doc->m_text = "dropped";
    doc->SetModifiedFlag();
    {
        // No: the changes go.
        BoxCapture boxes(IDNO);
        Command(ID_FILE_NEW);
        ASSERT_EQ(boxes.Count(), 1u);
        // The second File New left the document without a path, so the question now uses the title
        // "Untitled".
        EXPECT_EQ(boxes.Boxes()[0].text, "Save changes to Untitled?");
    }
    EXPECT_EQ(doc->m_text, "");
    EXPECT_FALSE(doc->IsModified());
}

// A missing file is noticed before the current document is given up. Answering No to the question
// therefore loses nothing: text, path, caption and even the modified flag survive.
TEST_F(DocView, FailedOpenOfAMissingFileKeepsTheDocument)
{
    const std::string path = WriteFile("current.orx", "current");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    TestDoc* doc = Doc();
    doc->SetModifiedFlag();
    {
        BoxCapture boxes(IDNO);
        EXPECT_EQ(m_app->OpenDocumentFile(m_folder->File("missing.orx").c_str()), nullptr);
        // The question about the changes, then the error naming the file.
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_NE(boxes.Boxes()[1].text.find("missing.orx"), std::string::npos) << boxes.Boxes()[1].text;
    }
    EXPECT_EQ(Doc(), doc);
    EXPECT_EQ(doc->m_text, "current");
    EXPECT_STREQ(doc->GetPathName(), path.c_str());
    EXPECT_EQ(Caption(), "current.orx - Orx Test");
    EXPECT_TRUE(doc->IsModified());
}

// Here the file opens but its content is refused, after the old text has already been dropped. The
// document cannot go back to "good", so it ends as an empty, untitled one in the same object.
TEST_F(DocView, FailedReadOfADamagedFileStartsANewDocument)
{
    const std::string good = WriteFile("good.orx", "good");
    const std::string bad = WriteFile("bad.orx", "BAD");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(good.c_str()), nullptr);
    TestDoc* doc = Doc();
    {
        BoxCapture boxes;
        EXPECT_EQ(m_app->OpenDocumentFile(bad.c_str()), nullptr);
        // Only the error appears, because the unmodified document gives no reason for a question.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, BoxCapture::Prompt(AFX_IDP_FAILED_TO_OPEN_DOC));
    }
    EXPECT_EQ(Doc(), doc);
    // Serialize throws on "BAD" before it assigns the text, so nothing of the damaged file gets
    // in.
    EXPECT_EQ(doc->m_text, "");
    EXPECT_STREQ(doc->GetTitle(), "Untitled");
    EXPECT_STREQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Caption(), "Untitled - Orx Test");
    // The files stay as they were.
    EXPECT_EQ(ReadFile(bad), "BAD");
    EXPECT_EQ(ReadFile(good), "good");
}

TEST_F(DocView, FailedSaveLeavesTheFileAndTheModifiedFlag)
{
    const std::string path = WriteFile("locked.orx", "on disk");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    TestDoc* doc = Doc();
    doc->m_text = "new";
    doc->SetModifiedFlag();
    // A file held open without sharing cannot be replaced.
    HANDLE held = ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // CreateFileA reports failure with this value and not with null.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        BoxCapture boxes;
        // The failure shows in the return value as well as in one message box.
        EXPECT_FALSE(doc->DoFileSave());
        EXPECT_EQ(boxes.Count(), 1u);
    }
    ::CloseHandle(held);
    // The handle had to be closed first, since its share mode of zero also keeps ReadFile from
    // opening the file.
    EXPECT_EQ(ReadFile(path), "on disk");
    EXPECT_TRUE(doc->IsModified());
    // Only the original is left in the folder, so the failed attempt leaves no temporary file
    // behind.
    EXPECT_EQ(FileCount(), 1);
}

// Views can join and leave a document without ending it; here the number of views goes from one to
// two, back to one, to zero and to one again.
TEST_F(DocView, ViewsSwitchWithoutClosingTheDocument)
{
    StartNew();
    TestFrame* frame = Frame();
    TestView* first = View();
    TestDoc* doc = Doc();
    TestView* second = new TestView;
    ASSERT_TRUE(second->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 10, 10), frame, 0));
    // The switch a frame makes: the new view joins, the old one leaves.
    doc->AddView(second);
    doc->RemoveView(first);
    // The old view gives up its id before the new one takes the pane id, so two children never
    // share the id by which the frame finds its pane.
    first->SetDlgCtrlID(0);
    second->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    frame->SetActiveView(second);
    EXPECT_EQ(TestDoc::Living(), 1);
    EXPECT_EQ(doc->GetViewCount(), 1);
    EXPECT_EQ(first->GetDocument(), nullptr);
    // The frame reaches its document through the active view, which is now the second one.
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    // Even the last view leaving leaves the document open.
    doc->RemoveView(second);
    EXPECT_EQ(TestDoc::Living(), 1);
    // Joined again so that the update below has a view to reach.
    doc->AddView(second);
    // Destroying a detached view does not touch the document.
    first->DestroyWindow();
    EXPECT_EQ(TestDoc::Living(), 1);
    // A null sender means that no view is left out. The hint 7 arriving shows that the rejoined
    // view is attached again.
    doc->UpdateAllViews(nullptr, 7);
    ASSERT_FALSE(second->m_hints.empty());
    EXPECT_EQ(second->m_hints.back(), 7);
}

TEST_F(DocView, UpdateAllViewsSkipsTheSender)
{
    StartNew();
    TestView* first = View();
    TestView* second = new TestView;
    ASSERT_TRUE(second->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 10, 10), Frame(), 0));
    Doc()->AddView(second);
    // Creating the document may already have sent this view updates, so its list is emptied to
    // make any later entry come from the call below.
    first->m_hints.clear();
    Doc()->UpdateAllViews(first, 3);
    EXPECT_TRUE(first->m_hints.empty());
    // This list was not cleared, so a size of one also shows that AddView sends no update by
    // itself.
    ASSERT_EQ(second->m_hints.size(), 1u);
    EXPECT_EQ(second->m_hints[0], 3);
}

} // namespace

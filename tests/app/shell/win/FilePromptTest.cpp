// The file prompt of the program's document manager: its dialog comes from the
// factory with the template's filter, the title, the flags and the caller's name.

#include "DocManagerEx.h"
#include "FileDialogEx.h"
#include "MainFrm.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ShellWinSupport.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Filled by the dialog and the manager through references. It belongs to the test, so the values
// can still be read once the prompt is over.
struct Seen
{
    std::string filter;
    std::string title;
    std::string name;
    std::string defaultExt;
    DWORD flags = 0;
    bool open = false;
    int made = 0;
};

// Answers at once, as a user choosing a file would.
class AnsweringDialog : public CFileDialog
{
public:
    AnsweringDialog(BOOL bOpen, Seen& seen, bool choose)
        : CFileDialog(bOpen, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr),
          m_seen(seen), m_choose(choose)
    {
        seen.open = bOpen != FALSE;
    }
    // Records the dialog's settings here and not in the constructor, because the prompt fills them
    // in between creating the dialog and running it. No window is shown.
    INT_PTR DoModal() override
    {
        const char* p = m_ofn.lpstrFilter;
        // The filter is a run of zero-terminated strings closed by an empty one. Each is copied
        // with a bar after it, so "A", "*.a" and the closing empty string become "A|*.a|". A null
        // filter gives an empty text.
        while (p && *p)
        {
            m_seen.filter += p;
            m_seen.filter += '|';
            p += std::strlen(p) + 1;
        }
        m_seen.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
        m_seen.name = m_ofn.lpstrFile;
        m_seen.defaultExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
        m_seen.flags = m_ofn.Flags;
        // Cancel is answered after the settings are recorded, so both outcomes can be checked
        // against the same expectations.
        if (!m_choose)
            return IDCANCEL;
        // The choice goes into the buffer the settings point to, as the system dialog does, and
        // that buffer has to be large enough for the path.
        lstrcpyA(m_ofn.lpstrFile, "Z:\\projects\\chosen.orx");
        return IDOK;
    }

private:
    Seen& m_seen;
    bool m_choose;
};

// Replaces the dialog factory alone; the prompt logic under test remains that of CDocManager.
class AnsweringManager : public CDocManager
{
public:
    AnsweringManager(Seen& seen, bool choose) : m_seen(seen), m_choose(choose) {}
    CFileDialog* CreateFileDialog(BOOL bOpenFileDialog) override
    {
        ++m_seen.made;
        // Allocated on the heap and handed over to the caller, which is also how the last test
        // treats the real factory's dialog.
        return new AnsweringDialog(bOpenFileDialog, m_seen, m_choose);
    }

private:
    Seen& m_seen;
    bool m_choose;
};

} // namespace

TEST(FilePrompt, OffersTheTemplatesFilterAndAllFilesAndReturnsTheChoice)
{
    TestApp app;
    // The expected filter is spelled out in English, so the strings have to come from the English
    // resources.
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    for (bool choose : {true, false})
    {
        Seen seen;
        AnsweringManager manager(seen, choose);
        // The manager takes over the template and deletes it, so each pass needs a new one.
        manager.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc),
                                                      RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(COrvantaView)));
        CString name = "suggested.orx";
        const BOOL chosen = manager.DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, TRUE, nullptr);
        EXPECT_EQ(chosen != FALSE, choose);
        EXPECT_EQ(seen.made, 1);
        EXPECT_TRUE(seen.open);
        EXPECT_EQ(seen.filter, "Orvanta Projects (*.orx)|*.orx|" + Text(AFX_IDS_ALLFILTER) + "|*.*|");
        EXPECT_EQ(seen.title, Text(AFX_IDS_OPENFILE));
        EXPECT_EQ(seen.name, "suggested.orx");
        EXPECT_EQ(seen.defaultExt, "orx");
        // The must-exist flag comes from the prompt call and the other two from the dialog's
        // constructor, so this shows that the prompt adds flags without dropping those already
        // set. Other bits are masked out.
        EXPECT_EQ(seen.flags & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                  static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        // On Cancel the caller's name has to survive unchanged.
        EXPECT_EQ(std::string(name), choose ? "Z:\\projects\\chosen.orx" : "suggested.orx");
    }
}

TEST(FilePrompt, TheProgramsManagerAsksThroughItsOwnFileDialog)
{
    TestApp app;
    CDocManagerEx manager;
    for (BOOL open : {TRUE, FALSE})
    {
        SCOPED_TRACE(open);
        // Called directly, outside any prompt, so the dialog is seen as the factory leaves it: no
        // filter, no default extension and an empty name. The test owns it and deletes it.
        CFileDialog* dialog = manager.CreateFileDialog(open);
        ASSERT_NE(dynamic_cast<CFileDialogEx*>(dialog), nullptr);
        EXPECT_EQ(dialog->m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                  static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        EXPECT_EQ(dialog->m_ofn.lpstrFilter, nullptr);
        EXPECT_EQ(dialog->m_ofn.lpstrDefExt, nullptr);
        EXPECT_EQ(dialog->m_bOpenFileDialog, open);
        EXPECT_EQ(dialog->m_ofn.lpstrFile[0], '\0');
        delete dialog;
    }
}

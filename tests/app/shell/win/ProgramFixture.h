#pragma once
// The program's frame and document on a fresh application object, with the coaxial
// project to open: what the window tests of the commands start from.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// Pellwick's pages from its English language library while it lives, as the program has them.
class PellwickEnglish
{
public:
    PellwickEnglish() : m_library(::LoadLibraryA("PellwickResENG.dll")), m_module(::GetModuleHandleA("Pellwick.dll"))
    {
        Swap(m_module, m_library);
    }
    ~PellwickEnglish()
    {
        Swap(m_library, m_module);
        if (m_library)
            ::FreeLibrary(m_library);
    }
    PellwickEnglish(const PellwickEnglish&) = delete;
    PellwickEnglish& operator=(const PellwickEnglish&) = delete;

private:
    static void Swap(HINSTANCE from, HINSTANCE to)
    {
        if (!from || !to)
            return;
        for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library; library = library->m_pNextDLL)
            if (library->m_hResource == from)
                library->m_hResource = to;
    }
    HINSTANCE m_library;
    HINSTANCE m_module;
};

class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        app.m_nLoadResults = 1;
        app.m_nSaveResults = 1;
        app.m_pDefaultProjectProperties = &defaultProperties;
        app.m_pDefaultTask = &defaultTask;
        app.m_pDefaultUnits = &defaultUnits;
        docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc), RUNTIME_CLASS(CMainFrame),
                                             RUNTIME_CLASS(COrvantaView));
        app.AddDocTemplate(docTemplate);
        ASSERT_NE(docTemplate->OpenDocumentFile(nullptr), nullptr);
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        doc = frame->GetOrvantaDocument();
        ASSERT_NE(doc, nullptr);
        app.m_bStarted = 1;
    }
    void TearDown() override
    {
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
        {
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        PumpWaiting();
    }

    std::vector<std::string> OutputTexts() const
    {
        std::vector<std::string> texts;
        CListCtrl& list = frame->m_wndOutputBar.m_wndList;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(static_cast<LPCSTR>(list.GetItemText(i, 2)));
        return texts;
    }
    bool HasLine(const std::string& text) const
    {
        for (const std::string& line : OutputTexts())
            if (line == text)
                return true;
        return false;
    }
    std::string OpenCoax()
    {
        const std::string path = folder.File("coax.orx");
        {
            std::ifstream in(FixturePath("shell/coax-solve.orx"), std::ios::binary);
            std::ofstream(path, std::ios::binary) << in.rdbuf();
        }
        EXPECT_EQ(app.OpenDocumentFile(path.c_str()), doc);
        return path;
    }

    EnglishResources resources;
    PellwickEnglish pellwick;
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    TempFolder folder; // the current folder: the solver writes its timings there
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

#pragma once
// The program's frame and document on a fresh application object, with the coaxial
// project to open: what the window tests of the commands start from.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "PellwickEnglish.h"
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

class ProgramFixture : public ::testing::Test
{
protected:
    // Frames made by StartFrame are closed by StopFrame, which TearDown calls.
    void StartFrame()
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        app.m_nLoadResults = loadResults;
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
    void StopFrame()
    {
        if (frame && ::IsWindow(AfxGetSafeHwnd(frame)))
        {
            doc->EditState().EndGeometryEditing();
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        frame = nullptr;
        PumpWaiting();
    }
    void SetUp() override { StartFrame(); }
    void TearDown() override
    {
        StopFrame();
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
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
    // Whether the results database is read on open.
    int loadResults = 1;
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

// The same, for tests that set the application up before the frame is made.
class ProgramStartFixture : public ProgramFixture
{
protected:
    void SetUp() override {}
    void StartProgram() { StartFrame(); }
    void CloseProgram() { StopFrame(); }
};

/*
 * Splits the start of the program in two, so that a test can change the application between SetUp,
 * which loads the resources and sets the defaults, and its own call of StartProgram. StartProgram
 * opens an empty document and reads the frame and document back from the application. TearDown
 * withdraws the defaults and closes whatever is still open, so a test may close the program itself
 * or never start it.
 */
#pragma once
// A program test: the application object with its default data objects and the
// English library; StartProgram makes the document, frame and views.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ShellWinSupport.h"
#include "WinTestSupport.h"

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"

#include <gtest/gtest.h>

class ProgramStartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        app.m_pDefaultProjectProperties = &defaultProperties;
        app.m_pDefaultTask = &defaultTask;
        app.m_pDefaultUnits = &defaultUnits;
    }
    void StartProgram()
    {
        CSingleDocTemplate* docTemplate = new CSingleDocTemplate(
            IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(COrvantaView));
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
        // These point to members of the fixture, so the application gives them up before either is
        // destroyed.
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
        CloseProgram();
    }
    // Can be called twice, by a test and again by TearDown: frame is null after the first call and
    // the window part is skipped.
    void CloseProgram()
    {
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
        {
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        frame = nullptr;
        // Lets messages left in the queue run now rather than in the next test.
        PumpWaiting();
    }

    EnglishResources resources;
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

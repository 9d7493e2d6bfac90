/*
 * Builds a running single-document program in SetUp and takes it down in TearDown. StartFrame puts
 * the defaults into the application before it opens an empty document, because opening creates the
 * document, frame and view together. The frame and document are then read back from the
 * application, so they are null until that step has succeeded. StopFrame withdraws the defaults,
 * closes the frame and lets waiting messages run.
 */
#pragma once
// The program's frame with its document and views as the template makes them,
// on the English language libraries, with the application's defaults.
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

#include <gtest/gtest.h>

class ProgramFrame : public ::testing::Test
{
protected:
    // Not read from the registry: the tests set what they need.
    void StartFrame()
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        app.m_nLoadResults = 1;
        app.m_nSaveResults = 1;
        app.m_pDefaultProjectProperties = &defaultProperties;
        app.m_pDefaultTask = &defaultTask;
        app.m_pDefaultUnits = &defaultUnits;
        // AddDocTemplate hands the template to the application, which deletes it; the fixture
        // keeps only a pointer.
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
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
        {
            // Needs doc, which is set after frame. Clearing the flag leaves no changes to ask
            // about when the frame closes.
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        PumpWaiting();
    }
    void SetUp() override { StartFrame(); }
    void TearDown() override { StopFrame(); }

    std::vector<std::string> OutputTexts() const
    {
        std::vector<std::string> texts;
        CListCtrl& list = frame->m_wndOutputBar.m_wndList;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(static_cast<LPCSTR>(list.GetItemText(i, 2)));
        return texts;
    }

    // Members are destroyed in reverse order, so the libraries and default objects declared before
    // app outlive it.
    EnglishResources resources;
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    TempFolder folder;
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

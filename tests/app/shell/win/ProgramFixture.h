#pragma once
// The program's document, main frame and views made as the application makes
// them, with the English language library and the default data objects.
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

class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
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

    EnglishResources resources;
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
};

#pragma once

#include "OrvantaDocData.h"
#include "OrvantaDocDefaultHost.h"

#include "FEMInputData.h"
#include "FEMInterfaceGeometryData.h"

#include <functional>
#include <string>
#include <vector>

// The host a command talks to in a test: each call it takes is written down as a line
// ("SwitchView 2"), questions get the answer the test set (a file is never replaced), the current view is the one
// the test set, and the geometry editor hands back the drawing the test draws.
class CommandRecordingHost : public COrvantaDocDefaultHost
{
public:
    explicit CommandRecordingHost(COrvantaDocData& document) : COrvantaDocDefaultHost(document)
    {
        document.SetHost(this);
        settings.m_nRemoveOpenSegments = 0;
    }

    void AddOutputMessage(UINT nID, int, int) override { Note("Output", static_cast<int>(nID)); }
    void ShowMessage(UINT nID) override { Note("Message", static_cast<int>(nID)); }
    int AskQuestion(UINT nID) override
    {
        Note("Ask", static_cast<int>(nID));
        return answer;
    }
    void ShowWarning(UINT nID) override { Note("Warning", static_cast<int>(nID)); }
    void SwitchView(int nIndex) override { Note("SwitchView", nIndex); }
    void UpdateViews() override { Note("UpdateViews"); }
    void ShowSolveHint() override { Note("ShowSolveHint"); }
    void RedrawFieldView(int bErase) override { Note("RedrawFieldView", bErase); }
    void UpdateMaterialLegend() override { Note("UpdateMaterialLegend"); }
    void UpdatePotentialLegend() override { Note("UpdatePotentialLegend"); }
    void ShowWaitCursor(int bShow) override { Note("WaitCursor", bShow); }
    int GetCurrentView() const override { return view; }
    void ShowLegendPane(int bShow) override { Note("ShowLegendPane", bShow); }
    void RedrawMeshView() override { Note("RedrawMeshView"); }
    void ShowLinePlotView() override { Note("ShowLinePlotView"); }
    void RedrawActiveLinePlot() override { Note("RedrawActiveLinePlot"); }
    void OpenGeometryEditor(CFEMInputData& model) override
    {
        Note("OpenGeometryEditor", static_cast<int>(model.SegmentList.size()));
        editorActive = 1;
    }
    int IsGeometryEditorActive() const override { return editorActive; }
    void TakeGeometryEditorDrawing(CFEMInputData& model, std::vector<int>&) override
    {
        Note("TakeGeometryEditorDrawing");
        if (drawing)
            drawing(model);
    }
    void ReturnToGeometryEditor(CFEMInputData& model, const std::vector<int>& selection) override
    {
        Note("ReturnToGeometryEditor", static_cast<int>(selection.size()));
    }
    int AskReplaceFile(LPCSTR lpszPath) override
    {
        calls.push_back(std::string("AskReplaceFile ") + lpszPath);
        return 0;
    }
    void SetDocumentModified() override { Note("SetDocumentModified"); }
    CString GetDocumentPath() const override { return path.c_str(); }
    int StoreResults() override
    {
        Note("StoreResults");
        return 1;
    }
    CFEMInterfaceGeometryData* GetGeometrySettings() override { return &settings; }

    // The lines noted so far, and none after.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
    int answer = 1;
    int view = viewField;
    int editorActive = 0;
    // What the user drew in the editor; none: the model stays as cleared.
    std::function<void(CFEMInputData&)> drawing;
    CFEMInterfaceGeometryData settings;
    // The project's file.
    std::string path;

private:
    void Note(const char* what) { calls.push_back(what); }
    void Note(const char* what, int value) { calls.push_back(std::string(what) + " " + std::to_string(value)); }
};

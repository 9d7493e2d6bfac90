#pragma once

class COrvantaDocData;
class IOrvantaCommandState;
class IOrvantaDocHost;

// The document's display switches: picking, what the field and mesh views draw, the
// mesh view, the line plots' comparison and the caption's hint.
class COrvantaDocSwitchCommands
{
public:
    COrvantaDocSwitchCommands(COrvantaDocData& document, IOrvantaDocHost& host);

    void OnPickBoundaryGroup();
    void OnPickBoundaryName();
    void OnPickSubdomainName();
    void OnBoundaryDrawOption();
    void OnShowBoundaryNames();
    void OnShowSegmentNumbers();
    void OnColourByMaterial();
    void OnColourByPotential();
    void OnMeshShowBoundaries();
    void OnUpdatePickBoundaryGroup(IOrvantaCommandState& state);
    void OnUpdatePickBoundaryName(IOrvantaCommandState& state);
    void OnUpdatePickSubdomainName(IOrvantaCommandState& state);
    void OnUpdateBoundaryDrawOption(IOrvantaCommandState& state);
    void OnUpdateShowBoundaryNames(IOrvantaCommandState& state);
    void OnUpdateShowSegmentNumbers(IOrvantaCommandState& state);
    void OnUpdateColourByMaterial(IOrvantaCommandState& state);
    void OnUpdateColourByPotential(IOrvantaCommandState& state);
    void OnUpdateMeshShowBoundaries(IOrvantaCommandState& state);
    void ShowFieldLinesCompPlot();
    void ShowCaptionHint();
    void OnShowMeshView();
    void OnUpdateShowFieldView(IOrvantaCommandState& state);
    void OnUpdateShowMeshedField(IOrvantaCommandState& state);
    void OnUpdateShowMeshView(IOrvantaCommandState& state);

private:
    // A field-view switch: enabled and checked only while the field view is shown.
    void UpdateFieldViewSwitch(IOrvantaCommandState& state, int bSet);
    // A picking switch: enabled unless the editor holds edits.
    void UpdatePickSwitch(IOrvantaCommandState& state, int bSet);

    COrvantaDocData& m_document;
    IOrvantaDocHost& m_host;
};

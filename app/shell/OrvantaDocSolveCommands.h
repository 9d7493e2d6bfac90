#pragma once

class COrvantaDocData;
class IOrvantaCommandState;
class IOrvantaDocHost;

// The document's solve and mesh commands: the input check, the mesh, its refinement,
// the solve and the results database.
class COrvantaDocSolveCommands
{
public:
    COrvantaDocSolveCommands(COrvantaDocData& document, IOrvantaDocHost& host);

    void OnSaveResults();
    void OnUpdateSaveResults(IOrvantaCommandState& state);
    void OnSolve();
    void OnCheckInput();
    void OnBuildMesh();
    void OnRefineMesh();
    void OnRefineSelectedElements();
    void OnRefineSelectedRegions();
    void OnUpdateGeometry(IOrvantaCommandState& state);
    void OnUpdateBuildMesh(IOrvantaCommandState& state);
    void OnUpdateRefineMesh(IOrvantaCommandState& state);
    void OnUpdateRefineSelection(IOrvantaCommandState& state);

private:
    COrvantaDocData& m_document;
    IOrvantaDocHost& m_host;
};

#pragma once

class COrvantaDocData;
class IOrvantaCommandState;
class IOrvantaDocHost;

// The document's geometry editing: the editor view with the project's drawing, and
// applying the edited drawing to the model, also when the field view is asked for.
class COrvantaDocGeometryCommands
{
public:
    COrvantaDocGeometryCommands(COrvantaDocData& document, IOrvantaDocHost& host);

    void EditGeometry();
    void OnApplyGeometryCommand();
    void ApplyGeometry();
    // Leaving the editor applies the edited geometry first.
    void OnShowFieldView();
    void OnUpdateApplyGeometry(IOrvantaCommandState& state);
    void OnUpdateEditGeometry(IOrvantaCommandState& state);

private:
    COrvantaDocData& m_document;
    IOrvantaDocHost& m_host;
};

#pragma once

// What the document is in the middle of: the geometry in the editor, the line plot's
// path being picked in the field view, the line-plot view's comparison graph and the
// result plot view's mode; and what the main frame's activation has still to report
// (a new or an opened document), with whether the frame has been activated once.
class COrvantaEditState
{
public:
    COrvantaEditState();

    // Editing, picking, comparison and result mode off; the frame's marks stay.
    void Reset();

    // The geometry is in the geometry editor and not yet applied.
    int IsEditingGeometry() const { return m_bEditingGeometry; }
    void BeginGeometryEditing() { m_bEditingGeometry = 1; }
    void EndGeometryEditing() { m_bEditingGeometry = 0; }

    // The field view picks boundaries for the line plot's path.
    int IsPickingLinePlotPath() const { return m_bPickLinePlotBoundaries; }
    void BeginLinePlotPick() { m_bPickLinePlotBoundaries = 1; }
    void EndLinePlotPick() { m_bPickLinePlotBoundaries = 0; }

    // The line-plot view shows the field-line comparison graph.
    int ShowsLinePlotComparison() const { return m_bLinePlotComparison; }
    void ShowLinePlotComparison(int bShow) { m_bLinePlotComparison = bShow ? 1 : 0; }

    // What the result plot view shows; 0 the plots.
    int GetResultDisplayMode() const { return m_nResultDisplayMode; }
    void SetResultDisplayMode(int nMode) { m_nResultDisplayMode = nMode; }

    // The main frame has been activated once.
    int IsFrameReady() const { return m_bFrameReady; }
    void MarkFrameReady() { m_bFrameReady = 1; }

    // A new or an opened document waits to be reported by the frame's activation.
    int IsNewDocument() const { return m_bNewDocument; }
    int IsOpenedDocument() const { return m_bOpenedDocument; }
    void MarkNewDocument();
    void MarkOpenedDocument();
    // Nothing left to report.
    void DocumentReported();

private:
    int m_bFrameReady;
    int m_bNewDocument;
    int m_bOpenedDocument;
    int m_bEditingGeometry;
    int m_nResultDisplayMode;
    int m_bLinePlotComparison;
    int m_bPickLinePlotBoundaries;
};

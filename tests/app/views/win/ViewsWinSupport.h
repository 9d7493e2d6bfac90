#pragma once
// Helpers of the view tests: a document with a view in a window of a chosen size,
// the pixels of a captured figure, command states, and a solved coaxial line.
#include "OrvWinDlg.h"

#include "OrvantaDoc.h"
#include "../../shell/win/PellwickEnglish.h"
#include "../../shell/win/ShellWinSupport.h"

#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "ProjectModels.h"
#include "Soltrane.h"

#include <cstdint>
#include <string>
#include <vector>

// A top-level window holding one view of a document of its own.
template <class View> class ViewHost
{
public:
    ViewHost(int width, int height, bool shown = true, COrvantaDoc* doc = nullptr)
        : m_doc(doc ? doc : new COrvantaDoc), m_ownDoc(doc == nullptr), m_view(nullptr)
    {
        m_doc->m_bAutoDelete = FALSE;
        const DWORD style = WS_POPUP | WS_CLIPCHILDREN | (shown ? WS_VISIBLE : 0);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "ViewHost", style, CRect(0, 0, width, height), nullptr, 0);
        m_view = new View;
        CCreateContext context;
        context.m_pCurrentDoc = m_doc;
        if (!m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_parent,
                            AFX_IDW_PANE_FIRST, &context))
            m_view = nullptr;
        else
            m_view->OnInitialUpdate();
    }
    ~ViewHost()
    {
        // The document outlives the view: its last view going does not close it.
        if (m_view && m_doc->HasView(m_view))
            m_doc->RemoveView(m_view);
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
        if (m_ownDoc)
            delete m_doc;
    }
    View* view() const { return m_view; }
    COrvantaDoc* doc() const { return m_doc; }
    CWnd& parent() { return m_parent; }
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

private:
    CWnd m_parent;
    COrvantaDoc* m_doc;
    bool m_ownDoc;
    View* m_view;
};

// The pixels of a bitmap, top row first, as COLORREF values.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;

    explicit Pixels(HBITMAP bitmap)
    {
        BITMAP info = {};
        if (!bitmap || !::GetObject(bitmap, sizeof(info), &info))
            return;
        width = info.bmWidth;
        height = info.bmHeight;
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint8_t> bytes(static_cast<size_t>(width) * height * 4);
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bytes.data(), &bmi, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        colours.resize(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i] = RGB(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    }
    COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
    int Count(COLORREF colour) const
    {
        int n = 0;
        for (COLORREF c : colours)
            n += c == colour;
        return n;
    }
    // Pixels whose red, green and blue each lie within the tolerance of the colour.
    int CountNear(COLORREF colour, int tolerance) const
    {
        int n = 0;
        for (COLORREF c : colours)
            n += std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
                 std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
                 std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance;
        return n;
    }
    int CountNotWhite() const { return static_cast<int>(colours.size()) - Count(RGB(255, 255, 255)); }
};

// What an update handler made of a command.
class RecordedCmdUI : public CCmdUI
{
public:
    RecordedCmdUI() : m_bEnabled(TRUE), m_nChecked(-1) {}
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int nCheck) override { m_nChecked = nCheck; }
    void SetRadio(BOOL bOn) override { m_nChecked = bOn ? 1 : 0; }
    void SetText(LPCSTR lpszText) override { m_strText = lpszText; }
    BOOL m_bEnabled;
    int m_nChecked;
    std::string m_strText;
};

inline RecordedCmdUI CommandState(CCmdTarget& target, UINT nID)
{
    RecordedCmdUI state;
    state.m_nID = nID;
    target.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state;
}

inline void SendCommand(CCmdTarget& target, UINT nID)
{
    target.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

// A coaxial line of radii a and b in the document: inner conductor at 1 V, outer at 0 V.
// solve: meshed, solved and the potential's contour plot and colour map built.
inline void MakeCoaxDocument(COrvantaDoc& doc, double a, double b, bool solve)
{
    MakeCoaxProject(doc.ProjectData(), a, b, 2.2);
    doc.ProjectData().m_TaskData.m_nTaskType = 0;
    doc.UpdatePreviewMesh();
    doc.SolveState().MarkDisplayStale();
    if (!solve)
        return;
    doc.ProjectData().CreateInputData();
    CSoltrane& solver = *doc.GetSoltrane();
    solver.CreateNewProblem(&doc.ProjectData().m_InputData);
    doc.SolveState().SetMeshState(solver.CreateMesh(0));
    doc.SolveState().SetTaskState(solver.AddNewTask(0));
    CFEMSolverData settings;
    settings.SetSolverPrecision(1e-10);
    settings.SetSolverIterations(5000);
    settings.SetAdaptiveSolver(0);
    solver.SetSolverProperty(&settings);
    CFEMSolverProgressData progress;
    solver.SolveTask(&progress);
    solver.GetMesh(&doc.Mesh());
    doc.ProjectData().m_MeshUnitsData = solver.GetGlobalUnits();
    std::vector<double> levels = {20, 40, 60, 80}; // per cent of the range
    doc.ContourPlot().Initialize(0, false, levels);
    solver.GetContourPlot(&doc.ContourPlot());
    doc.SurfacePlot().m_Quantity = 0;
    solver.GetSurfacePlot(&doc.SurfacePlot());
    doc.SolveState().MarkSolved();
    doc.SolveState().MarkPlotsChanged();
}

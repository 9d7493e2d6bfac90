// The kit frame as a document template's frame: the view takes what the bars
// leave, the layout is loaded when the frame is made and stored when it closes.
#include "KitFixture.h"

#include "doc/Document.h"
#include "doc/SingleDocTemplate.h"
#include "doc/View.h"

namespace {

class KitDoc : public CDocument
{
    DECLARE_DYNCREATE(KitDoc)
};
IMPLEMENT_DYNCREATE(KitDoc, CDocument)

class KitView : public CView
{
    DECLARE_DYNCREATE(KitView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(KitView, CView)

} // namespace

TEST_F(Kit, TemplateMadeFrameLaysOutItsViewAndStoresTheLayoutWhenClosed)
{
    m_app->AddDocTemplate(
        new CSingleDocTemplate(IDR_KITFRAME, RUNTIME_CLASS(KitDoc), RUNTIME_CLASS(KitFrame), RUNTIME_CLASS(KitView)));
    m_app->m_nCmdShow = SW_HIDE;
    m_app->OnFileNew();
    KitFrame* frame = dynamic_cast<KitFrame*>(m_app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    KitView* view = dynamic_cast<KitView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_app->m_nPreLoads, 1);
    frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpWaiting();
    m_frame = frame;
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    const CRect tree = InFrame(frame->m_wndTree), legend = InFrame(frame->m_wndLegend);
    const CRect output = InFrame(frame->m_wndOutput);
    EXPECT_EQ(InFrame(*view), CRect(tree.right, tree.top, legend.left, output.top));

    // Closing the main window stores the layout first.
    frame->m_wndOutput.ShowControlBar(FALSE, FALSE, FALSE);
    m_frame = nullptr;
    frame->SendMessage(WM_CLOSE);
    PumpWaiting();
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    HKEY key = nullptr;
    const std::string output_key = RegistryPath() + "\\BCGPBaseControlBar-" + std::to_string(ID_OUTPUT);
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, output_key.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD visible = 1, size = sizeof visible;
    ::RegQueryValueExA(key, "IsVisible", nullptr, nullptr, reinterpret_cast<BYTE*>(&visible), &size);
    ::RegCloseKey(key);
    EXPECT_EQ(visible, 0u);
}

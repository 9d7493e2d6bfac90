// The report command of the program: offered for a model outside the editor, it
// shows the report window of the document's observer, one window however often.
#include "ProgramFixture.h"

#include "ReportObserver.h"
#include "win/FEMInterfaceReportWnd.h"

#include <gtest/gtest.h>

namespace {

class ReportCommand : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_TRUE(pellwick.Loaded());
    }
    void TearDown() override
    {
        if (CFEMInterfaceReportWnd* wnd = doc ? doc->m_ReportObserver.GetReportWnd() : nullptr)
            if (::IsWindow(AfxGetSafeHwnd(wnd)))
                wnd->ShowWindow(SW_HIDE);
        ProgramFixture::TearDown();
    }
};

} // namespace

TEST_F(ReportCommand, OfferedForAModelOutsideTheEditor)
{
    EXPECT_FALSE(Enabled(*doc, ID_REPORT));
    OpenCoax();
    EXPECT_TRUE(Enabled(*doc, ID_REPORT));
    doc->EditState().BeginGeometryEditing();
    EXPECT_FALSE(Enabled(*doc, ID_REPORT));
    doc->EditState().EndGeometryEditing();
}

TEST_F(ReportCommand, ShowsTheObserversReportWindowOnce)
{
    OpenCoax();
    EXPECT_EQ(doc->m_ReportObserver.GetReportWnd(), nullptr);
    frame->SendMessage(WM_COMMAND, ID_REPORT);
    PumpWaiting();
    CFEMInterfaceReportWnd* wnd = doc->m_ReportObserver.GetReportWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->IsWindowVisible());
    // A new window starts with an empty template.
    EXPECT_EQ(wnd->GetItemList()->GetItemCount(), 0);
    wnd->ShowWindow(SW_HIDE);
    frame->SendMessage(WM_COMMAND, ID_REPORT);
    PumpWaiting();
    EXPECT_EQ(doc->m_ReportObserver.GetReportWnd(), wnd);
    EXPECT_TRUE(wnd->IsWindowVisible());
}

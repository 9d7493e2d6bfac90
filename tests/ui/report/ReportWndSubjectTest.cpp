#include "ReportTemplates.h"

#include "FEMInterfaceReportWndSubject.h"
#include "ZeltObserver.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Keeps the code and the item count the subject showed on each update.
class RecordingObserver : public CZeltObserver
{
public:
    void Update(CZeltSubject* pSubject) override
    {
        CFEMInterfaceReportWndSubject* subject = static_cast<CFEMInterfaceReportWndSubject*>(pSubject);
        codes.push_back(subject->GetNotificationCode());
        counts.push_back(subject->GetReportItemCount());
    }
    std::vector<unsigned> codes;
    std::vector<int> counts;
};

class ReportWndSubjectTest : public ::testing::Test
{
protected:
    ReportTexts texts;
    CFEMInterfaceReportItemList list;
    CFEMInterfaceReportWndSubject subject;
};
} // namespace

TEST_F(ReportWndSubjectTest, NotifiesTheOneAttachedObserver)
{
    RecordingObserver first;
    RecordingObserver second;
    subject.SetNotificationCode(3026);
    subject.Notify();
    subject.Attach(&first);
    subject.Attach(nullptr);
    subject.Initialize(&list);
    list.AddItem(17, nullptr, 1);
    subject.Notify();
    subject.Attach(&second);
    subject.Detach(&first);
    subject.SetNotificationCode(3025);
    subject.Notify();
    EXPECT_EQ(first.codes, std::vector<unsigned>({3026}));
    EXPECT_EQ(first.counts, std::vector<int>({1}));
    EXPECT_EQ(second.codes, std::vector<unsigned>({3025}));
    EXPECT_EQ(subject.GetNotificationCode(), 3025u);
    subject.Detach(&second);
    subject.Notify();
    EXPECT_EQ(second.codes.size(), 1u);
}

TEST_F(ReportWndSubjectTest, CopiesTheListOnlyWhenItHasOne)
{
    CFEMInterfaceReportItemList target;
    target.AddItem(65536, nullptr, 1);
    EXPECT_EQ(subject.GetReportItemList(&target), 0);
    EXPECT_EQ(target.GetItemCount(), 1);

    subject.Initialize(&list);
    list.AddItem(17, nullptr, 1);
    list.AddItem(4097, nullptr, 1);
    list.SetReportFileName("out.html");
    EXPECT_NE(subject.GetReportItemList(&target), 0);
    EXPECT_EQ(target.GetItemCount(), 2);
    EXPECT_EQ(std::string(target.GetReportFileName()), "out.html");
    POSITION a = list.GetHeadPosition();
    POSITION b = target.GetHeadPosition();
    EXPECT_NE(list.GetNext(a), target.GetNext(b));

    CFEMInterfaceReportWndSubject copy(subject);
    copy.SetNotificationCode(7);
    CFEMInterfaceReportWndSubject assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetNotificationCode(), 7u);
    EXPECT_EQ(assigned.GetReportItemCount(), 2);
}
